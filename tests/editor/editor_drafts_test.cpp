// SPDX-License-Identifier: GPL-3.0-or-later
// Level drafts: a bracketed sentence becomes the level's fields, a draft
// says in plain words why the game would refuse it, and a saved draft reads
// back as the same draft and as a level the check finds nothing in; the
// further kinds likewise, a refused one read whole with the reader's reason.
#include "editor/draft.h"
#include "editor/errors.h"
#include "editor/gamefolder.h"
#include "editor/sentence.h"
#include "editor_fixture.h"
#include "game/exercisekinds.h"
#include "game/levelcheck.h"
#include "game/newlevel.h"
#include "game/paths.h"
#include "runtime/textfile.h"
#include "support/tempcwd.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include <cctype>

namespace {

using editor_test::pictureDraft;
using editor_test::sentenceDraft;

struct SplitCase {
    const char* sentence;
    const char* before;
    const char* answer;
    const char* after;
    const char* say;
};

TEST(BracketedSentence, SplitsIntoBeforeAnswerAfterAndTheSpokenSentence) {
    const SplitCase cases[] = {
        {"The cat is [on] the mat.", "The cat is", "on", "the mat.", "The cat is on the mat."},
        {"[Run] fast!", "", "Run", "fast!", "Run fast!"},
        {"I like [apples]", "I like", "apples", "", "I like apples"},
        {"  She  [ is ]  here. ", "She", "is", "here.", "She is here."},
        {"Ça [va] bien.", "Ça", "va", "bien.", "Ça va bien."},
        {"Two words [ice cream] here", "Two words", "ice cream", "here",
         "Two words ice cream here"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sentence);
        const auto parts = editor::splitBracketed(c.sentence);
        EXPECT_EQ(parts.before, c.before);
        EXPECT_EQ(parts.answer, c.answer);
        EXPECT_EQ(parts.after, c.after);
        EXPECT_EQ(parts.say, c.say);
    }
}

TEST(BracketedSentence, RefusesEveryOtherBracketingInPlainWords) {
    const std::pair<const char*, const char*> cases[] = {
        {"The cat is on the mat.", "brackets"},       {"The cat is [on the mat.", "never closed"},
        {"The cat is ]on[ the mat.", "comes before"}, {"The [cat] is [on] the mat.", "only one"},
        {"The cat is [on [the] mat.", "only one"},    {"The cat is [] the mat.", "empty"},
        {"The cat is [  ] the mat.", "empty"},
    };
    for (const auto& [sentence, why] : cases) {
        SCOPED_TRACE(sentence);
        try {
            editor::splitBracketed(sentence);
            ADD_FAILURE() << "accepted";
        } catch (const editor::EditorError& e) {
            EXPECT_NE(std::string(e.what()).find(why), std::string::npos) << e.what();
        }
    }
}

TEST(BracketedSentence, PutsTheAnswerInItsSlotAndReadsBackAsTyped) {
    const auto draft = editor::sentenceDraft(
        "The cat is [on] the mat.", editor::splitWordList(" in, under;at\nby,, to,of,up "), 4);
    EXPECT_EQ(draft.say, "The cat is on the mat.");
    EXPECT_EQ(draft.answer, 4);
    EXPECT_EQ(draft.words,
              (std::array<std::string, 8>{"in", "under", "at", "on", "by", "to", "of", "up"}));
    EXPECT_EQ(editor::bracketedText(draft), "The cat is [on] the mat.");
    EXPECT_EQ(editor::otherWords(draft),
              (std::vector<std::string>{"in", "under", "at", "by", "to", "of", "up"}));
    EXPECT_EQ(editor::draftTitle(draft), "The cat is ___ the mat.");
    EXPECT_TRUE(editor::draftProblems(draft).empty());
}

TEST(DraftProblems, NameWhatTheGameWouldRefuse) {
    TempCwd cwd;
    const editor::PictureDraft good = pictureDraft("apple");
    writeBytes("pictures/notes.png", "just some text, not a picture");

    struct Case {
        const char* what;
        editor::LevelDraft draft;
        const char* problem; // nullptr: none
    };
    std::vector<Case> cases;
    cases.push_back({"a good picture level", good, nullptr});
    auto noWord = good;
    noWord.word.clear();
    cases.push_back({"no word", noWord, "The word is empty"});
    auto noAnswer = good;
    noAnswer.answer = 0;
    cases.push_back({"no right cell", noAnswer, "No picture is marked"});
    auto emptyCell = good;
    emptyCell.pictures[3].clear();
    cases.push_back({"an empty cell", emptyCell, "Cell 4 has no picture"});
    auto textCell = good;
    textCell.pictures[6] = "pictures/notes.png";
    cases.push_back({"a text file as a picture", textCell, "cell 7"});
    auto longWord = good;
    longWord.word = std::string(61, 'a');
    cases.push_back({"a word of 61 characters", longWord, "61 characters long"});
    auto twoLines = good;
    twoLines.word = "ap\nple";
    cases.push_back({"a word on two lines", twoLines, "line break"});
    auto longGloss = good;
    longGloss.glossChanges["de"] = std::string(61, 'a');
    cases.push_back({"a meaning of 61 characters", longGloss,
                     "The meaning in Deutsch is 61 characters long; a level keeps at most 60."});
    auto tabbedGloss = good;
    tabbedGloss.glossChanges["de"] = "Ap\tfel";
    cases.push_back({"a meaning with a tab", tabbedGloss, "The meaning in Deutsch holds a tab"});
    auto spacedGloss = good;
    spacedGloss.glossChanges["de"] = std::string(60, 'a') + "  ";
    cases.push_back({"a meaning of 60 characters and spaces", spacedGloss, nullptr});
    cases.push_back({"a good sentence level", sentenceDraft("I have", "an", "apple."), nullptr});
    auto emptyOption = sentenceDraft("I have", "an", "apple.");
    emptyOption.words[2].clear();
    cases.push_back({"an empty word option", emptyOption, "Word 3 is empty"});
    auto longBefore = sentenceDraft(std::string(61, 'x'), "an", "apple.");
    longBefore.say = "I have an apple.";
    cases.push_back({"a long text before the blank", longBefore, "before the blank is 61"});
    auto noSay = sentenceDraft("I have", "an", "apple.");
    noSay.say.clear();
    cases.push_back({"nothing to say", noSay, "The sentence to say is empty"});

    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto problems = editor::draftProblems(c.draft);
        if (c.problem == nullptr) {
            EXPECT_TRUE(problems.empty()) << problems.front();
            continue;
        }
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems.front().find(c.problem), std::string::npos) << problems.front();
    }
}

TEST(DraftRoundTrip, ASavedDraftReadsBackTheSameAndTheCheckFindsNothing) {
    TempCwd cwd;
    editor::GameFolder folder;
    folder.saveLevel(1, sentenceDraft("Ça", "va", "bien.", 5), editor::Overwrite::Refuse);
    folder.saveLevel(2, pictureDraft("crème", 11), editor::Overwrite::Refuse);

    EXPECT_EQ(std::get<editor::SentenceDraft>(editor::loadDraft(1)),
              sentenceDraft("Ça", "va", "bien.", 5));
    const auto picture = std::get<editor::PictureDraft>(editor::loadDraft(2));
    EXPECT_EQ(picture.word, "crème");
    EXPECT_EQ(picture.answer, 11);
    EXPECT_EQ(picture.pictures[14], "./GameData/Levels/2/image15.png");
    // Saved again unchanged from its own files, it is the same level.
    folder.saveLevel(2, picture, editor::Overwrite::Replace);
    EXPECT_EQ(std::get<editor::PictureDraft>(editor::loadDraft(2)), picture);

    const auto check = game::checkLevels();
    EXPECT_EQ(check.levelCount, 2);
    EXPECT_TRUE(check.findings.empty()) << check.findings.front().reason;
}

// A save writes the level's glosses with the grown-up's one change: the
// other languages' lines byte for byte (a line the game cannot read too),
// the changed line in its place, and the file as it was when nothing changed.
TEST(DraftGlosses, ASaveChangesOneLanguagesLineAndKeepsEveryOtherByteForByte) {
    const std::string kept =
        "es\tmanzana\r\nde\tApfel\tAp-fel\r\nnot a line\r\nja\t\u6797\u6A8E\r\n";
    const std::string withFrench = kept + "fr\tpomme\r\n";
    struct Case {
        const char* what;
        const char* file; // nullptr: the level has none
        const char* language;
        const char* typed;
        const char* saved; // nullptr: no file
    };
    const Case cases[] = {
        {"unchanged, spaces aside", kept.c_str(), "de", " Apfel ", kept.c_str()},
        {"changed, its spoken form gone", kept.c_str(), "de", "Apfelbaum",
         "es\tmanzana\r\nde\tApfelbaum\r\nnot a line\r\nja\t\u6797\u6A8E\r\n"},
        {"emptied", kept.c_str(), "de", "  ", "es\tmanzana\r\nnot a line\r\nja\t\u6797\u6A8E\r\n"},
        {"a new language", kept.c_str(), "fr", "pomme", withFrench.c_str()},
        {"a file with plain line ends and no last one", "es\tmanzana\nde\tApfel", "fr", "pomme",
         "es\tmanzana\nde\tApfel\nfr\tpomme\n"},
        {"the first meaning of a level", nullptr, "de", "Apfel", "de\tApfel\r\n"},
        {"the only meaning emptied", "de\tApfel\n", "de", "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempCwd cwd;
        editor::GameFolder folder;
        folder.saveLevel(1, pictureDraft("apple"), editor::Overwrite::Refuse);
        const std::string file = "GameData/Levels/1/glosses.txt";
        if (c.file != nullptr)
            writeBytes(file, c.file);

        auto draft = std::get<editor::PictureDraft>(editor::loadDraft(1));
        editor::changeGloss(draft, c.language, c.typed);
        const std::string shown = QString::fromUtf8(c.typed).trimmed().toStdString();
        EXPECT_EQ(QString::fromStdString(editor::draftGloss(draft, c.language)).trimmed(),
                  QString::fromStdString(shown));
        folder.saveLevel(1, draft, editor::Overwrite::Replace);

        if (c.saved == nullptr) {
            EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(file)));
            continue;
        }
        EXPECT_EQ(readBytes(file), c.saved);
        const auto again = std::get<editor::PictureDraft>(editor::loadDraft(1));
        EXPECT_EQ(editor::draftGloss(again, c.language), shown);
        EXPECT_TRUE(again.glossChanges.empty());
    }
}

// The reader's reason as a draft's problem says it: a sentence of its own.
std::string sentenceOf(game::KindProblem problem) {
    std::string text = game::kindProblemText(problem);
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text + ".";
}

TEST(KindDrafts, EachKindIsSavedAsItsReaderReadsItAndReadsBackTheSame) {
    TempCwd cwd;
    editor_test::writePicture("pictures/cat.jpg", "JPEG", Qt::yellow, QSize(300, 200));
    editor_test::writePicture("pictures/dog.png", "PNG", Qt::blue);
    editor::SpellingDraft spelling{"cat", "xz", "pictures/cat.jpg", ""};
    editor::OrderDraft order{"Où est le chat ?", ""};
    editor::ChoiceDraft choice;
    choice.word = "dog";
    choice.right = 2;
    choice.words = {"dot", "dog", "log", "dig"};
    choice.picture = "pictures/dog.png";
    const struct {
        editor::LevelDraft draft;
        game::KindLevel level;
        bool picture;
    } cases[] = {
        {spelling, game::SpellingLevel{"cat", "xz"}, true},
        {order, game::OrderLevel{"Où est le chat ?", {"Où", "est", "le", "chat", "?"}}, false},
        {choice, game::ChoiceLevel{"dog", 2, {"dot", "dog", "log", "dig"}}, true},
    };
    editor::GameFolder folder;
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(editor::draftTitle(c.draft));
        ++n;
        const std::string number = std::to_string(n);
        EXPECT_EQ(editor::draftProblems(c.draft), std::vector<std::string>{});
        folder.saveLevel(n, c.draft, editor::Overwrite::Refuse);
        // The file holds the reader's own lines, in the file's encoding.
        EXPECT_EQ(readBytes(game::descriptionPath(number)),
                  game::levelFileBytes(game::kindLevelLines(c.level)));
        const std::optional<game::KindRead> read = game::readKindLevel(number);
        ASSERT_TRUE(read && read->level);
        EXPECT_EQ(*read->level, c.level);
        EXPECT_EQ(rt::fileExists(game::picturePath(number, 1)), c.picture);

        // Loaded, it is the draft saved, its picture now the level's own;
        // saved again from its own files, it is the same level.
        const editor::LevelDraft loaded = editor::loadDraft(n);
        EXPECT_EQ(loaded.index(), c.draft.index());
        EXPECT_EQ(editor::kindLevelOf(loaded), c.level);
        folder.saveLevel(n, loaded, editor::Overwrite::Replace);
        EXPECT_EQ(editor::loadDraft(n), loaded);
    }
    EXPECT_EQ(std::get<editor::SpellingDraft>(editor::loadDraft(1)).picture,
              "./GameData/Levels/1/image1.png");
    const auto check = game::checkLevels();
    EXPECT_EQ(check.levelCount, 3);
    EXPECT_TRUE(check.findings.empty()) << check.findings.front().reason;
}

// A level the reader refuses opens with everything its file holds and the
// reader's own reason; it is not saved so, and nothing of it is lost.
TEST(KindDrafts, ARefusedLevelKeepsItsValuesAndTheReadersReason) {
    const struct {
        const char* what;
        const char* file;
        game::KindProblem problem;
        const char* title;
    } cases[] = {
        {"a capital in the word",
         "Exercise: spell word\r\nSound text: Apple\r\nExtra letters: q\r\n",
         game::KindProblem::WordNotLetters, "Apple"},
        {"a sentence of two words", "Exercise: order words\r\nSound text: Sit down.\r\n",
         game::KindProblem::TooFewWords, "Sit down."},
        {"the right word is another",
         "Exercise: choose word\r\nSound text: dog\r\n"
         "Right word: 1\r\nWord:   dot\r\nWord:   dog\r\n"
         "Word:   log\r\nWord:   dig\r\n",
         game::KindProblem::RightWordDiffers, "dog"},
        {"no right word",
         "Exercise: choose word\r\nSound text: dog\r\nRight word: x\r\n"
         "Word:   dot\r\nWord:   dog\r\nWord:   log\r\nWord:   dig\r\n",
         game::KindProblem::RightNotANumber, "dog"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempCwd cwd;
        writeBytes("GameData/Levels/1/datelevel.txt", c.file);
        editor_test::writePicture("GameData/Levels/1/image1.png", "PNG");
        const editor::LevelDraft draft = editor::loadDraft(1);
        EXPECT_EQ(editor::draftTitle(draft), c.title);
        const std::vector<std::string> expected{sentenceOf(c.problem)};
        EXPECT_EQ(editor::kindTextProblems(draft), expected);
        EXPECT_EQ(editor::draftProblems(draft), expected);
        EXPECT_FALSE(editor::kindLevelOf(draft));
        // The check says the same.
        const auto check = game::checkLevels();
        ASSERT_EQ(check.findings.size(), 1u);
        EXPECT_EQ(check.findings.front().reason, game::kindProblemText(c.problem));

        editor::GameFolder folder;
        EXPECT_THROW(folder.saveLevel(1, draft, editor::Overwrite::Replace), editor::EditorError);
        EXPECT_EQ(readBytes("GameData/Levels/1/datelevel.txt"), c.file);
    }
    // What the file holds is what the page shows.
    TempCwd cwd;
    writeBytes("GameData/Levels/1/datelevel.txt",
               "Exercise: spell word\r\nSound text: elephantine\r\nExtra letters: abcd\r\n");
    const auto spelling = std::get<editor::SpellingDraft>(editor::loadDraft(1));
    EXPECT_EQ(spelling.word, "elephantine");
    EXPECT_EQ(spelling.extraLetters, "abcd");
    EXPECT_EQ(spelling.picture, "");
}

TEST(KindDrafts, ProblemsNameWhatTheGameWouldRefuse) {
    TempCwd cwd;
    editor_test::writePicture("pictures/cat.png", "PNG");
    writeBytes("pictures/notes.png", "just some text, not a picture");
    const editor::SpellingDraft spelling{"cat", "", "pictures/cat.png", ""};
    editor::ChoiceDraft choice;
    choice.word = "cat";
    choice.right = 1;
    choice.words = {"cat", "cot", "cut", "kit"};
    choice.picture = "pictures/cat.png";

    struct Case {
        const char* what;
        editor::LevelDraft draft;
        std::string problem; // empty: none
    };
    std::vector<Case> cases;
    cases.push_back({"a good spelling level", spelling, ""});
    auto noPicture = spelling;
    noPicture.picture.clear();
    cases.push_back({"no picture", noPicture, "The level has no picture."});
    auto textPicture = spelling;
    textPicture.picture = "pictures/notes.png";
    cases.push_back(
        {"a text file as its picture", textPicture, "The picture is not a picture this computer"});
    auto longWord = spelling;
    longWord.word = "abcdefghijk";
    cases.push_back({"a word of 11 letters", longWord, sentenceOf(game::KindProblem::WordLength)});
    auto extras = spelling;
    extras.extraLetters = "wxyz";
    cases.push_back({"four extra letters", extras, sentenceOf(game::KindProblem::ExtraNotLetters)});
    auto emptyWord = spelling;
    emptyWord.word.clear();
    cases.push_back({"no word", emptyWord, sentenceOf(game::KindProblem::NoWord)});
    auto twoLines = spelling;
    twoLines.word = "c\nat";
    cases.push_back({"a word on two lines", twoLines, "The word holds a line break"});
    cases.push_back({"a good order level", editor::OrderDraft{"The cat sits.", ""}, ""});
    cases.push_back({"two spaces", editor::OrderDraft{"The  cat sits.", ""},
                     sentenceOf(game::KindProblem::SpacingNotSingle)});
    cases.push_back({"words all alike", editor::OrderDraft{"no no no", ""},
                     sentenceOf(game::KindProblem::AllWordsAlike)});
    cases.push_back({"a sentence of 61 characters",
                     editor::OrderDraft{"The cat sits " + std::string(48, 'a'), ""},
                     "The sentence is 61 characters long; a level keeps at most 60."});
    cases.push_back({"a good choice level", choice, ""});
    auto noRight = choice;
    noRight.right = 0;
    cases.push_back({"no right word", noRight, sentenceOf(game::KindProblem::RightNotANumber)});
    auto emptyOption = choice;
    emptyOption.words[3].clear();
    cases.push_back({"an empty word", emptyOption, sentenceOf(game::KindProblem::ChoiceWordEmpty)});
    auto longOption = choice;
    longOption.words[2] = std::string(61, 'a');
    cases.push_back({"a word of 61 characters", longOption, "Word 3 is 61 characters long"});
    auto tab = choice;
    tab.words[1] = "c\tot";
    cases.push_back({"a tab", tab, sentenceOf(game::KindProblem::ControlCharacter)});

    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto problems = editor::draftProblems(c.draft);
        if (c.problem.empty()) {
            EXPECT_TRUE(problems.empty()) << problems.front();
            EXPECT_TRUE(editor::kindLevelOf(c.draft));
            continue;
        }
        ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
        EXPECT_EQ(problems.front().rfind(c.problem, 0), 0u) << problems.front();
    }
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// Importing levels: a table as a spreadsheet exports it, or a folder of
// pictures, becomes a plan of drafts with each row's problems; the good rows
// are then written as levels the game plays, in one change that undo takes
// back whole.
#include "editor/gamefolder.h"
#include "editor/import.h"
#include "editor/incoming.h"
#include "editor/library.h"
#include "editor_fixture.h"
#include "game/exercisekinds.h"
#include "game/levelcheck.h"
#include "support/tempcwd.h"

#include <QDir>

#include <algorithm>
#include <cctype>
#include <set>

#include <gtest/gtest.h>

namespace {

struct Imports : ::testing::Test {
    TempCwd cwd;
    tools::PictureLibrary library;
    editor::GameFolder folder;
    editor::ImportOptions options;

    Imports() {
        editor_test::writeLibrary("library");
        library = tools::PictureLibrary::load("library");
        options.library = &library;
        options.incomingFolder = folder.incomingFolder();
        options.seed = 7;
    }

    std::vector<std::string> problemsOf(const editor::ImportPlan& plan) {
        std::vector<std::string> all;
        for (const auto& row : plan.rows)
            for (const auto& problem : row.problems)
                all.push_back(row.source + ": " + problem);
        return all;
    }
};

TEST_F(Imports, ATableOfTenRowsWithOneBadRowPlansNineLevelsAndWritesThem) {
    editor_test::writePicture("photos/my dog.jpg", "JPEG", Qt::yellow, QSize(300, 200));
    writeBytes("levels.csv", "\xEF\xBB\xBFWord,Picture,Theme,Sentence,Other words\r\n"
                             "cat,,,,\r\n"
                             "dog,photos/my dog.jpg,animals,,\r\n"
                             "apple,,food,,\r\n"
                             "pig,cow,,,\r\n"
                             ",,,\"The cat is [on] the mat.\",\"in, under, at, by, to, of, up\"\r\n"
                             ",,,\"She said \"\"[hello]\"\".\",\"bye;hi;yes;no;ok;so;oh\"\r\n"
                             "bee,,,,\r\n"
                             ",,,I [am] here.,\"is,are\r\nbe,was,were,been,being\"\r\n"
                             "zebra,,,,\r\n"
                             "egg,,food,,\r\n");
    const auto plan = editor::planTableImport("levels.csv", options);
    ASSERT_TRUE(plan.fileProblems.empty()) << plan.fileProblems.front();
    ASSERT_EQ(plan.rows.size(), 10u);
    EXPECT_EQ(problemsOf(plan),
              (std::vector<std::string>{"line 11: The picture library has no picture of "
                                        "\"zebra\"; give a picture file in the picture column."}));
    EXPECT_EQ(plan.rows[8].source, "line 11"); // the row before spans two lines
    EXPECT_EQ(plan.rows[5].text, "She said \"[hello]\".");

    const auto& dog = std::get<editor::PictureDraft>(plan.rows[1].draft);
    EXPECT_EQ(dog.word, "dog");
    EXPECT_EQ(editor::cellPreview(dog.pictures[dog.answer - 1]).isNull(), false);
    // A library word as the picture: the word "pig" shows a cow.
    const auto& pig = std::get<editor::PictureDraft>(plan.rows[3].draft);
    EXPECT_EQ(editor::libraryPictureAt(library, pig.pictures[pig.answer - 1])->word, "cow");
    const auto& sentence = std::get<editor::SentenceDraft>(plan.rows[7].draft);
    EXPECT_EQ(sentence.say, "I am here.");
    EXPECT_EQ(sentence.words[sentence.answer - 1], "am");

    folder.saveLevel(1, editor_test::sentenceDraft("first", "is", "here."),
                     editor::Overwrite::Refuse);
    const auto change = folder.insertLevels(2, plan.goodDrafts());
    EXPECT_EQ(change.description(), "Add 9 levels");
    const auto check = game::checkLevels();
    EXPECT_EQ(check.levelCount, 10);
    EXPECT_TRUE(check.findings.empty()) << check.findings.front().reason;
    folder.undo(change);
    EXPECT_EQ(game::checkLevels().levelCount, 1);
}

TEST_F(Imports, TablesThatCannotBeReadGiveOneClearMessageAndNoRows) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* message;
    };
    const Case cases[] = {
        {"a quote left open", "word,theme\ncat,animals\n\"dog,animals\nbee,animals\n",
         "A quote opened on line 3 is never closed"},
        {"a 10 MB cell", "word\n\"" + std::string(std::size_t{10} * 1024 * 1024, 'x') + "\"\n",
         "A cell on line 2 is longer than 64 KB"},
        {"an unknown column", "word,picture,colour\ncat,,red\n",
         "The header row names a column \"colour\" that the import does not know; the columns "
         "are: word, picture, theme, sentence, other words."},
        {"a column twice", "word,word\ncat,dog\n", "names the column \"word\" twice"},
        {"neither words nor sentences", "theme,picture\nanimals,cat.png\n",
         "names neither a \"word\" nor a \"sentence\" column"},
        {"Windows-1252", "word\ncaf\xE9\n", "not UTF-8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes("bad.csv", c.bytes);
        const auto plan = editor::planTableImport("bad.csv", options);
        EXPECT_TRUE(plan.rows.empty());
        ASSERT_EQ(plan.fileProblems.size(), 1u);
        EXPECT_NE(plan.fileProblems.front().find(c.message), std::string::npos)
            << plan.fileProblems.front();
    }
    const auto missing = editor::planTableImport("no such file.csv", options);
    ASSERT_EQ(missing.fileProblems.size(), 1u);
    EXPECT_NE(missing.fileProblems.front().find("cannot be read"), std::string::npos);
}

TEST_F(Imports, RowsSayWhatIsWrongWithThem) {
    writeBytes("notes.png", "not a picture at all");
    writeBytes("rows.tsv", "word\tpicture\tsentence\tother words\n"
                           "cat\tnotes.png\t\t\n"
                           "dog\tnothing-like-it\t\t\n"
                           "cat\t\tI [am] here.\tis\n"
                           "\t\tI am here.\tis,are,be,was,were,been,being\n"
                           "\t\tI [am] here.\tis,are\n"
                           "pear\t\t\t\n"
                           "cat\t\t\t\textra\n");
    const auto plan = editor::planTableImport("rows.tsv", options);
    ASSERT_TRUE(plan.fileProblems.empty());
    const std::vector<std::string> problems = problemsOf(plan);
    const char* const expected[] = {
        "line 2: \"notes.png\" is not a PNG, JPEG, WebP or SVG picture",
        "line 3: \"nothing-like-it\" is neither a picture file beside the table nor a word",
        "line 4: It has both a word and a sentence",
        "line 5: Put the missing word in brackets",
        "line 6: It has 2 other words; a sentence level needs 7.",
        "line 8: It has a value in a column the header row does not name.",
    };
    ASSERT_EQ(problems.size(), std::size(expected)) << ::testing::PrintToString(problems);
    for (std::size_t i = 0; i < problems.size(); ++i)
        EXPECT_EQ(problems[i].rfind(expected[i], 0), 0u) << problems[i];
    // "pear" is a good row, and never shown beside "pair", which sounds the same.
    const auto& pear = std::get<editor::PictureDraft>(plan.rows[5].draft);
    for (const auto& file : pear.pictures)
        EXPECT_NE(editor::libraryPictureAt(library, file)->word, "pair");
}

TEST_F(Imports, AFolderOfPicturesBecomesALevelForEachWithTheOthersAsWrongOnes) {
    const char* words[] = {"ant", "bat", "crab", "deer", "eel"};
    int k = 0;
    for (const char* word : words) {
        const bool png = k++ % 2 == 0;
        editor_test::writePicture(std::string("folder/") + word + (png ? ".png" : ".jpg"),
                                  png ? "PNG" : "JPEG", QColor::fromHsv(k * 60, 200, 200));
    }
    editor_test::writePicture("folder/ice_cream.webp", "WEBP", Qt::white);
    writeBytes("folder/notes.txt", "not a picture, not looked at");
    writeBytes("folder/fake.png", "not a picture either");
    const auto plan = editor::planFolderImport("folder", options);
    ASSERT_TRUE(plan.fileProblems.empty());
    ASSERT_EQ(plan.rows.size(), 7u);
    EXPECT_EQ(plan.rows[0].text, "ant");
    EXPECT_EQ(plan.rows[5].source, "fake.png");
    EXPECT_FALSE(plan.rows[5].ok());
    EXPECT_EQ(plan.rows[6].text, "ice cream");
    for (const auto& row : plan.rows) {
        if (row.source == "fake.png")
            continue;
        SCOPED_TRACE(row.source);
        ASSERT_TRUE(row.ok()) << row.problems.front();
        // The folder's five other pictures are among the wrong ones.
        const auto& draft = std::get<editor::PictureDraft>(row.draft);
        int fromFolder = 0;
        for (const auto& file : draft.pictures)
            fromFolder += editor::libraryPictureAt(library, file) == nullptr ? 1 : 0;
        EXPECT_EQ(fromFolder, 6);
    }
    folder.insertLevels(1, plan.goodDrafts());
    EXPECT_TRUE(game::checkLevels().findings.empty());
    EXPECT_EQ(game::checkLevels().levelCount, 6);
}

TEST_F(Imports, TheLibraryAddsNoSecondPictureOfAWordTheFolderShows) {
    editor_test::writePicture("pets/cat.png", "PNG", Qt::red);
    editor_test::writePicture("pets/dog.png", "PNG", Qt::blue);
    const auto plan = editor::planFolderImport("pets", options);
    ASSERT_EQ(plan.rows.size(), 2u);
    for (const auto& row : plan.rows) {
        SCOPED_TRACE(row.text);
        ASSERT_TRUE(row.ok()) << row.problems.front();
        for (const auto& file : std::get<editor::PictureDraft>(row.draft).pictures) {
            const auto* picture = editor::libraryPictureAt(library, file);
            if (picture == nullptr)
                continue; // one of the folder's two
            for (const char* shown : {"cat", "dog", "kitten"}) {
                EXPECT_NE(picture->word, shown);
            }
        }
    }
}

TEST_F(Imports, FillTheRestCompletesEmptyCellsFromTheTheme) {
    editor::PictureDraft draft;
    draft.word = "cat";
    draft.pictures[0] = library.find("dog").front()->file;
    const auto filled = editor::fillFromLibrary(library, draft, "", 3);
    ASSERT_TRUE(filled.answerCell);
    EXPECT_EQ(filled.filledCells.size(), 14u);
    EXPECT_EQ(editor::libraryPictureAt(library, draft.pictures[*filled.answerCell - 1])->word,
              "cat");
    int animals = 0;
    std::set<std::string> words;
    for (const auto& file : draft.pictures) {
        const auto* picture = editor::libraryPictureAt(library, file);
        ASSERT_NE(picture, nullptr);
        EXPECT_NE(picture->word, "kitten") << "a child could take a kitten for the cat";
        animals += picture->theme == "animals" ? 1 : 0;
        words.insert(picture->word);
    }
    EXPECT_EQ(animals, 9) << "every other animal of the theme comes first";
    EXPECT_EQ(words.size(), 15u);
    EXPECT_EQ(draft.pictures[0], library.find("dog").front()->file) << "a filled cell stays";
    EXPECT_TRUE(editor::draftProblems(draft).empty());

    editor::PictureDraft unknown;
    unknown.word = "zebra";
    EXPECT_THROW(editor::fillFromLibrary(library, unknown, "", 3), editor::EditorError);
    editor::PictureDraft untouched;
    untouched.word = "zebra";
    EXPECT_EQ(unknown, untouched) << "a failed fill changes nothing";
    editor::fillFromLibrary(library, unknown, "animals", 3);
    EXPECT_EQ(unknown.answer, 0) << "the library has no zebra to mark";
}

TEST_F(Imports, SearchFindsTheWordFirstThenWordsThatContainIt) {
    std::vector<std::string> found;
    for (const auto* picture : editor::searchLibrary(library, "Ca"))
        found.push_back(picture->word);
    EXPECT_EQ(found, (std::vector<std::string>{"cat", "cake"}));
    EXPECT_EQ(editor::searchLibrary(library, "cat").front()->word, "cat");
    EXPECT_TRUE(editor::searchLibrary(library, "  ").empty());
}

// Rows of the further kinds: a kind column says what each row is, and the
// word or sentence comes from whichever column holds it. A row with a
// problem says it, and the others are written.
TEST_F(Imports, AKindColumnMakesSpellingOrderAndChoiceLevels) {
    writeBytes("kinds.csv",
               "kind,word,sentence,picture,other words\n"
               "spelling,cat,,,\n"
               "Order,,The cat sits on the mat.,,\n"
               "choice,dog,,,\n"
               "choice,pea,,apple,\n"
               "choose word,Cat,,,\n"
               "choice,cow,,,\"pig, hen, cot\"\n"
               ",apple,,,\n"
               "sentence,The cat is [on] the mat.,,,\"in, under, at, by, to, of, up\"\n"
               "spelling,Apple,,,\n"
               "order,,Sit down.,,\n"
               "spelling,zebra,,,\n"
               "choice,cow,,,\"pig, hen\"\n"
               "riddle,cat,,,\n"
               "order,cat,The cat sits.,,\n");
    const auto plan = editor::planTableImport("kinds.csv", options);
    ASSERT_TRUE(plan.fileProblems.empty()) << plan.fileProblems.front();
    const auto problems = problemsOf(plan);
    const std::vector<std::string> expected{
        "line 10: The word to spell may hold only the letters a-z.",
        "line 11: The sentence must have at least 3 words.",
        std::string("line 12: The picture library has no picture of \"zebra\"; give a picture ") +
            "file in the picture column.",
        "line 13: It has 2 other words; a choice level needs 3.",
        std::string("line 14: Its kind \"riddle\" is none the import knows; the kinds are: ") +
            "picture, sentence, spelling, order, choice.",
        "line 15: It has both a word and a sentence; put each level in a row of its own.",
    };
    EXPECT_EQ(problems, expected);
    ASSERT_EQ(plan.rows.size(), 14u);

    const auto& spelling = std::get<editor::SpellingDraft>(plan.rows[0].draft);
    EXPECT_EQ(spelling.word, "cat");
    EXPECT_EQ(editor::libraryPictureAt(library, spelling.picture)->word, "cat");
    EXPECT_EQ(std::get<editor::OrderDraft>(plan.rows[1].draft).sentence,
              "The cat sits on the mat.");
    EXPECT_TRUE(std::holds_alternative<editor::PictureDraft>(plan.rows[6].draft));
    EXPECT_TRUE(std::holds_alternative<editor::SentenceDraft>(plan.rows[7].draft));

    // A choice: the word in its place among three others, never itself and
    // never one its picture could be taken for; those that look like it
    // first, then its theme's; in the word's case; or the row's own.
    const auto choiceOf = [&](std::size_t row) {
        return std::get<editor::ChoiceDraft>(plan.rows[row].draft);
    };
    const auto others = [&](std::size_t row) {
        const editor::ChoiceDraft choice = choiceOf(row);
        EXPECT_EQ(choice.words[std::size_t(choice.right - 1)], choice.word);
        std::set<std::string> words(choice.words.begin(), choice.words.end());
        EXPECT_EQ(words.size(), 4u);
        words.erase(choice.word);
        return words;
    };
    for (const std::string& word : others(2))
        EXPECT_EQ(library.find(word).front()->theme, "animals") << word;
    EXPECT_EQ(editor::libraryPictureAt(library, choiceOf(2).picture)->word, "dog");
    const auto pea = others(3);
    EXPECT_TRUE(pea.count("tea") == 1 && pea.count("pear") == 1) << ::testing::PrintToString(pea);
    EXPECT_EQ(editor::libraryPictureAt(library, choiceOf(3).picture)->word, "apple");
    for (const std::string& word : others(4)) {
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(word[0]))) << word;
        EXPECT_NE(word, "Kitten");
    }
    EXPECT_EQ(others(5), (std::set<std::string>{"pig", "hen", "cot"}));

    const auto change = folder.insertLevels(1, plan.goodDrafts());
    EXPECT_EQ(change.description(), "Add 8 levels");
    const auto check = game::checkLevels();
    EXPECT_EQ(check.levelCount, 8);
    EXPECT_TRUE(check.findings.empty()) << check.findings.front().reason;
    EXPECT_EQ(*game::readKindLevel("1")->level, (game::KindLevel{game::SpellingLevel{"cat", ""}}));
}

TEST_F(Imports, TheOtherWordsOfAChoiceAreNeverTheWordNorOneItsPictureIsTakenFor) {
    const struct {
        const char* word;
        const char* theme;
        std::set<std::string> first; // the words that come first, in any order
        std::set<std::string> never;
        const char* everyTheme; // nullptr: any
    } cases[] = {
        {"pea", "", {"tea", "pear"}, {"pea"}, nullptr},
        {"cat", "", {}, {"cat", "kitten"}, "animals"},
        {"CAT", "food", {}, {"cat", "kitten"}, "food"},
        {"pear", "", {}, {"pear", "pair"}, "food"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        for (std::uint32_t seed = 1; seed <= 8; ++seed) {
            const auto words = editor::chooseOtherWords(library, c.word, c.theme, seed, 3);
            ASSERT_EQ(words.size(), 3u);
            EXPECT_EQ(std::set<std::string>(words.begin(), words.end()).size(), 3u);
            EXPECT_EQ(std::set<std::string>(words.begin(), words.begin() + long(c.first.size())),
                      c.first);
            for (const std::string& word : words) {
                EXPECT_EQ(c.never.count(word), 0u) << word;
                if (c.everyTheme != nullptr) {
                    EXPECT_EQ(library.find(word).front()->theme, c.everyTheme) << word;
                }
            }
        }
    }
    EXPECT_THROW(editor::chooseOtherWords(library, "cat", "", 1, 30), editor::EditorError);
}

} // namespace

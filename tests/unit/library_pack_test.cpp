// SPDX-License-Identifier: GPL-3.0-or-later
// The starter pack made from the picture library, as the build makes it:
// every level is played to "Correct!" through the game session without
// widgets, shows its word among pictures that a child cannot confuse with
// it, and is reached from the level selector.
#include "game/exercisekinds.h"
#include "game/glosses.h"
#include "game/languages.h"
#include "game/level.h"
#include "game/levelcheck.h"
#include "game/pages.h"
#include "game/paths.h"
#include "game/pictures.h"
#include "game/sentence.h"
#include "game/session.h"
#include "support/tempcwd.h"
#include "support/tool.h"
#include "tools/kind_library.h"
#include "tools/levels_cli.h"
#include "tools/picture_library.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <unistd.h>

namespace {

const QString kLibraryPack = QStringLiteral(QUILLORY_LIBRARY_PACK);
const QString kGameData = QStringLiteral(QUILLORY_GAME_DATA);
const std::string kLibrary = QUILLORY_LIBRARY;

class InFolder {
public:
    explicit InFolder(const QString& folder) : previous_(QDir::currentPath()) {
        if (!QDir::setCurrent(folder))
            throw std::runtime_error("cannot enter " + folder.toStdString());
    }
    ~InFolder() { QDir::setCurrent(previous_); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    QString previous_;
};

QByteArray bytesOf(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int levelCount() {
    int n = 0;
    while (game::levelExists(n + 1))
        ++n;
    return n;
}

// What a view would show of a level, kept for the test.
class RecordedLevel : public game::LevelView {
public:
    void levelOpening() override { *this = RecordedLevel(); }
    void exerciseStarting(game::ExerciseType) override {}
    void sentenceTextRead(std::size_t index, const std::string& text) override {
        texts[index] = text;
    }
    void exerciseReady(game::ExerciseType) override { ready = true; }

    bool ready = false;
    // Before the blank, after it, the eight options.
    std::array<std::string, 10> texts;
};

TEST(LibraryPack, EveryLevelIsPlayedToCorrectAmongPicturesAChildCanTellApart) {
    const auto library = tools::PictureLibrary::load(kLibrary);
    std::map<QByteArray, const tools::LibraryPicture*> pictureOf;
    for (const auto& picture : library.pictures())
        pictureOf.emplace(bytesOf(picture.file), &picture);

    InFolder in(kLibraryPack);
    const int count = levelCount();
    int pictureLevels = 0, sentenceLevels = 0;
    std::set<std::string> asked, shown;
    game::Session session;
    for (int n = 1; n <= count; ++n) {
        const std::string level = std::to_string(n);
        SCOPED_TRACE("level " + level);
        RecordedLevel view;
        session.openLevel(level, view);
        ASSERT_TRUE(view.ready);
        // The further kinds (their words have a test of their own) are
        // solved as a child who knows them would: letter by letter, word by
        // word, or the written word.
        if (const auto& kind = session.kindLevel()) {
            if (const auto* choice = std::get_if<game::ChoiceLevel>(&*kind)) {
                EXPECT_TRUE(session.answerChoice(choice->right)) << "\"Correct!\"";
                continue;
            }
            std::vector<std::string> pieces;
            if (const auto* order = std::get_if<game::OrderLevel>(&*kind))
                pieces = order->words;
            else
                for (char letter : std::get<game::SpellingLevel>(*kind).word)
                    pieces.emplace_back(1, letter);
            for (const std::string& piece : pieces) {
                const auto& tiles = session.board()->tiles();
                for (std::size_t k = 0; k < tiles.size(); ++k)
                    if (tiles[k] == piece && session.placeTile(k))
                        break;
            }
            EXPECT_TRUE(session.verify()) << "\"Correct!\"";
            continue;
        }
        if (session.levelType() == game::ExerciseType::Picture) {
            ++pictureLevels;
            std::vector<std::string> paths;
            for (int k = 1; k <= 15; ++k)
                paths.push_back(game::picturePath(level, k));
            game::loadCellPictures(paths, QSize(97, 89)).throwIfFailed();
            // A child who knows the word clicks its picture, and only one cell shows it.
            std::vector<const tools::LibraryPicture*> cells;
            int clicked = 0;
            for (int k = 1; k <= 15; ++k) {
                const auto found = pictureOf.find(bytesOf(paths[static_cast<std::size_t>(k - 1)]));
                ASSERT_NE(found, pictureOf.end()) << "picture " << k << " is not from the library";
                cells.push_back(found->second);
                shown.insert(found->second->word);
                if (found->second->word == session.levelText()) {
                    EXPECT_EQ(clicked, 0) << "the word shows twice";
                    clicked = k;
                }
            }
            ASSERT_NE(clicked, 0) << "no picture of \"" << session.levelText() << '"';
            // The level keeps its word's meanings as the library has them.
            const game::GlossesRead glosses = game::readGlosses(game::levelFolder(level));
            EXPECT_TRUE(glosses.problems.empty());
            EXPECT_TRUE(glosses.glosses == cells[static_cast<std::size_t>(clicked - 1)]->glosses)
                << "the meanings of \"" << session.levelText() << '"';
            EXPECT_TRUE(session.answerPicture(clicked)) << "\"Correct!\"";
            asked.insert(session.levelText());
            for (std::size_t a = 0; a < cells.size(); ++a) {
                for (std::size_t b = a + 1; b < cells.size(); ++b) {
                    EXPECT_TRUE(tools::mayShareLevel(*cells[a], *cells[b]))
                        << cells[a]->word << " / " << cells[b]->word;
                }
            }
        } else {
            ASSERT_EQ(session.levelType(), game::ExerciseType::Sentence);
            ++sentenceLevels;
            // The one option that makes the spoken sentence is dragged into the blank.
            int right = 0;
            std::set<std::string> options;
            for (int k = 1; k <= 8; ++k) {
                const std::string& option = view.texts[static_cast<std::size_t>(k) + 1];
                options.insert(option);
                std::string said = option;
                if (!view.texts[0].empty())
                    said = view.texts[0] + " " + said;
                if (!view.texts[1].empty())
                    said += " " + view.texts[1];
                if (said == session.levelText()) {
                    EXPECT_EQ(right, 0) << "two options make the sentence";
                    right = k;
                }
            }
            EXPECT_EQ(options.size(), 8u) << "a word is offered twice";
            ASSERT_NE(right, 0) << "no option makes \"" << session.levelText() << '"';
            session.scanBlank({game::kHomePositions[0].top, game::kHomePositions[1].top,
                               game::kHomePositions[2].top, game::kHomePositions[3].top,
                               game::kHomePositions[4].top, game::kHomePositions[5].top,
                               game::kHomePositions[6].top, game::kHomePositions[7].top});
            ASSERT_TRUE(session.dropIntoBlank(game::kBlankLeft + 20, game::kBlankTop + 10));
            std::array<int, game::kWordOptionCount> tops{};
            for (std::size_t k = 0; k < tops.size(); ++k)
                tops[k] = static_cast<int>(k) + 1 == right ? game::kBlankTop
                                                           : game::kHomePositions[k].top;
            session.scanBlank(tops);
            EXPECT_TRUE(session.verify()) << "\"Correct!\"";
        }
    }
    EXPECT_GE(pictureLevels, 100);
    EXPECT_GE(sentenceLevels, 40);
    EXPECT_GE(shown.size(), 300u);
    // Every first word of the library is asked for by some level.
    for (const auto& picture : library.pictures()) {
        if (picture.grade == 1) {
            EXPECT_EQ(asked.count(picture.word), 1u) << picture.word << " is never asked for";
        }
    }
}

// Every word of the library, under each of its themes, has its meaning in
// every shipped language, so that no child meets a word without one.
TEST(LibraryGlosses, EveryWordHasAMeaningInEveryShippedLanguageForEachTheme) {
    const auto library = tools::PictureLibrary::load(kLibrary);
    for (const QString& language : game::shippedLanguages()) {
        std::vector<std::string> missing;
        for (const auto& picture : library.pictures())
            if (picture.glosses.count(language) == 0)
                missing.push_back(picture.word + " (" + picture.theme + ")");
        std::string first;
        for (std::size_t k = 0; k < missing.size() && k < 12; ++k)
            first += (k == 0 ? "" : ", ") + missing[k];
        EXPECT_TRUE(missing.empty())
            << "library/glosses/" << language.toStdString() << ".tsv has no meaning for "
            << missing.size() << " of " << library.pictures().size() << " words, first " << first;
    }
}

TEST(LibraryPack, TheLevelSelectorReachesEveryLevelOfTheGameDataThatShips) {
    InFolder in(kGameData);
    const int count = levelCount();
    ASSERT_GT(count, 140);
    ASSERT_LE(count, game::kButtonsPerPage * game::kPageCount);
    std::set<std::string> reachable;
    for (int page = 0;; ++page) {
        const game::PageView view = game::pageView(page, game::levelExists);
        for (std::size_t b = 0; b < view.visible.size(); ++b) {
            if (view.visible[b])
                reachable.insert(game::levelFromCaption(view.captions[b]));
        }
        if (!view.nextEnabled)
            break;
    }
    for (int n = 1; n <= count; ++n) {
        EXPECT_EQ(reachable.count(std::to_string(n)), 1u) << "level " << n;
    }
}

std::size_t wordCount(const std::string& sentence) {
    return static_cast<std::size_t>(std::count(sentence.begin(), sentence.end(), ' ')) + 1;
}

// A sentence an order level could be made of: one sentence of 3 to 8 words
// that fits the level file.
bool orderable(const std::string& sentence) {
    const auto mark = sentence.find_first_of(".?!");
    return (mark == std::string::npos || mark + 1 == sentence.size()) && sentence.size() <= 60 &&
           !game::parseKindLevel(game::LevelKind::Order, {sentence}).problem;
}

// After the picture and sentence levels come twenty of each further kind: a
// word is chosen and spelled only once a picture level has taught it, next
// to words that look like it or share its theme but that a child could never
// take for its picture; the sentences to put in order are the pack's own,
// the fewest words first.
TEST(LibraryPack, TheFurtherKindsAskForWhatTheLevelsBeforeThemTaught) {
    const auto library = tools::PictureLibrary::load(kLibrary);
    std::map<QByteArray, const tools::LibraryPicture*> pictureOf;
    for (const auto& picture : library.pictures())
        pictureOf.emplace(bytesOf(picture.file), &picture);

    InFolder in(kLibraryPack);
    const int count = levelCount();
    std::set<std::string> taught, sentences, ordered;
    std::vector<std::size_t> orderLengths;
    std::map<game::ExerciseType, int> kinds;
    for (int n = 1; n <= count; ++n) {
        const std::string level = std::to_string(n);
        SCOPED_TRACE("level " + level);
        const game::LevelDescription description = game::readLevel(level);
        if (description.type == game::ExerciseType::Picture) {
            taught.insert(description.sound);
            continue;
        }
        if (description.type == game::ExerciseType::Sentence) {
            sentences.insert(description.sound);
            continue;
        }
        ++kinds[description.type];
        EXPECT_EQ(game::levelContentProblems(level), std::vector<std::string>{});
        const std::optional<game::KindRead> read = game::readKindLevel(level);
        ASSERT_TRUE(read && read->level);
        if (const auto* order = std::get_if<game::OrderLevel>(&*read->level)) {
            EXPECT_EQ(sentences.count(order->sentence), 1u) << order->sentence;
            orderLengths.push_back(order->words.size());
            ordered.insert(order->sentence);
            EXPECT_TRUE(game::orderIsRight(*order, order->words));
            continue;
        }
        // The word's own picture, one of the library's first words.
        const auto shown = pictureOf.find(bytesOf(game::picturePath(level, 1)));
        ASSERT_NE(shown, pictureOf.end()) << "image1.png is not from the library";
        const tools::LibraryPicture& word = *shown->second;
        EXPECT_EQ(word.grade, 1) << word.word;
        EXPECT_TRUE(tools::isPackWord(word.word)) << word.word;
        EXPECT_EQ(taught.count(word.word), 1u) << "\"" << word.word << "\" was never taught";
        if (const auto* spelling = std::get_if<game::SpellingLevel>(&*read->level)) {
            EXPECT_EQ(spelling->word, word.word);
            EXPECT_LE(spelling->extraLetters.size(), 2u);
            EXPECT_EQ(spelling->extraLetters.find_first_of(spelling->word), std::string::npos)
                << "a spare letter the word has";
            std::vector<std::string> letters;
            for (char c : spelling->word)
                letters.emplace_back(1, c);
            EXPECT_TRUE(game::spellingIsRight(*spelling, letters));
            continue;
        }
        const auto& choice = std::get<game::ChoiceLevel>(*read->level);
        EXPECT_EQ(choice.word, word.word);
        EXPECT_EQ(choice.words[static_cast<std::size_t>(choice.right - 1)], word.word);
        EXPECT_EQ(std::set<std::string>(choice.words.begin(), choice.words.end()).size(), 4u);
        for (const std::string& other : choice.words) {
            if (other == word.word)
                continue;
            const auto pictures = library.find(other);
            ASSERT_FALSE(pictures.empty()) << other;
            bool sameTheme = false;
            for (const auto* picture : pictures) {
                sameTheme = sameTheme || picture->theme == word.theme;
                for (const auto* own : library.find(word.word))
                    EXPECT_TRUE(tools::mayShareLevel(*picture, *own))
                        << word.word << " / " << other;
            }
            EXPECT_TRUE(sameTheme || game::editDistance(other, word.word) <= 2)
                << other << " neither looks like " << word.word << " nor shares its theme";
        }
    }
    EXPECT_EQ(kinds[game::ExerciseType::Spelling], 20);
    EXPECT_EQ(kinds[game::ExerciseType::Order], 20);
    EXPECT_EQ(kinds[game::ExerciseType::Choice], 20);
    EXPECT_TRUE(std::is_sorted(orderLengths.begin(), orderLengths.end()));
    // No sentence of fewer words than the longest one ordered was left out.
    for (const std::string& sentence : sentences) {
        if (orderable(sentence) && wordCount(sentence) < orderLengths.back()) {
            EXPECT_EQ(ordered.count(sentence), 1u) << sentence;
        }
    }
}

constexpr int kReleasedLevels = 262;

// What makes levels 1-262 of the game data the levels they are, in one
// digest: each description's bytes and, for each other file but the glosses,
// its name and which library picture it is (its bytes, for a picture of its
// own). The pictures are named, not hashed, so that a new build of the emoji
// font changes nothing here.
QByteArray releasedLevelsDigest() {
    const auto library = tools::PictureLibrary::load(kLibrary);
    std::map<QByteArray, QString> libraryFile;
    for (const auto& picture : library.pictures())
        libraryFile.emplace(bytesOf(picture.file),
                            QDir(QString::fromStdString(kLibrary))
                                .relativeFilePath(QString::fromStdString(picture.file)));
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (int n = 1; n <= kReleasedLevels; ++n) {
        const QString folder = kGameData + "/GameData/Levels/" + QString::number(n);
        hash.addData(QByteArray("level ") + QByteArray::number(n) + '\n');
        for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name)) {
            if (name == QString::fromLatin1(game::kGlossesFile))
                continue;
            const QByteArray bytes = bytesOf((folder + "/" + name).toStdString());
            const auto known = libraryFile.find(bytes);
            hash.addData(name.toUtf8() + ':');
            if (name == "datelevel.txt")
                hash.addData(bytes);
            else if (known != libraryFile.end())
                hash.addData(known->second.toUtf8());
            else
                hash.addData(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
            hash.addData("\n");
        }
    }
    return hash.result().toHex();
}

// Every file under `root`: its bytes and when it was last written.
std::map<QString, std::pair<QByteArray, QDateTime>> snapshot(const QString& root) {
    std::map<QString, std::pair<QByteArray, QDateTime>> files;
    const QDir top(root);
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        files[top.relativeFilePath(info.absoluteFilePath())] = {
            bytesOf(info.filePath().toStdString()), info.lastModified()};
    }
    return files;
}

// Players have the released pack's levels under their numbers, and add-pack
// trusts that they stay so: a tree that has them gets the levels after
// them, and not one byte of what it had changes.
TEST(AddPack, ATreeWithTheReleasedPackGetsOnlyTheLevelsAfterIt) {
    EXPECT_EQ(releasedLevelsDigest().toStdString(),
              "551fceac5453365897f3ec8f6fe750a6f419c6b2986737ed699a12582fefada0")
        << "levels 1-" << kReleasedLevels << " of the game data are no longer those released";

    TempCwd cwd;
    for (int n = 1; n <= kReleasedLevels; ++n) {
        const QString from = kGameData + "/GameData/Levels/" + QString::number(n);
        const QString to = "player/GameData/Levels/" + QString::number(n);
        ASSERT_TRUE(QDir().mkpath(to));
        for (const QString& name : QDir(from).entryList(QDir::Files))
            std::filesystem::copy_file((from + "/" + name).toStdString(),
                                       (to + "/" + name).toStdString());
    }
    writeBytes("player/GameData/Data/tks.dat", "12\r\n");
    const auto before = snapshot(QDir("player").absolutePath());

    const support::ToolOutcome result =
        support::runTool({"add-pack", "player", "--pack", kGameData.toStdString()});
    ASSERT_EQ(result.status, tools::kOk) << result.err;
    const int last = [] {
        InFolder in(kGameData);
        return levelCount();
    }();
    EXPECT_EQ(result.out,
              "Added the starter pack as levels 263 to " + std::to_string(last) + ".\n");
    auto after = snapshot(QDir("player").absolutePath());
    for (const auto& [file, was] : before) {
        EXPECT_TRUE(after.count(file) == 1 && after.at(file) == was) << file.toStdString();
        after.erase(file);
    }
    // What is new is the pack's levels after the released ones, as the pack has them.
    std::set<QString> added;
    for (int n = kReleasedLevels + 1; n <= last; ++n) {
        const QString folder = "GameData/Levels/" + QString::number(n);
        for (const QString& name : QDir(kGameData + "/" + folder).entryList(QDir::Files)) {
            const QString file = folder + "/" + name;
            added.insert(file);
            EXPECT_TRUE(after.count(file) == 1 &&
                        after.at(file).first == bytesOf((kGameData + "/" + file).toStdString()))
                << file.toStdString();
        }
    }
    std::string extra;
    for (const auto& [file, value] : after)
        if (added.count(file) == 0)
            extra += " " + file.toStdString();
    EXPECT_EQ(extra, "") << "files the pack does not have";

    EXPECT_EQ(support::runTool({"add-pack", "player", "--pack", kGameData.toStdString()}).out,
              "The starter pack is there already; nothing was added.\n");
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The starter pack made from the picture library, as the build makes it:
// every level is played to "Correct!" through the game session without
// widgets, shows its word among pictures that a child cannot confuse with
// it, and is reached from the level selector.
#include "game/glosses.h"
#include "game/languages.h"
#include "game/level.h"
#include "game/pages.h"
#include "game/paths.h"
#include "game/pictures.h"
#include "game/sentence.h"
#include "game/session.h"
#include "tools/picture_library.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <map>
#include <set>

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

} // namespace

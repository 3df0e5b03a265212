// The starter pack made from the picture library, as the build makes it:
// every level is played to "Correct!" by the game's own rules without
// widgets, shows its word among pictures that a child cannot confuse with
// it, and is reached from the level selector.
#include "game/level.h"
#include "game/pages.h"
#include "game/paths.h"
#include "game/pictures.h"
#include "game/sentence.h"
#include "runtime/textencoding.h"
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

TEST(LibraryPack, EveryLevelIsSolvedByTheRightAnswerAmongPicturesAChildCanTellApart) {
    const auto library = tools::PictureLibrary::load(kLibrary);
    std::map<QByteArray, const tools::LibraryPicture*> pictureOf;
    for (const auto& picture : library.pictures())
        pictureOf.emplace(bytesOf(picture.file), &picture);

    InFolder in(kLibraryPack);
    const int count = levelCount();
    int pictureLevels = 0, sentenceLevels = 0;
    std::set<std::string> asked, shown;
    for (int n = 1; n <= count; ++n) {
        const std::string level = std::to_string(n);
        SCOPED_TRACE("level " + level);
        const game::LevelDescription description = game::readLevel(level);
        const int answer = rt::utf8ToInt(description.answerText);
        if (description.type == game::ExerciseType::Picture) {
            ++pictureLevels;
            ASSERT_TRUE(answer >= 1 && answer <= 15) << answer;
            std::vector<std::string> paths;
            for (int k = 1; k <= 15; ++k)
                paths.push_back(game::picturePath(level, k));
            const auto batch = game::loadCellPictures(paths, QSize(97, 89));
            std::vector<const tools::LibraryPicture*> cells;
            for (const auto& path : paths) {
                const auto found = pictureOf.find(bytesOf(path));
                ASSERT_NE(found, pictureOf.end()) << path << " is no picture of the library";
                cells.push_back(found->second);
                shown.insert(found->second->word);
            }
            (void)batch;
            // Clicking the answer's cell is the right answer; the cell shows the word.
            EXPECT_EQ(cells[static_cast<std::size_t>(answer - 1)]->word, description.sound);
            asked.insert(description.sound);
            for (std::size_t a = 0; a < cells.size(); ++a) {
                for (std::size_t b = a + 1; b < cells.size(); ++b) {
                    EXPECT_TRUE(tools::mayShareLevel(*cells[a], *cells[b]))
                        << cells[a]->word << " / " << cells[b]->word;
                }
            }
        } else {
            ASSERT_EQ(description.type, game::ExerciseType::Sentence);
            ++sentenceLevels;
            ASSERT_TRUE(answer >= 1 && answer <= 8) << answer;
            // Dropping the right word into the blank is what Verify finds there.
            std::array<int, 8> tops{};
            for (std::size_t k = 0; k < 8; ++k)
                tops[k] = k + 1 == static_cast<std::size_t>(answer) ? game::kBlankTop
                                                                    : game::kHomePositions[k].top;
            EXPECT_EQ(game::scanBlank(tops), answer);
            std::string said = description.options[static_cast<std::size_t>(answer - 1)];
            if (!description.before.empty())
                said = description.before + " " + said;
            if (!description.after.empty())
                said += " " + description.after;
            EXPECT_EQ(said, description.sound);
            std::set<std::string> options(description.options.begin(), description.options.end());
            EXPECT_EQ(options.size(), 8u) << "a word is offered twice";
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

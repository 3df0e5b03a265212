// SPDX-License-Identifier: GPL-3.0-or-later
// The starter level pack as built: every level opens in the game and can be
// solved, and what it asks for is what it shows.
#include "game/glosses.h"
#include "game/level.h"
#include "game/paths.h"
#include "game/pictures.h"
#include "runtime/convert.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The pack's GameData folder in the build tree.
const QString kPack = QStringLiteral(QUILLORY_STARTER_PACK);

// The game finds its levels relative to the working directory.
class InPackFolder {
public:
    InPackFolder() : previous_(QDir::currentPath()) {
        QDir parent(kPack);
        if (!parent.cdUp() || !QDir::setCurrent(parent.path()))
            throw std::runtime_error("cannot enter the folder above " + kPack.toStdString());
    }
    ~InPackFolder() { QDir::setCurrent(previous_); }
    InPackFolder(const InPackFolder&) = delete;
    InPackFolder& operator=(const InPackFolder&) = delete;

private:
    QString previous_;
};

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::vector<std::string> lines(const QByteArray& bytes) {
    std::vector<std::string> result;
    for (QByteArray line : bytes.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        result.push_back(line.toStdString());
    }
    if (!result.empty() && result.back().empty())
        result.pop_back();
    return result;
}

// Where each line's value starts and how much of it the game reads.
std::vector<game::Column> layout(game::ExerciseType type) {
    if (type == game::ExerciseType::Picture)
        return {game::kTypeColumn, game::kPictureAnswerColumn, game::kPictureWordColumn};
    std::vector<game::Column> columns{game::kTypeColumn, game::kSentenceSayColumn,
                                      game::kSentenceAnswerColumn, game::kSentenceTextColumn,
                                      game::kSentenceTextColumn};
    columns.insert(columns.end(), game::kWordOptionCount, game::kSentenceTextColumn);
    return columns;
}

std::vector<int> levelNumbers() {
    std::vector<int> numbers;
    for (const QString& name :
         QDir(kPack + "/Levels").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool ok = false;
        const int n = name.toInt(&ok);
        if (ok && n > 0 && QString::number(n) == name)
            numbers.push_back(n);
        else
            ADD_FAILURE() << "folder \"" << name.toStdString()
                          << "\" is not a level the game can find";
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

TEST(StarterPack, LevelsAreNumberedFromOneWithoutGaps) {
    const std::vector<int> numbers = levelNumbers();
    ASSERT_FALSE(numbers.empty()) << "no levels under " << kPack.toStdString();
    for (std::size_t i = 0; i < numbers.size(); ++i)
        ASSERT_EQ(numbers[i], static_cast<int>(i) + 1) << "the level before it is missing";
}

TEST(StarterPack, EveryLineHoldsExactlyWhatTheGameReads) {
    InPackFolder cwd;
    for (int n : levelNumbers()) {
        SCOPED_TRACE("level " + std::to_string(n));
        const QByteArray bytes =
            fileBytes(QString::fromStdString(game::descriptionPath(std::to_string(n))));
        EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](char c) { return c > 0; }))
            << "level files are 8-bit text; keep them ASCII";
        const std::vector<std::string> text = lines(bytes);
        ASSERT_FALSE(text.empty());
        const auto type = game::typeOf(
            rt::valueAt(text[0], game::kTypeColumn.column, game::kTypeColumn.maxLength));
        ASSERT_NE(type, game::ExerciseType::Other)
            << "unknown exercise type in \"" << text[0] << '"';
        const auto columns = layout(type);
        ASSERT_EQ(text.size(), columns.size());
        for (std::size_t i = 0; i < text.size(); ++i) {
            SCOPED_TRACE("line " + std::to_string(i + 1) + ": \"" + text[i] + '"');
            ASSERT_GE(text[i].size(), columns[i].column) << "the value is missing";
            const std::string value = text[i].substr(columns[i].column - 1);
            EXPECT_LE(value.size(), columns[i].maxLength) << "the game would cut the value";
            EXPECT_NE(value.front(), ' ') << "the label is too long";
            EXPECT_NE(value.back(), ' ') << "values are not trimmed";
        }
    }
}

TEST(StarterPack, PictureLevelsShowTheSpokenWordAmongFifteenDistinctPictures) {
    InPackFolder cwd;
    int pictureLevels = 0;
    for (int n : levelNumbers()) {
        const std::string level = std::to_string(n);
        const game::LevelDescription description = game::readLevel(level);
        if (description.type != game::ExerciseType::Picture)
            continue;
        SCOPED_TRACE("level " + level + " (" + description.sound + ")");
        ++pictureLevels;
        const int answer = rt::strToInt(description.answerText);
        EXPECT_TRUE(answer >= 1 && answer <= 15) << answer;

        std::set<QByteArray> distinct;
        for (int k = 1; k <= 15; ++k) {
            const std::string path = game::picturePath(level, k);
            EXPECT_FALSE(game::loadCellPicture(path, QSize(97, 89)).isNull()) << path;
            distinct.insert(fileBytes(QString::fromStdString(path)));
        }
        EXPECT_EQ(distinct.size(), 15u) << "a picture is shown twice";

        // The build renders each drawing once into examples/art, named after the
        // word it shows (a "-" suffix tells apart two drawings of one word), and
        // copies it into the levels.
        const QString drawing = QString::fromStdString(description.sound).replace(' ', '_');
        const QStringList candidates =
            QDir(kPack + "/../art").entryList({drawing + ".png", drawing + "-*.png"});
        const QByteArray shown =
            fileBytes(QString::fromStdString(game::picturePath(level, answer)));
        EXPECT_TRUE(std::any_of(
            candidates.begin(), candidates.end(),
            [&](const QString& name) { return fileBytes(kPack + "/../art/" + name) == shown; }))
            << "picture " << answer << " is not a drawing of \"" << description.sound << '"';
    }
    EXPECT_GE(pictureLevels, 12);
}

// The hand-made levels' meanings are the picture library's for their word,
// so that a meaning corrected in the library is corrected here too.
TEST(StarterPack, PictureLevelsCarryTheLibrarysMeaningsOfTheirWord) {
    std::map<std::string, game::Glosses> library;
    for (const QString& name : QDir(QStringLiteral(QUILLORY_LIBRARY_GLOSSES))
                                   .entryList({QStringLiteral("*.tsv")}, QDir::Files)) {
        const QString language = name.chopped(4);
        const QByteArray bytes = fileBytes(QStringLiteral(QUILLORY_LIBRARY_GLOSSES "/") + name);
        for (const std::string& line : lines(bytes)) {
            const QStringList columns = QString::fromStdString(line).split(u'\t');
            if (line.empty() || line[0] == '#' || columns.size() < 3)
                continue;
            library[columns[0].toStdString()][language] = {
                columns[2], columns.size() > 3 ? columns[3] : QString()};
        }
    }
    ASSERT_FALSE(library.empty());
    InPackFolder cwd;
    for (int n : levelNumbers()) {
        const std::string level = std::to_string(n);
        const game::LevelDescription description = game::readLevel(level);
        if (description.type != game::ExerciseType::Picture)
            continue;
        SCOPED_TRACE("level " + level + " (" + description.sound + ")");
        const game::GlossesRead read = game::readGlosses(game::levelFolder(level));
        EXPECT_TRUE(read.problems.empty());
        EXPECT_EQ(read.glosses, library[description.sound]);
    }
}

TEST(StarterPack, SentenceLevelsSpeakTheSentenceThatTheRightWordCompletes) {
    InPackFolder cwd;
    int sentenceLevels = 0;
    for (int n : levelNumbers()) {
        const game::LevelDescription description = game::readLevel(std::to_string(n));
        if (description.type != game::ExerciseType::Sentence)
            continue;
        SCOPED_TRACE("level " + std::to_string(n) + " (" + description.sound + ")");
        ++sentenceLevels;
        const int answer = rt::strToInt(description.answerText);
        ASSERT_TRUE(answer >= 1 && answer <= 8) << answer;
        EXPECT_EQ(description.before + ' ' + description.options[answer - 1] + ' ' +
                      description.after,
                  description.sound);

        // What fits the fixed labels at the game's font: the blank and the
        // word options are 122 px wide, the text before the blank 325 px.
        EXPECT_LE(description.before.size(), 28u);
        EXPECT_LE(description.after.size(), 28u);
        std::set<std::string> distinct;
        for (const std::string& option : description.options) {
            EXPECT_TRUE(!option.empty() && option.size() <= 10) << '"' << option << '"';
            distinct.insert(option);
        }
        EXPECT_EQ(distinct.size(), game::kWordOptionCount) << "a word option is offered twice";
    }
    EXPECT_GE(sentenceLevels, 8);
}

} // namespace

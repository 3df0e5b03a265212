// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/newlevel.h"

#include "game/paths.h"
#include "game/pictures.h"
#include "runtime/convert.h"
#include "runtime/errors.h"
#include "runtime/textencoding.h"
#include "runtime/textfile.h"
#include "runtime/translate.h"

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <limits>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <variant>

namespace game {

namespace {

// Byte strings throughout (paths and values as given), so the templates are
// filled by the runtime.
using rt::translate;
using rt::withArgs;

std::string systemMessage(int err) {
    return std::strerror(err);
}

void checkLevelNumber(const std::string& n) {
    if (!isDigits(n) || n[0] == '0')
        throw LevelRefused(
            translate("NewLevel", "the level number must be a whole number from 1 up, written "
                                  "without leading zeros (the game only finds folders named like "
                                  "that)"));
    if (!levelNumber(n))
        throw LevelRefused(
            withArgs(translate("NewLevel", "the level number is too large; levels go up to %1"),
                     {std::to_string(std::numeric_limits<std::int32_t>::max())}));
}

void checkAnswer(int answer, int last) {
    if (answer < 1 || answer > last)
        throw LevelRefused(
            withArgs(translate("NewLevel", "the answer must be a number from 1 to %1"),
                     {std::to_string(last)}));
}

std::string requiredValue(const std::string& utf8, std::size_t maxLength, const std::string& what) {
    if (utf8.empty())
        //: %1 names a value of a level, such as "the word".
        throw LevelRefused(withArgs(translate("NewLevel", "%1 is empty"), {what}));
    return storableValue(utf8, maxLength, what);
}

void refuseExisting(const std::string& n) {
    struct stat st {};
    if (::lstat(levelFolder(n).c_str(), &st) == 0)
        //: %1 is the level's number, %2 its folder.
        throw LevelRefused(withArgs(translate("NewLevel", "level %1 exists already (%2); choose "
                                                          "another number or move the old level "
                                                          "away first"),
                                    {n, levelFolder(n)}));
}

// Stores one picture as image<k>.png in `folder`: a PNG as it is, anything
// else re-encoded. Either way the game's own loader must accept the result.
void storePicture(const std::string& source, int k, const QString& folder, bool link) {
    const QString from = QFile::decodeName(source.c_str());
    const QString to = folder + "/image" + QString::number(k) + ".png";
    // In each message: %1 is the picture's number (1-15), %2 the file it comes from.
    const std::string number = std::to_string(k);

    QFile file(from);
    if (!file.open(QIODevice::ReadOnly))
        //: %1 is the picture's number, %2 its file, %3 the system's reason.
        throw LevelRefused(withArgs(translate("NewLevel", "picture %1 ('%2') cannot be opened: %3"),
                                    {number, source, file.errorString().toStdString()}));
    const bool isPng = hasPngSignature(file);
    QImageReader reader(&file);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull())
        //: %1 is the picture's number, %2 its file, %3 the reason.
        throw LevelRefused(
            withArgs(translate("NewLevel", "picture %1 ('%2') cannot be read as a picture: %3"),
                     {number, source, reader.errorString().toStdString()}));
    file.close();

    const std::string target = QFile::encodeName(to).toStdString();
    const bool linked = isPng && link && ::link(source.c_str(), target.c_str()) == 0;
    // A plain copy without a sync, as the description is written: a sync for
    // each picture made writing a level several times slower.
    std::error_code copyError;
    const bool stored = linked || (isPng ? std::filesystem::copy_file(source, target, copyError)
                                         : image.save(to, "PNG"));
    if (!stored)
        //: %1 is the picture's number, %2 its file, %3 the file it was to become.
        throw LevelRefused(
            withArgs(translate("NewLevel", "picture %1 ('%2') could not be stored as %3"),
                     {number, source, to.toStdString()}));
    try {
        loadCellPicture(QFile::encodeName(to).toStdString(), kCellSize);
    } catch (const rt::PictureError& e) {
        //: %1 is the picture's number, %2 its file, %3 the reason.
        throw LevelRefused(
            withArgs(translate("NewLevel", "picture %1 ('%2') is not one the game can show: %3"),
                     {number, source, e.message()}));
    }
}

// Fills a hidden folder beside the levels and renames it into place, so a
// failure or an interruption never leaves half a level where the game looks.
void writeLevelFolder(const std::string& n, const std::function<void(const QString&)>& fill) {
    refuseExisting(n);
    createTree(false);
    QTemporaryDir temp(QString::fromStdString(std::string(kLevels)) + "/.new-level-XXXXXX");
    if (!temp.isValid())
        //: %1 is a folder, %2 the system's reason.
        throw LevelRefused(withArgs(translate("NewLevel", "cannot make a folder in %1: %2"),
                                    {kLevels, temp.errorString().toStdString()}));
    fill(temp.path());
    // A temporary folder is private to its maker; a level is ordinary data.
    const std::string from = QFile::encodeName(temp.path()).toStdString();
    ::chmod(from.c_str(), 0755);

    const std::string to = levelFolder(n);
    int rc = ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
    if (rc != 0 && (errno == EINVAL || errno == ENOSYS)) {
        // A file system without no-replace renames: look first, then rename.
        refuseExisting(n);
        rc = ::rename(from.c_str(), to.c_str());
    }
    if (rc != 0) {
        const int err = errno;
        if (err == EEXIST || err == ENOTEMPTY)
            refuseExisting(n);
        //: %1 is a folder, %2 the system's reason.
        throw LevelRefused(withArgs(translate("NewLevel", "cannot move the new level into %1: %2"),
                                    {to, systemMessage(err)}));
    }
    temp.setAutoRemove(false);
}

void writeDescription(const QString& folder, const std::vector<std::string>& lines) {
    QFile file(folder + "/datelevel.txt");
    const std::string bytes = levelFileBytes(lines);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()) ||
        !file.flush())
        //: %1 is the system's reason.
        throw LevelRefused(withArgs(translate("NewLevel", "cannot write datelevel.txt: %1"),
                                    {file.errorString().toStdString()}));
}

template <typename MakeLines> std::vector<std::string> linesOf(MakeLines make) {
    try {
        return make();
    } catch (const std::invalid_argument& e) {
        throw LevelRefused(e.what());
    }
}

} // namespace

std::string storableValue(const std::string& utf8, std::size_t maxLength, const std::string& what) {
    if (utf8.find_first_of("\r\n") != std::string::npos)
        //: %1 names a value of a level, such as "the word".
        throw LevelRefused(withArgs(translate("NewLevel", "%1 holds a line break; each value must "
                                                          "stay on its one line"),
                                    {what}));
    if (!rt::isValidUtf8(utf8))
        //: %1 names a value of a level, such as "the word".
        throw LevelRefused(withArgs(translate("NewLevel", "%1 is not UTF-8 text"), {what}));
    const std::size_t length = rt::utf8Length(utf8);
    if (length > maxLength)
        //: %1 names a value of a level, such as "the word"; %2 and %3 are numbers.
        throw LevelRefused(withArgs(translate("NewLevel", "%1 is %2 characters long; a level file "
                                                          "keeps at most %3"),
                                    {what, std::to_string(length), std::to_string(maxLength)}));
    return utf8;
}

std::string levelFileBytes(const std::vector<std::string>& utf8Lines) {
    std::string utf8;
    for (const auto& line : utf8Lines)
        utf8 += line + "\r\n";
    // Windows-1252 bytes that happen to be valid UTF-8 ("\xC3\xA9" for "Ã©")
    // would read back as other text, so such a file is written in UTF-8.
    const auto ansi = rt::utf8ToAnsi(utf8);
    if (ansi && !(rt::scanTextBytes(*ansi).nonAscii && rt::isValidUtf8(*ansi)))
        return *ansi;
    return utf8;
}

namespace {

// The description's lines of a picture level, with every value checked.
std::vector<std::string> pictureLines(const NewPictureLevel& level) {
    const std::string word =
        requiredValue(level.word, kPictureWordColumn.maxLength, translate("NewLevel", "the word"));
    checkAnswer(level.answer, static_cast<int>(kPictureCount));
    return linesOf([&] { return pictureLevelLines(word, level.answer); });
}

void fillPictureLevel(const QString& folder, const std::vector<std::string>& lines,
                      const NewPictureLevel& level) {
    writeDescription(folder, lines);
    for (std::size_t k = 0; k < kPictureCount; ++k)
        storePicture(level.pictures[k], static_cast<int>(k + 1), folder, level.linkPictures);
    writeGlosses(QFile::encodeName(folder).toStdString(), level.glosses);
}

std::vector<std::string> sentenceLines(const NewSentenceLevel& level) {
    const std::size_t longest = kSentenceTextColumn.maxLength;
    const std::string say = requiredValue(level.say, kSentenceSayColumn.maxLength,
                                          translate("NewLevel", "the sound text"));
    checkAnswer(level.answer, static_cast<int>(kWordOptionCount));
    // The blank may open or close the sentence, so the text around it may be empty.
    const std::string before =
        storableValue(level.before, longest, translate("NewLevel", "the text before the blank"));
    const std::string after =
        storableValue(level.after, longest, translate("NewLevel", "the text after the blank"));
    std::array<std::string, kWordOptionCount> words;
    for (std::size_t k = 0; k < kWordOptionCount; ++k)
        words[k] = requiredValue(
            level.words[k], longest,
            //: Names one of the eight word options of a sentence level; %1 is its number.
            withArgs(translate("NewLevel", "word %1"), {std::to_string(k + 1)}));
    return linesOf([&] { return sentenceLevelLines(say, level.answer, before, after, words); });
}

// The values of a level of the further kinds, each checked as a value of
// today's kinds is, then the whole as the game reads it.
std::vector<std::string> kindLines(const KindLevel& level) {
    const std::size_t longest = kKindSoundColumn.maxLength;
    const std::string word = translate("NewLevel", "the word");
    if (const auto* spelling = std::get_if<SpellingLevel>(&level)) {
        const std::vector<std::string> values{
            requiredValue(spelling->word, longest, word),
            storableValue(spelling->extraLetters, longest,
                          translate("NewLevel", "the extra letters"))};
        if (const auto problem = parseKindLevel(LevelKind::Spelling, values).problem)
            throw LevelRefused(kindProblemText(*problem));
    } else if (const auto* order = std::get_if<OrderLevel>(&level)) {
        const std::vector<std::string> values{
            requiredValue(order->sentence, longest, translate("NewLevel", "the sentence"))};
        if (const auto problem = parseKindLevel(LevelKind::Order, values).problem)
            throw LevelRefused(kindProblemText(*problem));
    } else {
        const auto& choice = std::get<ChoiceLevel>(level);
        std::vector<std::string> values{requiredValue(choice.word, longest, word),
                                        std::to_string(choice.right)};
        for (std::size_t k = 0; k < kChoiceCount; ++k)
            values.push_back(
                requiredValue(choice.words[k], kChoiceWordColumn.maxLength,
                              //: Names one of the four words of a choosing level; %1 is its number.
                              withArgs(translate("NewLevel", "word %1"), {std::to_string(k + 1)})));
        if (const auto problem = parseKindLevel(LevelKind::Choice, values).problem)
            throw LevelRefused(kindProblemText(*problem));
        // The game tells the words apart by their place, so a child who
        // chose the other of two equal words would be told it was wrong.
        for (std::size_t a = 0; a < kChoiceCount; ++a)
            for (std::size_t b = a + 1; b < kChoiceCount; ++b)
                if (choice.words[a] == choice.words[b])
                    //: %1 and %2 are the numbers of two of the four words, %3 the word.
                    throw LevelRefused(withArgs(
                        translate("NewLevel", "words %1 and %2 are both \"%3\"; the four words "
                                              "must differ"),
                        {std::to_string(a + 1), std::to_string(b + 1), choice.words[a]}));
    }
    return linesOf([&] { return kindLevelLines(level); });
}

void fillKindLevel(const QString& folder, const std::vector<std::string>& lines,
                   const NewKindLevel& level) {
    writeDescription(folder, lines);
    if (!std::holds_alternative<OrderLevel>(level.level))
        storePicture(level.picture, 1, folder, level.linkPictures);
}

// Spelling and choosing show the word's picture; an order level shows none.
void checkKindPicture(const NewKindLevel& level) {
    const bool shows = !std::holds_alternative<OrderLevel>(level.level);
    if (shows && level.picture.empty())
        throw LevelRefused(translate("NewLevel", "the level needs its word's picture"));
    if (!shows && !level.picture.empty())
        throw std::logic_error("an order level has no picture");
}

} // namespace

void writePictureLevel(const std::string& n, const NewPictureLevel& level) {
    checkLevelNumber(n);
    const auto lines = pictureLines(level);
    refuseExisting(n);
    writeLevelFolder(n, [&](const QString& folder) { fillPictureLevel(folder, lines, level); });
}

void writeSentenceLevel(const std::string& n, const NewSentenceLevel& level) {
    checkLevelNumber(n);
    const auto lines = sentenceLines(level);
    refuseExisting(n);
    writeLevelFolder(n, [&](const QString& folder) { writeDescription(folder, lines); });
}

void writeKindLevel(const std::string& n, const NewKindLevel& level) {
    checkLevelNumber(n);
    checkKindPicture(level);
    const auto lines = kindLines(level.level);
    refuseExisting(n);
    writeLevelFolder(n, [&](const QString& folder) { fillKindLevel(folder, lines, level); });
}

void writePictureLevelFiles(const std::string& folder, const NewPictureLevel& level) {
    fillPictureLevel(QFile::decodeName(folder.c_str()), pictureLines(level), level);
}

void writeSentenceLevelFiles(const std::string& folder, const NewSentenceLevel& level) {
    writeDescription(QFile::decodeName(folder.c_str()), sentenceLines(level));
}

void writeKindLevelFiles(const std::string& folder, const NewKindLevel& level) {
    checkKindPicture(level);
    fillKindLevel(QFile::decodeName(folder.c_str()), kindLines(level.level), level);
}

} // namespace game

// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/picture_library.h"

#include "game/languages.h"
#include "runtime/textencoding.h"
#include "runtime/translate.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QTextStream>

#include <algorithm>
#include <cctype>
#include <map>

namespace tools {

namespace {

// Pairs of themes a child would call related; every other pair is far apart.
const std::multimap<std::string, std::string> kNear = {
    {"animals", "weather and nature"},
    {"food", "fruit and vegetables"},
    {"clothes", "body"},
    {"clothes", "jobs"},
    {"home", "school"},
    {"school", "sport and play"},
    {"transport", "places"},
    {"transport", "jobs"},
    {"weather and nature", "places"},
    {"body", "feelings"},
    {"jobs", "family"},
    {"sport and play", "music"},
    {"colours and shapes", "numbers"},
    {"feelings", "family"},
};

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

std::vector<std::string> splitOn(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const auto end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

namespace {

// The lines of an open file, each without its line ending. Read whole: a
// line at a time, Qt reserves a large buffer for every line, which made
// loading the library the slowest part of making a level.
std::vector<std::string> linesOf(QFile& file) {
    std::vector<std::string> lines = splitOn(file.readAll().toStdString(), '\n');
    if (!lines.empty() && lines.back().empty())
        lines.pop_back();
    for (std::string& line : lines)
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
    return lines;
}

std::vector<LibraryPicture> readIndex(const QString& indexPath, const QString& folder) {
    QFile file(indexPath);
    if (!file.open(QIODevice::ReadOnly))
        //: %1 is the index file, %2 the system's reason.
        throw LibraryError(rt::withArgs(
            rt::translate("LevelsTool", "cannot read the picture library's index %1: %2"),
            {indexPath.toStdString(), file.errorString().toStdString()}));
    std::vector<LibraryPicture> pictures;
    int lineNumber = 0;
    for (const std::string& line : linesOf(file)) {
        ++lineNumber;
        if (line.empty() || line[0] == '#')
            continue;
        const auto fields = splitOn(line, '\t');
        if (fields.size() != 8 || fields[5].size() != 1 || fields[5][0] < '1' || fields[5][0] > '3')
            //: %1 is the index file, %2 a line number.
            throw LibraryError(
                rt::withArgs(rt::translate("LevelsTool", "%1: line %2 is not an index line"),
                             {indexPath.toStdString(), std::to_string(lineNumber)}));
        LibraryPicture picture{
            fields[0],
            fields[1],
            fields[2],
            fields[3],
            QDir(folder).absoluteFilePath(QString::fromStdString(fields[4])).toStdString(),
            fields[5][0] - '0',
            fields[6],
            {},
            {}};
        if (fields[7] != "-")
            for (const auto& word : splitOn(fields[7], ','))
                picture.avoid.insert(word);
        pictures.push_back(std::move(picture));
    }
    return pictures;
}

using WordAndTheme = std::pair<std::string, std::string>;

// The words a gloss may name: the index's, and words.tsv's where the library
// has its copy: the glosses are written against that list, and a word the
// build left out of the index (eSpeak NG would spell it) must not stop the load.
std::set<WordAndTheme> libraryWords(const QString& folder,
                                    const std::vector<LibraryPicture>& pictures) {
    std::set<WordAndTheme> words;
    for (const auto& picture : pictures)
        words.emplace(picture.word, picture.theme);
    QFile list(QDir(folder).filePath("words.tsv"));
    if (!list.open(QIODevice::ReadOnly))
        return words;
    for (const std::string& line : linesOf(list)) {
        if (line.empty() || line[0] == '#')
            continue;
        const auto fields = splitOn(line, '\t');
        if (fields.size() >= 2)
            words.emplace(fields[0], fields[1]);
    }
    return words;
}

// One language's glosses file, each meaning held to what a level's
// glosses.txt can keep, so that every meaning the library has reaches a level.
void readGlossFile(const QString& path, const QString& language,
                   const std::set<WordAndTheme>& words,
                   std::map<WordAndTheme, game::Glosses>& glosses) {
    const std::string shown = QDir::toNativeSeparators(path).toStdString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        //: %1 is a file of the picture library, %2 the system's reason.
        throw LibraryError(
            rt::withArgs(rt::translate("LevelsTool", "cannot read the picture library's glosses "
                                                     "%1: %2"),
                         {shown, file.errorString().toStdString()}));
    std::set<WordAndTheme> seen;
    int lineNumber = 0;
    for (const std::string& line : linesOf(file)) {
        ++lineNumber;
        const std::string number = std::to_string(lineNumber);
        if (line.empty() || line[0] == '#')
            continue;
        if (!rt::isValidUtf8(line))
            //: %1 is a glosses file of the picture library, %2 a line number.
            throw LibraryError(rt::withArgs(
                rt::translate("LevelsTool", "%1: line %2 is not UTF-8 text"), {shown, number}));
        const auto fields = splitOn(line, '\t');
        if (fields.size() != 3 && fields.size() != 4)
            //: %1 is a glosses file of the picture library, %2 a line number.
            throw LibraryError(rt::withArgs(
                rt::translate("LevelsTool",
                              "%1: line %2 is not a word, a theme and a meaning separated by tabs"),
                {shown, number}));
        const WordAndTheme key{fields[0], fields[1]};
        if (words.count(key) == 0)
            //: %1 is a glosses file of the picture library, %2 a line number, %3 a word,
            //: %4 a theme.
            throw LibraryError(rt::withArgs(
                rt::translate("LevelsTool",
                              "%1: line %2: the picture library has no \"%3\" under the theme "
                              "\"%4\""),
                {shown, number, key.first, key.second}));
        game::Gloss gloss{QString::fromStdString(fields[2]).trimmed(),
                          fields.size() == 4 ? QString::fromStdString(fields[3]).trimmed()
                                             : QString()};
        if (gloss.text.isEmpty())
            //: %1 is a glosses file of the picture library, %2 a line number.
            throw LibraryError(rt::withArgs(
                rt::translate("LevelsTool", "%1: line %2: the meaning is empty"), {shown, number}));
        if (gloss.text.size() > game::kLongestGloss || gloss.spoken.size() > game::kLongestGloss)
            //: %1 is a glosses file of the picture library, %2 a line number, %3 a number.
            throw LibraryError(rt::withArgs(
                rt::translate("LevelsTool", "%1: line %2: the meaning or its spoken form is "
                                            "longer than %3 characters"),
                {shown, number, std::to_string(game::kLongestGloss)}));
        if (game::holdsControlCharacters(gloss.text) || game::holdsControlCharacters(gloss.spoken))
            //: %1 is a glosses file of the picture library, %2 a line number.
            throw LibraryError(rt::withArgs(
                rt::translate("LevelsTool", "%1: line %2: the meaning holds control characters"),
                {shown, number}));
        if (!seen.insert(key).second)
            //: %1 is a glosses file of the picture library, %2 a line number, %3 a word,
            //: %4 a theme.
            throw LibraryError(rt::withArgs(
                rt::translate("LevelsTool",
                              "%1: line %2: \"%3\" under \"%4\" has a meaning already"),
                {shown, number, key.first, key.second}));
        glosses[key].emplace(language, std::move(gloss));
    }
}

// Every glosses/<language>.tsv of the library, by word and theme.
std::map<WordAndTheme, game::Glosses>
readLibraryGlosses(const QString& folder, const std::vector<LibraryPicture>& pictures) {
    std::map<WordAndTheme, game::Glosses> glosses;
    const QDir glossFolder(QDir(folder).filePath("glosses"));
    if (!glossFolder.exists())
        return glosses;
    const std::set<WordAndTheme> words = libraryWords(folder, pictures);
    for (const QFileInfo& info :
         glossFolder.entryInfoList({"*.tsv"}, QDir::Files | QDir::Readable, QDir::Name)) {
        const QString language = info.completeBaseName();
        if (!game::isLanguageCode(language))
            //: %1 is a file of the picture library; de.tsv and pt_BR.tsv are examples of names.
            throw LibraryError(rt::withArgs(
                rt::translate("LevelsTool",
                              "%1 is not named by a language code, such as de.tsv or pt_BR.tsv"),
                {QDir::toNativeSeparators(info.filePath()).toStdString()}));
        readGlossFile(info.filePath(), language, words, glosses);
    }
    return glosses;
}

// Fits a picture undistorted and centred on a transparent canvas of the
// cell's proportions, as the emoji are.
QImage fitToCell(const QImage& source) {
    const QSize canvasSize(194, 178);
    const QImage fitted =
        source.scaled(canvasSize - QSize(12, 12), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage canvas(canvasSize, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.drawImage((canvas.width() - fitted.width()) / 2,
                      (canvas.height() - fitted.height()) / 2, fitted);
    painter.end();
    return canvas.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

std::optional<Distractors> distractorsFrom(const std::string& text) {
    if (text == "same")
        return Distractors::Same;
    if (text == "near")
        return Distractors::Near;
    if (text == "far")
        return Distractors::Far;
    return std::nullopt;
}

PictureLibrary PictureLibrary::load(const std::string& folder) {
    PictureLibrary library;
    library.folder_ = folder;
    const QString path = QString::fromStdString(folder);
    library.pictures_ = readIndex(QDir(path).filePath("index.tsv"), path);
    if (library.pictures_.empty())
        //: %1 is a folder.
        throw LibraryError(rt::withArgs(
            rt::translate("LevelsTool", "the picture library in %1 is empty"), {folder}));
    library.glosses_ = readLibraryGlosses(path, library.pictures_);
    library.giveGlosses(library.pictures_);
    return library;
}

std::string PictureLibrary::defaultFolder() {
    const QString bin = QCoreApplication::applicationDirPath();
    for (const QString& candidate :
         {bin + "/../share/quillory/library", bin + "/../library/library"}) {
        if (QFileInfo::exists(candidate + "/index.tsv"))
            return QDir::cleanPath(candidate).toStdString();
    }
    return QDir::cleanPath(bin + "/../share/quillory/library").toStdString();
}

int PictureLibrary::addStamps(const std::string& stampsFolder, const std::string& cacheFolder) {
    const QString stamps = QString::fromStdString(stampsFolder);
    const QString cache = QString::fromStdString(cacheFolder);
    if (!QFileInfo(stamps).isDir())
        return 0;
    const QString cacheIndex = cache + "/index.tsv";
    std::vector<LibraryPicture> found;
    const QFileInfo cached(cacheIndex);
    if (cached.exists() && cached.lastModified() >= QFileInfo(stamps).lastModified()) {
        found = readIndex(cacheIndex, cache);
    } else {
        // A stamp is matched by its file name ("frog.png", "polar_bear.png");
        // the sentence in its .txt file names no word.
        std::map<std::string, const LibraryPicture*> words;
        for (const auto& picture : pictures_)
            words.emplace(lower(picture.word), &picture);
        if (!QDir().mkpath(cache + "/stamps"))
            //: %1 is a folder.
            throw LibraryError(rt::withArgs(
                rt::translate("LevelsTool", "cannot make the stamp cache %1"), {cacheFolder}));
        QString index = "# word\ttheme\tsource\tlicence\tfile\tgrade\tsounds\tavoid\n";
        std::set<std::string> files;
        QDirIterator it(stamps, {"*.png"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo info(it.next());
            // "frog-1.png" is a second stamp of a frog.
            std::string name = lower(info.completeBaseName().toStdString());
            const auto dash = name.find_last_of('-');
            if (dash != std::string::npos && dash + 1 < name.size() &&
                name.find_first_not_of("0123456789", dash + 1) == std::string::npos)
                name.erase(dash);
            std::replace(name.begin(), name.end(), '_', ' ');
            const auto match = words.find(name);
            if (match == words.end())
                continue;
            const QImage image(info.filePath());
            if (image.isNull())
                continue;
            std::string file = "stamps/" + info.completeBaseName().toStdString() + ".png";
            for (int k = 2; files.count(file) != 0; ++k)
                file = "stamps/" + info.completeBaseName().toStdString() + "-" + std::to_string(k) +
                       ".png";
            files.insert(file);
            if (!fitToCell(image).save(cache + "/" + QString::fromStdString(file), "PNG"))
                //: %1 is a folder.
                throw LibraryError(rt::withArgs(
                    rt::translate("LevelsTool", "cannot write the stamp cache %1"), {cacheFolder}));
            const LibraryPicture& known = *match->second;
            std::string avoid;
            for (const auto& word : known.avoid)
                avoid += (avoid.empty() ? "" : ",") + word;
            index += QString::fromStdString(known.word + "\t" + known.theme +
                                            "\tTux Paint stamps\tGPL-2.0-or-later\t" + file + "\t" +
                                            std::to_string(known.grade) + "\t" + known.sounds +
                                            "\t" + (avoid.empty() ? "-" : avoid) + "\n");
        }
        QSaveFile out(cacheIndex);
        if (!out.open(QIODevice::WriteOnly) || out.write(index.toUtf8()) < 0 || !out.commit())
            //: %1 is a folder.
            throw LibraryError(rt::withArgs(
                rt::translate("LevelsTool", "cannot write the stamp cache %1"), {cacheFolder}));
        found = readIndex(cacheIndex, cache);
    }
    giveGlosses(found);
    pictures_.insert(pictures_.end(), found.begin(), found.end());
    return static_cast<int>(found.size());
}

void PictureLibrary::giveGlosses(std::vector<LibraryPicture>& pictures) const {
    for (auto& picture : pictures) {
        const auto found = glosses_.find({picture.word, picture.theme});
        if (found != glosses_.end())
            picture.glosses = found->second;
    }
}

std::vector<const LibraryPicture*> PictureLibrary::find(const std::string& word) const {
    std::vector<const LibraryPicture*> result;
    const std::string wanted = lower(word);
    for (const auto& picture : pictures_)
        if (lower(picture.word) == wanted)
            result.push_back(&picture);
    return result;
}

std::vector<std::string> PictureLibrary::similarWords(const std::string& part) const {
    std::set<std::string> words;
    const std::string wanted = lower(part);
    for (const auto& picture : pictures_)
        if (!wanted.empty() && lower(picture.word).find(wanted) != std::string::npos)
            words.insert(picture.word);
    return {words.begin(), words.end()};
}

std::vector<std::string> PictureLibrary::themes() const {
    std::vector<std::string> themes;
    for (const auto& picture : pictures_)
        if (std::find(themes.begin(), themes.end(), picture.theme) == themes.end())
            themes.push_back(picture.theme);
    return themes;
}

bool nearThemes(const std::string& a, const std::string& b) {
    for (auto [from, to] : {std::pair{a, b}, std::pair{b, a}}) {
        const auto range = kNear.equal_range(from);
        for (auto it = range.first; it != range.second; ++it)
            if (it->second == to)
                return true;
    }
    return false;
}

bool mayShareLevel(const LibraryPicture& a, const LibraryPicture& b) {
    if (lower(a.word) == lower(b.word) || a.sounds == b.sounds)
        return false;
    return a.avoid.count(b.word) == 0 && b.avoid.count(a.word) == 0;
}

std::size_t SeededRandom::below(std::size_t bound) {
    // Rejection keeps it uniform; mt19937's raw output is the same everywhere,
    // unlike the standard distributions.
    const std::uint32_t limit =
        static_cast<std::uint32_t>(std::mt19937::max() - (std::mt19937::max() % bound + 1) % bound);
    for (;;) {
        const std::uint32_t value = engine_();
        if (value <= limit)
            return value % bound;
    }
}

ThemeCircles themeCircles(const PictureLibrary& library, const std::string& theme,
                          SeededRandom& random, const LibraryPicture* leaveOut) {
    ThemeCircles circles;
    for (const auto& picture : library.pictures()) {
        if (&picture == leaveOut)
            continue;
        if (picture.theme == theme)
            circles.same.push_back(&picture);
        else if (nearThemes(picture.theme, theme))
            circles.near.push_back(&picture);
        else
            circles.far.push_back(&picture);
    }
    random.shuffle(circles.same);
    random.shuffle(circles.near);
    random.shuffle(circles.far);
    return circles;
}

PictureLevelChoice choosePictures(const PictureLibrary& library, const LibraryPicture& target,
                                  Distractors distractors, SeededRandom& random) {
    // Circles of candidates from the wanted one outwards.
    auto [same, near, far] = themeCircles(library, target.theme, random, &target);
    if (distractors == Distractors::Far) {
        // As many themes as possible: take the shuffled pictures theme by theme.
        std::map<std::string, std::vector<const LibraryPicture*>> byTheme;
        std::vector<std::string> order;
        for (const auto* picture : far) {
            if (byTheme[picture->theme].empty())
                order.push_back(picture->theme);
            byTheme[picture->theme].push_back(picture);
        }
        std::vector<const LibraryPicture*> spread;
        for (std::size_t round = 0; spread.size() < far.size(); ++round)
            for (const auto& theme : order)
                if (round < byTheme[theme].size())
                    spread.push_back(byTheme[theme][round]);
        far = spread;
    }
    std::vector<std::vector<const LibraryPicture*>*> circles;
    if (distractors == Distractors::Same)
        circles = {&same, &near, &far};
    else if (distractors == Distractors::Near)
        circles = {&near, &same, &far};
    else
        circles = {&far, &near, &same};

    std::vector<const LibraryPicture*> chosen{&target};
    for (const auto* circle : circles) {
        for (const auto* candidate : *circle) {
            if (chosen.size() == 15)
                break;
            if (std::all_of(chosen.begin(), chosen.end(), [&](const LibraryPicture* other) {
                    return mayShareLevel(*candidate, *other);
                }))
                chosen.push_back(candidate);
        }
    }
    if (chosen.size() < 15)
        //: %1 is a word.
        throw LibraryError(rt::withArgs(
            rt::translate("LevelsTool", "the library has too few pictures to go with \"%1\""),
            {target.word}));

    // The answer's cell is drawn too; the others keep their shuffled order.
    PictureLevelChoice choice;
    choice.answer = static_cast<int>(random.below(15)) + 1;
    std::size_t next = 1;
    for (int cell = 1; cell <= 15; ++cell)
        choice.cells[static_cast<std::size_t>(cell - 1)] =
            cell == choice.answer ? chosen.front() : chosen[next++];
    return choice;
}

} // namespace tools

// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/library_support.h"

#include "game/exercisekinds.h"
#include "game/levelcheck.h"
#include "game/newlevel.h"
#include "game/paths.h"
#include "runtime/errors.h"
#include "runtime/translate.h"

#include <QDir>
#include <QStandardPaths>

#include <algorithm>
#include <chrono>
#include <sys/stat.h>
#include <variant>

namespace tools {

namespace {

using rt::translate;
using rt::withArgs;

// Used when --stamps is not given; where this folder does not exist, addStamps adds nothing and
// raises no error.
constexpr const char* kStampsFolder = "/usr/share/tuxpaint/stamps";

// addStamps keeps its fitted images and their index.tsv here, and later runs read that index back
// while it is no older than the stamps folder.
std::string stampCache() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation).toStdString() +
           "/quillory/stamps";
}

} // namespace

long long wholeNumber(const std::string& text, const std::string& what, long long last) {
    // At most ten digits reach std::stoll, so it cannot overflow. The second half refuses "007"
    // but lets a lone "0" through to the range test.
    const bool digits = !text.empty() && text.size() <= 10 &&
                        text.find_first_not_of("0123456789") == std::string::npos &&
                        (text.size() == 1 || text[0] != '0');
    // Malformed text becomes 0, which lies below the range, so one error covers both bad text and
    // bad numbers.
    const long long value = digits ? std::stoll(text) : 0;
    if (value < 1 || value > last)
        //: %1 is a command-line option such as "--from" or "the level number", %2 a number,
        //: %3 the value given.
        throw UsageError(withArgs(translate("LevelsTool", "%1 must be a whole number from 1 to %2 "
                                                          "without leading zeros, not '%3'"),
                                  {what, std::to_string(last), text}));
    return value;
}

std::uint32_t seedOf(const Arguments& parsed) {
    if (parsed.options.count("--seed") == 0)
        return static_cast<std::uint32_t>(
            std::chrono::steady_clock::now().time_since_epoch().count());
    // The largest seed, 4294967295, has ten digits and so passes wholeNumber's length limit, and
    // the cast loses nothing. A seed of 0 is refused.
    return static_cast<std::uint32_t>(wholeNumber(parsed.options.at("--seed"), "--seed",
                                                  std::numeric_limits<std::uint32_t>::max()));
}

PictureLibrary openLibrary(const Arguments& parsed, bool withStamps) {
    PictureLibrary library =
        PictureLibrary::load(option(parsed, "--library", PictureLibrary::defaultFolder()));
    // The stamps come after load because addStamps matches their file names against the words
    // already loaded. It appends them, so find lists a word's indexed pictures ahead of its
    // stamps.
    if (withStamps)
        library.addStamps(option(parsed, "--stamps", kStampsFolder), stampCache());
    return library;
}

bool linksWanted(const Arguments& parsed) {
    // Without the option the answer is to copy. The comparison is exact, so "Link" is a usage
    // error.
    const std::string how = option(parsed, "--pictures", "copy");
    if (how != "copy" && how != "link")
        //: %1 is the value given; copy and link are the values to write.
        throw UsageError(
            withArgs(translate("LevelsTool", "--pictures must be copy or link, not '%1'"), {how}));
    return how == "link";
}

bool stampsWanted(const Arguments& parsed) {
    const std::string source = option(parsed, "--source", "emoji");
    if (source != "emoji" && source != "any")
        //: %1 is the value given; emoji and any are the values to write.
        throw UsageError(
            withArgs(translate("LevelsTool", "--source must be emoji or any, not '%1'"), {source}));
    return source == "any";
}

// A folder counts only if its name is a plain number: "12" does, while "0", "012" and "12a" are
// skipped. A levels folder that does not exist gives an empty list.
std::vector<long long> levelsIn(const QString& levelsFolder) {
    std::vector<long long> numbers;
    for (const QString& name : QDir(levelsFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const std::string text = name.toStdString();
        if (text.empty() || text.size() > 10 || text[0] == '0' ||
            text.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const long long n = std::stoll(text);
        // Ten digits can still exceed the last level, 2147483647: a folder named 3000000000 is
        // dropped here.
        if (n <= kLastLevel)
            numbers.push_back(n);
    }
    // QDir lists names as text, with "10" before "9", so the numbers need sorting by value.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

std::optional<std::string> inTheWay(const std::string& levels, long long n) {
    const std::string name = std::to_string(n);
    struct stat st {};
    // lstat looks at the link itself, so a link that leads nowhere still counts as in the way;
    // stat would report nothing there.
    if (::lstat((levels + "/" + name).c_str(), &st) != 0)
        return std::nullopt;
    if (const auto link = game::levelLink(name, levels))
        if (!link->folder)
            //: %1 is a level's number, %2 says where a link leads, such as "the link '8' -> 'x'
            //: leads nowhere (...)".
            return withArgs(
                translate("LevelsTool", "level %1 cannot be written: %2; remove the link first"),
                {name, game::linkWords(name, *link)});
    // lstat gives a link's own mode, never that of its target, so a link with `folder` set fails
    // this test and is reported as an existing level, like a real folder.
    if (S_ISREG(st.st_mode))
        //: %1 is a level's number.
        return withArgs(translate("LevelsTool", "level %1 cannot be written: a file "
                                                "GameData/Levels/%1 is in the way"),
                        {name});
    //: %1 is a level's number.
    return withArgs(translate("LevelsTool", "level %1 exists already"), {name});
}

std::string lower(std::string text) {
    // The characters go through unsigned char because std::tolower is undefined for negative
    // values, which the bytes of UTF-8 letters can be.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::set<std::string> askedWords(game::ExerciseType type) {
    std::set<std::string> words;
    for (long long n : levelsIn(QString::fromStdString(std::string(game::kLevels)))) {
        const std::string level = std::to_string(n);
        try {
            if (type == game::ExerciseType::Picture) {
                const auto description = game::readLevel(level);
                if (description.type == type)
                    words.insert(lower(description.sound));
                // Picture levels are read by readLevel alone; the other types go through
                // readKindLevel below.
                continue;
            }
            const std::optional<game::KindRead> read = game::readKindLevel(level);
            if (!read || !read->level)
                continue;
            if (const auto* spelling = std::get_if<game::SpellingLevel>(&*read->level)) {
                if (type == game::ExerciseType::Spelling)
                    words.insert(lower(spelling->word));
            } else if (const auto* choice = std::get_if<game::ChoiceLevel>(&*read->level)) {
                if (type == game::ExerciseType::Choice)
                    words.insert(lower(choice->word));
            } else if (type == game::ExerciseType::Order) {
                // std::get raises std::bad_variant_access for any other kind of level, and the
                // catch below does not take that, so a new kind needs its own branch before this
                // one.
                words.insert(std::get<game::OrderLevel>(*read->level).sentence);
            }
        } catch (const rt::Exception&) {
            // A level the game cannot read asks for nothing; check reports it.
        }
    }
    return words;
}

const LibraryPicture& pictureFor(const PictureLibrary& library, const std::string& word) {
    const auto found = library.find(word);
    if (found.empty()) {
        const auto similar = library.similarWords(word);
        if (similar.empty())
            //: %1 is a word.
            throw game::LevelRefused(withArgs(
                translate("LevelsTool", "the picture library has no picture of \"%1\""), {word}));
        // similarWords returns, in sorted order, the words that contain the one asked for; at most
        // eight are named. If "bear" is missing but "polar bear" is there, the message offers
        // "polar bear".
        std::string list;
        for (std::size_t i = 0; i < similar.size() && i < 8; ++i)
            list += (i == 0 ? "\"" : ", \"") + similar[i] + "\"";
        //: %1 is a word, %2 a list of quoted words like it, joined by ", ".
        throw game::LevelRefused(withArgs(
            translate("LevelsTool", "the picture library has no picture of \"%1\"; it has %2"),
            {word, list}));
    }
    // The reference points into the library's own list, so the library must outlive it, and a
    // later addStamps may move the pictures and leave it dangling.
    return *found.front();
}

} // namespace tools

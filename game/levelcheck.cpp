// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/levelcheck.h"

#include "game/level.h"
#include "game/pages.h"
#include "game/paths.h"
#include "game/pictures.h"
#include "runtime/convert.h"
#include "runtime/errors.h"
#include "runtime/textencoding.h"
#include "runtime/textfile.h"
#include "sound/recording.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <limits>
#include <new>
#include <optional>
#include <set>
#include <system_error>

namespace game {

namespace {

// The answer cells' size; the loader decodes pictures for it.
constexpr int kLevelsOnPages = kButtonsPerPage * kPageCount;

// Control characters in a name or a value would garble a one-line report.
std::string printable(const std::string& utf8) {
    std::string out;
    for (unsigned char c : utf8) {
        if (c == '\t')
            out += "\\t";
        else if (c < 0x20 || c == 0x7F)
            out += '?';
        else
            out += static_cast<char>(c);
    }
    return out;
}

// A value of a level file (UTF-8, as the reader gives it), as the author
// would recognise it.
std::string quoted(const std::string& utf8) {
    return "\"" + printable(utf8) + "\"";
}

std::string range(int last) {
    return "it must be a number from 1 to " + std::to_string(last);
}

std::string unknownTypeReason(const std::string& level, const std::string& type) {
    std::string reason = "unknown exercise type " + quoted(type);
    std::string trimmed = type;
    while (!trimmed.empty() && (trimmed.back() == ' ' || trimmed.back() == '\t'))
        trimmed.pop_back();
    if (trimmed != type && typeOf(trimmed) != ExerciseType::Other) {
        const bool one = type.size() - trimmed.size() == 1;
        return reason + (one ? "; the trailing space after it is the problem"
                             : "; the trailing spaces after it are the problem");
    }
    // A label of the wrong width shifts the type away from where it is read.
    std::string line = rt::readTextLines(descriptionPath(level), 1).front();
    if (line.compare(0, rt::kByteOrderMark.size(), rt::kByteOrderMark) == 0)
        line.erase(0, rt::kByteOrderMark.size());
    const bool utf8 =
        rt::scanTextEncoding(descriptionPath(level)).encoding == rt::TextEncoding::Utf8;
    for (const char* known : {kPictureTypeText, kSentenceTypeText}) {
        const auto found = line.find(known);
        // Columns count characters in a UTF-8 file.
        const auto at = found == std::string::npos || !utf8
                            ? found
                            : rt::utf8Length(std::string_view(line).substr(0, found));
        if (at != std::string::npos && at + 1 != kTypeColumn.column)
            return reason + "; \"" + known + "\" starts at column " + std::to_string(at + 1) +
                   " of line 1, but the game reads the type from column " +
                   std::to_string(kTypeColumn.column);
    }
    std::string lower = trimmed;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower != trimmed && typeOf(lower) != ExerciseType::Other)
        return reason + "; the type is case-sensitive: write \"" + lower + "\"";
    return reason + "; it must be \"" + kPictureTypeText + "\" or \"" + kSentenceTypeText + "\"";
}

void checkAnswer(const std::string& answerText, int line, Column where, int last,
                 std::vector<std::string>& reasons) {
    int answer = 0;
    try {
        answer = rt::utf8ToInt(answerText);
    } catch (const rt::NotANumberError&) {
        const std::string columns = where.maxLength <= 2
                                        ? "columns " + std::to_string(where.column) + "-" +
                                              std::to_string(where.column + where.maxLength - 1)
                                        : "column " + std::to_string(where.column) + " on";
        reasons.push_back("the answer " + quoted(answerText) + " is not a number (line " +
                          std::to_string(line) + ", read from " + columns + "); " + range(last));
        return;
    }
    if (answer < 1 || answer > last)
        reasons.push_back("the answer " + std::to_string(answer) + " is out of range; " +
                          range(last));
}

void checkPictures(const std::string& level, std::vector<std::string>& reasons) {
    std::vector<std::string> missing;
    for (int k = 1; k <= static_cast<int>(kPictureCount); ++k) {
        const std::string path = picturePath(level, k);
        const std::string name = "image" + std::to_string(k) + ".png";
        if (!rt::fileExists(path)) {
            missing.push_back(name);
            continue;
        }
        try {
            loadCellPicture(path, kCellSize);
        } catch (const rt::PictureError& e) {
            // The loader's message names the whole path; the file name is enough here.
            const std::string prefix = "Cannot open file \"" + path + "\". ";
            std::string why = e.message();
            if (why.rfind(prefix, 0) == 0)
                why.erase(0, prefix.size());
            reasons.push_back("picture " + name + " cannot be shown: " + printable(why));
        } catch (const std::bad_alloc&) {
            reasons.push_back("picture " + name + " cannot be shown: not enough memory");
        }
    }
    if (missing.size() == 1) {
        reasons.push_back("missing picture " + missing.front());
    } else if (!missing.empty()) {
        std::string list;
        for (const auto& name : missing)
            list += (list.empty() ? "" : ", ") + name;
        reasons.push_back("missing pictures " + list);
    }
}

// A recording the game cannot play is spoken by the engine instead; the
// author should know, since no player will ever be told.
void checkRecording(const std::string& level, std::vector<std::string>& reasons) {
    const std::optional<std::string> path = sound::findRecording(levelFolder(level));
    if (!path)
        return;
    const sound::Decoded decoded = sound::decodeRecording(*path);
    if (!decoded.pcm) {
        const std::string name = path->substr(path->rfind('/') + 1);
        reasons.push_back("recording " + name + " is not played, the voice speaks instead: " +
                          printable(decoded.problem));
    }
}

// What a player meets on opening the level, as the game opens it.
std::vector<std::string> contentProblems(const std::string& level) {
    std::vector<std::string> reasons;
    checkRecording(level, reasons);
    if (!rt::fileExists(descriptionPath(level))) {
        reasons.push_back("missing description: its folder has no datelevel.txt");
        return reasons;
    }
    LevelDescription description;
    try {
        description = readLevel(level);
        // An editor that saved part of the file in each encoding: the game
        // reads it all as Windows-1252, so the UTF-8 part shows garbled.
        if (rt::scanTextEncoding(descriptionPath(level)).mixed)
            reasons.push_back("datelevel.txt mixes UTF-8 and Windows-1252 text; the game reads "
                              "it all as Windows-1252, so its UTF-8 characters show garbled; "
                              "save it in one encoding");
    } catch (const rt::Exception& e) {
        reasons.push_back("its description cannot be read: " + e.message());
        return reasons;
    }
    switch (description.type) {
    case ExerciseType::Other:
        reasons.push_back(unknownTypeReason(level, description.typeText));
        break;
    case ExerciseType::Picture:
        checkAnswer(description.answerText, 2, kPictureAnswerColumn,
                    static_cast<int>(kPictureCount), reasons);
        checkPictures(level, reasons);
        break;
    case ExerciseType::Sentence:
        checkAnswer(description.answerText, 3, kSentenceAnswerColumn,
                    static_cast<int>(kWordOptionCount), reasons);
        break;
    }
    return reasons;
}

// The last page "Next Page" leads to from the first one.
int lastReachablePage() {
    const std::function<bool(int)> exists = levelExists;
    int page = 0;
    while (pageView(page, exists).nextEnabled)
        ++page;
    return page;
}

std::string pageText(int page) {
    return "page " + std::to_string(page + 1) + " (levels " +
           std::to_string(page * kButtonsPerPage + 1) + "-" +
           std::to_string((page + 1) * kButtonsPerPage) + ")";
}

std::string unreachableReason(int n, int lastPage, bool previousExists) {
    std::string reason = "players can never reach it: ";
    if (n <= kLevelsOnPages) {
        reason += "the level selector stops at " + pageText(lastPage) +
                  ", since it goes one page further for each of the levels 11, 21, 31, ... "
                  "that exists";
    } else {
        reason += "the level selector shows levels 1-" + std::to_string(kLevelsOnPages) + " only";
    }
    const std::string previous = std::to_string(n - 1);
    if (previousExists)
        return reason + ", and level " + previous + " before it cannot be reached either";
    return reason + ", and there is no level " + previous + " to lead to it with \"Next Level\"";
}

// What is wrong with a level folder that is a link, or nothing when the link
// is a level like any other.
std::optional<std::string> linkReason(const std::string& name, const LevelLink& link) {
    const std::string words = linkWords(name, link);
    switch (link.kind) {
    case LevelLink::Kind::Loop:
        return words + ", so there is no level there; remove the link";
    case LevelLink::Kind::Nowhere:
        return words + ", so the game does not see this level";
    case LevelLink::Kind::Inside:
    case LevelLink::Kind::Outside:
        if (!link.folder)
            return words + ", so the game does not see this level";
        if (link.kind == LevelLink::Kind::Outside)
            return words + ", so this level changes whenever that folder does and is left behind "
                           "when the game folder is copied; put the level's own folder here";
        return std::nullopt;
    }
    return std::nullopt;
}

bool numericallyBefore(const LevelFinding& a, const LevelFinding& b) {
    if (a.level.size() != b.level.size())
        return a.level.size() < b.level.size();
    return a.level < b.level;
}

} // namespace

std::string linkWords(const std::string& name, const LevelLink& link) {
    const std::string which =
        "the link '" + printable(name) + "' -> '" + printable(link.target) + "'";
    switch (link.kind) {
    case LevelLink::Kind::Loop:
        return which + (link.problem.empty() ? " leads back to a folder that holds it"
                                             : " leads back to itself");
    case LevelLink::Kind::Nowhere:
        return which + " leads nowhere (" + printable(link.problem) + ")";
    case LevelLink::Kind::Inside:
    case LevelLink::Kind::Outside:
        if (!link.folder)
            return which + " leads to a file, not a folder";
        if (link.kind == LevelLink::Kind::Outside)
            return which + " leads outside GameData/Levels";
        break;
    }
    return which + " leads to another folder in GameData/Levels";
}

std::vector<std::string> levelContentProblems(const std::string& level) {
    return contentProblems(level);
}

LevelCheck checkLevels() {
    return checkLevels(levelContentProblems);
}

LevelCheck checkLevels(const ContentCheck& contentOf) {
    LevelCheck check;
    std::vector<std::string> names;
    try {
        for (const auto& entry : std::filesystem::directory_iterator(std::string(kLevels)))
            names.push_back(entry.path().filename().string());
    } catch (const std::filesystem::filesystem_error& e) {
        rt::throwFileErrorFromErrno(e.code().value());
    }
    std::sort(names.begin(), names.end());

    std::set<int> levels;
    for (const auto& name : names) {
        if (!isDigits(name)) {
            check.ignoredNames.push_back(printable(name));
            continue;
        }
        std::string number = name.substr(std::min(name.find_first_not_of('0'), name.size()));
        if (number.empty()) {
            check.findings.push_back(
                {"0", "folder '" + name + "' is never found; levels are numbered from 1"});
            continue;
        }
        if (number != name) {
            check.findings.push_back(
                {number, "folder '" + name + "' is never found; name it '" + number + "'"});
            continue;
        }
        const std::optional<int> n = levelNumber(number);
        if (!n) {
            check.findings.push_back(
                {number, "the number is too large for the game; levels go up to " +
                             std::to_string(std::numeric_limits<std::int32_t>::max())});
            continue;
        }
        const std::optional<LevelLink> link = levelLink(name);
        const std::optional<std::string> linkProblem =
            link ? linkReason(name, *link) : std::nullopt;
        if (linkProblem)
            check.findings.push_back({number, *linkProblem, true});
        if (link && link->kind == LevelLink::Kind::Loop)
            continue;
        if (!levelExists(*n)) {
            if (!linkProblem)
                check.findings.push_back(
                    {number,
                     "'" + name + "' is not a folder, so the game does not see this level"});
            continue;
        }
        levels.insert(*n);
    }
    check.levelCount = static_cast<int>(levels.size());

    const int lastPage = lastReachablePage();
    std::set<int> reachable;
    for (int n : levels) {
        const std::string level = std::to_string(n);
        for (auto& reason : contentOf(level))
            check.findings.push_back({level, std::move(reason)});

        const bool onPage = n <= kLevelsOnPages && (n - 1) / kButtonsPerPage <= lastPage;
        // "Next Level" steps from the level before; levels ascend, so it is known.
        if (onPage || reachable.count(n - 1) != 0)
            reachable.insert(n);
        else
            check.findings.push_back(
                {level, unreachableReason(n, lastPage, levels.count(n - 1) != 0)});
    }

    std::stable_sort(check.findings.begin(), check.findings.end(), numericallyBefore);
    return check;
}

} // namespace game

// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/levelcheck.h"

#include "game/exercisekinds.h"
#include "game/level.h"
#include "game/pages.h"
#include "game/paths.h"
#include "game/pictures.h"
#include "runtime/convert.h"
#include "runtime/errors.h"
#include "runtime/textencoding.h"
#include "runtime/textfile.h"
#include "runtime/translate.h"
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

// The findings are byte strings: names and values go in as the level's files
// hold them, so the templates are filled by the runtime, not by QString.
using rt::translate;
using rt::withArgs;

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

std::string unknownTypeReason(const std::string& level, const std::string& type) {
    // The value as the author would recognise it.
    const std::string shown = printable(type);
    std::string trimmed = type;
    while (!trimmed.empty() && (trimmed.back() == ' ' || trimmed.back() == '\t'))
        trimmed.pop_back();
    if (trimmed != type && typeOf(trimmed) != ExerciseType::Other) {
        if (type.size() - trimmed.size() == 1)
            return withArgs(translate("LevelCheck", "unknown exercise type \"%1\"; the trailing "
                                                    "space after it is the problem"),
                            {shown});
        return withArgs(translate("LevelCheck", "unknown exercise type \"%1\"; the trailing "
                                                "spaces after it are the problem"),
                        {shown});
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
            //: %2 is an exercise type as the level file writes it, %3 and %4 column numbers.
            return withArgs(
                translate("LevelCheck", "unknown exercise type \"%1\"; \"%2\" starts at column %3 "
                                        "of line 1, but the game reads the type from column %4"),
                {shown, known, std::to_string(at + 1), std::to_string(kTypeColumn.column)});
    }
    std::string lower = trimmed;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower != trimmed && typeOf(lower) != ExerciseType::Other)
        return withArgs(translate("LevelCheck", "unknown exercise type \"%1\"; the type is "
                                                "case-sensitive: write \"%2\""),
                        {shown, lower});
    //: %2 and %3 are the two exercise types as level files write them.
    return withArgs(
        translate("LevelCheck", "unknown exercise type \"%1\"; it must be \"%2\" or \"%3\""),
        {shown, kPictureTypeText, kSentenceTypeText});
}

void checkAnswer(const std::string& answerText, int line, Column where, int last,
                 std::vector<std::string>& reasons) {
    int answer = 0;
    try {
        answer = rt::utf8ToInt(answerText);
    } catch (const rt::NotANumberError&) {
        if (where.maxLength <= 2)
            reasons.push_back(withArgs(
                translate("LevelCheck", "the answer \"%1\" is not a number (line %2, read from "
                                        "columns %3-%4); it must be a number from 1 to %5"),
                {printable(answerText), std::to_string(line), std::to_string(where.column),
                 std::to_string(where.column + where.maxLength - 1), std::to_string(last)}));
        else
            reasons.push_back(withArgs(
                translate("LevelCheck", "the answer \"%1\" is not a number (line %2, read from "
                                        "column %3 on); it must be a number from 1 to %4"),
                {printable(answerText), std::to_string(line), std::to_string(where.column),
                 std::to_string(last)}));
        return;
    }
    if (answer < 1 || answer > last)
        reasons.push_back(withArgs(translate("LevelCheck", "the answer %1 is out of range; it "
                                                           "must be a number from 1 to %2"),
                                   {std::to_string(answer), std::to_string(last)}));
}

// Pictures 1 to `count` (all fifteen, or the one picture of a further kind).
void checkPictures(const std::string& level, std::vector<std::string>& reasons,
                   int count = static_cast<int>(kPictureCount)) {
    std::vector<std::string> missing;
    for (int k = 1; k <= count; ++k) {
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
            //: %1 is a picture's file name, %2 the reason.
            reasons.push_back(withArgs(translate("LevelCheck", "picture %1 cannot be shown: %2"),
                                       {name, printable(e.systemMessage())}));
        } catch (const std::bad_alloc&) {
            reasons.push_back(withArgs(
                translate("LevelCheck", "picture %1 cannot be shown: not enough memory"), {name}));
        }
    }
    if (missing.size() == 1) {
        reasons.push_back(
            withArgs(translate("LevelCheck", "missing picture %1"), {missing.front()}));
    } else if (!missing.empty()) {
        std::string list;
        for (const auto& name : missing)
            list += (list.empty() ? "" : ", ") + name;
        //: %1 is a list of file names joined by ", ".
        reasons.push_back(withArgs(translate("LevelCheck", "missing pictures %1"), {list}));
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
        //: %1 is the recording's file name, %2 why it cannot be played.
        reasons.push_back(withArgs(translate("LevelCheck", "recording %1 is not played, the voice "
                                                           "speaks instead: %2"),
                                   {name, printable(decoded.problem)}));
    }
}

// What a player meets on opening the level, as the game opens it.
std::vector<std::string> contentProblems(const std::string& level) {
    std::vector<std::string> reasons;
    checkRecording(level, reasons);
    if (!rt::fileExists(descriptionPath(level))) {
        reasons.push_back(
            translate("LevelCheck", "missing description: its folder has no datelevel.txt"));
        return reasons;
    }
    LevelDescription description;
    try {
        description = readLevel(level);
        // An editor that saved part of the file in each encoding: the game
        // reads it all as Windows-1252, so the UTF-8 part shows garbled.
        if (rt::scanTextEncoding(descriptionPath(level)).mixed)
            reasons.push_back(translate(
                "LevelCheck", "datelevel.txt mixes UTF-8 and Windows-1252 text; the game reads "
                              "it all as Windows-1252, so its UTF-8 characters show garbled; "
                              "save it in one encoding"));
    } catch (const rt::Exception& e) {
        //: %1 is the error message.
        reasons.push_back(
            withArgs(translate("LevelCheck", "its description cannot be read: %1"), {e.message()}));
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
    case ExerciseType::Spelling:
    case ExerciseType::Order:
    case ExerciseType::Choice:
        if (const std::optional<KindRead> read = readKindLevel(level); read && read->problem)
            reasons.push_back(kindProblemText(*read->problem));
        // Spelling and choosing show the word's picture.
        if (description.type != ExerciseType::Order)
            checkPictures(level, reasons, 1);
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

std::string unreachableReason(int n, int lastPage, bool previousExists) {
    const std::string previous = std::to_string(n - 1);
    if (n <= kLevelsOnPages) {
        const std::string page = std::to_string(lastPage + 1);
        const std::string first = std::to_string(lastPage * kButtonsPerPage + 1);
        const std::string last = std::to_string((lastPage + 1) * kButtonsPerPage);
        if (previousExists)
            //: %1 is a page of the level selector, which holds the levels %2 to %3; %4 is the
            //: level before this one.
            return withArgs(
                translate("LevelCheck",
                          "players can never reach it: the level selector stops at page %1 "
                          "(levels %2-%3), since it goes one page further for each of the levels "
                          "11, 21, 31, ... that exists, and level %4 before it cannot be reached "
                          "either"),
                {page, first, last, previous});
        //: %1 is a page of the level selector, which holds the levels %2 to %3; %4 is the level
        //: before this one. "Next Level" is the button of the game.
        return withArgs(
            translate("LevelCheck",
                      "players can never reach it: the level selector stops at page %1 (levels "
                      "%2-%3), since it goes one page further for each of the levels 11, 21, 31, "
                      "... that exists, and there is no level %4 to lead to it with \"Next "
                      "Level\""),
            {page, first, last, previous});
    }
    const std::string shown = std::to_string(kLevelsOnPages);
    if (previousExists)
        //: %1 is the last level the selector shows, %2 the level before this one.
        return withArgs(translate("LevelCheck",
                                  "players can never reach it: the level selector shows levels "
                                  "1-%1 only, and level %2 before it cannot be reached either"),
                        {shown, previous});
    //: %1 is the last level the selector shows, %2 the level before this one. "Next Level" is
    //: the button of the game.
    return withArgs(translate("LevelCheck",
                              "players can never reach it: the level selector shows levels 1-%1 "
                              "only, and there is no level %2 to lead to it with \"Next Level\""),
                    {shown, previous});
}

// What is wrong with a level folder that is a link, or nothing when the link
// is a level like any other.
std::optional<std::string> linkReason(const std::string& name, const LevelLink& link) {
    const std::string words = linkWords(name, link);
    switch (link.kind) {
    case LevelLink::Kind::Loop:
        //: %1 says where a link leads, such as "the link '8' -> '8' leads back to itself".
        return withArgs(translate("LevelCheck", "%1, so there is no level there; remove the link"),
                        {words});
    case LevelLink::Kind::Nowhere:
        //: %1 says where a link leads, such as "the link '8' -> 'x' leads nowhere (...)".
        return withArgs(translate("LevelCheck", "%1, so the game does not see this level"),
                        {words});
    case LevelLink::Kind::Inside:
    case LevelLink::Kind::Outside:
        if (!link.folder)
            //: %1 says where a link leads, such as "the link '8' -> 'x' leads nowhere (...)".
            return withArgs(translate("LevelCheck", "%1, so the game does not see this level"),
                            {words});
        if (link.kind == LevelLink::Kind::Outside)
            //: %1 says where a link leads, such as "the link '8' -> '/srv/8' leads outside
            //: GameData/Levels".
            return withArgs(
                translate("LevelCheck",
                          "%1, so this level changes whenever that folder does and is left behind "
                          "when the game folder is copied; put the level's own folder here"),
                {words});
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
    const std::string shownName = printable(name);
    const std::string target = printable(link.target);
    switch (link.kind) {
    case LevelLink::Kind::Loop:
        if (link.problem.empty())
            //: %1 is a link's name in the levels folder, %2 where it points.
            return withArgs(translate("LevelCheck",
                                      "the link '%1' -> '%2' leads back to a folder that holds it"),
                            {shownName, target});
        //: %1 is a link's name in the levels folder, %2 where it points.
        return withArgs(translate("LevelCheck", "the link '%1' -> '%2' leads back to itself"),
                        {shownName, target});
    case LevelLink::Kind::Nowhere:
        //: %1 is a link's name in the levels folder, %2 where it points, %3 the system's reason.
        return withArgs(translate("LevelCheck", "the link '%1' -> '%2' leads nowhere (%3)"),
                        {shownName, target, printable(link.problem)});
    case LevelLink::Kind::Inside:
    case LevelLink::Kind::Outside:
        if (!link.folder)
            //: %1 is a link's name in the levels folder, %2 where it points.
            return withArgs(
                translate("LevelCheck", "the link '%1' -> '%2' leads to a file, not a folder"),
                {shownName, target});
        if (link.kind == LevelLink::Kind::Outside)
            //: %1 is a link's name in the levels folder, %2 where it points.
            return withArgs(
                translate("LevelCheck", "the link '%1' -> '%2' leads outside GameData/Levels"),
                {shownName, target});
        break;
    }
    //: %1 is a link's name in the levels folder, %2 where it points.
    return withArgs(
        translate("LevelCheck", "the link '%1' -> '%2' leads to another folder in GameData/Levels"),
        {shownName, target});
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
            //: %1 is a folder's name such as "00".
            check.findings.push_back(
                {"0", withArgs(translate("LevelCheck",
                                         "folder '%1' is never found; levels are numbered from 1"),
                               {name})});
            continue;
        }
        if (number != name) {
            //: %1 is a folder's name such as "07", %2 the name it should have, such as "7".
            check.findings.push_back(
                {number,
                 withArgs(translate("LevelCheck", "folder '%1' is never found; name it '%2'"),
                          {name, number})});
            continue;
        }
        const std::optional<int> n = levelNumber(number);
        if (!n) {
            check.findings.push_back(
                {number, withArgs(translate("LevelCheck", "the number is too large for the game; "
                                                          "levels go up to %1"),
                                  {std::to_string(std::numeric_limits<std::int32_t>::max())})});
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
                     withArgs(
                         translate("LevelCheck",
                                   "'%1' is not a folder, so the game does not see this level"),
                         {name})});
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

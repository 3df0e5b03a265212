// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/levellist.h"

#include "editor/draft.h"
#include "editor/errors.h"
#include "editor/texts.h"
#include "game/paths.h"
#include "game/pictures.h"
#include "runtime/errors.h"
#include "runtime/textencoding.h"
#include "runtime/textfile.h"

#include <QCoreApplication>

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>
#include <sys/stat.h>

namespace editor {

namespace {

// A level's files as the system describes them: which file (device, inode),
// how long, when last written. A save puts new files in place and a
// renumbering links the same files under another number, so an unchanged
// fingerprint means unchanged content wherever the level now is.
using Fingerprint = std::vector<long long>;

Fingerprint fingerprintOf(const std::string& level) {
    Fingerprint print;
    std::vector<std::string> files{game::descriptionPath(level)};
    for (int k = 1; k <= static_cast<int>(game::kPictureCount); ++k)
        files.push_back(game::picturePath(level, k));
    for (const auto& file : files) {
        struct stat st {};
        if (::stat(file.c_str(), &st) != 0) {
            print.insert(print.end(), {-1, 0, 0, 0, 0, 0});
            continue;
        }
        print.insert(print.end(),
                     {static_cast<long long>(st.st_dev), static_cast<long long>(st.st_ino),
                      static_cast<long long>(st.st_size), static_cast<long long>(st.st_mtim.tv_sec),
                      static_cast<long long>(st.st_mtim.tv_nsec),
                      static_cast<long long>(st.st_mode)});
    }
    return print;
}

// The content problems of the levels checked in this process, by fingerprint.
// They are sentences in the language they were checked in.
class ContentCache {
public:
    void clear() {
        const std::lock_guard<std::mutex> lock(mutex_);
        known_.clear();
    }

    std::vector<std::string> problems(const std::string& level) {
        const Fingerprint print = fingerprintOf(level);
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            const auto found = known_.find(print);
            if (found != known_.end())
                return found->second;
        }
        auto problems = game::levelContentProblems(level);
        const std::lock_guard<std::mutex> lock(mutex_);
        if (known_.size() >= kMaxKept)
            known_.clear();
        known_.emplace(print, problems);
        return problems;
    }

private:
    static constexpr std::size_t kMaxKept = 20000;
    std::mutex mutex_;
    std::map<Fingerprint, std::vector<std::string>> known_;
};

ContentCache& contentCache() {
    static ContentCache cache;
    return cache;
}

void describe(LevelSummary& summary) {
    const std::string number = std::to_string(summary.number);
    game::LevelDescription level;
    try {
        level = game::readLevel(number);
    } catch (const rt::Exception&) {
        return; // the check says why
    }
    summary.type = level.type;
    if (level.type == game::ExerciseType::Picture) {
        summary.text = level.sound;
        try {
            const int answer = rt::utf8ToInt(level.answerText);
            if (answer >= 1 && answer <= static_cast<int>(game::kPictureCount))
                summary.answerPicture = game::picturePath(number, answer).substr(2);
        } catch (const rt::NotANumberError&) {
            // No cell to show; the check reports the answer.
        }
    } else if (level.type == game::ExerciseType::Sentence) {
        std::string text = level.before;
        text += text.empty() ? "___" : " ___";
        if (!level.after.empty())
            text += " " + level.after;
        summary.text = text;
    } else if (level.type != game::ExerciseType::Other) {
        // The further kinds: the word or the sentence as the file holds it,
        // even when the game refuses the level.
        try {
            summary.text = draftTitle(loadDraft(summary.number));
        } catch (const EditorError&) {
            // The check says why.
        }
        if (level.type != game::ExerciseType::Order)
            summary.answerPicture = game::picturePath(number, 1).substr(2);
    }
}

} // namespace

void forgetCheckedLevels() {
    contentCache().clear();
}

LevelOverview listLevels() {
    LevelOverview overview;
    if (!rt::directoryExists(std::string(game::kLevels)))
        return overview;
    game::LevelCheck check;
    try {
        check = game::checkLevels(
            [](const std::string& level) { return contentCache().problems(level); });
    } catch (const rt::Exception& e) {
        //: %1 says why, in whole sentences.
        throw EditorError(
            filled(QCoreApplication::translate("LevelListing", "The levels cannot be listed: %1"),
                   e.message()));
    }
    std::map<int, std::vector<std::string>> problems;
    for (auto& finding : check.findings) {
        const auto n = game::levelNumber(finding.level);
        if (n && game::levelExists(*n))
            problems[*n].push_back(std::move(finding.reason));
        else
            overview.otherFindings.push_back(std::move(finding));
    }
    std::vector<std::string> names;
    try {
        for (const auto& entry : std::filesystem::directory_iterator(std::string(game::kLevels)))
            names.push_back(entry.path().filename().string());
    } catch (const std::filesystem::filesystem_error& e) {
        //: %1 is what the system says.
        throw EditorError(
            filled(QCoreApplication::translate("LevelListing", "The levels cannot be listed: %1."),
                   e.code().message()));
    }
    for (const auto& name : names) {
        const auto n = game::levelNumber(name);
        if (!n || !game::levelExists(*n))
            continue;
        LevelSummary summary;
        summary.number = *n;
        summary.problems = std::move(problems[*n]);
        describe(summary);
        overview.levels.push_back(std::move(summary));
    }
    std::sort(overview.levels.begin(), overview.levels.end(),
              [](const LevelSummary& a, const LevelSummary& b) { return a.number < b.number; });
    overview.ignoredNames = std::move(check.ignoredNames);
    overview.nextNumber = overview.levels.empty() ? 1 : overview.levels.back().number + 1;
    return overview;
}

} // namespace editor

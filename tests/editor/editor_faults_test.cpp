// SPDX-License-Identifier: GPL-3.0-or-later
// The editor against a hostile disk: a game folder it may not write, and the
// editor killed outright while it saves a level, hundreds of times at random
// moments. The level is then always the old one or the new one, whole, and
// what the killed editors left is cleared when the next one opens the folder.
#include "editor/errors.h"
#include "editor/gamefolder.h"
#include "editor/levellist.h"
#include "editor_fixture.h"
#include "game/level.h"
#include "game/levelcheck.h"
#include "support/kill.h"
#include "support/tempcwd.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using editor_test::pictureDraft;
using editor_test::sentenceDraft;

// Runs `scenario` as an unprivileged user when this runs as root, who
// writes anyway; in a forked child, so the test's own process keeps its user.
void asUnprivileged(const std::function<void()>& scenario) {
    if (::geteuid() != 0) {
        scenario();
        return;
    }
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(3);
        try {
            scenario();
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the unprivileged run failed (its output is above)";
}

void setTreeMode(const QString& root, mode_t folders) {
    ::chmod(QFile::encodeName(root).constData(), folders);
    QDirIterator it(root, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        ::chmod(QFile::encodeName(it.next()).constData(), folders);
}

TEST(EditorFaults, AReadOnlyGameFolderCanBeLookedAtAndEveryChangeIsRefusedInPlainWords) {
    TempCwd cwd;
    ::chmod(".", 0755);
    {
        editor::GameFolder folder;
        folder.saveLevel(1, sentenceDraft("one", "is", "here."), editor::Overwrite::Refuse);
        folder.saveLevel(2, pictureDraft("apple"), editor::Overwrite::Refuse);
    }
    setTreeMode("pictures", 0755);
    setTreeMode("GameData", 0555);
    const std::string before = readBytes("GameData/Levels/1/datelevel.txt");
    const auto pear = pictureDraft("pear", 3, "pear");

    asUnprivileged([&] {
        editor::GameFolder folder;
        const auto overview = editor::listLevels();
        EXPECT_EQ(overview.levels.size(), 2u);
        EXPECT_EQ(std::get<editor::PictureDraft>(editor::loadDraft(2)).word, "apple");
        const std::function<void()> changes[] = {
            [&] {
                folder.saveLevel(1, sentenceDraft("uno", "is", "here."),
                                 editor::Overwrite::Replace);
            },
            [&] { folder.saveLevel(3, pear, editor::Overwrite::Refuse); },
            [&] { folder.deleteLevel(1); },
            [&] { folder.moveLevel(1, 2); },
            [&] { folder.duplicateLevel(1, 3); },
            [&] { folder.incomingFolder(); },
        };
        for (const auto& change : changes) {
            try {
                change();
                ADD_FAILURE() << "a change was made in a read-only folder";
            } catch (const editor::EditorError& e) {
                EXPECT_NE(std::string(e.what()).find("cannot be written"), std::string::npos)
                    << e.what();
                EXPECT_NE(std::string(e.what()).find("Permission denied"), std::string::npos)
                    << e.what();
            }
        }
    });
    setTreeMode("GameData", 0755);
    EXPECT_EQ(readBytes("GameData/Levels/1/datelevel.txt"), before);
    EXPECT_TRUE(
        QDir("GameData").entryList({".quillory-editor-*"}, QDir::Dirs | QDir::Hidden).isEmpty());
}

// Saves level 1 as each of `levels` in turn, from `first` on, until killed.
// Runs in a forked copy of this process and never returns into the test.
[[noreturn]] void saveForever(std::atomic<long>* saves,
                              const std::vector<editor::LevelDraft>& levels, long first) {
    try {
        editor::GameFolder folder;
        for (long i = first;; ++i) {
            folder.saveLevel(1, levels[static_cast<std::size_t>(i) % levels.size()],
                             editor::Overwrite::Replace);
            saves->fetch_add(1);
        }
    } catch (...) {
        ::_exit(1);
    }
}

// Level 1 is one of `levels`, whole: its description and every picture.
void expectOneWholeLevel(const std::vector<editor::LevelDraft>& levels,
                         std::map<std::string, int>& seen) {
    const auto level = game::readLevel("1");
    for (const auto& draft : levels) {
        if (const auto* picture = std::get_if<editor::PictureDraft>(&draft)) {
            if (level.type != game::ExerciseType::Picture || level.sound != picture->word)
                continue;
            EXPECT_EQ(level.answerText, std::to_string(picture->answer));
            for (int k = 1; k <= 15; ++k)
                ASSERT_EQ(readBytes("GameData/Levels/1/image" + std::to_string(k) + ".png"),
                          readBytes(picture->pictures[static_cast<std::size_t>(k - 1)]))
                    << "picture " << k << " of " << picture->word;
            ++seen[picture->word];
            return;
        }
        const auto& sentence = std::get<editor::SentenceDraft>(draft);
        if (level.type != game::ExerciseType::Sentence)
            continue;
        EXPECT_EQ(level.before, sentence.before);
        EXPECT_EQ(level.answerText, std::to_string(sentence.answer));
        EXPECT_EQ(level.options, sentence.words);
        EXPECT_FALSE(QFileInfo::exists("GameData/Levels/1/image1.png"));
        ++seen[sentence.before];
        return;
    }
    ADD_FAILURE() << "level 1 is none of the levels saved: " << level.typeText << " "
                  << level.sound;
}

TEST(EditorFaults, ALevelSavedWhileTheEditorIsKilledIsTheOldOrTheNewOneWhole) {
    TempCwd cwd(memoryBackedTempPath());
    // Two picture levels and a sentence level take turns in the same folder.
    const std::vector<editor::LevelDraft> levels = {pictureDraft("apple", 7, "apple"),
                                                    pictureDraft("pear", 12, "pear"),
                                                    sentenceDraft("one", "is", "here.", 4)};
    // Kills land anywhere in a round of saves, however fast this machine is.
    const auto started = std::chrono::steady_clock::now();
    {
        editor::GameFolder folder;
        for (const auto& level : levels)
            folder.saveLevel(1, level, editor::Overwrite::Replace);
    }
    const auto round = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - started);

    const SharedCount saves;
    std::mt19937 random(16);
    std::uniform_int_distribution<long> delayUs(0, 2 * round.count());
    int kills = 0;
    std::map<std::string, int> seen;
    while (kills < 100 || (saves->load() < 100 && kills < 400)) {
        // Each child begins with another level.
        ASSERT_NO_FATAL_FAILURE(killAfter(std::chrono::microseconds(delayUs(random)),
                                          [&] { saveForever(saves.get(), levels, kills); }));
        ++kills;
        ASSERT_NO_FATAL_FAILURE(expectOneWholeLevel(levels, seen)) << "after " << kills << " kills";
        ASSERT_EQ(QDir("GameData/Levels")
                      .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{"1"})
            << "nothing but the level in the levels folder";
    }
    std::cout << saves->load() << " saves, " << kills << " kills; level 1 was apple "
              << seen["apple"] << ", pear " << seen["pear"] << ", the sentence " << seen["one"]
              << " times\n";
    // Kills came between saves of different levels, not only during one.
    EXPECT_GT(seen["apple"] + seen["pear"], 0);
    EXPECT_GT(seen["one"], 0);

    // The next editor clears what the killed ones left.
    { editor::GameFolder next; }
    EXPECT_TRUE(
        QDir("GameData").entryList({".quillory-editor-*"}, QDir::Dirs | QDir::Hidden).isEmpty());
    EXPECT_TRUE(game::checkLevels().findings.empty());
}

} // namespace

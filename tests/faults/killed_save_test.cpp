// SPDX-License-Identifier: GPL-3.0-or-later
// Saves cut short: a process killed outright in the middle of saving the
// token count, thousands of times at random moments. The file read back
// after each kill is always one whole save, old or new; what killed saves
// leave beside it is cleared when the game next starts.
#include "game/state.h"
#include "support/fixture.h"
#include "support/kill.h"

#include <QDir>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr long kSaves = 10000;
const std::string kLongSave = "1234567890\r\n";
const std::string kShortSave = "7\r\n";

QStringList leftovers() {
    return QDir("GameData/Data").entryList({".quillory-save-*"}, QDir::Files | QDir::Hidden);
}

// Saves alternating counts until killed. Runs in a forked copy of this
// process and never returns into the test.
[[noreturn]] void saveForever(std::atomic<long>* saves) {
    try {
        for (long i = 0;; ++i) {
            game::writeTokens(i % 2 == 0 ? 1234567890 : 7);
            saves->fetch_add(1);
        }
    } catch (...) {
        ::_exit(1);
    }
}

TEST(KilledSave, TheTokenFileIsAlwaysOneWholeSaveAndLeftoversAreClearedAtStart) {
    TempCwd cwd(memoryBackedTempPath()); // a kill cuts a save there as on a disk
    QDir().mkpath("GameData/Data");
    game::writeTokens(7);

    const SharedCount saves;
    std::mt19937 random(8);
    std::uniform_int_distribution<int> delayUs(0, 1500);
    int kills = 0;
    while (saves->load() < kSaves) {
        ASSERT_NO_FATAL_FAILURE(killAfter(std::chrono::microseconds(delayUs(random)),
                                          [&] { saveForever(saves.get()); }));
        ++kills;
        const std::string content = readFile("GameData/Data/tks.dat");
        ASSERT_TRUE(content == kLongSave || content == kShortSave)
            << "after " << saves->load() << " saves and " << kills << " kills: '" << content << "'";
    }
    const int piled = static_cast<int>(leftovers().size());
    std::cout << saves->load() << " saves, " << kills << " kills, " << piled << " leftovers\n";

    // Age what the kills left; add a save just begun by another game, and a
    // file of the same look that no save makes.
    const timespec anHourAgo[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
    for (const QString& name : leftovers())
        ASSERT_EQ(::utimensat(AT_FDCWD, ("GameData/Data/" + name).toLocal8Bit().constData(),
                              anHourAgo, 0),
                  0);
    writeFile("GameData/Data/.quillory-save-fresh1", "12");
    writeFile("GameData/Data/.quillory-save-notes.txt", "mine");
    ::utimensat(AT_FDCWD, "GameData/Data/.quillory-save-notes.txt", anHourAgo, 0);
    const std::string before = readFile("GameData/Data/tks.dat");

    Game g;
    EXPECT_EQ(leftovers(), (QStringList{".quillory-save-fresh1", ".quillory-save-notes.txt"}));
    EXPECT_EQ(readFile("GameData/Data/tks.dat"), before);
    EXPECT_TRUE(g.errors.messages.empty());
}

} // namespace

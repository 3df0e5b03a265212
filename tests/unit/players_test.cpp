// SPDX-License-Identifier: GPL-3.0-or-later
// The roster of players: numbers given once, names cleaned and only shown,
// the file written whole and read back, and each player's state folder.
#include "game/paths.h"
#include "game/players.h"
#include "game/state.h"
#include "support/tempcwd.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <string>

namespace {

// Rosters are built, saved, damaged and reloaded under a relative GameData folder, and the tests
// compare the exact bytes of the file and the folders that appear. A player's number links the
// parts: Roster hands it out, writeTokens and deletePlayerFolder use it to find the state folder,
// and the name stays in the roster file. Player one is a special case, as that state lies in
// GameData/Data next to the roster file.
bool exists(const std::string& path) {
    return QFileInfo::exists(QString::fromStdString(path));
}

class RosterTest : public ::testing::Test {
protected:
    void SetUp() override { QDir().mkpath("GameData/Data"); }
    TempCwd cwd;
};

TEST_F(RosterTest, WithoutAFileThereIsPlayerOneAloneAndNothingIsWritten) {
    const game::Roster roster = game::Roster::load();
    // Stops the test if the roster is empty, since the next line reads the first entry.
    ASSERT_EQ(roster.count(), 1);
    EXPECT_EQ(roster.players()[0].number, game::kFirstPlayer);
    EXPECT_FALSE(roster.shared());
    EXPECT_FALSE(exists(game::rosterFile()));
    EXPECT_EQ(game::playerFolder(1), "./GameData/Data");
    EXPECT_EQ(game::tokenFile(1), "./GameData/Data/tks.dat");
}

TEST_F(RosterTest, NumbersAreNeverGivenTwiceEvenAfterRemovalAndReload) {
    game::Roster roster;
    int anna = 0;
    int ben = 0;
    // A new roster already holds player one, so the first number given is 2. The number comes back
    // through the pointer, which may be left out.
    ASSERT_TRUE(roster.add("Anna", 2, &anna));
    ASSERT_TRUE(roster.add("Ben", 5, &ben));
    EXPECT_EQ(anna, 2);
    EXPECT_EQ(ben, 3);
    ASSERT_TRUE(roster.remove(ben));
    // Player one can be removed like the others as long as somebody else remains.
    ASSERT_TRUE(roster.remove(game::kFirstPlayer));
    roster.save();
    // Number 3 went to Ben and stays used up after the removal, so the file stores 4 as the next
    // one. A player's line holds number, picture and name, separated by tabs.
    EXPECT_EQ(readBytes("GameData/Data/players.txt"), "Next number: 4\r\n2\t2\tAnna\r\n");

    game::Roster again = game::Roster::load();
    EXPECT_EQ(again.players(), roster.players());
    int carla = 0;
    ASSERT_TRUE(again.add("Carla", 1, &carla));
    EXPECT_EQ(carla, 4);
    EXPECT_FALSE(again.remove(99));
    EXPECT_TRUE(again.remove(anna));
    EXPECT_FALSE(again.remove(carla)) << "the last player stays";
}

TEST_F(RosterTest, RequestsThatCannotBeMetChangeNothing) {
    game::Roster roster;
    EXPECT_FALSE(roster.add("", 1));
    // White space is cleaned away first, so this name counts as empty and is refused like the one
    // before it.
    EXPECT_FALSE(roster.add(" \t\r\n ", 1));
    EXPECT_FALSE(roster.rename(1, "   ", 1));
    EXPECT_FALSE(roster.rename(7, "Anna", 1));
    // Starts at 2 because player one takes the first place, so the loop fills the roster exactly.
    for (int i = 2; i <= game::kMaxPlayers; ++i)
        ASSERT_TRUE(roster.add("P" + std::to_string(i), 99));
    EXPECT_EQ(roster.players().back().picture, 1) << "an unknown picture becomes the first";
    EXPECT_TRUE(roster.full());
    EXPECT_FALSE(roster.add("One more", 1));
    // The refused request used up no number: players 1 to kMaxPlayers exist and the next number is
    // one more.
    EXPECT_EQ(roster.nextNumber(), game::kMaxPlayers + 1);
}

// Hostile names stay text: cleaned of control characters, cut in length,
// and never part of a path, which is built from the number alone.
TEST_F(RosterTest, NamesAreCleanedAndNeverReachAPath) {
    struct Case {
        std::string typed;
        std::string kept;
    };
    const std::string longName(500, 'x');
    // A cat takes four bytes in UTF-8. The limit counts whole characters, so what is kept is four
    // times kMaxNameLength bytes and no cat is cut in half.
    const std::string manyCats = [] {
        std::string s;
        for (int i = 0; i < 45; ++i)
            s += "\xF0\x9F\x90\xB1"; // a cat face, outside the 16-bit plane
        return s;
    }();
    // Control characters act as blanks, runs of blanks shrink to one, and blanks at both ends go.
    // The tab, the line break and the \x01 in the sixth name therefore each leave a single blank.
    // Slashes, dots, quotes and tags are kept.
    const Case cases[] = {
        {"../../etc/passwd", "../../etc/passwd"},
        {"a/b", "a/b"},
        {"..", ".."},
        {"\"Quote\" 'it'", "\"Quote\" 'it'"},
        {"<b>Bold</b> &amp;", "<b>Bold</b> &amp;"},
        {"Tab\there\r\nand\x01line", "Tab here and line"},
        {"  spaced   out  ", "spaced out"},
        {longName, std::string(game::kMaxNameLength, 'x')},
        {manyCats, manyCats.substr(0, std::size_t{4} * game::kMaxNameLength)},
    };
    game::Roster roster;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.substr(0, 40));
        EXPECT_EQ(game::cleanName(c.typed), c.kept);
        int number = 0;
        ASSERT_TRUE(roster.add(c.typed, 1, &number));
        roster.save();
        // Writing tokens creates the player's folder. The removal below takes the player off the
        // roster and leaves the folder, so the check after the loop can see them together.
        game::writeTokens(5, number);
        ASSERT_TRUE(roster.remove(number));
    }
    roster.save();
    // Only numbered folders were made, and the roster file reads back whole.
    QStringList made = QDir("GameData/Players").entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    made.sort();
    // Nine names got the numbers 2 to 10. The sorting is by text, which puts 10 before 2.
    EXPECT_EQ(made.join(','), "10,2,3,4,5,6,7,8,9");
    // Names with slashes or dots must not have made anything beside the two expected folders.
    EXPECT_EQ(QDir("GameData").entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(','),
              "Data,Players");
    EXPECT_EQ(game::Roster::load().players(), roster.players());
}

TEST_F(RosterTest, ADamagedFileKeepsTheLinesThatReadAsPlayers) {
    // Anna's first line and Ben's are kept. The second line numbered 2 is a duplicate and 02 is
    // not how a number is written. Ben's picture 9 is unknown and becomes 1, and his line may end
    // without a carriage return.
    writeBytes("GameData/Data/players.txt", "Next number: x\r\n"
                                            "2\t3\tAnna\r\n"
                                            "garbage\r\n"
                                            "02\t1\tLeading zero\r\n"
                                            "2\t1\tAnna again\r\n"
                                            "5\t9\tBen\n");
    const game::Roster roster = game::Roster::load();
    ASSERT_EQ(roster.count(), 2);
    EXPECT_EQ(roster.players()[0], (game::Player{2, "Anna", 3}));
    EXPECT_EQ(roster.players()[1], (game::Player{5, "Ben", 1}));
    // The stored next number is unreadable, so it is worked out from the players kept: the highest
    // is 5, which gives 6.
    EXPECT_EQ(roster.nextNumber(), 6) << "past every number in use";

    writeBytes("GameData/Data/players.txt", "nothing of use\r\n");
    EXPECT_EQ(game::Roster::load().players(), game::Roster().players());
}

TEST_F(RosterTest, RemovingAPlayerDeletesOnlyThatPlayersOwnFolder) {
    game::writeTokens(7, 1);
    game::writeTokens(4, 3);
    writeBytes("GameData/Data/players.txt", "Next number: 4\r\n");
    EXPECT_TRUE(exists("GameData/Players/3/tks.dat"));
    // Player one's folder also holds the roster file, so deleting it is refused and both files in
    // it must survive, as checked below.
    EXPECT_FALSE(game::deletePlayerFolder(game::kFirstPlayer));
    EXPECT_TRUE(game::deletePlayerFolder(3));
    EXPECT_FALSE(exists("GameData/Players/3"));
    EXPECT_TRUE(game::deletePlayerFolder(8)) << "never made: nothing to delete";
    EXPECT_EQ(readBytes("GameData/Data/tks.dat"), "7\r\n");
    EXPECT_TRUE(exists("GameData/Data/players.txt"));
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The game's rules, played against the session alone: answers, Verify and
// the blank, tokens and their rewards, the shop, the wallpaper choice, and
// what a view is told while a level opens (in order, stopping at a bad line).
#include "game/session.h"
#include "runtime/errors.h"
#include "support/tempcwd.h"

#include <QFileInfo>
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <string>
#include <vector>

namespace {

// Records what a view is told, one line per call.
class RecordingView : public game::LevelView {
public:
    std::vector<std::string> calls;
    void levelOpening() override { calls.push_back("opening"); }
    void exerciseStarting(game::ExerciseType type) override {
        calls.push_back(type == game::ExerciseType::Picture ? "picture" : "sentence");
    }
    void sentenceTextRead(std::size_t index, const std::string& text) override {
        calls.push_back(std::to_string(index) + ":" + text);
    }
    void exerciseReady(game::ExerciseType) override { calls.push_back("ready"); }
};

bool fileExists(const std::string& path) {
    return QFileInfo::exists(QString::fromStdString(path));
}

void writeLevel(int n, const std::string& text) {
    writeBytes("GameData/Levels/" + std::to_string(n) + "/datelevel.txt", text);
}

const char* const kPictureLevel =
    "Exercise: select picture\r\nRight picture: 4\r\nSound text: cat\r\n";
const char* const kSentenceLevel = "Exercise: make propositions\r\n"
                                   "Sound text: The cat is on the mat\r\n"
                                   "Right word: 2\r\n"
                                   "Before: The cat is\r\n"
                                   "After:  the mat.\r\n"
                                   "Word:   in\r\nWord:   on\r\nWord:   at\r\nWord:   by\r\n"
                                   "Word:   up\r\nWord:   to\r\nWord:   of\r\nWord:   as\r\n";

class SessionTest : public ::testing::Test {
protected:
    TempCwd cwd;
    game::Session session;
    RecordingView view;
    void SetUp() override {
        writeLevel(1, kPictureLevel);
        writeLevel(2, kSentenceLevel);
        writeBytes("GameData/Data/.keep", "");
    }
    std::string tokenFile() { return readBytes("GameData/Data/tks.dat"); }
};

TEST_F(SessionTest, APictureLevelTellsTheViewItsLinesInOrder) {
    session.openLevel("1", view);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"opening", "picture", "ready"}));
    EXPECT_EQ(session.levelFolder(), "1");
    EXPECT_EQ(session.levelType(), game::ExerciseType::Picture);
    EXPECT_EQ(session.answer(), 4);
    EXPECT_EQ(session.levelText(), "cat");
}

TEST_F(SessionTest, ASentenceLevelTellsTheViewEveryTextInOrder) {
    session.openLevel("2", view);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"opening", "sentence", "0:The cat is",
                                                    "1:the mat.", "2:in", "3:on", "4:at", "5:by",
                                                    "6:up", "7:to", "8:of", "9:as", "ready"}));
    EXPECT_EQ(session.answer(), 2);
    EXPECT_EQ(session.levelText(), "The cat is on the mat");
}

TEST_F(SessionTest, ABadLineStopsTheOpeningWhereItIsAndKeepsTheEarlierValues) {
    session.openLevel("1", view);
    writeLevel(3, "Exercise: select picture\r\nRight picture: x\r\nSound text: dog\r\n");
    view.calls.clear();
    EXPECT_THROW(session.openLevel("3", view), rt::NotANumberError);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"opening", "picture"}));
    EXPECT_EQ(session.answer(), 4);
    EXPECT_EQ(session.levelText(), "cat");

    writeLevel(4, "Exercise: select picture \r\n"); // a trailing space: another type
    view.calls.clear();
    session.openLevel("4", view);
    EXPECT_EQ(view.calls, std::vector<std::string>{"opening"});
    EXPECT_THROW(session.openLevel("5", view), rt::FileError);
}

TEST_F(SessionTest, PictureAnswersAndVerifyJudgeAgainstTheAnswer) {
    session.openLevel("1", view);
    struct Case {
        int cell;
        bool right;
    };
    for (const Case c : {Case{4, true}, Case{3, false}, Case{0, false}, Case{16, false}}) {
        EXPECT_EQ(session.answerPicture(c.cell), c.right) << c.cell;
        EXPECT_EQ(session.rightAnswerShown(), c.right) << c.cell;
    }

    session.openLevel("2", view);
    EXPECT_FALSE(session.verify()) << "an empty blank";
    session.scanBlank({166, 35, 166, 166, 199, 199, 199, 199});
    EXPECT_TRUE(session.verify());
    session.scanBlank({35, 166, 166, 166, 199, 199, 199, 199});
    EXPECT_FALSE(session.verify());
}

TEST_F(SessionTest, ADropFillsTheBlankOnlyWhenTheLastScanFoundItFree) {
    EXPECT_TRUE(session.blankFree());
    EXPECT_FALSE(session.dropIntoBlank(367, 45)) << "outside the zone";
    EXPECT_TRUE(session.dropIntoBlank(400, 45));
    EXPECT_FALSE(session.dropIntoBlank(400, 45)) << "taken until the next scan";
    session.scanBlank({166, 166, 166, 166, 199, 199, 199, 199});
    EXPECT_TRUE(session.dropIntoBlank(400, 45));
}

TEST_F(SessionTest, ReturningHomeRewardsOnlyARightAnswerStillShown) {
    session.openLevel("1", view);
    EXPECT_FALSE(session.returnHome());
    session.answerPicture(4);
    EXPECT_TRUE(session.returnHome());
    EXPECT_EQ(tokenFile(), "1\r\n");
    session.answerPicture(4);
    session.answerPicture(1); // right, then wrong
    EXPECT_FALSE(session.returnHome());
    session.answerPicture(4);
    session.openLevel("1", view); // opening a level clears the mark
    EXPECT_FALSE(session.returnHome());
    EXPECT_EQ(session.tokens(), 1);
}

TEST_F(SessionTest, TheNextLevelIsTheFollowingFolderWhenItExists) {
    session.openLevel("1", view);
    EXPECT_EQ(session.nextLevel(), "2");
    session.openLevel("2", view);
    EXPECT_EQ(session.nextLevel(), std::nullopt);
    EXPECT_EQ(game::levelAfter(41), 42);
    EXPECT_EQ(game::levelAfter(std::numeric_limits<int>::max()), std::nullopt);
}

TEST_F(SessionTest, EveryAnswerIsToldWithItsLevelChoiceFirstTryAndTime) {
    std::vector<game::GivenAnswer> given;
    auto now = game::Session::Clock::time_point{};
    session.setClock([&now] { return now; });
    session.setAnswerObserver([&given](const game::GivenAnswer& a) { given.push_back(a); });

    session.openLevel("1", view);
    now += std::chrono::milliseconds(2500);
    session.answerPicture(3);
    now += std::chrono::seconds(1);
    session.answerPicture(4);
    session.openLevel("2", view);
    session.verify(); // nothing in the blank
    session.scanBlank({166, 35, 166, 166, 199, 199, 199, 199});
    session.verify();
    // The player changes: the game still listens, and the new player is named.
    session.switchPlayer(2, false);
    session.openLevel("1", view);
    session.answerPicture(4);

    struct Expected {
        int player;
        const char* level;
        game::ExerciseType type;
        const char* prompt;
        const char* chosen;
        bool correct, firstTry;
        double seconds;
    };
    const auto picture = game::ExerciseType::Picture;
    const auto sentence = game::ExerciseType::Sentence;
    const char* const sentenceText = "The cat is on the mat";
    const std::vector<Expected> expected = {
        {1, "1", picture, "cat", "3", false, true, 2.5},
        {1, "1", picture, "cat", "4", true, false, 3.5},
        {1, "2", sentence, sentenceText, "", false, true, 0},
        {1, "2", sentence, sentenceText, "on", true, false, 0},
        {2, "1", picture, "cat", "4", true, true, 0},
    };
    ASSERT_EQ(given.size(), expected.size());
    for (std::size_t i = 0; i < given.size(); ++i) {
        const game::GivenAnswer& a = given[i];
        const Expected& e = expected[i];
        EXPECT_EQ(a.player, e.player) << i;
        EXPECT_EQ(a.level, e.level) << i;
        EXPECT_EQ(a.type, e.type) << i;
        EXPECT_EQ(a.prompt, e.prompt) << i;
        EXPECT_EQ(a.chosen, e.chosen) << i;
        EXPECT_EQ(a.correct, e.correct) << i;
        EXPECT_EQ(a.firstTry, e.firstTry) << i;
        EXPECT_DOUBLE_EQ(a.secondsSinceOpen, e.seconds) << i;
    }
}

TEST_F(SessionTest, PracticePlaysTheDueLevelsInTurnSkippingMissingOnesUntilHome) {
    writeLevel(5, kPictureLevel);
    EXPECT_EQ(session.startPractice({}), std::nullopt);
    EXPECT_FALSE(session.practising());

    // Level 9 does not exist (any more): "Next Level" passes over it.
    EXPECT_EQ(session.startPractice({2, 9, 5}), "2");
    session.openLevel("2", view);
    EXPECT_EQ(session.nextLevel(), "5");
    session.openLevel("5", view);
    EXPECT_EQ(session.nextLevel(), std::nullopt) << "the last one due";

    EXPECT_EQ(session.startPractice({5, 1}), "5");
    session.openLevel("5", view);
    session.endPractice();
    EXPECT_EQ(session.nextLevel(), std::nullopt) << "5 is the last level in the usual order";
    session.openLevel("1", view);
    EXPECT_EQ(session.nextLevel(), "2");
}

TEST_F(SessionTest, BuyingNeedsTheFullPriceSavesTheCountThenTheMarks) {
    struct Case {
        const char* tokens;
        int item;
        bool bought;
        int left;
    };
    const Case cases[] = {
        {"4", 1, false, 4}, {"5", 1, true, 0}, {"60", 4, true, 35}, {"49", 7, false, 49}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.item) + " with " + c.tokens);
        TempCwd fresh;
        writeBytes("GameData/Data/tks.dat", std::string(c.tokens) + "\r\n");
        game::Session s;
        s.refreshTokens();
        EXPECT_EQ(s.buy(c.item), c.bought);
        EXPECT_EQ(s.isBought(c.item), c.bought);
        EXPECT_EQ(s.tokens(), c.left);
        EXPECT_EQ(readBytes("GameData/Data/tks.dat"), std::to_string(c.left) + "\r\n");
        EXPECT_EQ(fileExists("GameData/Data/shpdata.dat"), c.bought);
    }
}

TEST_F(SessionTest, PurchasesLoadWithTheirOddMarksKept) {
    writeBytes("GameData/Data/shpdata.dat", "0\r\n1\r\nyes\r\n");
    writeBytes("GameData/Data/tks.dat", "100\r\n");
    session.loadPurchases();
    session.refreshTokens();
    EXPECT_FALSE(session.isBought(1));
    EXPECT_TRUE(session.isBought(2));
    EXPECT_FALSE(session.isBought(3));
    session.buy(4);
    EXPECT_EQ(readBytes("GameData/Data/shpdata.dat"), "0\r\n1\r\nyes\r\n1\r\n\r\n\r\n\r\n");
}

TEST_F(SessionTest, TheWallpaperPollAppliesEachNewChoiceOnceAndForgetsTheFreeOne) {
    std::vector<std::string> applied;
    const auto poll = [&] {
        session.pollWallpaper([&](const std::string& c) { applied.push_back(c); });
    };
    poll();
    EXPECT_TRUE(applied.empty()) << "no file, nothing to apply";
    session.chooseWallpaper("3");
    EXPECT_EQ(session.startupWallpaper(), "3");
    poll();
    poll();
    EXPECT_EQ(applied, std::vector<std::string>{"3"});
    session.chooseWallpaper("1");
    poll();
    EXPECT_EQ(applied, (std::vector<std::string>{"3", "1"}));
    EXPECT_FALSE(fileExists("GameData/Data/wlpset.dat")) << "the free wallpaper needs no file";
    session.chooseWallpaper("1");
    poll();
    EXPECT_EQ(applied.size(), 2u) << "the same choice again is not applied again";
    EXPECT_TRUE(fileExists("GameData/Data/wlpset.dat"));
    EXPECT_EQ(session.startupWallpaper(), std::nullopt);
}

// Each player's turn starts clean: nothing the last player had (tokens, marks,
// the wallpaper seen) survives into a player whose files are missing.
TEST_F(SessionTest, SwitchingPlayerStartsCleanAndUsesThePlayersOwnFolder) {
    writeBytes("GameData/Data/tks.dat", "30\r\n");
    writeBytes("GameData/Data/shpdata.dat", "1\r\n");
    writeBytes("GameData/Data/wlpset.dat", "2\r\n");
    session.loadPurchases();
    session.refreshTokens();
    session.pollWallpaper([](const std::string&) {});
    ASSERT_EQ(session.tokens(), 30);

    session.switchPlayer(3, false);
    EXPECT_EQ(session.player(), 3);
    EXPECT_EQ(session.refreshTokens(), std::nullopt);
    EXPECT_EQ(session.tokens(), 0) << "no token file: 0, not the last player's count";
    EXPECT_FALSE(session.isBought(1));
    EXPECT_EQ(session.lastWallpaper(), "");
    EXPECT_EQ(session.startupWallpaper(), std::nullopt);
    EXPECT_FALSE(fileExists("GameData/Players/3")) << "nothing written before a change";

    session.openLevel("1", view);
    session.answerPicture(4);
    session.chooseWallpaper("4");
    EXPECT_EQ(readBytes("GameData/Players/3/wlpset.dat"), "4\r\n");

    // The level on screen is left as "Return Home" leaves it, for player 3.
    EXPECT_TRUE(session.switchPlayer(game::kFirstPlayer, true));
    EXPECT_EQ(readBytes("GameData/Players/3/tks.dat"), "1\r\n");
    EXPECT_EQ(tokenFile(), "30\r\n");
    EXPECT_EQ(session.levelFolder(), "");
    EXPECT_FALSE(session.rightAnswerShown());
    EXPECT_TRUE(session.isBought(1));
    EXPECT_EQ(session.refreshTokens(), "30");
    EXPECT_EQ(session.startupWallpaper(), "2");

    // Home already: the shown answer earns nothing a second time.
    session.openLevel("1", view);
    session.answerPicture(4);
    session.returnHome();
    EXPECT_FALSE(session.switchPlayer(3, false));
    EXPECT_EQ(tokenFile(), "31\r\n");
}

} // namespace

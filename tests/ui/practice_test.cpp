// SPDX-License-Identifier: GPL-3.0-or-later
// The game and its progress store together: every answer a player gives
// through the window is kept, and "Practise my mistakes" shows on the level
// selector only when a missed level is due, then plays the due levels in turn.
#include "progress/store.h"
#include "support/fixture.h"
#include "ui_mainwindow.h"

#include <QDateTime>
#include <gtest/gtest.h>
#include <set>

namespace {

class Practice : public ::testing::Test {
protected:
    TempCwd cwd;
};

progress::Stats statsOf(progress::Store& store, int player) {
    return store.stats(player, QDate::currentDate());
}

TEST_F(Practice, AnswersGivenInTheWindowAreKeptForTheirPlayer) {
    makePictureLevel(1, 10, "dog");
    Game g;
    progress::Store store(QStringLiteral("GameData/Data"));
    g.controller->setProgressStore(&store);

    g.clickName("levelselect");
    EXPECT_FALSE(g.ui().practise->isVisible()) << "nothing to practise yet";
    g.clickName("level_button_1");
    g.clickName("imgsel_1");
    g.clickName("imgsel_10");

    const progress::Stats stats = statsOf(store, 1);
    EXPECT_EQ(stats.levelsSolved, 1);
    EXPECT_EQ(stats.firstTries, 1);
    EXPECT_EQ(stats.rightFirstTry, 0);
    ASSERT_EQ(stats.mostMissed.size(), 1u);
    EXPECT_EQ(stats.mostMissed[0].prompt, "dog");
    // Missed today: due tomorrow, so not on offer yet.
    g.clickName("returnhome");
    g.clickName("levelselect");
    EXPECT_FALSE(g.ui().practise->isVisible());
    EXPECT_TRUE(g.errors.messages.empty());
}

TEST_F(Practice, TheButtonPlaysTheDueLevelsOneAfterAnother) {
    for (int n = 1; n <= 4; ++n)
        makePictureLevel(n, 2, "word" + std::to_string(n));
    Game g;
    progress::Store store(QStringLiteral("GameData/Data"));
    // Levels 4 and 2 were missed on the first try two days ago.
    for (int level : {4, 2}) {
        progress::Answer missed;
        missed.level = level;
        missed.prompt = QStringLiteral("word%1").arg(level);
        missed.chosen = QStringLiteral("1");
        missed.firstTry = true;
        missed.answeredAt = QDateTime::currentDateTimeUtc().addDays(-2);
        ASSERT_TRUE(store.record(missed));
    }
    g.controller->setProgressStore(&store);

    g.clickName("levelselect");
    ASSERT_TRUE(g.ui().practise->isVisible());
    g.clickName("practise");
    EXPECT_TRUE(g.ui().gamepn->isVisible());
    const std::string first = g.session().levelFolder();
    g.clickName("imgsel_2");
    g.clickName("nextlv");
    const std::string second = g.session().levelFolder();
    EXPECT_EQ(std::set<std::string>({first, second}), std::set<std::string>({"2", "4"}));
    EXPECT_EQ(g.session().tokens(), 1) << "tokens follow the usual rules";

    // Both right on the first try: nothing is due any more, and "Next
    // Level" after the last one goes home.
    g.clickName("imgsel_2");
    g.clickName("nextlv");
    EXPECT_TRUE(g.ui().levelselect->isVisible());
    g.clickName("levelselect");
    EXPECT_FALSE(g.ui().practise->isVisible());
    EXPECT_TRUE(g.errors.messages.empty());
}

} // namespace

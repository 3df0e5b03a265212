// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, screen fit, level pages, the reload and the drop-down menu.
#include "support/fixture.h"
#include "ui/widgets.h"
#include "ui_mainwindow.h"

#include <QDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(StartUp, CreatesTheTreeAndFitsTheScreen) {
    TempCwd cwd;
    Game g(QSize(1366, 768));
    EXPECT_TRUE(QDir("GameData/Levels").exists());
    EXPECT_TRUE(QDir("GameData/Data").exists());
    EXPECT_EQ(g.form->geometry(), QRect(0, 0, 1366, 768));
    EXPECT_EQ(g.ui().Game->pos(), QPoint(150, 84));
    EXPECT_EQ(g.ui().menusys->pos(), QPoint(471, -58));
    EXPECT_EQ(g.ui().WallpaperA->size(), QSize(1366, 768));
    EXPECT_EQ(g.ui().copyright->y(), 768 - g.ui().copyright->height());
    EXPECT_EQ(g.ui().levels->x(), 120);
    EXPECT_EQ(g.ui().gamepn->x(), 24);
    EXPECT_EQ(g.ui().Shop->x(), 25);
    EXPECT_EQ(g.ui().bookico->x(), 464);
    EXPECT_EQ(g.ui().game1pictures->x(), 40);
    EXPECT_EQ(g.ui().titletxt->text(), "Welcome!");
    EXPECT_TRUE(g.errors.messages.empty());
}

TEST(StartUp, ANarrowScreenPutsTheCentralPanelAtANegativeLeft) {
    TempCwd cwd;
    Game g(QSize(1041, 700));
    EXPECT_EQ(g.ui().Game->x(), -12);
}

TEST(StartUp, AFileInTheWayIsReportedAndTheWindowStillComes) {
    TempCwd cwd;
    writeFile("GameData", "not a folder");
    Game g;
    EXPECT_EQ(g.errors.messages, std::vector<std::string>{"File access denied"});
    EXPECT_TRUE(g.form->isVisible());
    // The later creation steps were skipped: the design geometry stays.
    EXPECT_EQ(g.ui().levels->x(), 1500);
}

// What waits for the first frame (the greeting, opening the answers
// database) hangs on this signal; the window itself is never painted, as the
// opaque wallpaper covers it.
TEST(StartUp, TheFirstFrameIsAnnouncedOnce) {
    TempCwd cwd;
    ErrorList errors;
    rt::setErrorSink(&errors);
    RecordingVoices voices;
    GameController::Options gameOptions;
    gameOptions.voices = &voices;
    GameController game(gameOptions);
    MainWindow::Options options;
    options.screenSize = QSize(1366, 768);
    options.startTimers = false;
    {
        MainWindow window(game, options);
        int announced = 0;
        QObject::connect(&window, &MainWindow::firstFramePainted, [&announced] { ++announced; });
        window.show();
        EXPECT_TRUE(QTest::qWaitFor([&announced] { return announced > 0; }, 5000));
        window.repaint();
        QCoreApplication::processEvents();
        EXPECT_EQ(announced, 1);
    }
    rt::setErrorSink(nullptr);
}

struct PageCase {
    const char* name;
    std::vector<int> levels;
    int page;
    std::vector<int> visible;
    const char* pageText;
    bool prev;
    bool next;
};

TEST(LevelPages, ShowTheLevelsThatExistTenAPage) {
    auto range = [](int from, int to) {
        std::vector<int> v;
        for (int i = from; i <= to; ++i)
            v.push_back(i);
        return v;
    };
    auto concat = [](std::vector<int> a, const std::vector<int>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::vector<PageCase> cases = {
        {"empty tree", {}, 0, {}, "<< 1 >>", false, false},
        {"1-25 first page", range(1, 25), 0, range(1, 10), "<< 1 >>", false, true},
        {"1-25 third page", range(1, 25), 2, range(1, 5), "<< 3 >>", true, false},
        {"1-20 last page", range(1, 20), 1, range(1, 10), "<< 2 >>", true, false},
        {"gap at 21", concat(range(1, 5), range(25, 30)), 0, range(1, 5), "<< 1 >>", false, false},
        {"11 and 31", concat(range(1, 11), {31}), 1, {1}, "<< 2 >>", true, true},
        {"11 and 31, page 2", concat(range(1, 11), {31}), 2, {}, "<< 3 >>", true, false},
        {"every page, last", range(1, 501), 49, range(1, 10), "<< 50 >>", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempCwd cwd;
        for (int n : c.levels)
            makeLevelFolder(n);
        Game g;
        for (int p = 0; p < c.page; ++p) {
            g.controller->nextPage();
        }
        ASSERT_EQ(g.controller->selectorPage(), c.page);
        g.clickName("levelselect");
        for (int k = 1; k <= 10; ++k) {
            auto* button = g.find(("level_button_" + std::to_string(k)).c_str());
            bool expected = std::find(c.visible.begin(), c.visible.end(), k) != c.visible.end();
            EXPECT_EQ(button->isVisible(), expected) << k;
            EXPECT_EQ(static_cast<QToolButton*>(button)->text(),
                      QStringLiteral("Level %1").arg(10 * c.page + k));
        }
        EXPECT_EQ(g.ui().pagetxt->text(), c.pageText);
        EXPECT_EQ(g.ui().page_pr->isEnabled(), c.prev);
        EXPECT_EQ(g.ui().page_nx->isEnabled(), c.next);
    }
}

TEST(LevelPages, PageButtonsAndTheReloadPickUpNewFolders) {
    TempCwd cwd;
    for (int n = 1; n <= 11; ++n)
        makeLevelFolder(n);
    Game g;
    g.clickName("levelselect");
    g.clickName("page_nx");
    EXPECT_EQ(g.ui().pagetxt->text(), "<< 2 >>");
    EXPECT_FALSE(g.ui().level_button_2->isVisible());
    makeLevelFolder(12);
    EXPECT_FALSE(g.ui().level_button_2->isVisible());
    g.form->reloadLevels();
    EXPECT_TRUE(g.ui().level_button_2->isVisible());
    EXPECT_EQ(g.controller->selectorPage(), 1);
    g.clickName("page_pr");
    EXPECT_EQ(g.ui().pagetxt->text(), "<< 1 >>");
    EXPECT_FALSE(g.ui().page_pr->isEnabled());
}

TEST(DropDownMenu, SlidesTwoPixelsATickAndIgnoresClicksWhileMoving) {
    TempCwd cwd;
    Game g;
    QWidget* menu = g.ui().menusys;
    g.form->toggleMenu();
    EXPECT_TRUE(g.form->menuTimer()->isActive());
    g.form->slideMenuStep();
    EXPECT_EQ(menu->y(), -56);
    g.form->toggleMenu(); // during the slide: ignored
    EXPECT_TRUE(g.form->menuOpening());
    int ticks = 1;
    while (g.form->menuTimer()->isActive() && ticks < 100) {
        g.form->slideMenuStep();
        ++ticks;
    }
    EXPECT_EQ(ticks, 16);
    EXPECT_EQ(menu->y(), -26);
    g.form->toggleMenu();
    EXPECT_FALSE(g.form->menuOpening());
    while (g.form->menuTimer()->isActive())
        g.form->slideMenuStep();
    EXPECT_EQ(menu->y(), -58);
}

TEST(DropDownMenu, IconsShowTheSameSecondaryWindows) {
    TempCwd cwd;
    Game g;
    g.form->openAbout();
    g.form->openSettings();
    EXPECT_TRUE(g.about->isVisible());
    EXPECT_TRUE(g.settings->isVisible());
    g.settings->close();
    EXPECT_FALSE(g.settings->isVisible());
    g.form->openSettings();
    EXPECT_TRUE(g.settings->isVisible());
    EXPECT_EQ(g.form->findChildren<SettingsDialog*>().size(), 1);
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The stored window layouts: every control the handlers and the poll reach by
// name must be where the game expects it, in the right parent, in the right
// stacking order, with its design text, picture and start state.
#include "ui_aboutdialog.h"
#include "ui_mainwindow.h"
#include "ui_settingsdialog.h"

#include "ui/widgets.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <ostream>

// Readable failure messages for the Qt values compared below.
static void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
static void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height();
}
static void PrintTo(const QSize& s, std::ostream* os) {
    *os << s.width() << 'x' << s.height();
}

namespace {

enum class Win { Main, Settings, About };

// The three windows built from their layouts on plain widgets, without any
// form code and without the art resources.
struct Forms {
    QWidget main, settings, about;
    Ui::MainWindow mainUi;
    Ui::SettingsDialog settingsUi;
    Ui::AboutDialog aboutUi;

    Forms() {
        mainUi.setupUi(&main);
        settingsUi.setupUi(&settings);
        aboutUi.setupUi(&about);
    }
    QWidget* root(Win w) {
        switch (w) {
        case Win::Main:
            return &main;
        case Win::Settings:
            return &settings;
        case Win::About:
            return &about;
        }
        return nullptr;
    }
    QWidget* find(Win w, const char* name) { return root(w)->findChild<QWidget*>(name); }
    QList<QWidget*> roots() { return {&main, &settings, &about}; }
};

// What a player sees of a control: a caption, or for a picture its design image.
QString content(QWidget* w) {
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (auto* p = qobject_cast<PictureBox*>(w))
        return p->source();
    return {};
}

struct Place {
    Win win;
    const char* name;
    const char* parent;
    QRect geometry;
    const char* content; // nullptr: a panel, nothing to show
};

TEST(Layout, WindowsHaveTheirCaptionsAndDesignSizes) {
    Forms f;
    EXPECT_EQ(f.main.objectName(), "GameForm");
    EXPECT_EQ(f.main.windowTitle(), "Quillory!");
    EXPECT_EQ(f.main.size(), QSize(1130, 659));
    EXPECT_EQ(f.settings.objectName(), "Settings");
    EXPECT_EQ(f.settings.windowTitle(), "Settings");
    EXPECT_EQ(f.settings.size(), QSize(537, 340));
    EXPECT_EQ(f.about.objectName(), "about");
    EXPECT_EQ(f.about.windowTitle(), "About");
    EXPECT_EQ(f.about.size(), QSize(420, 177));
}

TEST(Layout, ControlsSitInTheirParentsAtTheirDesignPlacesWithTheirTexts) {
    const Place cases[] = {
        // Main window, top level (design values: start-up moves several of them).
        {Win::Main, "WallpaperA", "GameForm", {0, 0, 105, 105}, ":/art/wallpaper1.jpg"},
        {Win::Main, "copyright", "GameForm", {488, 638, 164, 13}, nullptr},
        {Win::Main, "Game", "GameForm", {32, 33, 1065, 600}, nullptr},
        {Win::Main, "menusys", "GameForm", {384, -58, 423, 67}, nullptr},
        // The central panel.
        {Win::Main, "fade", "Game", {0, 0, 1065, 601}, ":/art/fade.png"},
        {Win::Main, "titletxt", "Game", {16, 24, 1049, 77}, "Token Shop"},
        {Win::Main, "levelselect", "Game", {384, 378, 337, 97}, "Level Selector"},
        {Win::Main, "bookico", "Game", {1200, 168, 169, 169}, ":/art/book.png"},
        {Win::Main, "exitgame", "Game", {384, 535, 337, 34}, "Exit Game"},
        {Win::Main, "tokenshop", "Game", {384, 491, 337, 34}, "Token Show"},
        {Win::Main, "disablesoundbt", "Game", {27, 24, 30, 30}, ""},
        {Win::Main, "enablesound", "Game", {27, 24, 30, 30}, ""},
        {Win::Main, "levels", "Game", {1500, 128, 841, 385}, nullptr},
        {Win::Main, "gamepn", "Game", {1200, 144, 1009, 441}, nullptr},
        {Win::Main, "Shop", "Game", {0, 139, 1009, 454}, nullptr},
        // Level selector.
        {Win::Main, "level_button_1", "levels", {72, 40, 113, 105}, "Level 1"},
        {Win::Main, "level_button_5", "levels", {672, 40, 113, 105}, "Level 5"},
        {Win::Main, "level_button_6", "levels", {72, 176, 113, 105}, "Level 6"},
        {Win::Main, "level_button_10", "levels", {672, 176, 113, 105}, "Level 10"},
        {Win::Main, "pagetxt", "levels", {368, 328, 113, 23}, "<< 1 >>"},
        {Win::Main, "page_nx", "levels", {496, 328, 97, 22}, "Next Page"},
        {Win::Main, "page_pr", "levels", {265, 328, 97, 22}, "Previous Page"},
        // Game screen.
        {Win::Main, "Label1", "gamepn", {473, 11, 51, 25}, "Word: "},
        {Win::Main, "sound", "gamepn", {473, 42, 41, 41}, ""},
        {Win::Main, "score_bad", "gamepn", {384, 376, 41, 41}, ":/art/cross.png"},
        {Win::Main, "Scoretxt", "gamepn", {431, 376, 123, 38}, "Try Again!"},
        {Win::Main, "score_good", "gamepn", {384, 376, 41, 41}, ":/art/check.png"},
        {Win::Main, "nextlv", "gamepn", {440, 416, 84, 22}, "Next Level"},
        {Win::Main, "returnhome", "gamepn", {24, 16, 137, 49}, "Return Home"},
        {Win::Main, "game1pictures", "gamepn", {1000, 89, 961, 272}, nullptr},
        {Win::Main, "game2words", "gamepn", {48, 89, 961, 272}, nullptr},
        // Picture cells: both ends of both rows.
        {Win::Main, "imgsel_1", "game1pictures", {96, 8, 97, 89}, ":/art/document.png"},
        {Win::Main, "imgsel_7", "game1pictures", {817, 8, 97, 89}, ":/art/document.png"},
        {Win::Main, "imgsel_8", "game1pictures", {40, 119, 97, 89}, ":/art/document.png"},
        {Win::Main, "imgsel_15", "game1pictures", {864, 119, 97, 89}, ":/art/document.png"},
        // Sentence panel: the drag code's fixed coordinates depend on these.
        {Win::Main, "textbefore", "game2words", {32, 32, 325, 27}, ""},
        {Win::Main, "blcolor", "game2words", {376, 32, 122, 25}, ""},
        {Win::Main, "textafter", "game2words", {504, 32, 401, 27}, ""},
        {Win::Main, "wordoption_1", "game2words", {160, 166, 122, 25}, ""},
        {Win::Main, "wordoption_4", "game2words", {544, 166, 122, 25}, ""},
        {Win::Main, "wordoption_5", "game2words", {208, 199, 122, 25}, ""},
        {Win::Main, "wordoption_8", "game2words", {592, 199, 122, 25}, ""},
        {Win::Main, "verify_bt", "game2words", {368, 248, 153, 22}, "Verify"},
        // Shop (the per-item columns have their own test).
        {Win::Main, "tokensicon", "Shop", {24, 15, 57, 55}, ":/art/coins.png"},
        {Win::Main, "tokenstxt", "Shop", {96, 21, 112, 38}, "0 Tokens"},
        {Win::Main, "title_games", "Shop", {32, 96, 112, 48}, "Games"},
        {Win::Main, "title_wallpapers", "Shop", {640, 110, 174, 48}, "Wallpapers"},
        {Win::Main, "SpeedButton2", "Shop", {832, 32, 137, 38}, "Return Home"},
        {Win::Main, "tempblock", "Shop", {15, 368, 491, 49}, ""},
        {Win::Main, "bought_1", "Shop", {673, 268, 40, 40}, ":/art/check.png"},
        {Win::Main, "bought_2", "Shop", {793, 268, 40, 40}, ":/art/check.png"},
        {Win::Main, "bought_3", "Shop", {913, 268, 40, 40}, ":/art/check.png"},
        // Drop-down menu.
        {Win::Main, "dropdown", "menusys", {8, -8, 407, 101}, ":/art/dropdown.png"},
        {Win::Main, "sysicon_exit", "menusys", {352, 25, 28, 28}, ":/art/cross.png"},
        {Win::Main, "sysicon_about", "menusys", {168, 25, 28, 28}, ":/art/icon_about.png"},
        {Win::Main, "sysicon_settings", "menusys", {104, 25, 28, 28}, ":/art/icon_settings.png"},
        {Win::Main, "sysicon_reload", "menusys", {48, 25, 28, 28}, ":/art/icon_reload.png"},
        {Win::Main, "sysicon_grownups", "menusys", {232, 25, 28, 28}, ":/art/icon_grownups.png"},
        {Win::Main, "sysicon_players", "menusys", {292, 25, 28, 28}, ":/art/icon_players.png"},
        {Win::Main, "systemicon_minimise", "menusys", {292, 25, 28, 28}, ":/art/icon_minimise.png"},
        // Settings window.
        {Win::Settings, "titletxt", "Settings", {8, 24, 200, 42}, "Game Settings"},
        {Win::Settings, "wallpapertxt", "Settings", {8, 88, 78, 27}, "Wallaper"},
        {Win::Settings, "wallpaper_1", "Settings", {8, 137, 105, 72}, ":/art/wallpaper1.jpg"},
        {Win::Settings, "wallpaper_2", "Settings", {144, 137, 105, 72}, ":/art/wallpaper2.jpg"},
        {Win::Settings, "wallpaper_3", "Settings", {280, 137, 105, 72}, ":/art/wallpaper3.jpg"},
        {Win::Settings, "wallpaper_4", "Settings", {424, 137, 105, 72}, ":/art/wallpaper4.png"},
        {Win::Settings, "lock_1", "Settings", {144, 137, 105, 72}, ":/art/padlock.png"},
        {Win::Settings, "lock_3", "Settings", {424, 137, 105, 72}, ":/art/padlock.png"},
        // About window.
        {Win::About, "Label1", "about", {32, 21, 157, 42}, "Quillory"},
        {Win::About, "Label2", "about", {32, 69, 97, 27}, "version 1.1"},
        {Win::About, "Label3", "about", {32, 107, 75, 25}, "Made by "},
        {Win::About, "Label4", "about", {110, 107, 148, 25}, "Maker"},
        {Win::About, "Panel1", "about", {0, 140, 420, 37}, nullptr},
        {Win::About, "Button1", "Panel1", {324, 6, 75, 25}, "OK"},
    };
    Forms f;
    for (const auto& c : cases) {
        QWidget* w = f.find(c.win, c.name);
        ASSERT_NE(w, nullptr) << c.name;
        ASSERT_NE(w->parentWidget(), nullptr) << c.name;
        EXPECT_EQ(w->parentWidget()->objectName(), QString(c.parent)) << c.name;
        EXPECT_EQ(w->geometry(), c.geometry) << c.name;
        if (c.content) {
            EXPECT_EQ(content(w), QString(c.content)) << c.name;
        }
    }
}

TEST(Layout, ShopItemsLineUpInTheirColumnsWithTitlePriceAndTag) {
    struct Item {
        int x;
        const char* title;
        const char* price;
        const char* caption;
        const char* art;
    };
    const Item items[] = {
        {640, "Cute Cat", "5 Tokens", "Buy", ":/art/shop_cat.png"},
        {760, "Mystical Forest", "10 Tokens", "Buy", ":/art/shop_forest.png"},
        {880, "Magic Castle", "15 Tokens", "Buy", ":/art/shop_castle.png"},
        {16, "Coming Soon!", "25 Tokens", "Rent", ":/art/question.png"},
        {145, "Coming Soon!", "35 Tokens", "Rent", ":/art/question.png"},
        {273, "Coming Soon!", "40 Tokens", "Rent", ":/art/question.png"},
        {401, "Coming Soon!", "50 Tokens", "Rent", ":/art/question.png"},
    };
    Forms f;
    for (int i = 1; i <= 7; ++i) {
        const Item& it = items[i - 1];
        auto get = [&](const char* stem) {
            QWidget* w = f.find(Win::Main, qPrintable(QString("%1%2").arg(stem).arg(i)));
            EXPECT_NE(w, nullptr) << stem << i;
            if (w) {
                EXPECT_EQ(w->parentWidget()->objectName(), "Shop") << stem << i;
            }
            return w;
        };
        QWidget* title = get("itemtitle");
        QWidget* art = get("art");
        QWidget* price = get("tokens");
        QWidget* buy = get("buy");
        if (!title || !art || !price || !buy)
            continue;
        EXPECT_EQ(title->geometry(), QRect(it.x - 1, 213, 105, 21)) << i;
        EXPECT_EQ(content(title), QString(it.title)) << i;
        EXPECT_EQ(art->geometry(), QRect(it.x, 240, 105, 106)) << i;
        EXPECT_EQ(content(art), QString(it.art)) << i;
        EXPECT_EQ(price->geometry(), QRect(it.x, 352, 105, 21)) << i;
        EXPECT_EQ(content(price), QString(it.price)) << i;
        // Item 3's button sits one pixel higher than the others.
        EXPECT_EQ(buy->geometry(),
                  i == 3 ? QRect(871, 372, 106, 33) : QRect(it.x - 1, 373, 106, 33))
            << i;
        EXPECT_EQ(content(buy), QString(it.caption)) << i;
        // The one purchase handler tells the items apart by this.
        EXPECT_EQ(buy->property("tag").toInt(), i) << i;
    }
}

TEST(Layout, LaterCreatedControlsLieOnTopWhereTheGameReliesOnIt) {
    struct Above {
        Win win;
        const char* lower;
        const char* upper;
    };
    const Above cases[] = {
        // A dragged word is drawn over the blank.
        {Win::Main, "blcolor", "wordoption_1"},
        {Win::Main, "blcolor", "wordoption_8"},
        // The "Rent" buttons can be seen but not pressed.
        {Win::Main, "buy4", "tempblock"},
        {Win::Main, "buy7", "tempblock"},
        // Bought marks show over the item pictures.
        {Win::Main, "art1", "bought_1"},
        {Win::Main, "art3", "bought_3"},
        // The mute stroke lies over the loudspeaker.
        {Win::Main, "disablesoundbt", "enablesound"},
        // Padlocks take the clicks of the wallpapers they cover.
        {Win::Settings, "wallpaper_2", "lock_1"},
        {Win::Settings, "wallpaper_3", "lock_2"},
        {Win::Settings, "wallpaper_4", "lock_3"},
        // The wallpaper is bottom-most, the menu hangs over the central panel.
        {Win::Main, "WallpaperA", "Game"},
        {Win::Main, "Game", "menusys"},
        {Win::Main, "dropdown", "sysicon_exit"},
        {Win::Main, "fade", "titletxt"},
    };
    Forms f;
    for (const auto& c : cases) {
        QWidget* lower = f.find(c.win, c.lower);
        QWidget* upper = f.find(c.win, c.upper);
        ASSERT_TRUE(lower && upper) << c.lower << " / " << c.upper;
        ASSERT_EQ(lower->parent(), upper->parent()) << c.lower << " / " << c.upper;
        const QObjectList& siblings = lower->parent()->children();
        EXPECT_LT(siblings.indexOf(lower), siblings.indexOf(upper))
            << c.lower << " under " << c.upper;
    }
    EXPECT_EQ(f.main.children().indexOf(f.find(Win::Main, "WallpaperA")), 0);
}

TEST(Layout, ExactlyTheControlsHiddenAtStartAreMarked) {
    const QStringList expected = {
        "enablesound", "levels",  "gamepn",          "Shop",       "score_bad", "Scoretxt",
        "score_good",  "nextlv",  "game1pictures",   "game2words", "bought_1",  "bought_2",
        "bought_3",    "players", "sysicon_players", "practise",   "glosstxt"};
    Forms f;
    QStringList marked;
    for (QWidget* root : f.roots())
        for (QWidget* w : root->findChildren<QWidget*>())
            if (w->property("hiddenAtStart").toBool())
                marked.append(w->objectName());
    marked.sort();
    QStringList want = expected;
    want.sort();
    EXPECT_EQ(marked, want);
}

TEST(Layout, LabelsNeverInterpretTheirTextAsMarkup) {
    Forms f;
    int labels = 0;
    for (QWidget* root : f.roots())
        for (QLabel* l : root->findChildren<QLabel*>()) {
            ++labels;
            EXPECT_EQ(l->textFormat(), Qt::PlainText) << qPrintable(l->objectName());
            EXPECT_NE(qobject_cast<TextLabel*>(l), nullptr) << qPrintable(l->objectName());
        }
    EXPECT_GT(labels, 0);
}

TEST(Layout, CarriesTheLookThatCodeAppliesAfterSetup) {
    struct Prop {
        Win win;
        const char* name;
        const char* property;
        QVariant value;
    };
    const Prop cases[] = {
        {Win::Main, "GameForm", "pixelSize", 11},
        {Win::Settings, "Settings", "pixelSize", 11},
        {Win::About, "about", "pixelSize", 11},
        {Win::Main, "titletxt", "pixelSize", 60},
        {Win::Main, "levelselect", "pixelSize", 29},
        {Win::Main, "level_button_7", "pixelSize", 16},
        {Win::Main, "buy2", "pixelSize", 19},
        {Win::Main, "nextlv", "pixelSize", 11},
        {Win::Settings, "titletxt", "pixelSize", 32},
        {Win::Main, "menusys", "color", "#000080"},
        {Win::Main, "blcolor", "color", "#a8a8ff"},
        {Win::Main, "wordoption_3", "color", "#c0c0c0"},
        {Win::Main, "tokens5", "textColor", "#008000"},
        {Win::Main, "disablesoundbt", "glyph", ":/art/glyph_speaker.png"},
        {Win::Main, "enablesound", "glyph", ":/art/glyph_mute.png"},
        {Win::Main, "sound", "glyph", ":/art/speaker40.png"},
        {Win::Main, "level_button_2", "glyph", ":/art/levelstar.png"},
        {Win::Main, "SpeedButton2", "glyph", ":/art/glyph_home.png"},
        {Win::Main, "verify_bt", "glyph", ":/art/glyph_verify.png"},
    };
    Forms f;
    for (const auto& c : cases) {
        QWidget* w = f.root(c.win)->objectName() == c.name ? f.root(c.win) : f.find(c.win, c.name);
        ASSERT_NE(w, nullptr) << c.name;
        EXPECT_EQ(w->property(c.property).toString(), c.value.toString())
            << c.name << "." << c.property;
    }

    struct Font {
        const char* name;
        const char* family;
        bool bold;
    };
    const Font fonts[] = {
        {"titletxt", "Yu Gothic Light", false}, {"level_button_1", "Tahoma", false},
        {"pagetxt", "Tahoma", false},           {"nextlv", "Calibri", false},
        {"buy1", "Yu Gothic Light", true},      {"copyright", "Tahoma", false},
        {"page_nx", "Tahoma", false},
    };
    for (const auto& c : fonts) {
        QWidget* w = f.find(Win::Main, c.name);
        ASSERT_NE(w, nullptr) << c.name;
        EXPECT_EQ(w->font().family(), QString(c.family)) << c.name;
        EXPECT_EQ(w->font().bold(), c.bold) << c.name;
    }

    auto* levelButton = qobject_cast<QToolButton*>(f.find(Win::Main, "level_button_4"));
    ASSERT_NE(levelButton, nullptr);
    EXPECT_EQ(levelButton->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_EQ(levelButton->iconSize(), QSize(40, 40));

    EXPECT_FALSE(f.find(Win::Main, "page_pr")->isEnabled());
    EXPECT_TRUE(f.find(Win::Main, "page_nx")->isEnabled());
    auto* ok = qobject_cast<QPushButton*>(f.find(Win::About, "Button1"));
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->isDefault());

    auto* blank = qobject_cast<QLabel*>(f.find(Win::Main, "blcolor"));
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    auto* before = qobject_cast<QLabel*>(f.find(Win::Main, "textbefore"));
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(before->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The About and Settings windows: created once, shown without being modal,
// closing only hides them; the maker's name opens the maker's page.
#include "support/fixture.h"
#include "ui/widgets.h"
#include "ui_aboutdialog.h"
#include "ui_settingsdialog.h"

#include <QDesktopServices>
#include <QEnterEvent>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Qt calls a URL handler by the name of its slot, so this has to be a QObject with moc data. That
// is why the .moc file is included at the end.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened.append(url); }
};

TEST(AboutWindow, ShowsTheMakerWhoseNameOpensTheWebPage) {
    TempCwd cwd;
    Game g;
    UrlCatcher catcher;
    // Takes over https for the whole application, so the click below lands in `catcher` and starts
    // no browser.
    QDesktopServices::setUrlHandler("https", &catcher, "open");
    g.form->openAbout();
    EXPECT_TRUE(g.about->isVisible());
    EXPECT_FALSE(g.about->isModal());
    EXPECT_EQ(g.about->ui()->Label1->text(), "Quillory");
    EXPECT_EQ(g.about->ui()->Label2->text(), "version 1.1");
    EXPECT_EQ(g.about->ui()->Label4->text(), QUILLORY_MAKER_NAME);

    // The pointer coming onto the maker's name lights it; leaving puts it back.
    TextLabel* maker = g.about->ui()->Label4;
    const QColor before = maker->palette().color(QPalette::WindowText);
    // The events are made and sent by hand, so the result does not depend on where the real
    // pointer is.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), maker->mapToGlobal(QPointF(2, 2)));
    QCoreApplication::sendEvent(maker, &enter);
    EXPECT_NE(maker->palette().color(QPalette::WindowText), before);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(maker, &leave);
    EXPECT_EQ(maker->palette().color(QPalette::WindowText), before);

    QTest::mouseClick(g.about->ui()->Label4, Qt::LeftButton);
    // Taken off before the checks, since a failing ASSERT returns at once and `catcher` dies with
    // the test.
    QDesktopServices::unsetUrlHandler("https");
    ASSERT_EQ(catcher.opened.size(), 1);
    EXPECT_EQ(catcher.opened[0], QUrl(QUILLORY_MAKER_URL));

    QTest::mouseClick(g.about->ui()->Button1, Qt::LeftButton);
    EXPECT_FALSE(g.about->isVisible());
    g.form->openAbout(); // the same window again
    EXPECT_TRUE(g.about->isVisible());
    EXPECT_TRUE(g.form->isVisible()); // the game can be played meanwhile
}

TEST(SettingsWindow, ClosingHidesItAndThePadlocksStayAsThePollLeftThem) {
    TempCwd cwd;
    Game g;
    g.form->openSettings();
    EXPECT_FALSE(g.settings->isModal());
    EXPECT_EQ(g.settings->windowTitle(), "Settings");
    // Five tokens are just the price of the first wallpaper. The first poll makes the game read
    // them, and the second, after the purchase, brings the padlocks up to date.
    writeFile("GameData/Data/tks.dat", "5\r\n");
    g.form->pollState();
    g.controller->buy(1);
    g.form->pollState();
    g.settings->close();
    EXPECT_FALSE(g.settings->isVisible());
    g.form->openSettings();
    // No poll comes between closing and reopening, so the window itself must have kept its
    // padlocks. isVisible() is true only while the window is shown, hence the reopening.
    EXPECT_FALSE(g.settings->ui()->lock_1->isVisible());
    EXPECT_TRUE(g.settings->ui()->lock_2->isVisible());
    EXPECT_TRUE(g.settings->ui()->lock_3->isVisible());
}

} // namespace

#include "windows_test.moc"

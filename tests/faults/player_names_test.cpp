// SPDX-License-Identifier: GPL-3.0-or-later
// Names a grown-up may type that look like paths, quotes or markup, or run
// far too long: each stays a piece of text. It is shown and spoken as typed
// (less control characters, cut to the longest name kept), never read as
// markup or a keyboard shortcut, and no file or folder is named after it.
#include "game/players.h"
#include "support/fixture.h"
#include "ui/grownupsdialog.h"
#include "ui_grownupsdialog.h"
#include "ui_mainwindow.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

struct HostileName {
    std::string typed;
    std::string kept;
};

TEST(PlayerNames, HostileNamesStayTextAndNeverBecomePaths) {
    TempCwd cwd;
    makePictureLevel(1, 1);
    const std::string tooLong = std::string(250, 'a') + std::string(250, 'b');
    const HostileName names[] = {
        {"../../escape", "../../escape"},
        {"a/b/..", "a/b/.."},
        {"\"Quoted\" 'single'", "\"Quoted\" 'single'"},
        {"<b>Bold</b><img src=x>", "<b>Bold</b><img src=x>"},
        {"Tom & &Jerry", "Tom & &Jerry"},
        {"Two\nlines\tand\x1b[31mcolour", "Two lines and [31mcolour"},
        {tooLong, std::string(game::kMaxNameLength, 'a')},
    };
    Game g;
    g.form->openGrownUps();
    GrownUpsDialog* page = g.form->grownUpsDialog();
    page->openPage();
    for (const HostileName& name : names) {
        page->ui()->nameedit->setText(QString::fromStdString(name.typed));
        g.click(page->ui()->addbt);
    }
    page->hide();
    g.controller->showPlayerChooser();
    ASSERT_EQ(g.controller->roster().count(), 1 + static_cast<int>(std::size(names)));

    for (std::size_t i = 0; i < std::size(names); ++i) {
        const HostileName& name = names[i];
        SCOPED_TRACE(name.kept);
        const QString kept = QString::fromStdString(name.kept);
        const int k = static_cast<int>(i) + 2; // player 1 is the first button
        auto* button = g.find<QAbstractButton>(("player_" + std::to_string(k)).c_str());
        EXPECT_EQ(button->accessibleName(), kept);
        EXPECT_TRUE(button->shortcut().isEmpty()) << "an & is a letter, not a shortcut";
        if (name.kept.size() < 20) { // longer ones are shortened to fit
            EXPECT_EQ(button->text(), kept);
        }
        EXPECT_EQ(page->ui()->playerlist->item(k - 1)->text(), kept);

        // The player plays, and so gets a folder of their own.
        g.voices.spoken.clear();
        g.click(button);
        EXPECT_EQ(g.voices.spoken, std::vector<std::string>{name.kept});
        g.clickName("levelselect");
        g.clickName("level_button_1");
        g.clickName("imgsel_1");
        g.clickName("returnhome");
        g.controller->showPlayerChooser();
    }

    // Every text that can hold a name is plain text.
    for (QLabel* label : page->findChildren<QLabel*>())
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();

    // Nothing was made but numbered player folders and the roster file.
    QStringList made;
    QDirIterator walk(QStringLiteral("."), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                      QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        if (!path.startsWith(QStringLiteral("./GameData/Levels")))
            made.append(path);
    }
    const QRegularExpression allowed(QStringLiteral(
        R"(^\./GameData(/Data(/(players\.txt|tks\.dat))?|/Players(/[0-9]+(/tks\.dat)?)?)?$)"));
    for (const QString& path : made)
        EXPECT_TRUE(allowed.match(path).hasMatch()) << path.toStdString();
    EXPECT_EQ(made.filter(QRegularExpression(QStringLiteral("/tks\\.dat$"))).size(),
              static_cast<qsizetype>(std::size(names)));
    EXPECT_TRUE(g.errors.messages.empty());
}

// A roster that cannot be read is reported once; the game goes on with one
// player, and the page changes nothing, so the file is not replaced by a
// roster of one.
TEST(PlayerNames, AnUnreadableRosterIsReportedAndLeftAlone) {
    TempCwd cwd;
    makePictureLevel(1, 1);
    ASSERT_EQ(::mkfifo("GameData/Data/players.txt", 0600), 0);
    Game g;
    EXPECT_EQ(g.errors.messages, std::vector<std::string>{"File access denied"});
    EXPECT_EQ(g.ui().titletxt->text(), "Welcome!");
    g.form->openGrownUps();
    GrownUpsDialog* page = g.form->grownUpsDialog();
    page->openPage();
    EXPECT_EQ(page->ui()->messagetxt->text(),
              "The list of players could not be read, so players cannot be changed now.");
    EXPECT_FALSE(page->ui()->addbt->isEnabled());
    page->ui()->nameedit->setText(QStringLiteral("Ben"));
    page->addPlayer();
    EXPECT_TRUE(QFileInfo(QStringLiteral("GameData/Data/players.txt")).exists());
    EXPECT_FALSE(QFileInfo(QStringLiteral("GameData/Data/players.txt")).isFile());
}

} // namespace

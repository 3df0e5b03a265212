// SPDX-License-Identifier: GPL-3.0-or-later
// Level authors write text, not markup: tags and entities in a level file or
// a state file show character for character in every label and reach the
// voice unchanged.
#include "support/fixture.h"
#include "ui/errorbox.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

const std::string kBold = "<b>big</b> cat";
const std::string kImage = "<img src=\"x.png\">";
const std::string kLink = "<a href=\"https://example.org/\">go</a>";
const std::string kEntity = "salt &amp; pepper";

// Shown literally: the text as set, laid out at the width of all its
// characters (as markup, tags and entities would take less room or none).
void expectLiteral(QLabel* label, const std::string& text) {
    SCOPED_TRACE(label->objectName().toStdString());
    const QString expected = QString::fromStdString(text);
    EXPECT_EQ(label->text(), expected);
    EXPECT_GE(label->sizeHint().width(), QFontMetrics(label->font()).horizontalAdvance(expected));
}

TEST(Markup, SentenceTextsShowLiterallyAndAreSpokenUnchanged) {
    TempCwd cwd;
    const std::string say = kBold + " " + kImage + " &amp;"; // within the 60 bytes read
    makeSentenceLevel(1, "1", kBold, kEntity,
                      {kImage, kLink, kEntity, kBold, "<i>", "</p>", "&lt;", "<br>"}, say);
    Game g;
    g.clickName("levelselect");
    g.clickName("level_button_1");
    ASSERT_TRUE(g.errors.messages.empty());
    expectLiteral(g.find<TextLabel>("textbefore"), kBold);
    expectLiteral(g.find<TextLabel>("textafter"), kEntity);
    const std::string options[] = {kImage, kLink, kEntity, kBold, "<i>", "</p>", "&lt;", "<br>"};
    for (int k = 1; k <= 8; ++k)
        expectLiteral(g.find<QLabel>(("wordoption_" + std::to_string(k)).c_str()), options[k - 1]);
    g.clickName("sound");
    EXPECT_EQ(g.voices.spoken.back(), say);
}

TEST(Markup, APictureWordIsSpokenUnchanged) {
    TempCwd cwd;
    makePictureLevel(1, 1, kLink);
    Game g;
    g.clickName("levelselect");
    g.clickName("level_button_1");
    g.clickName("sound");
    EXPECT_EQ(g.voices.spoken.back(), kLink);
}

TEST(Markup, ATokenFileOfMarkupIsNeitherShownNorRunAndItsErrorIsPlainText) {
    TempCwd cwd;
    makeLevelFolder(1);
    writeFile("GameData/Data/tks.dat", "<b>9</b>\r\n");
    Game g;
    g.form->pollState();
    EXPECT_EQ(g.find<TextLabel>("tokenstxt")->text(), "0 Tokens");
    const std::string message = "'<b>9</b>' is not a valid integer value";
    EXPECT_EQ(g.errors.messages, std::vector<std::string>{message});
    g.clickName("tokenshop");
    g.clickName("tokenstxt");
    EXPECT_EQ(g.voices.spoken.back(), "You have 0 Tokens");

    // The real error box shows the message as it is, tags and all.
    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box != nullptr && box->isVisible()) {
                shown = box->text();
                format = box->textFormat();
                box->accept();
            }
    });
    closer.start(20);
    ErrorBox().report(message);
    closer.stop();
    EXPECT_EQ(shown.toStdString(), message + ".");
    EXPECT_EQ(format, Qt::PlainText);
}

} // namespace

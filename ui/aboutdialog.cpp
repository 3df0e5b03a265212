// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/aboutdialog.h"

#include "ui/guardedconnect.h"
#include "ui/keyboardnavigator.h"
#include "ui/widgets.h"
#include "ui_aboutdialog.h"

#include <QDesktopServices>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

namespace {
constexpr QSize kDesignSize(420, 177);
} // namespace

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(kDesignSize);
    setObjectName(QStringLiteral("about"));
    retranslate();
}

AboutDialog::~AboutDialog() {
    // Still null if the window was never shown, and deleting null does nothing.
    delete ui_;
}

// Use this wherever the controls must exist. The constructor's call to retranslate tests ui_
// directly instead, since asking here would build everything at start-up.
Ui::AboutDialog* AboutDialog::ui() {
    if (ui_ == nullptr)
        build();
    return ui_;
}

void AboutDialog::build() {
    // Set before anything else, so a call to ui() during the build returns this object and does
    // not start a second build.
    ui_ = new Ui::AboutDialog;
    ui_->setupUi(this);
    applyPixelFonts(this);
    // Fixes the size again, in case setupUi applied the size stored in the form.
    setFixedSize(kDesignSize);
    ui_->Label4->setText(QStringLiteral(QUILLORY_MAKER_NAME));
    ui_->Label4->setCursor(Qt::PointingHandCursor);
    ui_->Button1->setDefault(true);
    // The licence and the art's sources, as docs/CREDITS.md gives them; right
    // of "Made by <maker>", which ends at 258.
    credits_ = new QLabel(this);
    credits_->setObjectName(QStringLiteral("credits"));
    credits_->setTextFormat(Qt::PlainText);
    credits_->setWordWrap(true);
    credits_->setGeometry(266, 21, 144, 111);
    connectGuarded(ui_->Label4, &TextLabel::entered, this, [this] { highlightMaker(true); });
    connectGuarded(ui_->Label4, &TextLabel::left, this, [this] { highlightMaker(false); });
    connectGuarded(ui_->Label4, &TextLabel::clicked, this, [this] { openMakerPage(); });
    // The window is hidden and not destroyed, so its controls are reused the next time it opens.
    connectGuarded(ui_->Button1, &QPushButton::clicked, this, [this] { hide(); });
    new KeyboardNavigator(this, {});
    // Comes last because it fills credits_, which has to exist by then.
    retranslate();
}

// Runs in the constructor, after the build and on each language change. Before the build only the
// title can be set.
void AboutDialog::retranslate() {
    setWindowTitle(tr("About"));
    if (ui_ == nullptr)
        return;
    ui_->retranslateUi(this);
    //: The licence and where the pictures and the voice come from; keep the
    //: names of the licences, the font and the speech engine as they are
    credits_->setText(tr("Free software under the GNU GPL, version 3 or later.\n"
                         "Pictures: Noto Emoji art (Apache-2.0) from the Noto Color "
                         "Emoji font (OFL-1.1).\nSpeech: eSpeak NG."));
    //: What clicking the maker's name does
    ui_->Label4->setAccessibleDescription(tr("Opens the maker's web page"));
}

// Switching off copies the dialog's own text colour back, so no earlier colour needs to be
// remembered.
void AboutDialog::highlightMaker(bool on) {
    QPalette p = ui()->Label4->palette();
    p.setColor(QPalette::WindowText,
               palette().color(on ? QPalette::Highlight : QPalette::WindowText));
    ui()->Label4->setPalette(p);
}

void AboutDialog::openMakerPage() {
    QDesktopServices::openUrl(QUrl(QStringLiteral(QUILLORY_MAKER_URL)));
}

void AboutDialog::setVisible(bool visible) {
    // Hiding a window that was never shown does not build it.
    if (visible)
        ui();
    QDialog::setVisible(visible);
}

void AboutDialog::showEvent(QShowEvent* event) {
    centreOverParent(this);
    QDialog::showEvent(event);
}

void AboutDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/aboutdialog.h"

#include "ui/guardedconnect.h"
#include "ui/keyboardnavigator.h"
#include "ui/widgets.h"
#include "ui_aboutdialog.h"

#include <QDesktopServices>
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
    setWindowTitle(QStringLiteral("About"));
}

AboutDialog::~AboutDialog() {
    delete ui_;
}

Ui::AboutDialog* AboutDialog::ui() {
    if (ui_ == nullptr)
        build();
    return ui_;
}

void AboutDialog::build() {
    ui_ = new Ui::AboutDialog;
    ui_->setupUi(this);
    applyPixelFonts(this);
    setFixedSize(kDesignSize);
    ui_->Label4->setText(QStringLiteral(QUILLORY_MAKER_NAME));
    ui_->Label4->setCursor(Qt::PointingHandCursor);
    ui_->Button1->setDefault(true);
    // The licence and the art's sources, as docs/CREDITS.md gives them; right
    // of "Made by <maker>", which ends at 258.
    auto* credits = new QLabel(this);
    credits->setObjectName(QStringLiteral("credits"));
    credits->setTextFormat(Qt::PlainText);
    credits->setWordWrap(true);
    credits->setGeometry(266, 21, 144, 111);
    credits->setText(QStringLiteral("Free software under the GNU GPL, version 3 or later.\n"
                                    "Pictures: Noto Emoji art (Apache-2.0) from the Noto Color "
                                    "Emoji font (OFL-1.1).\nSpeech: eSpeak NG."));
    connectGuarded(ui_->Label4, &TextLabel::entered, this, [this] { highlightMaker(true); });
    connectGuarded(ui_->Label4, &TextLabel::left, this, [this] { highlightMaker(false); });
    connectGuarded(ui_->Label4, &TextLabel::clicked, this, [this] { openMakerPage(); });
    connectGuarded(ui_->Button1, &QPushButton::clicked, this, [this] { hide(); });
    ui_->Label4->setAccessibleDescription(QStringLiteral("Opens the maker's web page"));
    new KeyboardNavigator(this, {});
}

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
    if (visible)
        ui();
    QDialog::setVisible(visible);
}

void AboutDialog::showEvent(QShowEvent* event) {
    centreOverParent(this);
    QDialog::showEvent(event);
}

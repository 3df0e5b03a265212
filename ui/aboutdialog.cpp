#include "ui/aboutdialog.h"

#include "runtime/guard.h"
#include "ui/widgets.h"
#include "ui_aboutdialog.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

void centreOverParent(QWidget* window) {
    QWidget* parent = window->parentWidget();
    if (parent == nullptr)
        return;
    QRect outer = parent->frameGeometry();
    window->move(outer.center() - QPoint(window->width() / 2, window->height() / 2));
}

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent), ui(new Ui::AboutDialog) {
    ui->setupUi(this);
    applyPixelFonts(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(420, 177);
    ui->Label4->setText(QStringLiteral(QUILLORY_MAKER_NAME));
    ui->Label4->setCursor(Qt::PointingHandCursor);
    ui->Button1->setDefault(true);
    // The licence and the art's sources, as docs/CREDITS.md gives them.
    auto* credits = new QLabel(this);
    credits->setObjectName(QStringLiteral("credits"));
    credits->setTextFormat(Qt::PlainText);
    credits->setWordWrap(true);
    // Right of "Made by <maker>", which ends at 258.
    credits->setGeometry(266, 21, 144, 111);
    credits->setText(QStringLiteral("Free software under the GNU GPL, version 3 or later.\n"
                                    "Pictures: Noto Emoji art (Apache-2.0) from the Noto Color "
                                    "Emoji font (OFL-1.1).\nSpeech: eSpeak NG."));
    connect(ui->Label4, &TextLabel::entered, this, [this] { rt::guarded([&] { Label4MouseEnter(); }); });
    connect(ui->Label4, &TextLabel::left, this, [this] { rt::guarded([&] { Label4MouseLeave(); }); });
    connect(ui->Label4, &TextLabel::clicked, this, [this] { rt::guarded([&] { Label4Click(); }); });
    connect(ui->Button1, &QPushButton::clicked, this, [this] { rt::guarded([&] { Button1Click(); }); });
}

AboutDialog::~AboutDialog() { delete ui; }

void AboutDialog::Label4MouseEnter() {
    QPalette p = ui->Label4->palette();
    p.setColor(QPalette::WindowText, palette().color(QPalette::Highlight));
    ui->Label4->setPalette(p);
}

void AboutDialog::Label4MouseLeave() {
    QPalette p = ui->Label4->palette();
    p.setColor(QPalette::WindowText, palette().color(QPalette::WindowText));
    ui->Label4->setPalette(p);
}

void AboutDialog::Label4Click() { QDesktopServices::openUrl(QUrl(QStringLiteral(QUILLORY_MAKER_URL))); }

void AboutDialog::showEvent(QShowEvent* event) {
    centreOverParent(this);
    QDialog::showEvent(event);
}

#include "ui/aboutdialog.h"

#include "runtime/guard.h"
#include "ui/widgets.h"
#include "ui_aboutdialog.h"

#include <QDesktopServices>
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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/errorbox.h"

#include <QApplication>
#include <QMessageBox>

void ErrorBox::report(const std::string& message) {
    if (open_)
        return;
    open_ = true;
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(),
                    QString::fromStdString(rt::boxText(message)), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    open_ = false;
}

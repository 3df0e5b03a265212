// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorapp/asker.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

bool DialogAsker::confirm(QWidget* parent, const QString& text, const QString& details,
                          const QString& yes) {
    QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(), text,
                    QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(details);
    QPushButton* yesButton = box.addButton(yes, QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Cancel);
    box.exec();
    return box.clickedButton() == yesButton;
}

void DialogAsker::tell(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// A file dialog's filter: the words translated, the patterns as the file
// names are.
QStringList DialogAsker::pictureFiles(QWidget* parent) {
    //: A file dialog's filter; %1 is the list of file name patterns.
    const QString filter = QCoreApplication::translate("Asker", "Pictures (%1)")
                               .arg(QStringLiteral("*.png *.jpg *.jpeg *.webp *.svg *.PNG *.JPG "
                                                   "*.JPEG *.WEBP *.SVG"));
    return QFileDialog::getOpenFileNames(
        parent, QCoreApplication::translate("Asker", "Open pictures"), QString(), filter);
}

QString DialogAsker::recordingFile(QWidget* parent) {
    //: A file dialog's filter; %1 is the list of file name patterns.
    const QString filter =
        QCoreApplication::translate("Asker", "Recordings (%1)")
            .arg(QStringLiteral("*.wav *.flac *.ogg *.mp3 *.WAV *.FLAC *.OGG *.MP3"));
    return QFileDialog::getOpenFileName(
        parent, QCoreApplication::translate("Asker", "Add recording"), QString(), filter);
}

QString DialogAsker::folder(QWidget* parent, const QString& title, const QString& start) {
    return QFileDialog::getExistingDirectory(parent, title, start);
}

QString DialogAsker::importFile(QWidget* parent) {
    const QStringList filters{
        //: A file dialog's filter; %1 is the list of file name patterns.
        QCoreApplication::translate("Asker", "Spreadsheet exports (%1)")
            .arg(QStringLiteral("*.csv *.tsv *.txt")),
        //: A file dialog's filter; %1 is the pattern that every file matches.
        QCoreApplication::translate("Asker", "All files (%1)").arg(QStringLiteral("*")),
    };
    return QFileDialog::getOpenFileName(parent,
                                        QCoreApplication::translate("Asker", "Import levels"),
                                        QString(), filters.join(QStringLiteral(";;")));
}

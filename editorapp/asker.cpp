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

QStringList DialogAsker::pictureFiles(QWidget* parent) {
    return QFileDialog::getOpenFileNames(
        parent, QObject::tr("Open pictures"), QString(),
        QObject::tr("Pictures (*.png *.jpg *.jpeg *.webp *.svg *.PNG *.JPG *.JPEG *.WEBP *.SVG)"));
}

QString DialogAsker::recordingFile(QWidget* parent) {
    return QFileDialog::getOpenFileName(
        parent, QObject::tr("Add recording"), QString(),
        QObject::tr("Recordings (*.wav *.flac *.ogg *.mp3 *.WAV *.FLAC *.OGG *.MP3)"));
}

QString DialogAsker::folder(QWidget* parent, const QString& title, const QString& start) {
    return QFileDialog::getExistingDirectory(parent, title, start);
}

QString DialogAsker::importFile(QWidget* parent) {
    return QFileDialog::getOpenFileName(
        parent, QObject::tr("Import levels"), QString(),
        QObject::tr("Spreadsheet exports (*.csv *.tsv *.txt);;All files (*)"));
}

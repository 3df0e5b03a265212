// SPDX-License-Identifier: GPL-3.0-or-later
// The level editor's window over a private game data folder, with a
// recording voice, an error list and an asker that answers from a script.
#pragma once

#include "editorapp/asker.h"
#include "editorapp/cellgrid.h"
#include "editorapp/editorwindow.h"
#include "editorapp/importdialog.h"
#include "editorapp/levelpreview.h"
#include "editorapp/picturepage.h"
#include "editorapp/sentencepage.h"
#include "support/fixture.h"
#include "support/png.h"
#include "support/tempcwd.h"

#include <QApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>
#include <QUrl>

#include <deque>
#include <gtest/gtest.h>

// Answers every question from the test and remembers what was asked.
class ScriptedAsker : public Asker {
public:
    std::vector<QString> questions;
    std::vector<QString> told;
    std::deque<bool> answers;
    QStringList files;
    QString folderToOpen;
    QString tableToImport;
    QString recording;

    bool confirm(QWidget*, const QString& text, const QString&, const QString&) override {
        questions.push_back(text);
        if (answers.empty())
            return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void tell(QWidget*, const QString& text) override { told.push_back(text); }
    QStringList pictureFiles(QWidget*) override { return files; }
    QString folder(QWidget*, const QString&, const QString&) override { return folderToOpen; }
    QString importFile(QWidget*) override { return tableToImport; }
    QString recordingFile(QWidget*) override { return recording; }
};

struct Editor {
    TempCwd cwd;
    RecordingVoices voices;
    ErrorList errors;
    ScriptedAsker asker;
    std::unique_ptr<EditorWindow> window;
    // The computer's language as the window sees it, for the gloss field.
    QString glossLanguage;

    // Levels are made by the test before it opens the window (open()).
    Editor() { rt::setErrorSink(&errors); }
    ~Editor() {
        window.reset();
        rt::setErrorSink(nullptr);
    }

    void open(const QString& starterPack = QString()) {
        EditorWindow::Options options;
        options.voices = &voices;
        options.asker = &asker;
        options.libraryFolder = QStringLiteral(QUILLORY_LIBRARY);
        options.starterPack = starterPack;
        options.glossLanguage = [this] { return glossLanguage; };
        const QString folder = QString::fromStdString(cwd.path());
        window = std::make_unique<EditorWindow>(options);
        window->resize(1280, 800);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        ASSERT_TRUE(window->openFolder(folder));
    }

    template <typename T = QWidget> T* find(const char* name) {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    void type(const char* name, const QString& text) {
        auto* edit = find<QLineEdit>(name);
        edit->setFocus();
        edit->selectAll();
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(edit, text);
    }
    void click(const char* name) {
        auto* button = find<QAbstractButton>(name);
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    PictureCell* cell(int k) { return window->picturePage()->cells()->cell(k - 1); }
    const PictureForm& pictures() { return window->picturePage()->form(); }
    std::vector<int> numbers() {
        std::vector<int> found;
        for (const LevelEntry& level : window->levels()->levels())
            found.push_back(level.number);
        return found;
    }
    std::vector<QString> texts() {
        std::vector<QString> found;
        for (const LevelEntry& level : window->levels()->levels())
            found.push_back(level.text);
        return found;
    }
};

// Drops `mime` on `target` the way a drag from the file manager or from
// another cell ends.
inline bool dropOn(QWidget* target, QMimeData* mime) {
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

inline bool dropFiles(QWidget* target, const QStringList& files) {
    QMimeData mime;
    QList<QUrl> urls;
    for (const QString& file : files)
        urls << QUrl::fromLocalFile(file);
    mime.setUrls(urls);
    return dropOn(target, &mime);
}

// A picture file of one colour, as a camera or a drawing program leaves it.
inline QString pictureFile(const QString& path, QColor colour, const char* format = "png") {
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(colour);
    writeBytes(path.toStdString(), encode(image, format));
    return QDir(path).absolutePath();
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Shared pieces of the window tests: a private working directory with a
// small game data tree, a recording voice, an error list, fresh windows.
#pragma once

#include "control/gamecontroller.h"
#include "runtime/guard.h"
#include "speech/voice.h"
#include "support/tempcwd.h"
#include "ui/aboutdialog.h"
#include "ui/mainwindow.h"
#include "ui/settingsdialog.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

// Records every text spoken, and whether speech was muted at the time is up
// to the caller: a muted text never reaches the voice.
// Recordings played are listed by their file, beside the texts.
class RecordingVoices : public speech::VoiceFactory {
public:
    std::vector<std::string> spoken;
    std::vector<std::string> played;
    bool fail = false;
    // What englishVoices offers, and every choice made, in order.
    std::vector<speech::VoiceInfo> voices = {{"gmw/en", "English (Great Britain)"},
                                             {"gmw/en-US", "English (America)"}};
    std::vector<speech::VoiceChoice> choices;
    std::unique_ptr<speech::Voice> create(const std::string& progId) override;
    std::vector<speech::VoiceInfo> englishVoices() override { return voices; }
    void choose(const speech::VoiceChoice& choice) override { choices.push_back(choice); }
};

class ErrorList : public rt::ErrorSink {
public:
    std::vector<std::string> messages;
    void report(const std::string& message) override { messages.push_back(message); }
};

// Writes files of a level under ./GameData/Levels/<n>.
void writeFile(const std::string& path, const std::string& bytes);
std::string readFile(const std::string& path);
void makePictureLevel(int n, int answer, const std::string& word = "cat", int pictures = 15);
void makeSentenceLevel(int n, const std::string& answer, const std::string& before,
                       const std::string& after, const std::vector<std::string>& options,
                       const std::string& say = "The cat sits on the mat");
void makeLevelFolder(int n);

// A fresh set of windows over the current working directory.
struct Game {
    RecordingVoices voices;
    ErrorList errors;
    std::unique_ptr<GameController> controller;
    std::unique_ptr<MainWindow> form;
    std::unique_ptr<AboutDialog> about;
    std::unique_ptr<SettingsDialog> settings;

    explicit Game(QSize screen = QSize(1366, 768));
    ~Game();
    game::Session& session() { return controller->session(); }
    Ui::MainWindow& ui() { return *form->ui; }
    template <typename T = QWidget> T* find(const char* name) {
        return form->findChild<T*>(QString::fromLatin1(name));
    }
    void click(QWidget* widget);
    void clickName(const char* name) { click(find(name)); }
};

// Readable failure messages for the Qt values the tests compare.
#include <QPoint>
#include <ostream>
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QPoint& p, std::ostream* os) {
    *os << '(' << p.x() << ", " << p.y() << ')';
}

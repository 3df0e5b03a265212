// SPDX-License-Identifier: GPL-3.0-or-later
// Shared pieces of the window tests: a private working directory with a
// small game data tree, a recording voice, an error list, fresh windows.
#pragma once

#include "control/gamecontroller.h"
#include "runtime/guard.h"
#include "speech/voice.h"
#include "support/tempcwd.h"
#include "ui/aboutdialog.h"
#include "ui/grownupsdialog.h"
#include "ui/mainwindow.h"
#include "ui/settingsdialog.h"

#include <QDir>
#include <QMetaObject>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>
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
    bool hasLanguageVoice(const std::string& /*languageVoice*/) override { return true; }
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

// The control called `name` in `window`, found as a player's tools find it:
// by its object name, among the window's own controls (a dialog the window
// owns is a window of its own and is not searched). A control that is
// missing, named twice, or not a `type` throws, so the test fails there with
// the name instead of going on with a null pointer.
QWidget* findControl(QWidget* window, const char* name, const QMetaObject& type);
template <typename T = QWidget> T* control(QWidget* window, const char* name) {
    return qobject_cast<T*>(findControl(window, name, T::staticMetaObject));
}

// A fresh set of windows over the current working directory.
struct Game {
    RecordingVoices voices;
    ErrorList errors;
    std::unique_ptr<GameController> controller;
    std::unique_ptr<MainWindow> form;
    std::unique_ptr<AboutDialog> about;
    std::unique_ptr<SettingsDialog> settings;

    // `translations`: the languages the controller puts on the screens for
    // each player; without, whatever is installed shows.
    explicit Game(QSize screen = QSize(1366, 768), game::Translations* translations = nullptr);
    ~Game();
    game::Session& session() { return controller->session(); }
    // A control of the main window, the Settings, the About or the grown-ups'
    // window, by its object name (see control()). The dialogs build their
    // controls when they are first shown: a test shows one before it looks.
    template <typename T = QWidget> T* find(const char* name) {
        return control<T>(form.get(), name);
    }
    template <typename T = QWidget> T* findInSettings(const char* name) {
        return control<T>(settings.get(), name);
    }
    template <typename T = QWidget> T* findInAbout(const char* name) {
        return control<T>(about.get(), name);
    }
    template <typename T = QWidget> T* findInGrownUps(const char* name) {
        return control<T>(form->grownUpsDialog(), name);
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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fixture.h"

#include "runtime/errors.h"

#include <QCoreApplication>
#include <QImage>
#include <QTest>
#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {
class RecordingVoice : public speech::Voice {
public:
    explicit RecordingVoice(RecordingVoices& owner) : owner_(owner) {}
    void speak(const std::string& text) override { owner_.spoken.push_back(text); }
    void speakIn(const std::string& /*languageVoice*/, const std::string& text) override {
        owner_.spoken.push_back(text);
    }
    void play(const sound::Pcm& recording) override { owner_.played.push_back(recording.source); }

private:
    RecordingVoices& owner_;
};
} // namespace

std::unique_ptr<speech::Voice> RecordingVoices::create(const std::string& progId) {
    if (fail)
        throw rt::SpeechError("Class not registered", progId);
    return std::make_unique<RecordingVoice>(*this);
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void makeLevelFolder(int n) {
    QDir().mkpath(QStringLiteral("GameData/Levels/%1").arg(n));
    QDir().mkpath(QStringLiteral("GameData/Data"));
}

void makePictureLevel(int n, int answer, const std::string& word, int pictures) {
    makeLevelFolder(n);
    std::string folder = "GameData/Levels/" + std::to_string(n);
    writeFile(folder + "/datelevel.txt",
              "Exercise: select picture\r\nRight picture: " + std::to_string(answer) +
                  "\r\nSound text: " + word + "\r\n");
    for (int k = 1; k <= pictures; ++k) {
        QImage img(4, 4, QImage::Format_RGB32);
        img.fill(QColor::fromHsv((k * 24) % 360, 200, 220));
        img.save(QString::fromStdString(folder + "/image" + std::to_string(k) + ".png"));
    }
}

void makeSentenceLevel(int n, const std::string& answer, const std::string& before,
                       const std::string& after, const std::vector<std::string>& options,
                       const std::string& say) {
    makeLevelFolder(n);
    std::string text = "Exercise: make propositions\r\nSound text: " + say +
                       "\r\nRight word: " + answer + "\r\nBefore: " + before +
                       "\r\nAfter:  " + after + "\r\n";
    for (const auto& o : options)
        text += "Word:   " + o + "\r\n";
    writeFile("GameData/Levels/" + std::to_string(n) + "/datelevel.txt", text);
}

QWidget* findControl(QWidget* window, const char* name, const QMetaObject& type) {
    const std::string wanted = std::string(type.className()) + " \"" + name + '"';
    if (window == nullptr)
        throw std::logic_error("the window to find the " + wanted + " in was not made");
    const std::string where = " in the window \"" + window->objectName().toStdString() + '"';
    QList<QWidget*> named;
    for (QWidget* w : window->findChildren<QWidget*>(QString::fromLatin1(name)))
        if (w->window() == window->window())
            named.push_back(w);
    if (named.isEmpty())
        throw std::logic_error("no " + wanted + where +
                               (window->isVisible() ? ""
                                                    : " (a dialog builds its controls when "
                                                      "it is first shown)"));
    if (named.size() > 1)
        throw std::logic_error("two controls named \"" + std::string(name) + '"' + where);
    if (type.cast(named.front()) == nullptr)
        throw std::logic_error(std::string(name) + where + " is a " +
                               named.front()->metaObject()->className() + ", not a " +
                               type.className());
    return named.front();
}

Game::Game(QSize screen, game::Translations* translations) {
    rt::setErrorSink(&errors);
    GameController::Options gameOptions;
    gameOptions.voices = &voices;
    gameOptions.translations = translations;
    gameOptions.drawGreeting = [] { return 2; };
    controller = std::make_unique<GameController>(gameOptions);
    MainWindow::Options options;
    options.screenSize = screen;
    options.startTimers = false;
    form = std::make_unique<MainWindow>(*controller, options);
    about = std::make_unique<AboutDialog>(form.get());
    settings = std::make_unique<SettingsDialog>(*controller, form.get());
    form->setWindows(about.get(), settings.get());
    form->show();
    QCoreApplication::processEvents();
}

Game::~Game() {
    settings.reset();
    about.reset();
    form.reset();
    controller.reset();
    rt::setErrorSink(nullptr);
}

void Game::click(QWidget* widget) {
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(widget->isVisible()) << widget->objectName().toStdString();
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

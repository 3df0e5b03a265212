// SPDX-License-Identifier: GPL-3.0-or-later
// Quillory: creates the three windows in their order, shows the main window
// and runs the message loop until the main window closes.
#include "speech/voice.h"
#include "ui/mainwindow.h"
#include "ui/settingsdialog.h"
#include "ui/aboutdialog.h"
#include "ui/errorbox.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

namespace {

// Start-up benchmark hook (bench/startup.sh): with QUILLORY_BENCH_FIRST_PAINT
// set, the program prints the wall-clock time once its first frame has been
// painted, and its resident memory then, and quits. The benchmark notes the
// clock before it starts the program, so the time covers everything from exec
// on. The wall clock is used because that is the clock both sides share.
class FirstPaintProbe : public QObject {
public:
    explicit FirstPaintProbe(QWidget* window) : window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Any widget of the window may be the first painted (the wallpaper
        // covers the window itself); the frame is on the screen once the
        // whole paint pass has been flushed, which is before the next turn of
        // the event loop.
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window_) {
            seen_ = true;
            QTimer::singleShot(0, [] {
                timespec now{};
                clock_gettime(CLOCK_REALTIME, &now);
                std::printf("first_paint_epoch_ms=%.3f\nrss_kib=%ld\n", now.tv_sec * 1e3 + now.tv_nsec / 1e6,
                            residentKib());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    static long residentKib() {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("VmRSS:", 0) == 0)
                return std::strtol(line.c_str() + 6, nullptr, 10);
        return -1;
    }

    QWidget* window_;
    bool seen_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillory"));
    QApplication::setApplicationVersion(QStringLiteral(QUILLORY_FILE_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("quillory"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/art/appicon.png")));
    installFontFallbacks();

    ErrorBox errorBox;
    rt::setErrorSink(&errorBox);
    std::unique_ptr<speech::VoiceFactory> voices = speech::makeEngineVoiceFactory();

    MainWindow::Options options;
    options.voices = voices.get();
    MainWindow mainWindow(options);
    AboutDialog aboutDialog(&mainWindow);
    SettingsDialog settingsDialog(&mainWindow);
    mainWindow.setWindows(&aboutDialog, &settingsDialog);
    FirstPaintProbe probe(&mainWindow);
    if (qEnvironmentVariableIsSet("QUILLORY_BENCH_FIRST_PAINT"))
        QApplication::instance()->installEventFilter(&probe);
    mainWindow.show();

    const int result = QApplication::exec();
    rt::setErrorSink(nullptr);
    return result;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Quillory: creates the game, then its three windows in their order, shows
// the main window and runs the message loop until the main window closes. Then everything is
// closed and saved, and the game ends at once, whatever a classroom's server
// does.
#include "control/gamecontroller.h"
#include "game/languages.h"
#include "game/paths.h"
#include "progress/serverthread.h"
#include "progress/store.h"
#include "speech/voice.h"
#include "ui/aboutdialog.h"
#include "ui/errorbox.h"
#include "ui/firstpaintprobe.h"
#include "ui/fontsubstitutes.h"
#include "ui/guardedconnect.h"
#include "ui/mainwindow.h"
#include "ui/settingsdialog.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>

namespace {

int runGame(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillory"));
    QApplication::setApplicationVersion(QStringLiteral(QUILLORY_FILE_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("quillory"));
    installFontSubstitutes();
    startLoadingFonts();

    ErrorBox errorBox;
    rt::setErrorSink(&errorBox);

    // The computer's language until a player with one of their own plays.
    // The game's screens keep their fixed layout in every language; a
    // language that reads right to left does so within each text.
    game::Translations::Options translationOptions;
    translationOptions.mirrorWindows = false;
    game::Translations translations(translationOptions);
    if (!translations.setComputerLanguage(game::systemLanguage()))
        rt::report(translations.problem().toStdString());
    translations.setGrownUpsInFront([] {
        for (const QObject* window = QApplication::activeWindow(); window != nullptr;
             window = window->parent())
            if (window->inherits("GrownUpsDialog"))
                return true;
        return false;
    });

    std::unique_ptr<speech::VoiceFactory> voices = speech::makeEngineVoiceFactory();

    // Made once the window has made the game's data folder; declared first
    // so that it outlives the windows that use it.
    std::unique_ptr<progress::Store> store;

    GameController::Options gameOptions;
    gameOptions.voices = voices.get();
    gameOptions.translations = &translations;
    GameController game(gameOptions);
    MainWindow mainWindow(game, MainWindow::Options{});
    AboutDialog aboutDialog(&mainWindow);
    SettingsDialog settingsDialog(game, &mainWindow);
    mainWindow.setWindows(&aboutDialog, &settingsDialog);
    const QString dataFolder = QString::fromUtf8(game::kData.data(), qsizetype(game::kData.size()));
    progress::StoreOptions storeOptions = progress::StoreOptions::forDataDir(dataFolder);
    storeOptions.openLater = true;
    store = std::make_unique<progress::Store>(dataFolder, std::move(storeOptions));
    game.setProgressStore(store.get());
    // Neither is needed for the home screen, and each costs about as much as
    // a tenth of the start: the player sees the game sooner. An answer given
    // before this opens the database itself.
    connectGuarded(&mainWindow, &MainWindow::firstFramePainted, &mainWindow, [&store] {
        QApplication::setWindowIcon(designIcon(QStringLiteral(":/art/appicon.png")));
        store->open();
    });
    // Start-up benchmark hook (bench/startup.sh): prints the time of the
    // first painted frame and quits.
    FirstPaintProbe probe(&mainWindow);
    if (qEnvironmentVariableIsSet("QUILLORY_BENCH_FIRST_PAINT"))
        QApplication::instance()->installEventFilter(&probe);
    mainWindow.show();

    const int result = QApplication::exec();
    rt::setErrorSink(nullptr);
    return result;
}

} // namespace

int main(int argc, char** argv) {
    const int result = runGame(argc, argv);
    // A thread may still wait on a classroom's server that does not answer
    // (the store left it to end alone, see progress/serverthread.h). The
    // windows, the answers database and the settings are closed and saved by
    // now; only the static destructors are skipped, which would take Qt's SQL
    // drivers from under that thread.
    if (progress::leftServerThreads() > 0) {
        std::fflush(nullptr);
        std::quick_exit(result);
    }
    return result;
}

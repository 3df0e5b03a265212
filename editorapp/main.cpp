// SPDX-License-Identifier: GPL-3.0-or-later
// quillory-editor [FOLDER]: the level editor on a game data folder, by
// default the one the game's launcher uses.
#include "assets/art.h"
#include "editor/seed.h"
#include "editorapp/asker.h"
#include "editorapp/editorwindow.h"
#include "game/languages.h"
#include "speech/voice.h"
#include "tools/picture_library.h"
#include "ui/errorbox.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QScreen>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The name stays as it is for the desktop and the settings (and titles
    // the error box); the one people read (message boxes' titles) is
    // translated.
    QApplication::setApplicationName(QStringLiteral("Quillory Level Editor"));
    ErrorBox errorBox;
    rt::setErrorSink(&errorBox);
    // The computer's language, before anything reads a text: the display
    // name and the command line's help are read once. The editor's windows
    // mirror for a language that reads right to left, as any program's do.
    game::Translations translations;
    if (!translations.setComputerLanguage(game::systemLanguage()))
        rt::report(translations.problem().toStdString());
    QApplication::setApplicationDisplayName(
        QCoreApplication::translate("EditorMain", "Quillory Level Editor"));
    QApplication::setApplicationVersion(QStringLiteral(QUILLORY_FILE_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("org.quillory.QuilloryEditor"));
    QApplication::setWindowIcon(QIcon(QString::fromLatin1(art::kEditorIcon)));

    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "EditorMain", "Makes and changes the levels of a Quillory game data folder."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("folder"),
                                 QCoreApplication::translate("EditorMain",
                                                             "The game data folder (default: the "
                                                             "one the game's launcher uses)."),
                                 QStringLiteral("[FOLDER]"));
    parser.process(app);

    std::unique_ptr<speech::VoiceFactory> voices = speech::makeEngineVoiceFactory();
    DialogAsker asker;

    EditorWindow::Options options;
    options.voices = voices.get();
    options.asker = &asker;
    options.libraryFolder = QString::fromStdString(tools::PictureLibrary::defaultFolder());
    options.starterPack = QString::fromStdString(editor::defaultStarterPack());
    // A grown-up writes a picture level's word's meaning in their own language.
    options.glossLanguage = [&translations] { return translations.computerLanguage(); };
    EditorWindow window(options);
    // Room for the list, the cells and the preview, within the screen.
    const QSize screen = window.screen()->availableSize();
    window.resize(std::min(1360, screen.width()), std::min(860, screen.height()));
    if (screen.width() <= 1366 || screen.height() <= 800)
        window.showMaximized();
    else
        window.show();
    // The window shows at once; seeding and checking a few hundred levels
    // then happen under a wait cursor.
    const QStringList arguments = parser.positionalArguments();
    const QString folder =
        arguments.isEmpty() ? EditorWindow::defaultDataFolder() : arguments.first();
    QTimer::singleShot(0, &window, [&window, folder] {
        rt::guarded([&window, folder] { window.openFolder(folder); });
    });

    const int result = QApplication::exec();
    rt::setErrorSink(nullptr);
    return result;
}

// Quillory: creates the three windows in their order, shows the main window
// and runs the message loop until the main window closes.
#include "speech/voice.h"
#include "ui/Quillory_u.h"
#include "ui/Settings_u.h"
#include "ui/about_u.h"
#include "ui/errorbox.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QIcon>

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

    TGameForm::Options options;
    options.voices = voices.get();
    TGameForm GameForm(options);
    Tabout about(&GameForm);
    TSettings Settings(&GameForm);
    GameForm.setWindows(&about, &Settings);
    GameForm.show();

    const int result = QApplication::exec();
    rt::setErrorSink(nullptr);
    return result;
}

// quillory-levels: checks and writes level folders for level authors.
#include "tools/levels_cli.h"

#include <QCoreApplication>

#include <exception>
#include <iostream>

namespace {

// Decoders warn on stderr about the broken pictures the checker is looking
// for; its own report already says which picture fails and why.
void quietWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::cerr << qPrintable(qFormatLogMessage(type, context, message)) << '\n';
}

} // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(quietWarnings);
    // Taken before Qt sees the arguments, so none of them is swallowed.
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        // Image format plugins are found through the application object.
        QCoreApplication app(argc, argv);
        return tools::runLevelsTool(args, std::cout, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "quillory-levels: " << e.what() << '\n';
    } catch (...) {
        std::cerr << "quillory-levels: an unexpected error stopped the command\n";
    }
    return tools::kProblems;
}

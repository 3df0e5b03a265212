// SPDX-License-Identifier: GPL-3.0-or-later
// quillory-levels: checks and writes level folders for level authors.
#include "tools/levels_cli.h"

#include "game/languages.h"
#include "runtime/translate.h"

#include <QCoreApplication>

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    // Taken before Qt sees the arguments, so none of them is swallowed.
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        // Image format plugins are found through the application object.
        QCoreApplication app(argc, argv);
        // The tool speaks the computer's language; a translation that cannot
        // be read leaves it in English, and says so.
        game::Translations translations;
        if (!translations.setComputerLanguage(game::systemLanguage()))
            std::cerr << "quillory-levels: " << translations.problem().toStdString() << '\n';
        return tools::runLevelsTool(args, std::cout, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "quillory-levels: " << e.what() << '\n';
    } catch (...) {
        std::cerr << "quillory-levels: "
                  << rt::translate("LevelsTool", "an unexpected error stopped the command") << '\n';
    }
    return tools::kProblems;
}

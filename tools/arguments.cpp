// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/arguments.h"

#include "runtime/translate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tools {

using rt::translate;
using rt::withArgs;

// Splits a command line into options and positional arguments and gives the commands checked
// access to them. The loop sorts out one argument at a time and stops at the first mistake with a
// UsageError; option and required then look up the result by the full name, dashes included.
// InFolder changes the working directory of the whole process for as long as it lives, so relative
// paths from the command line must go through absolute before one is made.
Arguments parseArguments(const std::vector<std::string>& args, const std::set<std::string>& known) {
    Arguments parsed;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" and an empty argument are shorter than two characters, so they count as
        // positional.
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            parsed.positional.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help" || arg == "-h") {
            parsed.help = true;
        } else {
            // Without an equals sign find gives npos, and substr then takes the whole argument as
            // the name.
            const auto equals = arg.find('=');
            const std::string name = arg.substr(0, equals);
            if (known.count(name) == 0)
                //: %1 is a command-line option such as "--word".
                throw UsageError(withArgs(translate("LevelsTool", "unknown option '%1'"), {name}));
            if (parsed.options.count(name) != 0)
                //: %1 is a command-line option such as "--word".
                throw UsageError(withArgs(translate("LevelsTool", "%1 is given twice"), {name}));
            // The first equals sign splits, so "--a=b=c" gives the value "b=c" and "--a=" an empty
            // one. In the other form ++i steps over the value, so the loop never takes it for an
            // argument of its own.
            if (equals != std::string::npos)
                parsed.options[name] = arg.substr(equals + 1);
            else if (i + 1 < args.size())
                parsed.options[name] = args[++i];
            else
                //: %1 is a command-line option such as "--word".
                throw UsageError(withArgs(translate("LevelsTool", "%1 needs a value"), {name}));
        }
    }
    return parsed;
}

std::string option(const Arguments& parsed, const std::string& name, const std::string& fallback) {
    const auto it = parsed.options.find(name);
    return it == parsed.options.end() ? fallback : it->second;
}

std::string required(const Arguments& parsed, const std::string& name) {
    const auto it = parsed.options.find(name);
    // An option given with an empty value counts as present.
    if (it == parsed.options.end())
        //: %1 is a command-line option such as "--word".
        throw UsageError(withArgs(translate("LevelsTool", "%1 is missing"), {name}));
    return it->second;
}

int answerNumber(const std::string& text, int last) {
    // At most two digits keeps std::stoi within range. Text that fails becomes 0, which the range
    // check below refuses, so "007" and "-1" end in the same error as "0".
    const bool digits = !text.empty() && text.size() <= 2 &&
                        text.find_first_not_of("0123456789") == std::string::npos;
    const int value = digits ? std::stoi(text) : 0;
    if (value < 1 || value > last)
        //: %1 is a number, %2 the value given.
        throw UsageError(
            withArgs(translate("LevelsTool", "--answer must be a number from 1 to %1, not '%2'"),
                     {std::to_string(last), text}));
    return value;
}

std::string absolute(const std::string& path) {
    return QFile::encodeName(QFileInfo(QFile::decodeName(path.c_str())).absoluteFilePath())
        .toStdString();
}

InFolder::InFolder(const std::string& dir) : previous_(QDir::currentPath()) {
    const QString path = QFile::decodeName(dir.c_str());
    // Both throws come before the folder has changed. That matters because the destructor does not
    // run when a constructor throws.
    if (!QFileInfo(path).isDir())
        throw UsageError(withArgs(translate("LevelsTool", "'%1' is not a folder"), {dir}));
    if (!QDir::setCurrent(path))
        throw std::runtime_error(withArgs(translate("LevelsTool", "cannot enter '%1'"), {dir}));
}

InFolder::~InFolder() {
    QDir::setCurrent(previous_);
}

} // namespace tools

// SPDX-License-Identifier: GPL-3.0-or-later
// The level tool's command line: options, positional arguments, the usage
// error every command reports in the same way, and running in a folder.
#pragma once

#include <QString>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace tools {

inline constexpr const char* kProgram = "quillory-levels";

// A command line the tool cannot act on: the program exits with kUsage and
// points at the command's --help.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Arguments {
    std::map<std::string, std::string> options;
    std::vector<std::string> positional;
    bool help = false;
};

// "--name value", "--name=value" and "--" before arguments that start with a
// dash; an option's value is taken as it is, even when it starts with a dash.
// Options outside `known`, or given twice, are usage errors.
Arguments parseArguments(const std::vector<std::string>& args, const std::set<std::string>& known);

std::string option(const Arguments& parsed, const std::string& name, const std::string& fallback);
std::string required(const Arguments& parsed, const std::string& name);

// The value of --answer: a number from 1 to `last`, else a usage error.
int answerNumber(const std::string& text, int last);

// `path` named from the working directory, for use after moving into DIR.
std::string absolute(const std::string& path);

// Moves into DIR for the game's relative paths and back out at the end.
class InFolder {
public:
    explicit InFolder(const std::string& dir);
    ~InFolder();
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    QString previous_;
};

} // namespace tools

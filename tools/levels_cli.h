// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of quillory-levels, kept apart from main() so that tests
// can run every command in-process and read what it prints.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tools {

// Exit statuses.
inline constexpr int kOk = 0;
inline constexpr int kProblems = 1;
inline constexpr int kUsage = 2;

// Runs one command; `args` are the arguments after the program's name. The
// working directory is the same afterwards as before.
int runLevelsTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace tools

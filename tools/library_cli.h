// SPDX-License-Identifier: GPL-3.0-or-later
// The level tool's commands that build levels from the picture library and
// add the starter pack to an existing game data tree.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tools {

// Whether `command` is one of these commands.
bool isLibraryCommand(const std::string& command);

// Runs one of them; `args` follow the command's name. Returns the exit status
// (kOk, kProblems); a usage error, a library that cannot serve and a refused
// level are raised for runLevelsTool to report.
int runLibraryCommand(const std::string& command, const std::vector<std::string>& args,
                      std::ostream& out);

} // namespace tools

// SPDX-License-Identifier: GPL-3.0-or-later
// The level tool's commands for the further kinds of level: new-spelling,
// new-order and new-choice, and make-pack's runs of them.
#pragma once

#include "tools/arguments.h"

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

namespace tools {

bool isKindCommand(const std::string& command);

// Runs one of them; `args` follow the command's name. Returns kOk; a usage
// error, a library that cannot serve and a refused level are raised for
// runLevelsTool to report.
int runKindCommand(const std::string& command, const std::vector<std::string>& args,
                   std::ostream& out);

// make-pack with --kind spelling, choice or order; `parsed` holds make-pack's
// options.
int makeKindPack(const Arguments& parsed, const std::string& kind, std::ostream& out);

// A usage error for the first of `options` given, which levels of `kind`
// (as --kind writes it) do not use: an option that does nothing must not
// look as if it did something.
void refuseOptions(const Arguments& parsed, std::initializer_list<const char*> options,
                   const std::string& kind);

} // namespace tools

// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the level tool in-process and keeps what it printed.
#pragma once

#include "tools/levels_cli.h"

#include <sstream>
#include <string>
#include <vector>

namespace support {

struct ToolOutcome {
    int status;
    std::string out;
    std::string err;
};

inline ToolOutcome runTool(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = tools::runLevelsTool(args, out, err);
    return {status, out.str(), err.str()};
}

} // namespace support

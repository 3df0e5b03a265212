// SPDX-License-Identifier: GPL-3.0-or-later
// The process's resident memory as the kernel counts it, for tests that must
// show a load or a long run stays within bounds.
#pragma once

#include <fstream>
#include <string>

// Current resident set (VmRSS) or its peak since the last reset (VmHWM), in KiB.
inline long statusKb(const char* field) {
    std::ifstream status("/proc/self/status");
    const std::string key = std::string(field) + ":";
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0)
            return std::stol(line.substr(key.size()));
    return -1;
}
inline long residentKb() {
    return statusKb("VmRSS");
}
inline long peakResidentKb() {
    return statusKb("VmHWM");
}

// Starts the peak over from the current resident set, so a test measures its
// own step and not whatever ran before it in the process.
inline void resetPeakResident() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

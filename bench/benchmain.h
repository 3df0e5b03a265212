// SPDX-License-Identifier: GPL-3.0-or-later
// A benchmark's main: a failure (no room for its files, say) ends the run
// with the benchmark's name and the message, and bench/run then reports the
// benchmark as failed.
#pragma once

#include <cstdio>
#include <exception>

inline int runBenchmark(const char* name, int (*run)(int argc, char** argv), int argc,
                        char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", name, e.what());
        return 1;
    }
}

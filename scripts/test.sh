#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, checks the formatting, builds with warnings as
# errors and with AddressSanitizer + UndefinedBehaviorSanitizer, runs
# clang-tidy over the sources and every test through CTest.
# The format check comes first, since it takes a second; then a second build
# with clang gives each fuzz target a short run over its seeds; the main suite
# runs last, so its summary ends the output.
#
# QUILLORY_SKIP_FORMAT=1 / QUILLORY_SKIP_TIDY=1 leave out those checks (for a
# quick run by hand; CI runs them).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh" --test

if [ "${QUILLORY_SKIP_FORMAT:-0}" != 1 ]; then
  "$root/scripts/format-check.sh" "$root"
fi

fuzz_build=${QUILLORY_FUZZ_BUILD:-$root/build-fuzz}
CC=clang CXX=clang++ cmake -S "$root" -B "$fuzz_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUILLORY_WERROR=ON -DQUILLORY_SANITIZE=ON -DQUILLORY_FUZZ=ON \
  -DQUILLORY_TESTS=OFF -DQUILLORY_BENCH=OFF >/dev/null
cmake --build "$fuzz_build" -j "$(nproc)" --target fuzzers
(cd "$fuzz_build" && ctest --output-on-failure -j "$(nproc)" -L fuzz)

build=${QUILLORY_TEST_BUILD:-$root/build-test}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUILLORY_WERROR=ON -DQUILLORY_SANITIZE=ON -DQUILLORY_BENCH=ON >/dev/null
cmake --build "$build" -j "$(nproc)"

# After the builds: the windows' sources include their generated forms. The
# fuzz targets are checked with the fuzz build's flags.
if [ "${QUILLORY_SKIP_TIDY:-0}" != 1 ]; then
  "$root/scripts/tidy-check.sh" "$build" "$fuzz_build"
fi

cd "$build"
ctest --output-on-failure -j "$(nproc)" "$@"

#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a window other than the main window includes its header: the
# windows are views of the game's controller and never reach into each other.
# Only the main window itself, the program, tests and benchmarks may.
#
#   window_includes_check.sh SOURCE_ROOT
set -eu
root=$1
status=0
for file in "$root"/ui/*.cpp "$root"/ui/*.h "$root"/editorapp/*.cpp "$root"/editorapp/*.h \
    "$root"/control/*.cpp "$root"/control/*.h; do
    case "$(basename "$file")" in
    mainwindow.cpp | mainwindow.h) continue ;;
    esac
    if grep -Eq '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](ui/)?mainwindow\.h[">]' "$file"; then
        echo "${file#"$root"/} includes ui/mainwindow.h: connect to the GameController instead"
        status=1
    fi
done
[ $status -ne 0 ] || echo "no window but the main window includes ui/mainwindow.h"
exit $status

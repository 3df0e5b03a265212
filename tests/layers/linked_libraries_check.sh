#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a program that must stay free of the windows or of the speech
# engine loads Qt Widgets or eSpeak NG, as the dynamic loader resolves it.
#
#   linked_libraries_check.sh WINDOWED_PROGRAM -- PROGRAM...
#
# PROGRAMs: the level tool and the tests of the layers without windows (the
# rules, the state files, the progress store with its SQL drivers).
#
# WINDOWED_PROGRAM (the game) must show both libraries; that proves the check
# itself can see them, so a pass on the others means something.
set -eu
windowed=$1
shift
[ "$1" = "--" ] && shift
forbidden='libQt6Widgets\.so|libespeak-ng\.so'

linked() { # PROGRAM
    ldd "$1" | awk '{ print $1 }'
}

status=0
for library in libQt6Widgets.so libespeak-ng.so; do
    if ! linked "$windowed" | grep -q "^$library"; then
        echo "the check cannot see $library in $windowed: ldd output follows"
        ldd "$windowed"
        status=1
    fi
done
for program in "$@"; do
    found=$(linked "$program" | grep -E "^($forbidden)" || true)
    if [ -n "$found" ]; then
        echo "$(basename "$program") loads what it must not:" $found
        status=1
    else
        echo "$(basename "$program"): no Qt Widgets, no eSpeak NG"
    fi
done
exit $status

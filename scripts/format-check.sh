#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when clang-format 14 would change any of the project's C++ sources
# (every *.cpp and *.h that git tracks), naming the files and lines.
#
#   scripts/format-check.sh [ROOT]
#
# To fix: clang-format-14 -i on the files named.
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"
mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h')
if [ ${#files[@]} -eq 0 ]; then
    echo "format: no C++ sources found under $root" >&2
    exit 1
fi
if ! out=$(clang-format-14 --dry-run --Werror "${files[@]}" 2>&1); then
    printf '%s\n' "$out" | head -n 60
    unformatted=$(printf '%s\n' "$out" | awk -F: '/: error:/ { print $1 }' | sort -u)
    echo "format: $(printf '%s\n' "$unformatted" | wc -l) of ${#files[@]} files differ from .clang-format:"
    printf '  %s\n' $unformatted
    echo "format: run clang-format-14 -i on them"
    exit 1
fi
echo "format: ${#files[@]} files as .clang-format wants them"

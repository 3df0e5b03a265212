#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs clang-tidy 14 (checks in .clang-tidy) over the project's own C++ sources
# that a build's compile database knows, and fails on any finding. Generated
# sources (moc, uic, rcc) are not the project's and are left out; a build must
# have run first, since the windows' sources include the generated forms.
#
#   scripts/tidy-check.sh BUILD_DIR [BUILD_DIR...]
#
# QUILLORY_TIDY_JOBS: files checked at once (default 2).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${QUILLORY_TIDY_JOBS:-2}
[ $# -gt 0 ] || { echo "usage: $0 BUILD_DIR [BUILD_DIR...]" >&2; exit 2; }

cd "$root"
mapfile -t sources < <(git ls-files -- '*.cpp')
log=$(mktemp)
trap 'rm -f "$log"' EXIT
started=$SECONDS
status=0
checked=0
declare -A done
for build in "$@"; do
    database="$build/compile_commands.json"
    [ -f "$database" ] || { echo "tidy: no $database; configure and build first" >&2; exit 2; }
    # Each file once, with the flags of the first database that compiles it.
    files=()
    for f in "${sources[@]}"; do
        if [ -z "${done[$f]:-}" ] && grep -qF "\"file\": \"$root/$f\"" "$database"; then
            files+=("$root/$f")
            done[$f]=1
        fi
    done
    [ ${#files[@]} -gt 0 ] || continue
    checked=$((checked + ${#files[@]}))
    # GCC-only warning options in the database mean nothing to clang.
    if ! printf '%s\0' "${files[@]}" |
        xargs -0 -n 1 -P "$jobs" clang-tidy-14 -p "$build" --quiet --warnings-as-errors='*' \
            --extra-arg=-Wno-unknown-warning-option >"$log" 2>&1; then
        status=1
    fi
    grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$|^Suppressed [0-9]+ warnings|^Use -header-filter|^$' "$log" || true
done
echo "tidy: $checked files in $((SECONDS - started)) s: $([ $status -eq 0 ] && echo clean || echo findings above)"
exit $status

#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a text of the sources is missing from the translation files (or
# they keep one the sources dropped), or when a shipped language leaves a
# text unfinished. Usage: translations-check.sh LUPDATE LRELEASE
set -eu
cd "$(dirname "$0")/.."
lupdate=$1
lrelease=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

# shellcheck source=scripts/translation-sources.sh
. scripts/translation-sources.sh
for ts in translations/quillory_*.ts; do
    cp "$ts" "$work/"
done
# shellcheck disable=SC2086
"$lupdate" -silent -I . -no-obsolete -locations none $translation_sources -ts "$work"/quillory_*.ts
for ts in translations/quillory_*.ts; do
    if ! cmp -s "$ts" "$work/$(basename "$ts")"; then
        echo "FAIL: $ts is not up to date with the sources; run scripts/update-translations.sh" >&2
        diff -u "$ts" "$work/$(basename "$ts")" | grep '^[-+] *<source>' | head -20 >&2 || true
        status=1
    fi
done

for ts in translations/quillory_*.ts; do
    report=$("$lrelease" "$ts" -qm "$work/out.qm" 2>&1)
    unfinished=$(printf '%s\n' "$report" | sed -n 's/.*finished and \([0-9]*\) unfinished.*/\1/p')
    untranslated=$(printf '%s\n' "$report" | sed -n 's/.*Ignored \([0-9]*\) untranslated.*/\1/p')
    if [ "${unfinished:-x}" != 0 ] || [ -n "$untranslated" ]; then
        echo "FAIL: $ts: ${unfinished:-?} unfinished, ${untranslated:-0} untranslated" >&2
        status=1
    fi
done
[ $status -eq 0 ] && echo "Every translation file holds every text, each finished."
exit $status

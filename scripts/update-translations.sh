#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings every translation file up to date with the sources: new texts are
# added as unfinished, texts the sources dropped are removed. Run it after
# changing a text, then translate what is new (docs/TRANSLATING.md).
# Usage: scripts/update-translations.sh [LUPDATE]
set -eu
cd "$(dirname "$0")/.."
lupdate=${1:-/usr/lib/qt6/bin/lupdate}
# shellcheck source=scripts/translation-sources.sh
. scripts/translation-sources.sh
# shellcheck disable=SC2086
"$lupdate" -silent -I . -no-obsolete -locations none $translation_sources -ts translations/quillory_*.ts

#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a built tree into a temporary prefix (with a space in its path),
# validates the menu entry and the AppStream metainfo, and starts the launcher
# with a stand-in game to see that it seeds the player's data folder once,
# never overwrites the player's files, and runs the game there.
# Usage: install_check.sh BUILD_DIR. Exits 77 when the validators are missing.
set -eu

build=$1
for tool in desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/pre fix"
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

for file in bin/quillory bin/quillory-levels bin/quillory-launch bin/quillory-editor; do
    [ -x "$prefix/$file" ] || fail "$file is not installed as a program"
done
for file in share/icons/hicolor/scalable/apps/quillory.svg share/icons/hicolor/256x256/apps/quillory.png \
    share/icons/hicolor/scalable/apps/quillory-editor.svg \
    share/icons/hicolor/256x256/apps/quillory-editor.png; do
    [ -s "$prefix/$file" ] || fail "$file is not installed"
done

desktop="$prefix/share/applications/org.quillory.Quillory.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
grep -qx 'Exec=quillory-launch' "$desktop" || fail "the menu entry does not start the launcher"
editor="$prefix/share/applications/org.quillory.QuilloryEditor.desktop"
desktop-file-validate "$editor" || fail "desktop-file-validate on the editor's entry"
grep -qx 'Name=Quillory Level Editor' "$editor" || fail "the editor's menu entry has another name"
grep -qx 'Exec=quillory-editor' "$editor" || fail "the editor's menu entry does not start the editor"
grep -qx 'Icon=quillory-editor' "$editor" || fail "the editor's menu entry has another icon"
"$prefix/bin/quillory-editor" --version >/dev/null || fail "the installed editor does not start"
appstreamcli validate --no-net "$prefix/share/metainfo/org.quillory.Quillory.metainfo.xml" ||
    fail "appstreamcli validate"

starter="$prefix/share/quillory/GameData"
if [ -d "$starter" ]; then
    # The levels that ship must be levels a player can finish.
    "$prefix/bin/quillory-levels" check "$prefix/share/quillory" || fail "the starter pack has problems"
else
    # A build without the starter pack: a small stand-in shows the seeding.
    mkdir -p "$starter/Levels/1"
    printf 'Type:     make propositions\r\n' >"$starter/Levels/1/datelevel.txt"
fi

# The stand-in game says where it was started.
fake="$work/fake game"
printf '#!/bin/sh\npwd >"$QUILLORY_TEST_LOG"\n' >"$fake"
chmod +x "$fake"
export QUILLORY_GAME="$fake" QUILLORY_TEST_LOG="$work/started-in"
export XDG_DATA_HOME="$work/data home"
data="$XDG_DATA_HOME/quillory"

# Started through a link, as a menu or a packaged /usr/games link may do.
ln -s "$prefix/bin/quillory-launch" "$work/launch-link"
"$work/launch-link" || fail "the launcher failed"
[ "$(cat "$QUILLORY_TEST_LOG")" = "$data" ] || fail "the game ran in $(cat "$QUILLORY_TEST_LOG"), not in $data"
diff -r "$starter" "$data/GameData" >/dev/null || fail "the starter pack was not copied whole"
ls -A "$data/GameData" | grep -q '^\.seeding' && fail "the launcher left its staging folder behind"

# A player's changes survive the next start.
first_level=$(find "$data/GameData/Levels" -name datelevel.txt | head -n 1)
echo "edited by the player" >"$first_level"
mkdir -p "$data/GameData/Data" && echo 12 >"$data/GameData/Data/tks.dat"
"$prefix/bin/quillory-launch" || fail "the launcher failed on the second start"
[ "$(cat "$first_level")" = "edited by the player" ] || fail "the player's level was overwritten"
[ "$(cat "$data/GameData/Data/tks.dat")" = 12 ] || fail "the player's tokens were overwritten"

# Progress kept from before the levels were there: the levels are added,
# the tokens stay.
rm -rf "$data/GameData/Levels"
echo 7 >"$data/GameData/Data/tks.dat"
"$prefix/bin/quillory-launch" || fail "the launcher failed on the third start"
[ -d "$data/GameData/Levels" ] || fail "the levels were not seeded beside the player's data"
[ "$(cat "$data/GameData/Data/tks.dat")" = 7 ] || fail "the player's tokens were overwritten"

# Without XDG_DATA_HOME the data lives under ~/.local/share.
unset XDG_DATA_HOME
HOME="$work/home" "$prefix/bin/quillory-launch" || fail "the launcher failed without XDG_DATA_HOME"
[ "$(cat "$QUILLORY_TEST_LOG")" = "$work/home/.local/share/quillory" ] || fail "the default data folder is wrong"

echo "install checks passed"

#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts Quillory from the desktop menu. The game keeps its levels and the
# player's progress in its working directory, so it runs in the player's own
# data folder, which the first start seeds with the starter levels.
set -eu

# The installed tree is found from this script's own place, wherever the
# prefix is and however the script was reached.
self=$(readlink -f -- "$0")
bindir=$(dirname -- "$self")
prefix=$(dirname -- "$bindir")
starter="$prefix/share/quillory/GameData"
# Tests and developers may start another build of the game the same way.
game=${QUILLORY_GAME:-"$bindir/quillory"}

# A relative XDG_DATA_HOME is to be ignored, as an unset one.
case "${XDG_DATA_HOME:-}" in
/*) data_home=$XDG_DATA_HOME ;;
*) data_home="${HOME:?HOME is not set}/.local/share" ;;
esac
data="$data_home/quillory"

# The level tool seeds the folder by the same code as the level editor: the
# pack is copied beside the tree first and moved in entry by entry, so an
# interrupted copy never looks like a seeded tree, and nothing the player
# already has (tokens, purchases) is replaced. A folder with levels is left
# as it is.
mkdir -p -- "$data"
if [ ! -d "$data/GameData/Levels" ] && [ -d "$starter" ]; then
    "$bindir/quillory-levels" seed --pack "$prefix/share/quillory" -- "$data" >/dev/null
fi

cd -- "$data"
exec "$game"

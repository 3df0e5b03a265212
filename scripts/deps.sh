#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages that building, playing and testing Quillory need.
# Only packages that are missing are installed; needs root or sudo for that.
set -euo pipefail

build_pkgs=(
  build-essential cmake pkg-config ninja-build
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
  # Pictures that come into the level editor: WebP (and more) and SVG readers.
  qt6-image-formats-plugins libqt6svg6
  libespeak-ng-dev espeak-ng-data libsndfile1-dev libpulse-dev
  libqt6sql6-sqlite libqt6sql6-psql libpq-dev libsodium-dev libpng-dev
  libgtest-dev libgmock-dev googletest
  fonts-lato fonts-dejavu-core fonts-liberation2 fonts-crosextra-carlito
  fonts-noto-color-emoji
  # Translations: the tools that make the .qm files, Qt's own texts in each
  # shipped language, and fonts for the scripts Latin fonts lack (Arabic and
  # the rest in noto-core, Chinese, Japanese and Korean in noto-cjk).
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n fonts-noto-core fonts-noto-cjk
)
test_pkgs=(
  xvfb xauth xdotool imagemagick x11-utils
  pulseaudio pulseaudio-utils sox
  clang libclang-rt-14-dev clang-format-14 clang-tidy-14 git
  desktop-file-utils appstream
  util-linux procps
  dbus-daemon at-spi2-core python3-pyatspi
  postgresql
)

want=("${build_pkgs[@]}")
if [ "${1:-}" = "--test" ]; then
  want+=("${test_pkgs[@]}")
fi

missing=()
for p in "${want[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages Velmor needs to build, run and test, and any named after it (the package
# script adds its own tools); quick when all are there.
#   scripts/install-deps.sh [PACKAGE...]
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache
  qt6-base-dev libqt6svg6 qt6-qpa-plugins qt6-translations-l10n
  libsqlite3-dev sqlite3 libpcre2-dev libtinyxml2-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation fonts-urw-base35 fonts-dejavu-core # Latin and Cyrillic faces, embedded in the PDFs
  tzdata
  xvfb openbox xdotool x11-utils imagemagick
  poppler-utils # the print tests read the PDFs: pdftotext, pdftoppm, pdfinfo, pdffonts
  dpkg-dev desktop-file-utils appstream # the package test: dpkg-shlibdeps and the validators
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"

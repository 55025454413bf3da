#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package velmor_<version>_<architecture>.deb into the top folder from a Release build
# (build/package) and checks it: lintian (no errors allowed), the desktop entry and the metainfo.
# Installs what is missing first, the packaging tools included.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/install-deps.sh" lintian

build="$here/build/package"
# Compiled and linked with Debian's hardening flags, as Debian's own packages are.
cd "$here"
flags() { DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"; }
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMOR_BUILD_TESTS=OFF \
  -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_CXX_FLAGS="$(flags CPPFLAGS) $(flags CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(flags LDFLAGS)" >/dev/null
cmake --build "$build" -j "$(nproc)"
rm -f "$build"/velmor_*.deb
(cd "$build" && cpack -G DEB)
deb=$(find "$build" -maxdepth 1 -name 'velmor_*.deb' -print -quit)
cp "$deb" "$here/"
deb="$here/$(basename "$deb")"

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
desktop-file-validate "$unpacked"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$unpacked"/usr/share/metainfo/*.metainfo.xml
# lintian finds no error and no warning; of its notes (-I) only binary-has-unneeded-section remains:
# CMake's strip keeps the compiler's .comment section, a few hundred bytes.
lintian --fail-on error --tag-display-limit 0 "$deb"
echo "Built $deb"

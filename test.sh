#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Velmor with its tests and runs the whole suite under CTest (windows offscreen), then the
# programs that handle dates once more in another time zone.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/scripts/install-deps.sh"
build="$here/build/test"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMOR_WERROR=ON >/dev/null
cmake --build "$build" -j "$(nproc)"
cd "$build"
# The journals the tests write and sync live on tmpfs where there is one, so the suite stays quick.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  TMPDIR="$(mktemp -d /dev/shm/velmor-tests.XXXXXX)"
  # Open to everyone like /tmp: some tests drop to an ordinary user so that file permissions apply.
  chmod 1777 "$TMPDIR"
  export TMPDIR
  trap 'rm -rf "$TMPDIR"' EXIT
fi
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" --timeout 300
# Dates are local time: the programs that read, show or write them run again in a zone whose daylight
# saving is negative in winter.
date_programs='^(core_tests|database_tests|journal_tests|velmor_grid_editor_tests|velmor_visual_controls_tests|velmor_native_controls_tests)$'
TZ=Europe/Dublin QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" --timeout 300 -L "$date_programs"

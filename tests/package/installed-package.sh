#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package end to end: CPack packs the build tree, dpkg-deb unpacks the package into a
# throw-away root, and what it installed is run from there. velmor answers --version, --help (naming the
# language files installed beside it) and a wrong option without a display; the menu entry's command
# starts it offscreen on an empty folder, and it closes in order when asked to end; dorvane answers
# --help and --version; the desktop entry and the metainfo pass their validators.
# Exits 77 (a skipped test for CTest) with the reason where dpkg is missing.
#   tests/package/installed-package.sh BUILD_FOLDER VERSION
set -euo pipefail
build=$(realpath "$1")
version=$2
for tool in dpkg dpkg-deb; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed, so no Debian package can be built or unpacked here" >&2
    exit 77
  fi
done

end_signal=KILL
source "$(dirname "${BASH_SOURCE[0]}")/../support/script-harness.sh"
# True while the process runs (a child that ended but was not waited for yet does not run).
running() { [ -r "/proc/$1/stat" ] && [ "$(cut -d' ' -f3 "/proc/$1/stat")" != Z ]; }

# The package, as scripts/package.sh builds it, but from this tree and into the work folder.
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/cpack" >"$work/cpack.log" 2>&1 ||
  fail "cpack: $(cat "$work/cpack.log")"
deb="$work/cpack/velmor_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $(basename "$deb") among: $(ls "$work/cpack")"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is $(dpkg-deb -f "$deb" Version)"
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' ||
  fail "the libraries were not found for Depends: $(dpkg-deb -f "$deb" Depends)"

root="$work/root"
dpkg-deb -x "$deb" "$root"
for file in usr/bin/velmor usr/bin/velmor-desktop usr/bin/dorvane \
  usr/share/velmor/Lang/English.lng usr/share/velmor/Lang/Русский.lng \
  usr/share/applications/velmor.desktop usr/share/icons/hicolor/48x48/apps/velmor.png \
  usr/share/metainfo/io.github.velmor.Velmor.metainfo.xml \
  usr/share/man/man1/velmor.1.gz usr/share/man/man1/velmor-desktop.1.gz usr/share/man/man1/dorvane.1.gz \
  usr/share/doc/velmor/copyright usr/share/doc/velmor/changelog.gz; do
  [ -e "$root/$file" ] || fail "the package lacks /$file"
done

desktop-file-validate "$root/usr/share/applications/velmor.desktop" || fail "the desktop entry is not valid"
appstreamcli validate --no-net "$root/usr/share/metainfo/io.github.velmor.Velmor.metainfo.xml" >"$work/appstream.log" 2>&1 ||
  fail "the metainfo is not valid: $(cat "$work/appstream.log")"

# The programs run with a home, settings and runtime folder of their own, in an empty folder.
mkdir -p "$work/home" "$work/run" "$work/folder"
chmod 700 "$work/run"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
  XDG_STATE_HOME="$work/home/.local/state" XDG_RUNTIME_DIR="$work/run"
cd "$work/folder"

# Options are answered without a display: a toolkit started on the missing X display would end the program.
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb)
out=$("${no_display[@]}" "$root/usr/bin/velmor" --version) || fail "velmor --version failed: $out"
[ "$(head -1 <<<"$out")" = "Velmor $version" ] || fail "velmor --version says: $out"
out=$("${no_display[@]}" "$root/usr/bin/velmor" --help) || fail "velmor --help failed: $out"
grep -qF "velmor [--help | --version]" <<<"$out" || fail "velmor --help lacks its texts: $out"
grep -qF ": $root/usr/share/velmor/Lang" <<<"$out" || fail "velmor does not read the installed language files: $out"
status=0
"${no_display[@]}" "$root/usr/bin/velmor" --no-such-option >"$work/out.log" 2>&1 || status=$?
[ "$status" = 2 ] || fail "a wrong option ends velmor with $status, not 2: $(cat "$work/out.log")"
[ -z "$(ls -A)" ] || fail "answering options left files behind: $(ls -A)"

out=$("$root/usr/bin/dorvane" --help) || fail "dorvane --help failed: $out"
[ "$(head -1 <<<"$out")" = "usage: dorvane [FOLDER or FILE]" ] || fail "dorvane --help says: $out"
out=$("$root/usr/bin/dorvane" --version) || fail "dorvane --version failed: $out"
[ "$(head -1 <<<"$out")" = "dorvane (Velmor) $version" ] || fail "dorvane --version says: $out"

# The menu entry's command starts velmor offscreen in the user's data folder, empty until then.
exec_line=$(grep '^Exec=' "$root/usr/share/applications/velmor.desktop")
[ "$exec_line" = "Exec=velmor-desktop" ] || fail "the menu entry runs $exec_line"
PATH="$root/usr/bin:$PATH" QT_QPA_PLATFORM=offscreen "$root/usr/bin/velmor-desktop" >"$work/velmor.log" 2>&1 &
velmor_pid=$!
journal="$XDG_DATA_HOME/Velmor/Journal.db"
wait_for test -f "$journal" || fail "velmor made no journal: $(cat "$work/velmor.log")"
running "$velmor_pid" || fail "velmor ended during start-up: $(cat "$work/velmor.log")"

# Asked to end (SIGTERM), it closes in order with exit code 0, its new journal made whole.
kill -TERM "$velmor_pid"
wait_for eval '! running "$velmor_pid"' || fail "velmor did not end when asked"
status=0
wait "$velmor_pid" || status=$?
velmor_pid=""
[ "$status" = 0 ] || fail "velmor ended with $status when asked to end: $(cat "$work/velmor.log")"
tables=$(sqlite3 "$journal" "SELECT COUNT(*) FROM sqlite_master WHERE type='table'")
[ "$tables" -gt 0 ] || fail "the new journal holds no tables"
echo "The package installs and runs: $(basename "$deb")"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a private X server: Xvfb on the first free display with the openbox window
# manager, both stopped when the command ends, whatever way it ends. Exits 77 (a skipped test for
# CTest) with a message when Xvfb cannot start; otherwise with the command's exit status.
#   scripts/with-xvfb.sh COMMAND [ARGS...]
set -uo pipefail

for tool in Xvfb openbox xdpyinfo; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed (scripts/install-deps.sh installs it)" >&2
    exit 77
  fi
done

xvfb_pid=""
openbox_pid=""
stop() {
  if [ -n "$openbox_pid" ]; then kill "$openbox_pid" 2>/dev/null; wait "$openbox_pid" 2>/dev/null; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; fi
  openbox_pid=""
  xvfb_pid=""
}
trap stop EXIT
trap 'exit 130' INT TERM

# Waits up to the deadline (tenths of a second) for the display to answer; false when the server died.
answers() {
  local display=$1 pid=$2 tenths=$3
  for ((i = 0; i < tenths; i++)); do
    xdpyinfo -display "$display" >/dev/null 2>&1 && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

started=""
for ((n = 90; n < 140; n++)); do
  [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
  xvfb_pid=$!
  if answers ":$n" "$xvfb_pid" 100; then
    started=":$n"
    break
  fi
  # Another server took the display meanwhile, or this one failed: try the next.
  kill "$xvfb_pid" 2>/dev/null
  wait "$xvfb_pid" 2>/dev/null
  xvfb_pid=""
done
if [ -z "$started" ]; then
  echo "SKIPPED: Xvfb could not start on any display from :90 to :139" >&2
  exit 77
fi
export DISPLAY="$started"

openbox --sm-disable >/dev/null 2>&1 &
openbox_pid=$!
# openbox announces itself on the root window once it manages the screen.
for ((i = 0; i < 100; i++)); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.1
done

"$@"
status=$?
stop
trap - EXIT
exit "$status"

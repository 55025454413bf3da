# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the test scripts that run the built program (sourced, not run): a work folder removed at
# exit together with the program the script started ($velmor_pid, ended with $end_signal, TERM unless
# the script says otherwise), fail (runs the script's on_failure, when it has one, then exits 1),
# wait_for, click, enter_work_folder, start_velmor, open_journal and close_launcher.
work=$(mktemp -d)
velmor_pid=""
end_signal=${end_signal:-TERM}
finish() {
  if [ -n "$velmor_pid" ] && kill -0 "$velmor_pid" 2>/dev/null; then
    kill -"$end_signal" "$velmor_pid" 2>/dev/null
    wait "$velmor_pid" 2>/dev/null
  fi
  rm -rf "$work"
}
trap finish EXIT
trap "exit 143" INT TERM
fail() {
  echo "FAILED: $*" >&2
  if declare -F on_failure >/dev/null; then on_failure; fi
  exit 1
}

# Waits up to 20 s for the command to succeed.
wait_for() {
  for ((i = 0; i < 200; i++)); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

click() { xdotool mousemove --window "$1" "$2" "$3" click 1; }

# Closes the launcher ($launcher) by its close button and waits for the program to end with status 0.
close_launcher() {
  click "$launcher" 510 15
  for ((i = 0; i < 100; i++)); do
    kill -0 "$velmor_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$velmor_pid" 2>/dev/null && fail "the program did not end"
  wait "$velmor_pid" || fail "the program ended with status $?"
  velmor_pid=""
}

# The program's per-user folders under $work; the journal's folder, $work/folder, becomes the current one.
enter_work_folder() {
  mkdir -p "$work/config" "$work/run" "$work/folder"
  chmod 700 "$work/run"
  cd "$work/folder"
}

# The launcher, 520 by 545 ($launcher); the start-up window of a large journal bears the same title.
find_launcher() {
  launcher=""
  for window in $(xdotool search --onlyvisible --name '^Velmor$'); do
    xdotool getwindowgeometry "$window" | grep -q "Geometry: 520x545" && launcher=$window
  done
  [ -n "$launcher" ]
}

# Starts $velmor on the X server with its per-user folders under $work (NAME=value arguments go into its
# environment) and waits for its launcher.
start_velmor() { # [NAME=value ...]
  env HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run" XDG_STATE_HOME="$work/state" \
    QT_QPA_PLATFORM=xcb "$@" "$velmor" >>"$work/velmor.log" 2>&1 &
  velmor_pid=$!
  wait_for find_launcher || fail "no launcher window: $(cat "$work/velmor.log")"
  find_launcher
}

find_journal() { journal=$(xdotool search --onlyvisible --name 'Журнал пасеки|Apiary journal' | head -1) && [ -n "$journal" ]; }
focused() { [ "$(xdotool getwindowfocus)" = "$journal" ]; }

# Opens the journal window with the launcher's picture button and waits until it has the keyboard
# ($journal).
open_journal() {
  click "$launcher" 300 170
  journal=""
  wait_for find_journal || fail "the journal window did not open"
  find_journal
  wait_for focused || fail "the journal window did not get the focus"
}

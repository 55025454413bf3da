# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the test scripts that run the built program (sourced, not run): a work folder removed at
# exit together with the program the script started ($velmor_pid, ended with $end_signal, TERM unless
# the script says otherwise), fail (runs the script's on_failure, when it has one, then exits 1),
# wait_for, click and close_launcher.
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

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end on a real X server (run it through scripts/with-xvfb.sh): a journal with a point of three
# families never inspected; the point's yard round is opened from the tree's menu and typed by keyboard
# alone (figures, Tab, Enter, Left, then Ctrl+Enter to save); Journal.db then holds one inspection per
# family with the figures typed and the day of the round.
#   tests/e2e/yard-round.sh VELMOR SCREENSHOT_FOLDER
set -euo pipefail
velmor=$(realpath "$1")
shots=$(realpath -m "$2")
mkdir -p "$shots"
rm -f "$shots/e2e-round-failure.png"
[ -x "$velmor" ] || { echo "FAILED: no program at $velmor" >&2; exit 1; }

source "$(dirname "${BASH_SOURCE[0]}")/../support/script-harness.sh"
on_failure() { [ -n "${journal:-}" ] && timeout 10 import -window "$journal" "$shots/e2e-round-failure.png" 2>/dev/null; }

rows() { sqlite3 -cmd '.timeout 5000' -separator '|' Journal.db "$1"; }

enter_work_folder

# A first start makes the journal; the point and its families go in while the program is closed.
start_velmor
close_launcher
rows "INSERT INTO points(id_point,name,note,id_record) VALUES (1,'Home yard','',0);
      INSERT INTO families(id_family,name,id_point,type,note,id_record) VALUES
        (1,'Alder',1,1,'',0),(2,'Beech',1,1,'',0),(3,'Cedar',1,1,'',0);"
start_velmor

open_journal

# The point in the tree, then its menu by the keyboard: add a family, the yard round, ...
click "$journal" 60 50
sleep 0.5
xdotool key Menu
sleep 0.5
xdotool key Down Down Return
sleep 1
# Alder: frames 9, Tab, strength 6; Enter goes down to Beech's strength: 5, Left to its frames: 8;
# Enter down to Cedar's frames: 7, Tab, strength 4.
xdotool type --delay 50 "9"
xdotool key Tab
xdotool type --delay 50 "6"
xdotool key Return
xdotool type --delay 50 "5"
xdotool key Left
xdotool type --delay 50 "8"
xdotool key Return
xdotool type --delay 50 "7"
xdotool key Tab
xdotool type --delay 50 "4"
sleep 0.3
import -window "$journal" "$shots/e2e-yard-round.png"
xdotool key ctrl+Return
# Asked anew at each try: the save runs while the script waits.
round_stored() { [ "$(rows 'SELECT COUNT(*) FROM journal')" = 3 ]; }
wait_for round_stored || fail "the round is not on the file: $(rows 'SELECT * FROM journal')"

xdotool windowactivate --sync "$journal"
xdotool key alt+F4
wait_for test -z "$(xdotool search --onlyvisible --name 'Журнал пасеки|Apiary journal')" || fail "the journal did not close"
close_launcher

got=$(rows "SELECT f.name, j.frame, j.strength, j.date FROM journal j JOIN families f USING (id_family) ORDER BY f.name")
today=$(date +%d.%m.%Y)
want="Alder|9|6|$today 00:00:00
Beech|8|5|$today 00:00:00
Cedar|7|4|$today 00:00:00"
[ "$got" = "$want" ] || fail "inspections: $got"
echo "PASSED: the round of three families typed by keyboard is on Journal.db"

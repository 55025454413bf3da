#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end on a real X server (run it through scripts/with-xvfb.sh): the built program starts in an
# empty folder, the journal opens from the launcher, a point, a family and an inspection are added
# with the keyboard and the mouse; the tree is deselected and a second point added from its menu, the
# family renamed with F2 from the keyboard, the points table sorted by a header click and a delete
# question shown and declined; the program is closed, and Journal.db and table.xml hold what was done.
#   tests/e2e/journal-forms.sh VELMOR SCREENSHOT_FOLDER
set -euo pipefail
velmor=$(realpath "$1")
shots=$(realpath -m "$2")
mkdir -p "$shots"
rm -f "$shots/e2e-failure.png"
[ -x "$velmor" ] || { echo "FAILED: no program at $velmor" >&2; exit 1; }

source "$(dirname "${BASH_SOURCE[0]}")/../support/script-harness.sh"
on_failure() { [ -n "${journal:-}" ] && timeout 10 import -window "$journal" "$shots/e2e-failure.png" 2>/dev/null; }

# The colour of a pixel of a window's client area, as "r,g,b".
pixel() {
  import -window "$1" -crop "1x1+$2+$3" -depth 8 txt:- 2>/dev/null | tail -1 | sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1,\2,\3/'
}
# The right-hand view shows a table (its header band is amber at the top) or a form (a grey title
# row above the amber labels).
shows_table() { [ "$(pixel "$journal" 204 66)" = "221,165,54" ]; }
shows_form() { ! shows_table && [ "$(pixel "$journal" 260 100)" = "221,165,54" ]; }
# Reads the journal beside the running program, waiting for its lock like the program does.
rows() { sqlite3 -cmd '.timeout 5000' -separator '|' Journal.db "$1"; }
count() { rows "SELECT COUNT(*) FROM $1"; }

enter_work_folder
start_velmor

import -window "$launcher" "$shots/e2e-launcher.png"
# The journal opens in front with the keyboard focus, at its size.
open_journal
xdotool getwindowgeometry "$journal" | grep -q "Geometry: 1000x700" || fail "$(xdotool getwindowgeometry "$journal")"
wait_for shows_table || fail "the points table is not shown"

# A point: Add under the table, then the keyboard only; Enter in the last row saves.
click "$journal" 265 675
wait_for shows_form || fail "the add-point form did not open"
xdotool type --delay 20 "Forest edge"
xdotool key Tab
xdotool type --delay 20 "south slope"
import -window "$journal" "$shots/e2e-add-point.png"
xdotool key Return
wait_for shows_table || fail "saving the point did not return to the table"
wait_for test "$(count points)" = 1 || fail "the point is not on the file"

# A family: the point in the tree, Add, its name typed, Save clicked.
click "$journal" 60 50
wait_for shows_table || fail "the families table is not shown"
click "$journal" 265 675
wait_for shows_form || fail "the add-family form did not open"
xdotool type --delay 20 "Queenright 1"
click "$journal" 265 675
# Saved, it opens the add-inspection form for the new family.
wait_for test "$(count families)" = 1 || fail "the family is not on the file"
wait_for shows_form || fail "the add-inspection form did not open"

# An inspection: Tab from the date to frames and strength, Save by Tab and Enter on the button.
xdotool key Tab
xdotool type --delay 20 "9"
xdotool key Tab
xdotool type --delay 20 "6"
import -window "$journal" "$shots/e2e-add-inspection.png"
click "$journal" 265 675
wait_for shows_table || fail "saving the inspection did not return to the table"
wait_for test "$(count journal)" = 1 || fail "the inspection is not on the file"

# Nothing selected: a click on the tree's empty space; its menu there adds a point (one entry only).
click "$journal" 100 600
# A popup menu is the window named after the program in lower case (the launcher's name is "Velmor").
find_menu() {
  menu=""
  for w in $(xdotool search --onlyvisible --classname '^velmor$'); do
    [ "$(xdotool getwindowname "$w")" = velmor ] && menu=$w
  done
  [ -n "$menu" ]
}
xdotool mousemove --window "$journal" 100 600 click 3
wait_for find_menu || fail "no menu on the tree's empty space"
find_menu
menu_height=$(xdotool getwindowgeometry "$menu" | sed -nE 's/.*Geometry: [0-9]+x([0-9]+).*/\1/p')
[ "$menu_height" -lt 40 ] || fail "the menu of no selection has more than the add-point entry"
xdotool key Down Return
wait_for shows_form || fail "the add-point form did not open from the menu"
xdotool type --delay 20 "Meadow 2"
xdotool key Tab Return
wait_for test "$(count points)" = 2 || fail "the second point is not on the file"
wait_for shows_table || fail "saving the second point did not return to the table"

# The family renamed from the keyboard: its point clicked, then Right (twice: opened, then its first
# family), F2, the new name and Enter; the tree kept the keyboard all along.
click "$journal" 60 50
xdotool key Right Right F2
xdotool type --delay 20 "Queenright A"
xdotool key Return
wait_for test "$(rows 'SELECT name FROM families')" = "Queenright A" ||
  fail "the family was not renamed: $(rows 'SELECT name FROM families')"

# The points table (Escape in the tree selects nothing), sorted by a click on its name header, then the
# other way round by a second click.
xdotool key Escape
wait_for shows_table || fail "Escape in the tree did not bring back the points table"
click "$journal" 225 72
click "$journal" 225 72
import -window "$journal" "$shots/e2e-sorted.png"

# The delete question of the first point says what goes with it; Escape answers no.
click "$journal" 60 50
xdotool key Delete
question=""
find_question() { question=$(xdotool search --onlyvisible --name 'Удалить точок|Delete apiary' | head -1) && [ -n "$question" ]; }
wait_for find_question || fail "no delete question"
import -window root "$shots/e2e-delete-question.png"
xdotool key Escape
wait_for test -z "$(xdotool search --onlyvisible --name 'Удалить точок|Delete apiary')" || fail "the question stayed"
[ "$(count points)" = 2 ] || fail "a declined delete removed a point"

# Close the journal as the user does, then the launcher with its close button.
xdotool windowactivate --sync "$journal"
xdotool key alt+F4
wait_for test -z "$(xdotool search --onlyvisible --name 'Журнал пасеки|Apiary journal')" || fail "the journal did not close"
close_launcher

[ "$(rows 'SELECT name, note FROM points WHERE id_point = 1')" = "Forest edge|south slope" ] ||
  fail "points: $(rows 'SELECT * FROM points')"
[ "$(rows 'SELECT name, note FROM points WHERE id_point = 2')" = "Meadow 2|" ] ||
  fail "points: $(rows 'SELECT * FROM points')"
[ "$(rows 'SELECT f.name FROM families f JOIN points p ON p.id_point = f.id_point')" = "Queenright A" ] ||
  fail "families: $(rows 'SELECT * FROM families')"
[ "$(rows 'SELECT frame, strength FROM journal j JOIN families f ON f.id_family = j.id_family')" = "9|6" ] ||
  fail "inspections: $(rows 'SELECT * FROM journal')"
grep -q '<sort table="256" column="256" descending="1"/>' table.xml || fail "table.xml: $(cat table.xml)"
echo "PASSED: the points, the renamed family and the inspection are on Journal.db, the order in table.xml"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end on a real X server (run it through scripts/with-xvfb.sh): a journal with a point, two families
# and their inspections; the journal opens from the launcher, the first family is deleted from the tree
# (Delete, the question answered yes), Ctrl+Z brings it back with its inspections and per-hive rows, in the
# window and in Journal.db, under its own id; Ctrl+Y deletes it again.
#   tests/e2e/undo-delete.sh VELMOR SCREENSHOT_FOLDER
set -euo pipefail
velmor=$(realpath "$1")
shots=$(realpath -m "$2")
mkdir -p "$shots"
rm -f "$shots/e2e-undo-failure.png"
[ -x "$velmor" ] || { echo "FAILED: no program at $velmor" >&2; exit 1; }

source "$(dirname "${BASH_SOURCE[0]}")/../support/script-harness.sh"
on_failure() { [ -n "${journal:-}" ] && timeout 10 import -window "$journal" "$shots/e2e-undo-failure.png" 2>/dev/null; }

rows() { sqlite3 -cmd '.timeout 5000' -separator '|' Journal.db "$1"; }
count() { rows "SELECT COUNT(*) FROM $1"; }

enter_work_folder
# The tables the seed fills, as Velmor defines them; Velmor makes the others at its start.
# Inspections of this year, which the inspections table shows unless told otherwise.
year=$(date +%Y)
sqlite3 Journal.db <<SQL
CREATE TABLE points(id_point INTEGER NOT NULL,name TEXT NOT NULL,note TEXT NULL,id_record INTEGER NULL,
  PRIMARY KEY(id_point ASC AUTOINCREMENT));
CREATE TABLE families(id_family INTEGER NOT NULL,name TEXT NOT NULL,id_point INTEGER NOT NULL,type INTEGER NULL,
  note TEXT NULL,id_record INTEGER NULL,PRIMARY KEY(id_family ASC AUTOINCREMENT));
CREATE TABLE journal(id_journal INTEGER NOT NULL,id_family INTEGER NOT NULL,date DATE NOT NULL,
  frame INTEGER NOT NULL,strength INTEGER NOT NULL,is_queen_bee INTEGER NOT NULL,wax INTEGER NULL,
  ambrosia INTEGER NULL,evacuation INTEGER NULL,dieting INTEGER NULL,disease INTEGER NULL,note TEXT NULL,
  id_record INTEGER NULL,PRIMARY KEY(id_journal ASC AUTOINCREMENT));
CREATE TABLE inspect(id_journal INTEGER NOT NULL,id_housing INTEGER,name_housing TEXT,honey INTEGER NULL,
  brood INTEGER NULL,open_brood INTEGER NULL,close_brood INTEGER NULL,goods_honey INTEGER NULL);
INSERT INTO points VALUES (1,'Linden Grove','',0);
INSERT INTO families VALUES (7,'Birch',1,1,'',0),(8,'Clover',1,1,'',0);
INSERT INTO journal VALUES (11,7,'01.01.$year 00:00:00',8,6,1,0,0,0,0,0,'first',0),
  (12,7,'01.01.$year 00:00:00',9,7,1,0,0,0,0,0,'',0),(13,8,'01.01.$year 00:00:00',5,4,0,0,0,0,0,0,'',0);
INSERT INTO inspect VALUES (11,0,'Nuc',4,3,1,2,0),(12,0,'Nuc',5,4,2,2,1),(13,0,'Box',1,1,0,1,0);
SQL
state() { rows 'SELECT * FROM families; SELECT * FROM journal; SELECT rowid, * FROM inspect; SELECT * FROM sqlite_sequence'; }

start_velmor
open_journal
# As Velmor started it: the new journal got its built-in types.
before=$(state)

# The point in the tree, Right twice (opened, then its first family), Delete, and yes to the question.
click "$journal" 60 50
xdotool key Right Right
sleep 0.5
import -window "$journal" "$shots/e2e-undo-selected.png"
xdotool key Delete
question=""
find_question() { question=$(xdotool search --onlyvisible --name 'Удалить семью|Delete colony' | head -1) && [ -n "$question" ]; }
wait_for find_question || fail "no delete question"
xdotool key Return
wait_for test "$(count families)" = 1 || fail "the family was not deleted: $(rows 'SELECT * FROM families')"
[ "$(count journal)" = 1 ] || fail "its inspections stayed: $(rows 'SELECT * FROM journal')"
wait_for focused || fail "the journal window did not get the focus back"
sleep 0.5
import -window "$journal" "$shots/e2e-undo-deleted.png"

xdotool key ctrl+z
wait_for test "$(count families)" = 2 || fail "Ctrl+Z did not bring the family back"
after=$(state)
[ "$after" = "$before" ] || fail "the journal after Ctrl+Z differs: $after"
sleep 0.5
# The family is back in the tree, selected by Right from the point: its table shows its two inspections.
click "$journal" 60 50
xdotool key Right Right
sleep 0.5
import -window "$journal" "$shots/e2e-undo-restored.png"

xdotool key ctrl+y
wait_for test "$(count families)" = 1 || fail "Ctrl+Y did not delete the family again"
[ "$(rows 'SELECT name FROM families')" = "Clover" ] || fail "families: $(rows 'SELECT * FROM families')"
xdotool key ctrl+z
wait_for test "$(count families)" = 2 || fail "the second Ctrl+Z did not bring the family back"

xdotool windowactivate --sync "$journal"
xdotool key alt+F4
wait_for test -z "$(xdotool search --onlyvisible --name 'Журнал пасеки|Apiary journal')" || fail "the journal did not close"
close_launcher
[ "$(state)" = "$before" ] ||
  fail "the journal at the end differs from the seed"
echo "PASSED: the family deleted from the tree came back with Ctrl+Z, with its inspections, in Journal.db"

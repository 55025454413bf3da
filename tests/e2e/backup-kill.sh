#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end on a real X server (run it through scripts/with-xvfb.sh): the built program is killed
# (SIGKILL) in the middle of "Back up now" and again in the middle of a restore, both started from the
# Backups page as a user does. After each kill the journal and every earlier copy are intact and open in
# SQLite; no half copy bears a copy's name; the journal is the one from before the restore (SQLite rolls
# the interrupted replacement back); and the program starts on it again.
#   tests/e2e/backup-kill.sh VELMOR SCREENSHOT_FOLDER
# The program pauses a copy half way, for good, when the test names a file in VELMOR_TEST_PAUSE_BACKUP or
# VELMOR_TEST_PAUSE_RESTORE: it creates that file and waits there to be killed.
set -euo pipefail
velmor=$(realpath "$1")
shots=$(realpath -m "$2")
mkdir -p "$shots"
rm -f "$shots/e2e-backup-failure.png"
[ -x "$velmor" ] || { echo "FAILED: no program at $velmor" >&2; exit 1; }

end_signal=KILL
source "$(dirname "${BASH_SOURCE[0]}")/../support/script-harness.sh"
on_failure() { import -window root "$shots/e2e-backup-failure.png" 2>/dev/null; }

rows() { sqlite3 -cmd '.timeout 5000' "$1" "$2"; }
digest() { sha256sum "$1" | cut -d' ' -f1; }

kill_velmor() {
  kill -9 "$velmor_pid"
  wait "$velmor_pid" 2>/dev/null || true
  velmor_pid=""
}
# The settings window from the launcher's button, on its Backups page (the last entry of its list).
open_backups_page() {
  click "$launcher" 450 77
  find_settings() { settings=$(xdotool search --onlyvisible --name '^(Настройки|Settings)$' | head -1) && [ -n "$settings" ]; }
  wait_for find_settings || fail "the settings window did not open"
  find_settings
  click "$settings" 80 116
  sleep 0.3
}
# Every copy of the folder opens in SQLite and is whole.
copies_sound() {
  for copy in backups/Journal-*.db; do
    [ "$(rows "$copy" 'PRAGMA integrity_check')" = ok ] || fail "$copy is damaged"
  done
}

enter_work_folder

# A journal of some megabytes (so a copy takes several batches of pages) and two earlier copies, made as
# the program makes them: SQLite's online backup.
start_velmor
close_launcher
rows Journal.db "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 6000)
  INSERT INTO points(name, note, id_record) SELECT 'Point ' || i, printf('%.2000c', 'n'), 0 FROM n;"
mkdir backups
rows Journal.db "DELETE FROM points WHERE id_point > 3000;"
rows Journal.db ".backup backups/Journal-2026-01-10-080000.db"
rows Journal.db "WITH RECURSIVE n(i) AS (SELECT 3001 UNION ALL SELECT i + 1 FROM n WHERE i < 6000)
  INSERT INTO points(name, note, id_record) SELECT 'Point ' || i, printf('%.2000c', 'n'), 0 FROM n;"
rows Journal.db ".backup backups/Journal-2026-01-20-080000.db"
rows Journal.db "INSERT INTO points(name, note, id_record) VALUES ('After the copies', '', 0);"
journal_digest=$(digest Journal.db)
early_digest=$(digest backups/Journal-2026-01-10-080000.db)
late_digest=$(digest backups/Journal-2026-01-20-080000.db)

# 1. Killed in the middle of "Back up now".
start_velmor VELMOR_TEST_PAUSE_BACKUP="$work/paused-backup"
open_backups_page
import -window "$settings" "$shots/e2e-backups-page.png"
click "$settings" 625 207
wait_for test -e "$work/paused-backup" || fail "the copy did not start"
kill_velmor
[ "$(digest Journal.db)" = "$journal_digest" ] || fail "a copy changed the journal"
[ "$(digest backups/Journal-2026-01-10-080000.db)" = "$early_digest" ] || fail "the first copy changed"
[ "$(digest backups/Journal-2026-01-20-080000.db)" = "$late_digest" ] || fail "the second copy changed"
[ "$(ls backups/Journal-*.db | wc -l)" = 2 ] || fail "a half copy bears a copy's name: $(ls backups)"
copies_sound
[ "$(rows Journal.db 'PRAGMA integrity_check')" = ok ] || fail "the journal is damaged after the kill"
echo "the kill during a copy left the journal and both copies whole ($(ls backups | tr '\n' ' '))"

# 2. Killed in the middle of a restore of the older copy (after the journal was kept as a copy).
start_velmor VELMOR_TEST_PAUSE_RESTORE="$work/paused-restore"
open_backups_page
click "$settings" 400 217
click "$settings" 625 237
# The question, in a box of the program's title above the launcher: OK is its default button.
question_up() { [ "$(xdotool search --onlyvisible --name '^Velmor$' | wc -l)" -ge 2 ]; }
wait_for question_up || fail "no question before the restore"
xdotool key Return
wait_for test -e "$work/paused-restore" || fail "the restore did not start"
kill_velmor
[ "$(rows Journal.db 'PRAGMA integrity_check')" = ok ] || fail "the journal is damaged after the kill"
[ "$(rows Journal.db 'SELECT count(*) FROM points')" = 6001 ] || fail "the journal is not the one from before the restore"
[ "$(rows Journal.db "SELECT name FROM points ORDER BY id_point DESC LIMIT 1")" = "After the copies" ] ||
  fail "the journal lost its last point"
[ ! -e Journal.db-journal ] || fail "SQLite left the interrupted restore's journal"
[ "$(digest backups/Journal-2026-01-10-080000.db)" = "$early_digest" ] || fail "the restored copy changed"
[ "$(digest backups/Journal-2026-01-20-080000.db)" = "$late_digest" ] || fail "the second copy changed"
copies_sound
kept=$(ls backups/Journal-*.db | grep -v -e 2026-01-10 -e 2026-01-20)
[ -n "$kept" ] || fail "the journal was not kept as a copy before the restore"
[ "$(rows "$kept" 'SELECT count(*) FROM points')" = 6001 ] || fail "the copy kept before the restore is not the journal"
echo "the kill during a restore left the journal as it was and every copy whole"

# 3. The program starts on the journal again and the check at start finds it sound.
start_velmor
close_launcher
[ "$(rows Journal.db 'SELECT count(*) FROM points')" = 6001 ] || fail "the journal changed at the last start"
echo "PASSED: killed during a copy and during a restore, the journal and the copies stayed whole"

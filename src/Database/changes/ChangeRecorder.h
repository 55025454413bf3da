// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Database/AbandonedWork.h"
#include "Database/Database.h"
#include "Database/changes/RecordedChanges.h"

#include <optional>

struct sqlite3;

// Records every row the connection inserts, updates or deletes while it lives (SQLite's pre-update hook:
// rowid and old and new values of each row of every rowid table), and the AUTOINCREMENT counters before
// and at Finish. A connection without a handle records nothing. Abandoned by a fault, it stops recording.
class CChangeRecorder {
public:
    explicit CChangeRecorder(IDatabase& connection);
    ~CChangeRecorder();
    CChangeRecorder(const CChangeRecorder&) = delete;
    CChangeRecorder& operator=(const CChangeRecorder&) = delete;

    // Stops recording and hands over what was recorded, with the counters as they are now; call it before
    // the transaction ends.
    RecordedChanges Finish();

private:
    void Stop();

    sqlite3* m_handle;
    RecordedChanges m_changes;
    CUndoIfAbandoned m_stopIfAbandoned;
};

// Benchmark hook: while one lives, no command records its changes (to time a command with and without).
class CRecordingOff {
public:
    CRecordingOff();
    ~CRecordingOff();
    CRecordingOff(const CRecordingOff&) = delete;
    CRecordingOff& operator=(const CRecordingOff&) = delete;
};

// The file keeps its texts in UTF-16 (as a journal Velmor creates does), else in UTF-8.
bool KeepsUtf16Text(sqlite3* handle);
// sqlite_sequence as it is, read without counting as a request; empty when the file has none.
SequenceTable ReadSequence(sqlite3* handle);

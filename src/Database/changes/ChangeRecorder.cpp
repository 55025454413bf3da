// SPDX-License-Identifier: GPL-3.0-or-later
#define SQLITE_ENABLE_PREUPDATE_HOOK // the guard of the hook's declarations; the library must have it on
#include "Database/changes/ChangeRecorder.h"

#include <cstring>
#include <sqlite3.h>

namespace {
// Copies the rows a command changes into row images and reads the AUTOINCREMENT counters before
// and after it. The constructor notes the text encoding and the counters, then sets the pre-update
// hook; SQLite calls the hook ahead of a row's change, and Finish reads the counters again, takes
// the hook off and moves the images out. One recorder at a time holds the hook: g_recording and
// g_recordingOff leave a further one without a handle, so it records nothing.
void AddValue(CRowImages& images, sqlite3_value* value) {
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        return images.AddInteger(sqlite3_value_int64(value));
    case SQLITE_FLOAT:
        return images.AddReal(sqlite3_value_double(value));
    case SQLITE_TEXT:
        if (images.Utf16Text()) {
            // The text is fetched before its size: the fetch may convert the value, and the size
            // must be that of the converted form.
            const void* text = sqlite3_value_text16(value);
            return images.AddBytes(CRowImages::Type::Text, text,
                                   static_cast<std::size_t>(sqlite3_value_bytes16(value)));
        }
        {
            const unsigned char* text = sqlite3_value_text(value);
            return images.AddBytes(CRowImages::Type::Text, text,
                                   static_cast<std::size_t>(sqlite3_value_bytes(value)));
        }
    case SQLITE_BLOB: {
        const void* blob = sqlite3_value_blob(value);
        return images.AddBytes(CRowImages::Type::Blob, blob,
                               static_cast<std::size_t>(sqlite3_value_bytes(value)));
    }
    default:
        return images.AddNull();
    }
}

void OnPreUpdate(void* context, sqlite3* handle, int operation, const char* database, const char* table,
                 sqlite3_int64 oldRowid, sqlite3_int64 newRowid) {
    if (std::strcmp(database, "main") != 0)
        return; // the temporary database is no part of the journal
    auto& images = *static_cast<CRowImages*>(context);
    const int columns = sqlite3_preupdate_count(handle);
    const CRowImages::Kind kind = operation == SQLITE_INSERT   ? CRowImages::Kind::Insert
                                  : operation == SQLITE_DELETE ? CRowImages::Kind::Delete
                                                               : CRowImages::Kind::Update;
    // SQLite leaves the old rowid undefined for an insert, so the new one is passed in both
    // places.
    images.Begin(kind, table, kind == CRowImages::Kind::Insert ? newRowid : oldRowid, newRowid, columns);
    sqlite3_value* value = nullptr;
    if (kind != CRowImages::Kind::Insert) {
        for (int column = 0; column < columns; ++column) {
            sqlite3_preupdate_old(handle, column, &value);
            AddValue(images, value);
        }
    }
    if (kind != CRowImages::Kind::Delete) {
        for (int column = 0; column < columns; ++column) {
            sqlite3_preupdate_new(handle, column, &value);
            AddValue(images, value);
        }
    }
    images.End();
}

// The recorder that holds the hook now: work nested in a recorded command belongs to that command.
const CChangeRecorder* g_recording = nullptr;
// A count and not a flag, so that nested CRecordingOff objects may end in any order.
int g_recordingOff = 0;

sqlite3* HandleOf(IDatabase& connection) {
    return connection.IsOpen() && !g_recording && g_recordingOff == 0 ? connection.Handle() : nullptr;
}
} // namespace

CRecordingOff::CRecordingOff() {
    ++g_recordingOff;
}

CRecordingOff::~CRecordingOff() {
    --g_recordingOff;
}

bool KeepsUtf16Text(sqlite3* handle) {
    sqlite3_stmt* statement = nullptr;
    bool utf16 = false;
    if (sqlite3_prepare_v2(handle, "PRAGMA encoding;", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        const unsigned char* name = sqlite3_column_text(statement, 0);
        utf16 = name != nullptr && std::strncmp(reinterpret_cast<const char*>(name), "UTF-16", 6) == 0;
    }
    sqlite3_finalize(statement);
    return utf16;
}

SequenceTable ReadSequence(sqlite3* handle) {
    SequenceTable table;
    sqlite3_stmt* statement = nullptr;
    // The table sqlite_sequence exists only once a table with AUTOINCREMENT was created; before
    // that the prepare fails and the result stays empty.
    if (sqlite3_prepare_v2(handle, "SELECT rowid, name, seq FROM sqlite_sequence ORDER BY rowid;", -1,
                           &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const unsigned char* name = sqlite3_column_text(statement, 1);
            table.push_back({name ? reinterpret_cast<const char*>(name) : "",
                             sqlite3_column_int64(statement, 0), sqlite3_column_int64(statement, 2)});
        }
    }
    sqlite3_finalize(statement);
    return table;
}

// The lambda captures the handle and not the object, so it can take the hook off without reading a
// member.
CChangeRecorder::CChangeRecorder(IDatabase& connection)
    : m_handle(HandleOf(connection)), m_stopIfAbandoned([handle = m_handle] {
          if (handle) {
              sqlite3_preupdate_hook(handle, nullptr, nullptr);
              g_recording = nullptr;
          }
      }) {
    if (!m_handle)
        return;
    m_changes.rows = CRowImages(KeepsUtf16Text(m_handle));
    m_changes.sequenceBefore = ReadSequence(m_handle);
    // The hook keeps the address of m_changes.rows, so the images are set up before it and must
    // stay in place while it is on.
    sqlite3_preupdate_hook(m_handle, OnPreUpdate, &m_changes.rows);
    g_recording = this;
}

CChangeRecorder::~CChangeRecorder() {
    Stop();
}

void CChangeRecorder::Stop() {
    if (!m_handle)
        return;
    sqlite3_preupdate_hook(m_handle, nullptr, nullptr);
    g_recording = nullptr;
    // Makes a second call do nothing: the destructor runs after Finish too, and must not take the
    // hook away from a recorder started in between.
    m_handle = nullptr;
}

RecordedChanges CChangeRecorder::Finish() {
    // The counters have to be read before Stop clears the handle. Without a handle both tables are
    // equal, which a replay reads as no counter moved.
    if (m_handle)
        m_changes.sequenceAfter = ReadSequence(m_handle);
    else
        m_changes.sequenceAfter = m_changes.sequenceBefore;
    Stop();
    return std::move(m_changes);
}

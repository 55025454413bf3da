// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Database/changes/RowImages.h"

#include <cstdint>
#include <string>
#include <vector>

// One row of sqlite_sequence, the counters of the AUTOINCREMENT tables, which SQLite keeps itself: the
// recorder's hook does not hear it, so it is read whole before and after.
struct SequenceEntry {
    std::string name;
    std::int64_t rowid = 0;
    std::int64_t seq = 0;
    bool operator==(const SequenceEntry&) const = default;
};
using SequenceTable = std::vector<SequenceEntry>;

// What one command changed in the file: its rows and the counters before and after.
struct RecordedChanges {
    CRowImages rows;
    SequenceTable sequenceBefore;
    SequenceTable sequenceAfter;

    bool Empty() const { return rows.Empty() && sequenceBefore == sequenceAfter; }
    std::size_t Bytes() const;
};

// The entry of that name; nullptr when the table has none.
const SequenceEntry* FindSequence(const SequenceTable& table, const std::string& name);

// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database/changes/RecordedChanges.h"

// Counts reserved capacity rather than entries in use, and leaves out any heap text behind the
// entries' names.
std::size_t RecordedChanges::Bytes() const {
    return rows.Bytes() + (sequenceBefore.capacity() + sequenceAfter.capacity()) * sizeof(SequenceEntry);
}

const SequenceEntry* FindSequence(const SequenceTable& table, const std::string& name) {
    for (const SequenceEntry& entry : table)
        if (entry.name == name)
            return &entry;
    return nullptr;
}

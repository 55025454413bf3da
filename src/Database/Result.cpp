// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database/Result.h"

// Turns rows into records through a factory and owns them: BuildResult fills one per row, and the
// result releases them when it is cleared or destroyed.
void CResult::Clear() {
    for (i_content* record : m_records)
        record->Release();
    m_records.clear();
}

IResult* BuildResult(CFillContent& factory, const RowSet& rows) {
    std::vector<i_content*> records;
    records.reserve(rows.size());
    for (const RowData& row : rows) {
        i_content* record = factory.NewContent();
        record->Fill(row);
        records.push_back(record);
    }
    return new CResult(std::move(records));
}

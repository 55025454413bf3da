#pragma once

#include "Database/Content.h"
#include "Database/Database.h"

#include <string>

// Reads every row of a select page by page, in the rowid order of one of its tables, so that a
// large table is never held whole in memory while the stores fill. The pages return the rows in the
// order a plain select of the table returns them.
class CPagedRows {
public:
    // from: what follows FROM (a table, or a join); keyTable: the table whose rowid orders the
    // pages; filter: an extra condition, or empty.
    CPagedRows(std::u16string from, std::u16string keyTable, std::u16string filter = {});

    // Calls visit(record) for each row, the record filled as a Row; stops at a failed request.
    template <class Row, class Visit> void ForEach(IDatabase& database, Visit visit) const {
        TContent<Row> record;
        ForEachRow(database, [&](const RowData& row) {
            record.Reset();
            record.Fill(row);
            visit(static_cast<const Row&>(record));
        });
    }

private:
    template <class VisitRow> void ForEachRow(IDatabase& database, VisitRow visitRow) const {
        long long after = -1;
        for (;;) {
            const RowSet page = database.ExecRequest(PageText(after));
            for (const RowData& row : page)
                visitRow(row);
            if (database.LastRequestFailed() || page.size() < kPageRows)
                return;
            after = PageKey(page.back());
        }
    }

    std::u16string PageText(long long after) const;
    static long long PageKey(const RowData& row);

    static constexpr std::size_t kPageRows = 4096;
    std::u16string m_head;
    std::u16string m_tail;
};

#include "journal/load/PagedRows.h"

#include "Database/Text.h"

CPagedRows::CPagedRows(std::u16string from, std::u16string keyTable, std::u16string filter) {
    // The page key is the last column, named so that no record takes it for one of its own.
    m_head = u"SELECT *, " + keyTable + u".rowid AS page_rowid FROM " + from + u" WHERE ";
    if (!filter.empty())
        m_head += filter + u" AND ";
    m_head += keyTable + u".rowid>";
    m_tail = u" ORDER BY " + keyTable + u".rowid LIMIT " + text::FromInt(kPageRows) + u";";
}

std::u16string CPagedRows::PageText(long long after) const {
    return m_head + text::FromInt(after) + m_tail;
}

long long CPagedRows::PageKey(const RowData& row) {
    return row.empty() ? 0 : text::LeadingInt64(row.back().second);
}

void CPagedRows::Match(const RowData& row, std::u16string_view name, int index, std::vector<int>& columnOf) {
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (row[i].first == name)
            columnOf[i] = index;
    }
}

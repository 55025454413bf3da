#pragma once

#include "Database/Content.h"
#include "Database/Database.h"

#include <array>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

// Reads every row of a select-all page by page, in the rowid order of one of its tables, so that a
// large table is never held whole in memory while the stores fill; the rows come in the order a
// plain select returns them. Records are filled as their Fill would (by column name, the later of
// two equal names winning, unknown names ignored), but the names are matched once per page.
class CPagedRows {
public:
    // from: what follows FROM (a table, or a join); keyTable: the table whose rowid orders the
    // pages; filter: an extra condition, or empty.
    CPagedRows(std::u16string from, std::u16string keyTable, std::u16string filter = {});

    // Calls visit(const Row&) for each row; stops at a failed request. Row lists its Columns().
    template <class Row, class Visit> void ForEach(IDatabase& database, Visit visit) const {
        constexpr std::size_t count = std::tuple_size_v<decltype(Row::Columns())>;
        const auto readers = Readers<Row>(std::make_index_sequence<count>());
        std::vector<int> columnOf;
        Row record;
        ForEachPage(database, [&](const RowSet& page) {
            columnOf = MatchColumns<Row>(page.front());
            for (const RowData& row : page) {
                record = Row{};
                for (std::size_t i = 0; i < row.size(); ++i) {
                    if (columnOf[i] >= 0)
                        readers[static_cast<std::size_t>(columnOf[i])](record, row[i].second);
                }
                if constexpr (requires { record.Complete(); })
                    record.Complete();
                visit(static_cast<const Row&>(record));
            }
        });
    }

private:
    template <class Row> using Reader = void (*)(Row&, const std::u16string&);

    template <class Row, std::size_t... I> static auto Readers(std::index_sequence<I...>) {
        return std::array<Reader<Row>, sizeof...(I)>{[](Row& record, const std::u16string& value) {
            ReadColumn(record.*(std::get<I>(Row::Columns()).member), value);
        }...};
    }

    // For each pair of a row, the index of the record column of that name, or -1.
    template <class Row> static std::vector<int> MatchColumns(const RowData& row) {
        std::vector<int> columnOf(row.size(), -1);
        std::apply(
            [&](const auto&... columns) {
                int index = 0;
                ((Match(row, columns.name, index++, columnOf)), ...);
            },
            Row::Columns());
        return columnOf;
    }
    static void Match(const RowData& row, std::u16string_view name, int index, std::vector<int>& columnOf);

    template <class VisitPage> void ForEachPage(IDatabase& database, VisitPage visitPage) const {
        long long after = -1;
        for (;;) {
            const RowSet page = database.ExecRequest(PageText(after));
            if (!page.empty())
                visitPage(page);
            if (database.LastRequestFailed() || page.size() < kPageRows)
                return;
            after = PageKey(page.back());
        }
    }

    std::u16string PageText(long long after) const;
    static long long PageKey(const RowData& row);

    static constexpr std::size_t kPageRows = 1024;
    std::u16string m_head;
    std::u16string m_tail;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Database/Content.h"
#include "Database/Database.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

// Reads every row of a table (or of a table and the tables joined to it) page by page, in the
// table's rowid order, so that a large table is never held whole in memory while the stores fill.
// Records get what a select-all and their Fill would give them (by column name, the later table of
// a join winning, columns the file lacks left at their defaults), but only the record's columns are
// read, under short names, and names are matched once per table rather than once per value.
class CPagedRows {
public:
    // table orders the pages; join (" LEFT JOIN ...") names the later tables in joined order.
    CPagedRows(std::u16string table, std::u16string filter = {}, std::u16string join = {},
               std::vector<std::u16string> joined = {});

    // Calls visit(const Row&) for each row; stops at a failed request. Row lists its Columns().
    template <class Row, class Visit> void ForEach(IDatabase& database, Visit visit) const {
        constexpr std::size_t count = std::tuple_size_v<decltype(Row::Columns())>;
        const auto readers = Readers<Row>(std::make_index_sequence<count>());
        std::vector<std::u16string> names;
        std::apply([&](const auto&... columns) { (names.emplace_back(columns.name), ...); }, Row::Columns());
        const Selection selection = Select(database, names);
        // Every row assigns each selected column, so the record is reset only for a row that lacks some:
        // its texts keep their buffers from row to row.
        Row record;
        ForEachPage(database, selection.list, [&](RowView row) {
            if (row.size() < selection.columns.size())
                record = Row{};
            for (std::size_t i = 0; i < selection.columns.size() && i < row.size(); ++i)
                readers[selection.columns[i]](record, row[i]);
            if constexpr (requires { record.Complete(); })
                record.Complete();
            visit(static_cast<const Row&>(record));
        });
    }

private:
    template <class Row> using Reader = void (*)(Row&, std::u16string_view);

    template <class Row, std::size_t... I> static auto Readers(std::index_sequence<I...>) {
        return std::array<Reader<Row>, sizeof...(I)>{[](Row& record, std::u16string_view value) {
            ReadColumn(record.*(std::get<I>(Row::Columns()).member), value);
        }...};
    }

    struct Selection {
        bool empty = true;                // the table has no row to read
        std::u16string list;              // "t.a AS c0, u.b AS c1"
        std::vector<std::size_t> columns; // the record column of each selected value
    };
    // Which of the wanted columns the file's tables have, and from which table.
    Selection Select(IDatabase& database, const std::vector<std::u16string>& wanted) const;

    // Streams the selected columns of every row, page by page; stops at a failed request.
    void ForEachPage(IDatabase& database, const std::u16string& list, const RowVisitor& visitRow) const;

    // The page after the row with key after; the first page without one.
    std::u16string PageText(const std::u16string& list, std::optional<long long> after) const;

    static constexpr std::size_t kPageRows = 1024;
    std::u16string m_table;
    std::u16string m_filter;
    std::u16string m_join;
    std::vector<std::u16string> m_joined;
};

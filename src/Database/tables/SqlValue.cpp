// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database/tables/SqlValue.h"

#include "Database/Request.h"
#include "core/Text.h"

#include <algorithm>

namespace {
struct Binder {
    CRequest& request;
    int index;
    void operator()(int value) const { request.BindInt(index, value); }
    void operator()(const std::u16string& value) const { request.BindText(index, value); }
    void operator()(SqlDate value) const { request.BindDate(index, value.seconds); }
    void operator()(SqlNull) const { request.BindNull(index); }
};
} // namespace

std::u16string RenderSql(const std::u16string& sqlTemplate, std::initializer_list<SqlValue> values) {
    CRequest request;
    request.SetText(sqlTemplate);
    int index = 0;
    for (const SqlValue& value : values)
        std::visit(Binder{request, index++}, value);
    return request.Render();
}

RowSet RunSql(IDatabase& database, const std::u16string& sqlTemplate,
              std::initializer_list<SqlValue> values) {
    return database.ExecRequest(RenderSql(sqlTemplate, values));
}

void RunForIdSets(IDatabase& database, std::u16string_view head, const std::vector<int>& ids,
                  std::u16string_view tail) {
    // Bounds the statement text and SQLite's parse of it; a few thousand ids already make the statements'
    // own cost small beside the rows they change.
    constexpr std::size_t kIdsPerStatement = 2000;
    // In ascending order each slice covers one stretch of the table and its indexes: slices in the callers'
    // order (family by family) dirtied pages all over the file with every statement.
    std::vector<int> ascending = ids;
    std::sort(ascending.begin(), ascending.end());
    std::u16string sql;
    for (std::size_t from = 0; from < ascending.size(); from += kIdsPerStatement) {
        sql.assign(head);
        sql += u'(';
        const std::size_t to = std::min(ascending.size(), from + kIdsPerStatement);
        for (std::size_t i = from; i < to; ++i) {
            if (i > from)
                sql += u',';
            sql += text::FromInt(ascending[i]);
        }
        sql += u')';
        sql.append(tail);
        database.ExecRequest(sql);
    }
}

std::int64_t FirstInt64(const RowSet& rows) {
    if (rows.empty() || rows.front().empty())
        return 0;
    return text::LeadingInt64(rows.front().front().second);
}

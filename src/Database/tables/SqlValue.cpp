#include "Database/tables/SqlValue.h"

#include "Database/Request.h"
#include "core/Text.h"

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

int FirstInt(const RowSet& rows) {
    if (rows.empty() || rows.front().empty())
        return 0;
    return text::LeadingInt(rows.front().front().second);
}

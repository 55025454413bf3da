// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Database/operations/Operation.h"
#include "Database/tables/SqlValue.h"

#include <string>
#include <string_view>

// One journal table: Update, Select, Insert and Delete work from the current record.
class ITable : public IOperation {
public:
    virtual std::u16string GetName() const = 0;
    // CREATE TABLE IF NOT EXISTS with the table's fixed definition text.
    virtual void Create(IDatabase& database) = 0;
};

class CTable : public ITable {
public:
    explicit CTable(std::u16string name) : m_name(std::move(name)) {}
    CTable(const CTable&) = delete;
    CTable& operator=(const CTable&) = delete;

    void Release() override { delete this; }
    std::u16string GetName() const override { return m_name; }
    void Create(IDatabase& database) override;
    void Update(IDatabase&) override {}
    IResult* Select(IDatabase&) override { return new CResult({}); }
    void Insert(IDatabase&) override {}
    void Delete(IDatabase&) override {}

protected:
    ~CTable() override = default;

    // Runs head + table name + fragment with the values bound left to right.
    RowSet Run(IDatabase& database, std::u16string_view head, std::u16string_view fragment,
               std::initializer_list<SqlValue> values = {});
    // The key of the row just inserted: the table's maximum key. A failed insert has none (0): the
    // maximum would name an older row. A key beyond the ids the program keeps is refused (0).
    int ReadNewKey(IDatabase& database, std::u16string_view maxKeyText);

private:
    std::u16string m_name;
};

// A table whose rows are Records; `record` is the current record.
template <class Record> class TTable : public CTable, public CFillContent {
public:
    using CTable::CTable;
    i_content* NewContent() override { return new TContent<Record>(); }

    TContent<Record> record;

protected:
    // SELECT * with a filter fragment; the current record is reset afterwards.
    IResult* SelectWhere(IDatabase& database, std::u16string_view fragment,
                         std::initializer_list<SqlValue> values) {
        const RowSet rows = Run(database, u"SELECT * FROM ", fragment, values);
        record.Reset();
        return BuildResult(*this, rows);
    }
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Database/Content.h"

#include <vector>

class IResult : public IBase {
public:
    virtual int GetCount() const = 0;
    // index must be below GetCount().
    virtual i_content* GetRow(int index) const = 0;
    virtual void Clear() = 0;
};

class CResult final : public IResult {
public:
    explicit CResult(std::vector<i_content*> records) : m_records(std::move(records)) {}
    CResult(const CResult&) = delete;
    CResult& operator=(const CResult&) = delete;

    void Release() override { delete this; }
    int GetCount() const override { return static_cast<int>(m_records.size()); }
    i_content* GetRow(int index) const override { return m_records.at(static_cast<std::size_t>(index)); }
    void Clear() override;

private:
    ~CResult() override { Clear(); }
    std::vector<i_content*> m_records;
};

// One new record per row, filled in order; an empty row set gives an empty result, never null.
IResult* BuildResult(CFillContent& factory, const RowSet& rows);

// Typed view of a result's record: the record types of tables and operations are TContent<T>.
template <class Record> const Record& RowAs(const IResult& result, int index) {
    return dynamic_cast<const Record&>(*result.GetRow(index));
}

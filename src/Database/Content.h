// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Database/RowSet.h"
#include "core/Base.h"

// A row object of a result, and the input and output record of tables and operations.
class i_content : public IBase {
public:
    virtual void Reset() = 0;
    virtual void Fill(const RowData& row) = 0;
};

// Factory of one kind of content record.
class CFillContent {
public:
    virtual i_content* NewContent() = 0;

protected:
    ~CFillContent() = default;
};

// A content record of type T: Release deletes it; Reset restores T's defaults.
template <class T> class TContent : public i_content, public T {
public:
    void Release() override { delete this; }
    void Reset() override { static_cast<T&>(*this) = T{}; }
    void Fill(const RowData& row) override {
        for (const auto& [name, value] : row)
            T::Assign(name, value);
    }
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Database/Content.h"
#include "Database/Database.h"
#include "Database/Result.h"

// One job on the journal tables, run on a connection the caller holds.
class IOperation : public IBase {
public:
    virtual void Update(IDatabase& database) = 0;
    virtual IResult* Select(IDatabase& database) = 0;
    virtual void Insert(IDatabase& database) = 0;
    virtual void Delete(IDatabase& database) = 0;
};

// Base of the operations: each overrides the entry it performs; the others do nothing.
class COperation : public IOperation, public CFillContent {
public:
    void Release() override { delete this; }
    void Update(IDatabase&) override {}
    IResult* Select(IDatabase&) override { return new CResult({}); }
    void Insert(IDatabase&) override {}
    void Delete(IDatabase&) override {}
    ~COperation() override = default;
};

// An operation whose content record (inputs and outputs) is a Record.
template <class Record> class TOperation : public COperation {
public:
    TOperation() { content.Reset(); }
    i_content* NewContent() override { return new TContent<Record>(); }

    TContent<Record> content;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Database/Database.h"

#include <stdexcept>

// Passes requests on to a real connection and raises on the first request beyond the budget, so that a
// run making one statement per number fails at once instead of running for hours. Requests after that
// one pass, so the run's rollback still reaches the file.
class CStatementBudget final : public IDatabase {
public:
    CStatementBudget(IDatabase& target, int budget) : m_target(target), m_left(budget) {}

    void Release() override {}
    RowSet ExecRequest(const std::u16string& sql) override {
        Spend();
        return m_target.ExecRequest(sql);
    }
    bool TableExists(const std::u16string& name) override {
        Spend();
        return m_target.TableExists(name);
    }
    void BeginTransaction(const std::u16string& name) override { m_target.BeginTransaction(name); }
    void EndTransaction(const std::u16string& name) override { m_target.EndTransaction(name); }
    bool IsOpen() const override { return m_target.IsOpen(); }
    void Open() override { m_target.Open(); }
    std::u16string GetPath() const override { return m_target.GetPath(); }
    bool LastRequestFailed() const override { return m_target.LastRequestFailed(); }
    bool InTransaction() const override { return m_target.InTransaction(); }
    void Refuse(Refusal why) override { m_target.Refuse(why); }

private:
    void Spend() {
        if (m_left-- == 0)
            throw std::runtime_error("more statements than the budget allows");
    }

    IDatabase& m_target;
    int m_left;
};

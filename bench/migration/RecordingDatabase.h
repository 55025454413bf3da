// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Database/Database.h"

#include <string>
#include <vector>

// Passes every request on to a real connection and keeps the SQL texts, so that another client can
// run exactly the statements an upgrade ran.
class CRecordingDatabase final : public IDatabase {
public:
    explicit CRecordingDatabase(IDatabase& target) : m_target(target) {}

    void Release() override {}
    RowSet ExecRequest(const std::u16string& sql) override;
    bool TableExists(const std::u16string& name) override;
    void BeginTransaction(const std::u16string& name) override;
    void EndTransaction(const std::u16string& name) override;
    bool IsOpen() const override { return m_target.IsOpen(); }
    void Open() override { m_target.Open(); }
    std::u16string GetPath() const override { return m_target.GetPath(); }
    bool LastRequestFailed() const override { return m_target.LastRequestFailed(); }
    bool InTransaction() const override { return m_target.InTransaction(); }
    void Refuse(Refusal why) override { m_target.Refuse(why); }

    // The statements as an SQL script, one a line, each ended by a semicolon.
    std::string Script() const;

private:
    IDatabase& m_target;
    std::vector<std::u16string> m_statements;
};

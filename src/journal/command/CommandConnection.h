// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Database/Database.h"

// The journal connection as one command sees it: after the first statement that fails (and was
// reported once by the connection), every later request is skipped, so a command never writes
// past a failure and never reports it twice. LastRequestFailed stays true from then on.
class CCommandConnection final : public IDatabase {
public:
    explicit CCommandConnection(IDatabase& connection) : m_connection(connection) {}
    CCommandConnection(const CCommandConnection&) = delete;
    CCommandConnection& operator=(const CCommandConnection&) = delete;
    ~CCommandConnection() override = default;

    // Lives on its command's stack; the connection itself is given back by the command.
    void Release() override {}
    RowSet ExecRequest(const std::u16string& sql) override;
    bool TableExists(const std::u16string& name) override;
    void BeginTransaction(const std::u16string& name) override;
    void EndTransaction(const std::u16string& name) override;
    bool IsOpen() const override { return m_connection.IsOpen(); }
    void Open() override { m_connection.Open(); }
    std::u16string GetPath() const override { return m_connection.GetPath(); }
    bool LastRequestFailed() const override { return m_failed; }
    bool InTransaction() const override { return m_connection.InTransaction(); }
    sqlite3* Handle() override { return m_connection.Handle(); }
    // Tells the user why, in the user's language, unless an earlier request already failed.
    void Refuse(Refusal why) override;

private:
    // Runs one request on the connection unless an earlier one failed.
    template <class Request> auto Guarded(Request request) -> decltype(request());

    IDatabase& m_connection;
    bool m_failed = false;
};

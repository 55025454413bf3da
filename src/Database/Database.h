// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Database/RowSet.h"
#include "core/Base.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>

struct sqlite3;

// One result row as views of its values' UTF-16 texts, in statement order (SQL NULL is the empty
// text); valid only while the visitor runs.
using RowView = std::span<const std::u16string_view>;
using RowVisitor = std::function<void(RowView)>;

// Why the journal refuses a request that SQLite would run.
enum class Refusal {
    NoFreeId, // a new row would get an id beyond those the program keeps
};

class IDatabase : public IBase {
public:
    virtual RowSet ExecRequest(const std::u16string& sql) = 0;
    virtual bool TableExists(const std::u16string& name) = 0;
    virtual void BeginTransaction(const std::u16string& name) = 0;
    virtual void EndTransaction(const std::u16string& name) = 0;
    virtual bool IsOpen() const = 0;
    virtual void Open() = 0;
    virtual std::u16string GetPath() const = 0;
    virtual bool LastRequestFailed() const = 0;
    // True while a transaction is open on the connection.
    virtual bool InTransaction() const = 0;
    // Refuses the request under way: it counts as a failed one (LastRequestFailed). The connection shows
    // nothing; the command that runs the request tells the user why (CCommandConnection).
    virtual void Refuse(Refusal why) = 0;
    // Hands each row of the result to visit: the values ExecRequest would return, the same failure
    // reporting and LastRequestFailed. This default reads through ExecRequest; the connection streams
    // the rows without building them.
    virtual void ReadRows(const std::u16string& sql, const RowVisitor& visit);
    // The SQLite connection itself, for the recording and replaying of row changes (Database/changes),
    // which work below SQL texts; nullptr where there is none.
    virtual sqlite3* Handle() { return nullptr; }
};

// The program's only access to SQLite: runs one SQL text at a time and returns every value as text.
// A failed statement is shown through ShowDatabaseError and absorbed; a build with
// DATABASE_RAISES_ERRORS (Dorvane) raises CSQLiteError to the caller instead.
class CDatabase final : public IDatabase {
public:
    explicit CDatabase(std::u16string fileName) : m_fileName(std::move(fileName)) {}
    CDatabase(const CDatabase&) = delete;
    CDatabase& operator=(const CDatabase&) = delete;

    void Release() override;
    RowSet ExecRequest(const std::u16string& sql) override;
    bool TableExists(const std::u16string& name) override;
    void BeginTransaction(const std::u16string& name) override;
    void EndTransaction(const std::u16string& name) override;
    bool IsOpen() const override { return m_open; }
    void Open() override;
    std::u16string GetPath() const override { return m_fileName; }
    bool LastRequestFailed() const override { return m_lastRequestFailed; }
    bool InTransaction() const override;
    void Refuse(Refusal) override { m_lastRequestFailed = true; }
    // Views into SQLite's UTF-16 value texts, or into buffers of its own for a UTF-8 file: no row or name
    // is built and no value allocated.
    void ReadRows(const std::u16string& sql, const RowVisitor& visit) override;
    sqlite3* Handle() override { return m_handle; }

private:
    ~CDatabase() override;

    enum class TextEncoding { Unknown, Utf8, Utf16 };

    std::u16string m_fileName;
    sqlite3* m_handle = nullptr;
    TextEncoding m_textEncoding = TextEncoding::Unknown; // of the file, asked by the first ReadRows
    bool m_open = false;
    bool m_lastRequestFailed = false;
};

// Test hook, kept in production on purpose: counts requests and makes a chosen one fail at prepare,
// exactly as a statement SQLite refuses (reported and absorbed, or raised in Dorvane), so that tests
// can break any statement of a command. Disarmed it only counts.
class CRequestFault {
public:
    // Arms the nth request from now (1-based) to fail; 0 disarms. Either way the count restarts.
    static void FailRequest(int nth);
    static int RequestsSinceArmed();
    // Called by the connection once per request: true when this request is the one to fail.
    static bool NextRequestFails();
};

// Test hook: how long the connections opened during its lifetime wait for another program's lock on
// the file before a statement fails (5 seconds otherwise), so a test of a file locked for good need
// not wait for each statement.
class CBusyTimeout {
public:
    explicit CBusyTimeout(int milliseconds);
    ~CBusyTimeout();
    CBusyTimeout(const CBusyTimeout&) = delete;
    CBusyTimeout& operator=(const CBusyTimeout&) = delete;

private:
    int m_previous;
};

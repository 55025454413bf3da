// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

struct sqlite3;

// The error record the data layer raises.
class CBaseError {
public:
    CBaseError(std::u16string sourceFile, std::u16string message, std::u16string function, int line);
    virtual ~CBaseError() = default;

    const std::u16string& SourceFile() const { return m_sourceFile; }
    const std::u16string& Message() const { return m_message; }
    const std::u16string& Function() const { return m_function; }
    int Line() const { return m_line; }

    // "Error: %s\nFile: %s\nFunction: %s\nLine:%d"
    std::u16string FormatText() const;

private:
    std::u16string m_sourceFile;
    std::u16string m_message;
    std::u16string m_function;
    int m_line;
};

// Takes its message from SQLite's last error text of the handle, and its code from the same error.
class CSQLiteError : public CBaseError {
public:
    CSQLiteError(std::u16string sourceFile, std::u16string function, int line, sqlite3* handle);

    // SQLite's primary result code (SQLITE_BUSY, SQLITE_NOTADB, ...), to tell the reason apart.
    int Code() const { return m_code; }

private:
    int m_code;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

// A read-only connection that reads a journal out (exports): it never creates the file and never writes,
// and it tells its caller why a read failed, in SQLite's words, instead of showing a box, so it serves
// where no window can be shown as well. Values come as UTF-8 texts, a NULL as an empty one.
class CJournalReader {
public:
    using Row = std::span<const std::string_view>;
    // Returns false to stop the read.
    using RowVisitor = std::function<bool(Row)>;

    explicit CJournalReader(const std::filesystem::path& file);
    ~CJournalReader();
    CJournalReader(const CJournalReader&) = delete;
    CJournalReader& operator=(const CJournalReader&) = delete;

    // Whether the file opened as an SQLite database holding the journal's tables; Failure says why not.
    bool IsJournal() const { return m_journal; }
    // SQLite's words for the last failure; empty when the file holds no journal but is a database.
    const std::string& Failure() const { return m_failure; }

    // Runs one statement with texts bound to ?1, ?2, ... in order (so no text can change it) and visits
    // its rows; false when SQLite refused it or failed half way (Failure says why).
    bool Read(std::string_view sql, std::span<const std::string> parameters, const RowVisitor& visit);

private:
    struct sqlite3* m_handle = nullptr;
    bool m_journal = false;
    std::string m_failure;
};

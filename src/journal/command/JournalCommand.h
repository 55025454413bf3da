// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Database/DatabaseManager.h"
#include "Database/changes/ChangeRecorder.h"
#include "Database/operations/OperationEvents.h"
#include "journal/command/ChangeResult.h"
#include "journal/command/CommandConnection.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// One store command, all or nothing. It holds the journal connection and the command's transaction
// (none when the name is empty: a command of one statement needs none). The stores' in-memory
// changes and events are queued with AfterCommit and applied in order only once Commit succeeds;
// when a statement fails, the transaction is rolled back and the queue dropped, so the stores and
// the file stay as they were and the user has seen the one error box of the failed statement.
// Nested work of other stores joins the same command instead of opening transactions of its own.
// Every row the command writes is recorded, and a command that commits a change hands its rows to the
// journal's history (CJournalHistory), so that it can be undone and redone as one step.
class CJournalCommand {
public:
    // Whether the command's changes go into the history: not for the built-in types of a new journal, and
    // not for undo and redo, which move within the history themselves.
    enum class Recorded { Yes, No };

    explicit CJournalCommand(std::u16string transaction = {}, Recorded recorded = Recorded::Yes);
    ~CJournalCommand();
    CJournalCommand(const CJournalCommand&) = delete;
    CJournalCommand& operator=(const CJournalCommand&) = delete;

    IDatabase& Database() { return m_database; }
    bool Failed() const { return m_database.LastRequestFailed(); }

    void AfterCommit(std::function<void()> change) { m_afterCommit.push_back(std::move(change)); }
    void FireAfterCommit(int eventId);

    // Ends the transaction and applies the queued changes; false (and nothing applied) on failure.
    bool Commit();
    // Ends a command that changes one record: commits when the file held the record; otherwise the
    // command writes nothing (rolled back, the queued changes dropped), so the record is not brought back.
    ChangeResult CommitChange(bool recordFound);

private:
    void RollBackIfOpen();

    JournalConnection m_connection;
    CCommandConnection m_database;
    std::u16string m_transaction;
    bool m_open = false;
    std::vector<std::function<void()>> m_afterCommit;
    std::optional<CRedirectOperationEvents> m_operationEvents;
    std::optional<CChangeRecorder> m_recorder; // stops before the connection is given back
};

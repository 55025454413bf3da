// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/command/JournalCommand.h"

#include "Database/tables/Transaction.h"
#include "core/EventManager.h"
#include "journal/command/JournalWrites.h"
#include "journal/history/JournalHistory.h"

CJournalCommand::CJournalCommand(std::u16string transaction, Recorded recorded)
    : m_database(*m_connection), m_transaction(std::move(transaction)) {
    if (IJournalWriteListener* listener = JournalWriteListener())
        listener->BeforeWrite();
    m_operationEvents.emplace([this](int eventId) { FireAfterCommit(eventId); });
    if (!m_transaction.empty()) {
        m_database.BeginTransaction(m_transaction);
        m_open = !m_database.LastRequestFailed();
    }
    if (recorded == Recorded::Yes && !Failed())
        m_recorder.emplace(m_database);
}

CJournalCommand::~CJournalCommand() {
    RollBackIfOpen();
}

void CJournalCommand::FireAfterCommit(int eventId) {
    AfterCommit([eventId] { GetEventManager()->Fire(eventId); });
}

bool CJournalCommand::Commit() {
    std::optional<RecordedChanges> recorded;
    if (m_recorder && !Failed())
        recorded = m_recorder->Finish(); // the counters as this command leaves them, before its end
    m_recorder.reset();
    if (m_open && !Failed()) {
        m_database.EndTransaction(m_transaction);
        m_open = Failed(); // a failed end leaves the transaction open, to be rolled back
    }
    if (Failed()) {
        RollBackIfOpen();
        m_afterCommit.clear();
        return false;
    }
    // The changes fire events whose subscribers may start commands of their own: from here on this
    // command neither collects events nor owns the queue.
    m_operationEvents.reset();
    if (IJournalWriteListener* listener = JournalWriteListener())
        listener->AfterCommit();
    // Before the changes' subscribers run, which may start commands of their own.
    if (recorded && !recorded->Empty())
        GetJournalHistory()->Record(std::move(*recorded));
    const auto changes = std::move(m_afterCommit);
    m_afterCommit.clear();
    for (const auto& change : changes)
        change();
    return true;
}

ChangeResult CJournalCommand::CommitChange(bool recordFound) {
    if (recordFound)
        return Commit() ? ChangeResult::Stored : ChangeResult::Failed;
    RollBackIfOpen();
    m_afterCommit.clear();
    // A failed look for the record says nothing of whether it is there.
    return Failed() ? ChangeResult::Failed : ChangeResult::RecordGone;
}

void CJournalCommand::RollBackIfOpen() {
    if (!m_open)
        return;
    m_open = false;
    RollBack(*m_connection); // on the connection itself: the command's view has stopped at the failure
}

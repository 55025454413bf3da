// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/history/JournalHistory.h"

#include "Database/ErrorBox.h"
#include "Database/changes/ChangeReplay.h"
#include "core/EventManager.h"
#include "journal/JournalStores.h"
#include "journal/StoreInstance.h"
#include "journal/command/JournalCommand.h"
#include "language/FormatText.h"
#include "language/TextIds.h"

// Keeps committed changes in a list with m_done as the cursor: step m_done - 1 is the next to
// undo, step m_done the next to redo. Record adds at the cursor, and Replay serves both
// directions, running a step's rows through a command and moving the cursor only after the commit.
// A conflict cuts the list on the side that can no longer be reached. Each change of list or
// cursor ends in Changed, which fires the event for listeners.
CJournalHistory* GetJournalHistory() {
    return StoreInstance<CJournalHistory>::Get();
}

void DestroyJournalHistory() {
    StoreInstance<CJournalHistory>::Destroy();
}

namespace {
// Only the texts for RowChanged and IdTaken concern a single record; Replay passes an empty record
// name for the other reasons.
TextId ReasonText(ReplayConflict::Reason reason) {
    switch (reason) {
    case ReplayConflict::Reason::RowChanged:
        return text_id::kRecordChangedSince;
    case ReplayConflict::Reason::IdTaken:
        return text_id::kRecordIdTaken;
    case ReplayConflict::Reason::CounterChanged:
        return text_id::kRecordsAddedSince;
    case ReplayConflict::Reason::TableChanged:
        break;
    }
    return text_id::kTablesChangedSince;
}
} // namespace

void CJournalHistory::Record(RecordedChanges changes) {
    m_steps.erase(m_steps.begin() + static_cast<std::ptrdiff_t>(m_done), m_steps.end());
    // The naming must be found before the next line moves the changes away. It is kept with the
    // step, so later names need no new search through the rows.
    const NamingChange naming = FindNamingChange(changes.rows);
    m_steps.push_back({std::move(changes), naming});
    // At most one step is over the limit here, since each call adds one: the 101st change pushes
    // out the first. m_done is set afterwards so that it matches the shortened list.
    if (m_steps.size() > kKeptChanges)
        m_steps.pop_front();
    m_done = m_steps.size();
    Changed();
}

std::u16string CJournalHistory::UndoName() const {
    if (!CanUndo())
        return {};
    const Step& step = m_steps[m_done - 1];
    return NameOfChange(step.changes.rows, step.naming);
}

std::u16string CJournalHistory::RedoName() const {
    if (!CanRedo())
        return {};
    const Step& step = m_steps[m_done];
    return NameOfChange(step.changes.rows, step.naming);
}

bool CJournalHistory::Undo() {
    return CanUndo() && Replay(true);
}

bool CJournalHistory::Redo() {
    return CanRedo() && Replay(false);
}

// Callers check CanUndo or CanRedo first; without that, the index would lie outside m_steps.
bool CJournalHistory::Replay(bool back) {
    const std::size_t index = back ? m_done - 1 : m_done;
    const Step& step = m_steps[index];
    const std::u16string name = NameOfChange(step.changes.rows, step.naming);
    ReplayOutcome outcome;
    {
        // A replay must not reach Record, which would erase the undone steps and add the replay as
        // a new change. The block ends the command before any message is shown or the stores are
        // reloaded.
        CJournalCommand command(back ? u"Undo" : u"Redo", CJournalCommand::Recorded::No);
        if (command.Failed())
            return false;
        outcome = ReplayChanges(command.Database(), step.changes,
                                back ? ReplayDirection::Back : ReplayDirection::Again);
        // A failed commit leaves the list and m_done as they were, so the same step can be tried
        // again.
        if (outcome.result == ReplayOutcome::Result::Applied && !command.Commit())
            return false;
    } // rolled back unless committed
    if (outcome.result == ReplayOutcome::Result::Failed)
        return false;
    if (outcome.result == ReplayOutcome::Result::Conflict) {
        const ReplayConflict& conflict = outcome.conflict;
        const std::u16string record = conflict.reason == ReplayConflict::Reason::RowChanged ||
                                              conflict.reason == ReplayConflict::Reason::IdTaken
                                          ? NameOfRecord(step.changes.rows, conflict.change)
                                          : std::u16string();
        ShowDatabaseError(FormatText(back ? text_id::kCannotUndo : text_id::kCannotRedo,
                                     {name, FormatText(ReasonText(conflict.reason), {record})}));
        // Undo goes no further back than the change that cannot be undone; redo no further on.
        if (back) {
            // With 5 steps and m_done at 3, a conflict on undo drops steps 0 to 2 and leaves the
            // two undone ones for redo. The reference step is dangling after either erase, so the
            // message is built before.
            m_steps.erase(m_steps.begin(), m_steps.begin() + static_cast<std::ptrdiff_t>(m_done));
            m_done = 0;
        } else {
            m_steps.erase(m_steps.begin() + static_cast<std::ptrdiff_t>(m_done), m_steps.end());
        }
        Changed();
        return false;
    }
    // The cursor moves and the stores reload before the event fires, so listeners find both up to
    // date.
    m_done = back ? m_done - 1 : m_done + 1;
    ReloadJournalStores();
    Changed();
    return true;
}

void CJournalHistory::Forget() {
    m_steps.clear();
    m_done = 0;
    Changed();
}

std::size_t CJournalHistory::Bytes() const {
    std::size_t bytes = sizeof(*this);
    for (const Step& step : m_steps)
        bytes += sizeof(Step) + step.changes.Bytes();
    return bytes;
}

void CJournalHistory::Changed() {
    GetEventManager()->Fire(EVENT_JOURNAL_HISTORY_CHANGED);
}

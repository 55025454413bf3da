// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Database/changes/RecordedChanges.h"
#include "journal/history/ChangeNames.h"

#include <cstddef>
#include <deque>
#include <string>

// The changes made to the journal since Velmor started, for undo and redo: what each command changed (every
// command records its rows as it commits, see CJournalCommand), newest last, and how many of them stand
// undone. Kept in memory only; a new change drops the changes undone. Tells EVENT_JOURNAL_HISTORY_CHANGED
// whenever what can be undone or redone changes.
class CJournalHistory {
public:
    // How many changes are kept; the oldest go first.
    static constexpr std::size_t kKeptChanges = 100;

    // Keeps the changes a command has committed, dropping those undone.
    void Record(RecordedChanges changes);
    bool CanUndo() const { return m_done > 0; }
    bool CanRedo() const { return m_done < m_steps.size(); }
    // The change undo or redo would undo or make again: "delete colony Birch"; empty when there is none.
    std::u16string UndoName() const;
    std::u16string RedoName() const;

    // Undoes the newest change (redo: makes the newest change undone again) as one command of its own, then
    // loads the stores from the file. When the file is no longer as the change left it (found it), nothing is
    // written, one message says why, and the changes beyond it in that direction are dropped. After a failed
    // statement nothing is written and the history stays. True when the file was changed.
    bool Undo();
    bool Redo();

    // Drops every change: the file was replaced as a whole (a restore from a copy).
    void Forget();

    std::size_t Count() const { return m_steps.size(); }
    // Memory the recorded changes hold.
    std::size_t Bytes() const;

private:
    struct Step {
        RecordedChanges changes;
        NamingChange naming;
    };

    bool Replay(bool back);
    void Changed();

    std::deque<Step> m_steps;
    std::size_t m_done = 0; // the first m_done steps stand done, the rest are undone
};

CJournalHistory* GetJournalHistory();
void DestroyJournalHistory();

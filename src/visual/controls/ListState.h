// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// The value of a list control: its entries, each with a text, a number and a state, and the text of the
// selected entry. Edits are kept as added and deleted entries until they are committed.
//
// Text form: the selected text, a line feed, then the entries separated by "," as "text|number|state",
// added first, then deleted, then existing. Texts containing "," or "|" cannot be represented.
class ListState {
public:
    enum class EntryState { Add, Delete, Exist };
    struct Entry {
        std::u16string text;
        int number = 0;
        EntryState state = EntryState::Exist;
    };

    static ListState Parse(const std::u16string& value);
    std::u16string Text() const;

    const std::u16string& Selected() const { return m_selected; }
    void SetSelected(std::u16string text) { m_selected = std::move(text); }

    const std::vector<Entry>& Added() const { return m_added; }
    const std::vector<Entry>& Deleted() const { return m_deleted; }
    const std::vector<Entry>& Existing() const { return m_existing; }
    bool HasEdits() const { return !m_added.empty() || !m_deleted.empty(); }

    // Records a new entry.
    void Add(std::u16string text, int number);
    // Records a deletion; deleting an entry added since the last commit just forgets the addition.
    void Delete(std::u16string text, int number);
    // Applies the edits: deleted entries leave the existing ones, added ones join them.
    void Commit();
    // The entries a list shows: those a commit would keep, in that order.
    std::vector<Entry> Visible() const;

private:
    std::u16string m_selected;
    std::vector<Entry> m_added;
    std::vector<Entry> m_deleted;
    std::vector<Entry> m_existing;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "visual/controls/ListState.h"

#include "core/Text.h"

#include <algorithm>
#include <optional>

namespace {

// The order must match EntryState: names and states are converted into each other by index, and
// StateNamed loops over exactly these three.
const char16_t* const StateNames[] = {u"add", u"delete", u"exist"};

std::optional<ListState::EntryState> StateNamed(const std::u16string& name) {
    for (int i = 0; i < 3; ++i)
        if (name == StateNames[i])
            return static_cast<ListState::EntryState>(i);
    return std::nullopt;
}

// Keeps empty parts and returns at least one: "a||b" split at the bar gives "a", "" and "b", and
// empty text gives one empty part.
std::vector<std::u16string> Split(const std::u16string& text, char16_t separator) {
    std::vector<std::u16string> parts;
    std::size_t begin = 0;
    for (std::size_t end; (end = text.find(separator, begin)) != std::u16string::npos; begin = end + 1)
        parts.push_back(text.substr(begin, end - begin));
    parts.push_back(text.substr(begin));
    return parts;
}

// The caller passes the same flag for all three groups, so a comma comes between groups but not
// before the first entry, even when a group is empty.
void AppendEntries(std::u16string& text, const std::vector<ListState::Entry>& entries, bool& first) {
    for (const ListState::Entry& entry : entries) {
        if (!first)
            text += u',';
        first = false;
        text += entry.text + u'|' + text::FromInt(entry.number) + u'|' +
                StateNames[static_cast<int>(entry.state)];
    }
}

} // namespace

// Text without a line feed gives an empty state. "B\nA|1|exist,B|2|add" gives B as the selected
// text, A as existing and B as added.
ListState ListState::Parse(const std::u16string& value) {
    ListState state;
    const std::size_t lineFeed = value.find(u'\n');
    if (lineFeed == std::u16string::npos)
        return state;
    state.m_selected = value.substr(0, lineFeed);
    for (const std::u16string& item : Split(value.substr(lineFeed + 1), u',')) {
        const std::vector<std::u16string> fields = Split(item, u'|');
        // Also drops the single empty item that Split returns when nothing follows the line feed.
        if (fields.size() != 3)
            continue;
        const std::optional<EntryState> kind = StateNamed(fields[2]);
        if (!kind)
            continue;
        Entry entry{fields[0], text::LeadingInt(fields[1]), *kind};
        (*kind == EntryState::Add      ? state.m_added
         : *kind == EntryState::Delete ? state.m_deleted
                                       : state.m_existing)
            .push_back(std::move(entry));
    }
    return state;
}

// The line feed is written even for an empty state, so the result is never empty and Parse can
// find the selected text. Entries come out grouped by state, whatever order they were parsed in.
std::u16string ListState::Text() const {
    std::u16string text = m_selected + u'\n';
    bool first = true;
    AppendEntries(text, m_added, first);
    AppendEntries(text, m_deleted, first);
    AppendEntries(text, m_existing, first);
    return text;
}

void ListState::Add(std::u16string text, int number) {
    m_added.push_back({std::move(text), number, EntryState::Add});
}

// Entries are matched by text alone, and the number is only stored with a recorded deletion. One
// call forgets at most one addition, the first with that text.
void ListState::Delete(std::u16string text, int number) {
    const auto added =
        std::find_if(m_added.begin(), m_added.end(), [&](const Entry& entry) { return entry.text == text; });
    if (added != m_added.end()) {
        m_added.erase(added);
        return;
    }
    m_deleted.push_back({std::move(text), number, EntryState::Delete});
}

void ListState::Commit() {
    // Deletions go before additions, so a deletion cannot remove an entry that joins in the same
    // commit. Each removes at most one existing entry, and one that matches nothing has no effect.
    // The selected text is left as it is, even if its entry goes.
    for (const Entry& deleted : m_deleted) {
        const auto existing = std::find_if(m_existing.begin(), m_existing.end(),
                                           [&](const Entry& entry) { return entry.text == deleted.text; });
        if (existing != m_existing.end())
            m_existing.erase(existing);
    }
    for (Entry& added : m_added) {
        added.state = EntryState::Exist;
        m_existing.push_back(std::move(added));
    }
    m_added.clear();
    m_deleted.clear();
}

std::vector<ListState::Entry> ListState::Visible() const {
    // Commits a copy, so the edits of this state stay pending.
    ListState committed = *this;
    committed.Commit();
    return committed.m_existing;
}

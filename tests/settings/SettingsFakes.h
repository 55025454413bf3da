// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/EventManager.h"
#include "settings/store/JournalViewSource.h"
#include "settings/store/SettingsServices.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

// Housing and frame types kept in memory; new types get the next id, as in the journal.
class FakeTypeStore : public ITypeListStore {
public:
    // Both maps go from type id to name and are open to the test, which can fill them beforehand.
    std::map<int, std::u16string> housing, frame;
    // A log of the changes in the order they were made; reading the types leaves no entry.
    std::vector<std::u16string> calls;

    std::map<int, std::u16string> GetTypes(bool frameTypes) override { return frameTypes ? frame : housing; }
    void AddType(bool frameTypes, const std::u16string& name) override {
        auto& types = frameTypes ? frame : housing;
        // The next id is the highest plus one, and 0 for an empty map: with ids 0, 1 and 4 the new
        // type gets 5. A gap left by a deleted type is not filled.
        types[types.empty() ? 0 : types.rbegin()->first + 1] = name;
        calls.push_back(u"add " + name);
    }
    void DeleteType(bool frameTypes, int typeId) override {
        (frameTypes ? frame : housing).erase(typeId);
        // The id is written as a single digit, so the log reads well for ids 0 to 9: type 3 gives
        // "delete 3".
        calls.push_back(u"delete " + std::u16string(1, static_cast<char16_t>(u'0' + typeId)));
    }
};

// User fields kept in memory; each write is one transaction, which fails (writing nothing) while
// failWrites is set.
class FakeUserFieldStore : public IUserFieldStore {
public:
    // The fields of each table kind, in the order they were added.
    std::map<int, std::vector<UserField>> fields;
    int transactions = 0;
    bool failWrites = false;

    // A kind not seen before gets an empty list; the caller receives a copy, so changing it leaves
    // the store alone.
    std::vector<UserField> ReadUserFields(int tableKind) override { return fields[tableKind]; }
    bool WriteUserFields(int tableKind, const std::vector<ListState::Entry>& deleted,
                         const std::vector<ListState::Entry>& added) override {
        // Counted before the failure check, so failed writes are included.
        ++transactions;
        if (failWrites)
            return false;
        auto& rows = fields[tableKind];
        // Deletions come before additions, so one call can replace a field with another of the
        // same name. Fields are matched by name alone, and a name that is not there is passed
        // over.
        for (const ListState::Entry& entry : deleted)
            std::erase_if(rows, [&](const UserField& field) { return field.name == entry.text; });
        for (const ListState::Entry& entry : added)
            rows.push_back({entry.text, entry.number});
        return true;
    }
};

// Answers the column dialog from a queue; an empty queue cancels.
class ScriptedColumnDialog : public IColumnDialog {
public:
    std::deque<ColumnDialogResult> answers;
    int runs = 0;

    ColumnDialogResult RunAdd() override {
        // Counts each time the dialog is run, cancelled runs included.
        ++runs;
        if (answers.empty())
            return {};
        ColumnDialogResult answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// Journal views kept as pairs of name and style. Names are listed in the order of the pairs, and a
// lookup gives the style of the first pair with that name, or nothing for an unknown one.
class FakeJournalViews : public IJournalViewSource {
public:
    std::vector<std::pair<std::u16string, TextId>> views;

    std::vector<std::u16string> GetViewNames() override {
        std::vector<std::u16string> names;
        for (const auto& view : views)
            names.push_back(view.first);
        return names;
    }
    std::optional<TextId> FindViewStyle(const std::u16string& name) override {
        for (const auto& view : views)
            if (view.first == name)
                return view.second;
        return std::nullopt;
    }
};

// Counts the firings of one event while it lives.
class EventCounter : public ISubscriber {
public:
    // Counting starts with the subscription made here. The destructor ends it with the same id, so
    // the event manager is not left with a pointer to a counter that is gone.
    explicit EventCounter(int eventId) : m_eventId(eventId) { GetEventManager()->Subscribe(this, eventId); }
    ~EventCounter() { GetEventManager()->Unsubscribe(this, m_eventId); }
    void OnEvent() override { ++count; }

    int count = 0;

private:
    int m_eventId;
};

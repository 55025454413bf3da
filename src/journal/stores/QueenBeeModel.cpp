// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/stores/QueenBeeModel.h"

#include "Database/ErrorBox.h"
#include "Database/operations/QueenBeeOperations.h"
#include "Database/operations/StoredRecord.h"
#include "Database/tables/QueenBeeTable.h"
#include "core/EventManager.h"
#include "journal/StoreInstance.h"
#include "journal/command/JournalCommand.h"
#include "journal/load/PagedRows.h"
#include "journal/stores/IdLists.h"
#include "language/TextIds.h"

#include <set>

// Keeps the queen bees in memory beside their rows in the file, with id lists by family, by first
// character of the name and by mother. Load fills all of it from the rows. Each edit writes
// through a journal command and leaves the memory change to an AfterCommit callback, so maps and
// lists follow the file only once the write is committed. The prefix indexes are built by the
// first search for a character and point into the stored names, so an edit that adds, renames or
// removes a queen bee must drop them.
CQueenBeeModel* GetQueenBeeModel() {
    return StoreInstance<CQueenBeeModel>::Get();
}
void DestroyQueenBeeModel() {
    StoreInstance<CQueenBeeModel>::Destroy();
}

void CQueenBeeModel::Load() {
    m_queenBees.clear();
    m_byFamily.clear();
    m_byFirstChar.clear();
    m_daughters.clear();
    m_prefixIndexes.clear();
    JournalConnection database;
    CPagedRows(u"queen_bee").ForEach<QueenBeeRow>(*database, [&](const QueenBeeRow& row) {
        const int id = row.id_queen_bee;
        // The braces fill QueenBeeInfo by position: the mother comes before the family, both are
        // int, and a swap would compile unnoticed.
        m_queenBees[id] = QueenBeeInfo{row.name,      row.description, row.fert,    row.id_parent_queen_bee,
                                       row.id_family, row.date,        row.is_dead, row.breed};
        m_byFamily[row.id_family].push_back(id);
        m_byFirstChar[FirstChar(row.name)].push_back(id);
        // Queen bees without a mother get no list under 0, while those without a family are listed
        // under family 0.
        if (row.id_parent_queen_bee != 0)
            m_daughters[row.id_parent_queen_bee].push_back(id);
    });
}

QueenBeeInfo CQueenBeeModel::GetQueenBee(int id_queen_bee) const {
    return RecordOrEmpty(m_queenBees, id_queen_bee);
}

std::map<int, QueenBeeInfo> CQueenBeeModel::GetQueenBeesOfFamily(int id_family) const {
    return RecordsOfList(m_byFamily, id_family, m_queenBees);
}

std::map<int, QueenBeeInfo> CQueenBeeModel::GetDaughters(int id_mother) const {
    return RecordsOfList(m_daughters, id_mother, m_queenBees);
}

int CQueenBeeModel::FindQueenBeeByPrefix(const std::u16string& text) const {
    if (text.empty())
        return 0;
    const auto list = m_byFirstChar.find(text.front());
    if (list == m_byFirstChar.end() || list->second.empty())
        return 0;
    // A const search may build the index because the map is mutable. It stays valid between edits
    // since map nodes do not move when others are added, so the name pointers hold until a name
    // changes or a record goes.
    auto index = m_prefixIndexes.find(text.front());
    if (index == m_prefixIndexes.end()) {
        // Stands in for an id without a record, so that names[i] still belongs to the i-th id of
        // the list. It is static because the index keeps the pointer after this call returns.
        static const std::u16string noName;
        std::vector<const std::u16string*> names;
        names.reserve(list->second.size());
        for (int id : list->second) {
            const auto record = m_queenBees.find(id);
            names.push_back(record != m_queenBees.end() ? &record->second.name : &noName);
        }
        index = m_prefixIndexes.try_emplace(text.front(), list->second, names).first;
    }
    return index->second.Find(text);
}

namespace {
// What the add and change forms give a queen bee; her family and mother are links of their own.
void SetDetails(QueenBeeRow& row, const std::u16string& name, const std::u16string& description,
                const std::u16string& fert, std::int64_t date, bool is_dead, int breed) {
    row.name = name;
    row.description = description;
    row.fert = fert;
    row.date = date;
    row.is_dead = is_dead;
    row.breed = breed;
}
} // namespace

int CQueenBeeModel::AddQueenBee(const std::u16string& fert, const std::u16string& name,
                                const std::u16string& description, std::int64_t date, bool is_dead, int breed,
                                int id_family, int id_parent) {
    CJournalCommand command(u"Add Queen Bee");
    CQueenBeeTable queenBees;
    auto& r = queenBees.record;
    SetDetails(r, name, description, fert, date, is_dead, breed);
    r.id_family = id_family;
    r.id_parent_queen_bee = id_parent;
    queenBees.Insert(command.Database());
    // Read only after Insert, when the record carries the id of the new row.
    const int id = r.id_queen_bee;
    const QueenBeeInfo stored{name, description, fert, id_parent, id_family, date, is_dead, breed};
    command.AfterCommit([this, id, stored] {
        m_queenBees[id] = stored;
        m_byFamily[stored.id_family].push_back(id);
        if (stored.id_parent != 0)
            m_daughters[stored.id_parent].push_back(id);
        m_byFirstChar[FirstChar(stored.name)].push_back(id);
        // A new name under an already indexed character would otherwise not be found, as the index
        // holds its own copy of the ids.
        m_prefixIndexes.clear();
    });
    command.FireAfterCommit(EVENT_QUEEN_BEES_CHANGED);
    return command.Commit() ? id : 0;
}

ChangeResult CQueenBeeModel::ChangeQueenBee(int id_queen_bee, const std::u16string& name,
                                            const std::u16string& description, const std::u16string& fert,
                                            std::int64_t date, bool is_dead, int breed) {
    CJournalCommand command;
    // Without a row in the file nothing is written and no callback is queued; the result tells the
    // caller that there was no change.
    if (!StoredRow<QueenBeeRow>(command.Database(), u"queen_bee", u"id_queen_bee", id_queen_bee))
        return command.CommitChange(false);
    CQueenBeeTable queenBees;
    auto& r = queenBees.record;
    r.id_queen_bee = id_queen_bee;
    SetDetails(r, name, description, fert, date, is_dead, breed);
    queenBees.Update(command.Database());
    command.AfterCommit([=, this] {
        const auto found = m_queenBees.find(id_queen_bee);
        if (found == m_queenBees.end())
            return; // a queen bee the store does not hold gets no record
        QueenBeeInfo& stored = found->second;
        // Compared while stored.name is still the old name, which tells the list to leave. "Anna"
        // to "Bella" moves the id from the list of A to the end of the list of B; "Anna" to "Alma"
        // keeps its place.
        if (FirstChar(name) != FirstChar(stored.name)) {
            RemoveFirst(m_byFirstChar, FirstChar(stored.name), id_queen_bee, true);
            m_byFirstChar[FirstChar(name)].push_back(id_queen_bee);
        }
        stored.name = name;
        stored.description = description;
        stored.fert = fert;
        stored.date = date;
        stored.is_dead = is_dead;
        stored.breed = breed;
        // Needed even when the first character stays the same: the index is sorted by name, and
        // its binary search would fail on a name changed in place.
        m_prefixIndexes.clear();
    });
    command.FireAfterCommit(EVENT_QUEEN_BEES_CHANGED);
    return command.CommitChange(true);
}

bool CQueenBeeModel::ChangeLink(int kind, int id_queen_bee, int value) {
    CJournalCommand command;
    CChangeQueenBeeLinkOperation operation;
    operation.content.kind = kind;
    operation.content.id_queen_bee = id_queen_bee;
    // The value goes into both fields, and kind says which link is meant; the callback makes the
    // same choice for memory.
    operation.content.id_family = value;
    operation.content.id_parent_queen_bee = value;
    operation.Update(command.Database());
    command.AfterCommit([this, kind, id_queen_bee, value] {
        const auto found = m_queenBees.find(id_queen_bee);
        if (found == m_queenBees.end())
            return;
        QueenBeeInfo& stored = found->second;
        // A reference to the record's own field: it still holds the old id, which names the list
        // to leave, until the last line of the callback overwrites it. The prefix indexes can
        // stay, as no name changes here.
        int& link = kind == QUEEN_LINK_MOTHER ? stored.id_parent : stored.id_family;
        auto& lists = kind == QUEEN_LINK_MOTHER ? m_daughters : m_byFamily;
        if (link != 0)
            RemoveFirst(lists, link, id_queen_bee);
        if (value != 0)
            lists[value].push_back(id_queen_bee);
        link = value;
    });
    command.FireAfterCommit(EVENT_QUEEN_BEES_CHANGED);
    return command.Commit();
}

bool CQueenBeeModel::IsSelfOrDescendant(int id_candidate, int id_queen_bee) const {
    // Up the candidate's mothers; a file may already hold a loop, so each queen bee is passed once.
    std::set<int> passed;
    // With 3 a daughter of 2 and 2 a daughter of 1, asking whether 3 descends from 1 walks 3, 2, 1
    // and returns true. In a loop of 2 and 3, asking about 5 stops when 2 comes up again and
    // returns false. An id without a record ends the walk like a missing mother.
    for (int id = id_candidate; id != 0 && passed.insert(id).second;) {
        if (id == id_queen_bee)
            return true;
        const auto found = m_queenBees.find(id);
        id = found != m_queenBees.end() ? found->second.id_parent : 0;
    }
    return false;
}

bool CQueenBeeModel::SetMother(int id_queen_bee, int id_parent) {
    // A mother of 0 passes this check, so the link can always be cleared. The check reads memory,
    // before any command is opened.
    if (IsSelfOrDescendant(id_parent, id_queen_bee)) {
        ShowDatabaseError(GetText(text_id::kMotherWouldBeDescendant));
        return false;
    }
    return ChangeLink(QUEEN_LINK_MOTHER, id_queen_bee, id_parent);
}

bool CQueenBeeModel::SetQueenBeeFamily(int id_queen_bee, int id_family) {
    return ChangeLink(QUEEN_LINK_FAMILY, id_queen_bee, id_family);
}

void CQueenBeeModel::DeleteQueenBee(int id_queen_bee) {
    CJournalCommand command(u"Delete Queen Bee");
    DeleteQueenBee(command, id_queen_bee);
    command.Commit();
}

// Only queues the memory change: the caller commits, possibly after more deletes in the same
// transaction. The callback therefore captures the id by value, as this call has returned by then.
void CQueenBeeModel::DeleteQueenBee(CJournalCommand& command, int id_queen_bee) {
    CQueenBeeTable queenBees;
    queenBees.record.id_queen_bee = id_queen_bee;
    queenBees.Delete(command.Database());
    command.AfterCommit([this, id_queen_bee] {
        const auto found = m_queenBees.find(id_queen_bee);
        if (found == m_queenBees.end())
            return;
        // A copy, because erasing the record destroys the mother, family and name that the list
        // removals below still need.
        const QueenBeeInfo gone = found->second;
        m_queenBees.erase(found);
        // Deleting 4 with daughters 7 and 9 sets the mother of both to 0 and drops the list of 4;
        // the daughters' own records stay.
        if (const auto daughters = m_daughters.find(id_queen_bee); daughters != m_daughters.end()) {
            for (int daughter : daughters->second) {
                if (const auto record = m_queenBees.find(daughter); record != m_queenBees.end())
                    record->second.id_parent = 0;
            }
            m_daughters.erase(daughters);
        }
        RemoveFirst(m_daughters, gone.id_parent, id_queen_bee);
        RemoveFirst(m_byFamily, gone.id_family, id_queen_bee);
        RemoveFirst(m_byFirstChar, FirstChar(gone.name), id_queen_bee, true);
        m_prefixIndexes.clear();
    });
    command.FireAfterCommit(EVENT_QUEEN_BEES_CHANGED);
}

void CQueenBeeModel::DetachQueenBeesOfFamilies(CJournalCommand& command, const std::vector<int>& families) {
    CDetachQueenBeesOperation operation;
    operation.content.families = families;
    operation.Delete(command.Database());
    // The callback takes its own copy of the families, since it runs at the caller's commit, when
    // the argument may be gone.
    command.AfterCommit([this, families] {
        for (int id_family : families) {
            const auto list = m_byFamily.find(id_family);
            if (list == m_byFamily.end())
                continue;
            // Moved out before the erase, which would destroy the ids, and before the loop appends
            // to list 0, which may be the very list being emptied if 0 is among the families.
            const std::vector<int> detached = std::move(list->second);
            m_byFamily.erase(list);
            for (int id_queen_bee : detached) {
                m_byFamily[0].push_back(id_queen_bee);
                if (const auto record = m_queenBees.find(id_queen_bee); record != m_queenBees.end())
                    record->second.id_family = 0;
            }
        }
    });
    command.FireAfterCommit(EVENT_QUEEN_BEES_CHANGED);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/stores/InspectModel.h"

#include "Database/operations/DeleteOperation.h"
#include "Database/operations/DeleteSetOperation.h"
#include "Database/operations/InspectOperations.h"
#include "Database/tables/JournalTable.h"
#include "core/EventManager.h"
#include "journal/StoreInstance.h"
#include "journal/command/JournalCommand.h"
#include "journal/load/DenseIdTable.h"
#include "journal/load/PagedRows.h"
#include "journal/stores/IdLists.h"

#include <algorithm>

// Keeps inspections in memory beside the database, with an index from family to its inspection ids
// and another to its latest inspection. Load fills all of it from the tables journal and inspect;
// the getters then answer from memory. A change first writes its statements inside a
// CJournalCommand and registers a callback that updates the entries, the family lists and the
// latest ids after the commit, so the store does not run ahead of the file. Within those callbacks
// the entry is written before the latest inspection is chosen, because that choice reads the date
// from the entry.
CInspectModel* GetInspectModel() {
    return StoreInstance<CInspectModel>::Get();
}
void DestroyInspectModel() {
    StoreInstance<CInspectModel>::Destroy();
}

namespace {
// Table inspect keeps name_housing only for rows without a housing.
std::vector<InspectHousingRow> RowsToWrite(const std::vector<InspectHousingInfo>& housings) {
    // A row of housing 7 is written with an empty name, since the join finds it again at load; a
    // row with id_housing 0 keeps its own, which is stored nowhere else.
    std::vector<InspectHousingRow> rows;
    rows.reserve(housings.size());
    for (const InspectHousingInfo& h : housings) {
        // The initializer is positional and its order differs from InspectHousingInfo, where
        // goods_honey comes before open_brood.
        rows.push_back(InspectHousingRow{h.id_housing, h.id_housing == 0 ? h.name : std::u16string(), h.honey,
                                         h.brood, h.open_brood, h.close_brood, h.goods_honey});
    }
    return rows;
}

// Stores the new housings inside the command and points their rows at them.
std::vector<InspectHousingInfo> WithNewHousings(CJournalCommand& command,
                                                std::vector<InspectHousingInfo> rows,
                                                const std::vector<NewHousing>& newHousings) {
    // The rows are a copy, so the caller's rows keep their old ids. An entry whose row index lies
    // past the end is skipped, and its housing is not stored either.
    for (const NewHousing& added : newHousings)
        if (added.row < rows.size())
            rows[added.row].id_housing = GetHousingModel()->AddHousing(command, added.housing);
    return rows;
}

} // namespace

void CInspectModel::Load() {
    // The entries go first because they hold views into the notes and the housing rows cleared
    // next.
    m_entries.Clear(); // the pooled names stay: a name a record no longer uses is only kept
    m_notes.Clear();
    m_housingRows.Clear();
    m_byFamily.clear();
    m_latest.clear();
    JournalConnection database;
    // The rows come by ascending id; each family's list and latest inspection are found once per row
    // without a search of the inspections.
    struct FamilyAtLoad {
        std::vector<int>* inspections = nullptr;
        int latest = 0;
        std::int64_t latestDate = 0;
    };
    TDenseIdTable<FamilyAtLoad> families;
    CPagedRows(u"journal").ForEach<JournalRow>(*database, [&](const JournalRow& row) {
        m_entries[row.id_journal].SetInspect(row, m_notes);
        FamilyAtLoad& family = families[row.id_family];
        // The pointer to the list can be kept across rows because a std::map does not move its
        // values when other families are added.
        if (family.inspections == nullptr)
            family.inspections = &m_byFamily[row.id_family];
        family.inspections->push_back(row.id_journal);
        if (family.latest == 0 || row.date > family.latestDate) // on the same date the first read stays
            family = {family.inspections, row.id_journal, row.date};
    });
    // Done after the pass, so the map of latest ids is written once per family instead of once per
    // row.
    for (const auto& [id_family, inspections] : m_byFamily)
        m_latest[id_family] = families[id_family].latest;

    // A row that refers to a housing carries that housing's name (the join's), the same in every row of the
    // housing: the pool is searched once per housing.
    TDenseIdTable<const std::u16string*> housingNames;
    const CPagedRows housingRows(
        u"inspect", {}, u" LEFT JOIN housings ON inspect.id_housing=housings.id_housing", {u"housings"});
    housingRows.ForEach<InspectHousingRecord>(*database, [&](const InspectHousingRecord& row) {
        // This makes an entry when the journal pass made none; its present flag then stays false,
        // and FindInspection passes over it while Find returns it.
        JournalEntry& entry = m_entries[row.id_journal];
        // A reference into the table, so that the assignment below is remembered: three rows of
        // housing 7 cost one Intern call, three rows of housing 0 cost three.
        const std::u16string*& name = housingNames[row.id_housing];
        if (name == nullptr || row.id_housing == 0) // rows without a housing carry names of their own
            name = m_texts.Intern(row.name);
        // Rows of one inspection arrive one at a time, so the entry's span is replaced by the
        // extended one after each.
        entry.housings = m_housingRows.Append(
            entry.housings, JournalEntry::HousingRow{name, row.id_housing, row.honey, row.brood,
                                                     row.goods_honey, row.open_brood, row.close_brood});
    });
}

// The result is ordered by id_journal whatever the order of the list, and an id whose inspection
// the store lacks is left out.
std::map<int, InspectInfo> CInspectModel::GetInspectionsOfFamily(int id_family) const {
    std::map<int, InspectInfo> found;
    if (const auto list = m_byFamily.find(id_family); list != m_byFamily.end()) {
        for (int id_journal : list->second) {
            if (const JournalEntry* entry = m_entries.FindInspection(id_journal))
                found.emplace(id_journal, entry->Inspect());
        }
    }
    return found;
}

// Applies the same test as GetInspectionsOfFamily, but builds no records and copies no notes.
std::size_t CInspectModel::CountInspectionsOfFamily(int id_family) const {
    const auto list = m_byFamily.find(id_family);
    if (list == m_byFamily.end())
        return 0;
    return static_cast<std::size_t>(
        std::count_if(list->second.begin(), list->second.end(),
                      [this](int id_journal) { return m_entries.FindInspection(id_journal) != nullptr; }));
}

// An id that has only housing rows passes Find, yet Inspect still gives an empty record for it.
InspectInfo CInspectModel::GetInspect(int id_journal) const {
    const JournalEntry* entry = m_entries.Find(id_journal);
    return entry ? entry->Inspect() : InspectInfo{};
}

// Uses Find and not FindInspection, so the rows of an id without an inspection are returned too.
std::vector<InspectHousingInfo> CInspectModel::GetInspectHousings(int id_journal) const {
    const JournalEntry* entry = m_entries.Find(id_journal);
    if (!entry)
        return {};
    std::vector<InspectHousingInfo> housings = entry->Housings();
    // A row of a stored housing shows that housing's name of now (it may have been renamed since the row
    // was read); a row whose housing is gone keeps the name it was read with.
    const CHousingModel& stored = *GetHousingModel();
    for (InspectHousingInfo& housing : housings)
        if (housing.id_housing != 0)
            if (std::u16string name = stored.GetHousing(housing.id_housing).name; !name.empty())
                housing.name = std::move(name);
    return housings;
}

FamilySummary CInspectModel::GetFamilySummary(int id_family) const {
    const auto latest = m_latest.find(id_family);
    if (latest == m_latest.end() || latest->second == 0)
        return {};
    // Sets id_journal, the first member, and leaves the figures at zero; if the entry is missing,
    // the caller gets just this id.
    FamilySummary summary{latest->second};
    const JournalEntry* entry = m_entries.Find(latest->second);
    if (!entry)
        return summary;
    const JournalEntry& inspect = *entry;
    // Find also accepts an entry with housing rows alone; its frame, strength, wax and queen stay
    // 0 while the rows are still summed.
    if (inspect.present) {
        summary.frame = inspect.frame;
        summary.strength = inspect.strength;
        summary.wax = inspect.wax;
        summary.is_queen_bee = inspect.is_queen_bee;
    }
    // Two rows with honey 3 and 2 and brood 4 and 1 give honey 5, brood 5 and housings 2.
    for (const JournalEntry::HousingRow& housing : inspect.housings) {
        summary.honey += housing.honey;
        summary.brood += housing.brood;
        ++summary.housings;
    }
    return summary;
}

std::vector<InspectFigures> CInspectModel::GetFiguresOfFamily(int id_family) const {
    std::vector<InspectFigures> found;
    const auto list = m_byFamily.find(id_family);
    if (list == m_byFamily.end())
        return found;
    found.reserve(list->second.size());
    for (int id_journal : list->second) {
        const JournalEntry* entry = m_entries.FindInspection(id_journal);
        if (!entry)
            continue;
        const JournalEntry& inspect = *entry;
        // Positional, so it depends on the member order of InspectFigures; honey and brood are not
        // given and start at 0 for the sums below.
        InspectFigures figures{id_journal, inspect.date, inspect.frame, inspect.strength, inspect.evacuation};
        for (const JournalEntry::HousingRow& housing : inspect.housings) {
            figures.honey += housing.honey;
            figures.brood += housing.brood;
        }
        found.push_back(figures);
    }
    // The family lists keep the order of addition, so the promised ascending order is made here
    // and does not rest on how ids were handed out.
    std::sort(found.begin(), found.end(),
              [](const InspectFigures& a, const InspectFigures& b) { return a.id_journal < b.id_journal; });
    return found;
}

// With inspection 5 as the latest, dated 100, offering inspection 8 of date 100 keeps 5 when
// orEqual is false and takes 8 when it is true. A later date wins either way, an earlier one
// loses.
void CInspectModel::OfferLatest(int id_family, int id_journal, bool orEqual) {
    int& latest = m_latest[id_family];
    // The pointer survives the operator[] call below, because neither the blocks of entries nor
    // the map's nodes move when an entry is added.
    const JournalEntry* current = m_entries.FindInspection(latest);
    if (latest == 0 || !current) {
        latest = id_journal;
        return;
    }
    // operator[] would make an empty entry for an unknown id, so the inspection has to be stored
    // before it is offered.
    const std::int64_t date = m_entries[id_journal].date;
    if (date > current->date || (orEqual && date == current->date))
        latest = id_journal;
}

// Starting from 0 makes the first listed id win without a comparison, so the former latest has no
// influence. A family with an empty list or none ends at 0.
void CInspectModel::RecomputeLatest(int id_family) {
    m_latest[id_family] = 0;
    if (const auto list = m_byFamily.find(id_family); list != m_byFamily.end()) {
        for (int id_journal : list->second)
            OfferLatest(id_family, id_journal, true);
    }
}

// Replaces both halves of the entry, or makes it when the id has none. Call it from an
// after-commit callback, since it changes memory at once.
void CInspectModel::Store(int id_journal, const InspectInfo& inspect,
                          const std::vector<InspectHousingInfo>& housings) {
    JournalEntry& entry = m_entries[id_journal];
    entry.SetInspect(inspect, m_notes);
    entry.SetHousings(housings, m_texts, m_housingRows);
}

// The other overload leaves the event to its caller, so it is queued here, once for this command.
bool CInspectModel::AddInspect(const std::vector<InspectHousingInfo>& rows, const UserFieldValues& values,
                               const InspectInfo& inspect, const std::vector<NewHousing>& newHousings) {
    CJournalCommand command(u"Add Inspect");
    AddInspect(command, rows, values, inspect, newHousings);
    command.FireAfterCommit(EVENT_INSPECTIONS_CHANGED);
    return command.Commit();
}

void CInspectModel::AddInspect(CJournalCommand& command, const std::vector<InspectHousingInfo>& rows,
                               const UserFieldValues& values, const InspectInfo& inspect,
                               const std::vector<NewHousing>& newHousings) {
    // New housings come first: the rows to write and the rows to store both need the ids they
    // receive.
    const std::vector<InspectHousingInfo> housings = WithNewHousings(command, rows, newHousings);
    CAddInspectOperation operation;
    operation.content.id_family = inspect.id_family;
    // Assigns just the InspectFields part, which has no id_family; that is why the family is set
    // separately above.
    static_cast<InspectFields&>(operation.content) = inspect;
    operation.content.values = values;
    operation.content.housings = RowsToWrite(housings);
    operation.Add(command.Database());
    // The ids are read after Add, which fills them in.
    const int id_journal = operation.content.id_journal;
    InspectInfo stored = inspect;
    stored.id_record = operation.content.id_record;
    // Captured by value, as the callback runs when the caller's command commits, after this
    // function has returned and its locals are gone.
    command.AfterCommit([this, id_journal, stored, housings] {
        Store(id_journal, stored, housings);
        m_byFamily[stored.id_family].push_back(id_journal);
        OfferLatest(stored.id_family, id_journal, false);
    });
}

// Gives 0 when the family has no entry, when the entry is 0, and when the id it names has no
// inspection in the store.
int CInspectModel::LatestInspectionOf(int id_family) const {
    const auto latest = m_latest.find(id_family);
    if (latest == m_latest.end())
        return 0;
    return m_entries.FindInspection(latest->second) ? latest->second : 0;
}

ChangeResult CInspectModel::UpdateInspect(const UserFieldValues& values, int id_journal,
                                          const std::vector<InspectHousingInfo>& rows,
                                          const InspectInfo& inspect,
                                          const std::vector<NewHousing>& newHousings) {
    CJournalCommand command(u"Update Inspect");
    const std::vector<InspectHousingInfo> housings = WithNewHousings(command, rows, newHousings);
    CChangeInspectOperation operation;
    operation.content.id_journal = id_journal;
    static_cast<InspectFields&>(operation.content) = inspect;
    operation.content.values = values;
    operation.content.housings = RowsToWrite(housings);
    operation.Update(command.Database());
    InspectInfo stored = inspect;
    // The record id comes from the operation, not from the caller's inspect, so the store matches
    // what was written.
    stored.id_record = operation.content.id_record;
    command.AfterCommit([this, id_journal, stored, housings] {
        Store(id_journal, stored, housings);
        OfferLatest(stored.id_family, id_journal, true);
    });
    command.FireAfterCommit(EVENT_INSPECTIONS_CHANGED);
    return command.CommitChange(operation.content.exists);
}

void CInspectModel::DeleteInspect(int id_journal) {
    CJournalCommand command(u"Delete Inspect");
    CDeleteOperation operation;
    operation.content.kind = DELETE_INSPECTION;
    operation.content.id = id_journal;
    operation.Delete(command.Database());
    command.AfterCommit([this, id_journal] {
        const JournalEntry* found = m_entries.FindInspection(id_journal);
        if (!found)
            return;
        // Copied before Erase, which resets a dense entry in place and would leave found pointing
        // at a family of 0.
        const int id_family = found->id_family;
        m_entries.Erase(id_journal);
        // The id must leave the list before RecomputeLatest walks it; if it were the family's sole
        // inspection and still listed, it would become the latest again.
        RemoveFirst(m_byFamily, id_family, id_journal);
        if (m_latest[id_family] == id_journal)
            RecomputeLatest(id_family);
    });
    command.FireAfterCommit(EVENT_INSPECTIONS_CHANGED);
    command.Commit();
}

void CInspectModel::DeleteInspectionsOfFamilies(CJournalCommand& command, const std::vector<int>& families) {
    CDeleteSetOperation operation;
    operation.content.kind = DELETE_INSPECTION;
    // The ids are taken from the lists in memory, which stay whole until the commit. A family
    // without a list adds none.
    for (int id_family : families) {
        if (const auto list = m_byFamily.find(id_family); list != m_byFamily.end())
            operation.content.ids.insert(operation.content.ids.end(), list->second.begin(),
                                         list->second.end());
    }
    operation.Delete(command.Database());
    command.AfterCommit([this, families] {
        for (int id_family : families) {
            if (const auto list = m_byFamily.find(id_family); list != m_byFamily.end()) {
                // The entries are erased through the list, so the list itself has to go last.
                for (int id_journal : list->second)
                    m_entries.Erase(id_journal);
                m_byFamily.erase(list);
            }
            m_latest.erase(id_family);
        }
    });
    // Two families queue the event twice, an empty vector not at all.
    for (std::size_t i = 0; i < families.size(); ++i)
        command.FireAfterCommit(EVENT_INSPECTIONS_CHANGED);
}

#include "journal/stores/InspectModel.h"

#include "Database/operations/DeleteOperation.h"
#include "Database/operations/InspectOperations.h"
#include "Database/tables/JournalTable.h"
#include "core/EventManager.h"
#include "journal/StoreInstance.h"
#include "journal/command/JournalCommand.h"
#include "journal/load/PagedRows.h"
#include "journal/stores/IdLists.h"

CInspectModel* GetInspectModel() {
    return StoreInstance<CInspectModel>::Get();
}
void DestroyInspectModel() {
    StoreInstance<CInspectModel>::Destroy();
}

namespace {
InspectInfo InfoOf(const JournalRow& row) {
    return InspectInfo{row.id_family,    row.date,    row.frame,    row.strength,
                       row.is_queen_bee, row.wax,     row.ambrosia, row.evacuation,
                       row.dieting,      row.disease, row.note,     row.id_record};
}

// Table inspect keeps name_housing only for rows without a housing.
std::vector<InspectHousingRow> RowsToWrite(const std::vector<InspectHousingInfo>& housings) {
    std::vector<InspectHousingRow> rows;
    rows.reserve(housings.size());
    for (const InspectHousingInfo& h : housings) {
        rows.push_back(InspectHousingRow{h.id_housing, h.id_housing == 0 ? h.name : std::u16string(), h.honey,
                                         h.brood, h.open_brood, h.close_brood, h.goods_honey});
    }
    return rows;
}

template <class Content> void CopyInspect(Content& content, const InspectInfo& inspect) {
    content.date = inspect.date;
    content.frame = inspect.frame;
    content.strength = inspect.strength;
    content.is_queen_bee = inspect.is_queen_bee;
    content.wax = inspect.wax;
    content.ambrosia = inspect.ambrosia;
    content.evacuation = inspect.evacuation;
    content.dieting = inspect.dieting;
    content.disease = inspect.disease;
    content.note = inspect.note;
}
} // namespace

void CInspectModel::Load() {
    m_inspections.clear();
    m_housings.clear();
    m_byFamily.clear();
    m_latest.clear();
    JournalConnection database;
    CPagedRows(u"journal").ForEach<JournalRow>(*database, [&](const JournalRow& row) {
        m_inspections[row.id_journal] = InfoOf(row);
        m_byFamily[row.id_family].push_back(row.id_journal);
        OfferLatest(row.id_family, row.id_journal, false);
    });
    const CPagedRows housingRows(
        u"inspect", {}, u" LEFT JOIN housings ON inspect.id_housing=housings.id_housing", {u"housings"});
    housingRows.ForEach<InspectHousingRecord>(*database, [&](const InspectHousingRecord& row) {
        m_housings[row.id_journal].push_back(InspectHousingInfo{row.name, row.id_housing, row.honey,
                                                                row.brood, row.goods_honey, row.open_brood,
                                                                row.close_brood});
    });
}

std::map<int, InspectInfo> CInspectModel::GetInspectionsOfFamily(int id_family) const {
    return RecordsOfList(m_byFamily, id_family, m_inspections);
}

InspectInfo CInspectModel::GetInspect(int id_journal) const {
    return RecordOrEmpty(m_inspections, id_journal);
}

std::vector<InspectHousingInfo> CInspectModel::GetInspectHousings(int id_journal) const {
    return RecordOrEmpty(m_housings, id_journal);
}

FamilySummary CInspectModel::GetFamilySummary(int id_family) const {
    const auto latest = m_latest.find(id_family);
    if (latest == m_latest.end() || latest->second == 0)
        return {};
    const InspectInfo inspect = GetInspect(latest->second);
    FamilySummary summary{latest->second, inspect.frame,       inspect.strength, 0, 0, 0,
                          inspect.wax,    inspect.is_queen_bee};
    for (const InspectHousingInfo& housing : GetInspectHousings(latest->second)) {
        summary.honey += housing.honey;
        summary.brood += housing.brood;
        ++summary.housings;
    }
    return summary;
}

void CInspectModel::OfferLatest(int id_family, int id_journal, bool orEqual) {
    int& latest = m_latest[id_family];
    const auto current = m_inspections.find(latest);
    if (latest == 0 || current == m_inspections.end()) {
        latest = id_journal;
        return;
    }
    const std::int64_t date = m_inspections.at(id_journal).date;
    if (date > current->second.date || (orEqual && date == current->second.date))
        latest = id_journal;
}

void CInspectModel::RecomputeLatest(int id_family) {
    m_latest[id_family] = 0;
    if (const auto list = m_byFamily.find(id_family); list != m_byFamily.end()) {
        for (int id_journal : list->second)
            OfferLatest(id_family, id_journal, true);
    }
}

void CInspectModel::AddInspect(const std::vector<InspectHousingInfo>& housings, const UserFieldValues& values,
                               const InspectInfo& inspect) {
    CJournalCommand command(u"Add Inspect");
    CAddInspectOperation operation;
    operation.content.id_family = inspect.id_family;
    CopyInspect(operation.content, inspect);
    operation.content.values = values;
    operation.content.housings = RowsToWrite(housings);
    operation.Add(command.Database());
    const int id_journal = operation.content.id_journal;
    InspectInfo stored = inspect;
    stored.id_record = operation.content.id_record;
    command.AfterCommit([this, id_journal, stored, housings] {
        m_inspections[id_journal] = stored;
        m_byFamily[stored.id_family].push_back(id_journal);
        OfferLatest(stored.id_family, id_journal, false);
        m_housings[id_journal] = housings;
    });
    command.FireAfterCommit(EVENT_INSPECTIONS_CHANGED);
    command.Commit();
}

void CInspectModel::UpdateInspect(const UserFieldValues& values, int id_journal,
                                  const std::vector<InspectHousingInfo>& housings,
                                  const InspectInfo& inspect) {
    CJournalCommand command(u"Update Inspect");
    CChangeInspectOperation operation;
    operation.content.id_journal = id_journal;
    CopyInspect(operation.content, inspect);
    operation.content.values = values;
    operation.content.housings = RowsToWrite(housings);
    operation.Update(command.Database());
    InspectInfo stored = inspect;
    stored.id_record = operation.content.id_record;
    command.AfterCommit([this, id_journal, stored, housings] {
        m_inspections[id_journal] = stored;
        OfferLatest(stored.id_family, id_journal, true);
        m_housings[id_journal] = housings;
    });
    command.FireAfterCommit(EVENT_INSPECTIONS_CHANGED);
    command.Commit();
}

void CInspectModel::DeleteRows(CJournalCommand& command, int id_journal) {
    CDeleteOperation operation;
    operation.content.kind = DELETE_INSPECTION;
    operation.content.id = id_journal;
    operation.Delete(command.Database());
}

void CInspectModel::DeleteInspect(int id_journal) {
    CJournalCommand command(u"Delete Inspect");
    DeleteRows(command, id_journal);
    command.AfterCommit([this, id_journal] {
        const auto found = m_inspections.find(id_journal);
        if (found == m_inspections.end())
            return;
        const int id_family = found->second.id_family;
        m_inspections.erase(found);
        m_housings.erase(id_journal);
        RemoveFirst(m_byFamily, id_family, id_journal);
        if (m_latest[id_family] == id_journal)
            RecomputeLatest(id_family);
    });
    command.FireAfterCommit(EVENT_INSPECTIONS_CHANGED);
    command.Commit();
}

void CInspectModel::DeleteInspectionsOfFamily(CJournalCommand& command, int id_family) {
    const auto list = m_byFamily.find(id_family);
    if (list != m_byFamily.end()) {
        for (int id_journal : list->second)
            DeleteRows(command, id_journal);
    }
    command.AfterCommit([this, id_family] {
        if (const auto list = m_byFamily.find(id_family); list != m_byFamily.end()) {
            for (int id_journal : list->second) {
                m_inspections.erase(id_journal);
                m_housings.erase(id_journal);
            }
        }
        m_latest.erase(id_family);
        m_byFamily.erase(id_family);
    });
    command.FireAfterCommit(EVENT_INSPECTIONS_CHANGED);
}

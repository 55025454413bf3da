// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/stores/PointFamilyModel.h"

#include "Database/operations/DeleteOperation.h"
#include "Database/operations/DeleteSetOperation.h"
#include "Database/operations/FamilyOperations.h"
#include "Database/operations/PointOperations.h"
#include "Database/operations/RenameOperation.h"
#include "Database/tables/FamiliesTable.h"
#include "Database/tables/PointsTable.h"
#include "core/EventManager.h"
#include "journal/StoreInstance.h"
#include "journal/command/JournalCommand.h"
#include "journal/load/PagedRows.h"
#include "journal/stores/HousingModel.h"
#include "journal/stores/IdLists.h"
#include "journal/stores/InspectModel.h"
#include "journal/stores/QueenBeeModel.h"

// Keeps the points and families in memory, with a list of family ids for each point. Load reads
// both tables; later changes are written through a journal command, and the maps follow after its
// commit, with an event to announce them. Deleting reaches further than this store: the families'
// queen bees are detached, their inspections deleted and their housings released inside the same
// command, so that all of it is committed together. The family records and the lists per point are
// separate, and a delete has to clear both.
CPointFamilyModel* GetPointFamilyModel() {
    return StoreInstance<CPointFamilyModel>::Get();
}
void DestroyPointFamilyModel() {
    StoreInstance<CPointFamilyModel>::Destroy();
}

namespace {
// Runs a rename of one statement; gives whether it was written.
bool Rename(int kind, int id, const std::u16string& name) {
    // Neither the store nor the events are touched here; the callers do both once this returns
    // true.
    CJournalCommand command;
    CRenameOperation rename;
    rename.content.kind = kind;
    rename.content.id = id;
    rename.content.name = name;
    rename.Update(command.Database());
    return command.Commit();
}
} // namespace

void CPointFamilyModel::Load() {
    // All three containers are emptied before reading, as the family lists are appended to and
    // would otherwise hold each id twice after a second Load.
    m_points.clear();
    m_families.clear();
    m_familiesByPoint.clear();
    JournalConnection database;
    CPagedRows(u"points").ForEach<PointsRow>(*database, [&](const PointsRow& row) {
        m_points[row.id_point] = PointInfo{row.name, row.id_record, row.note};
    });
    CPagedRows(u"families").ForEach<FamiliesRow>(*database, [&](const FamiliesRow& row) {
        m_familiesByPoint[row.id_point].push_back(row.id_family);
        m_families[row.id_family] = FamilyInfo{row.name, row.id_point, row.note, row.type, row.id_record};
    });
}

PointInfo CPointFamilyModel::GetPoint(int id_point) const {
    return RecordOrEmpty(m_points, id_point);
}

FamilyInfo CPointFamilyModel::GetFamily(int id_family) const {
    return RecordOrEmpty(m_families, id_family);
}

std::map<int, FamilyInfo> CPointFamilyModel::GetFamiliesOfPoint(int id_point) const {
    return RecordsOfList(m_familiesByPoint, id_point, m_families);
}

// The list has to be tested for content as well, because DeleteFamily leaves an empty list behind
// when it removes a point's last family.
bool CPointFamilyModel::HasFamilies(int id_point) const {
    const auto list = m_familiesByPoint.find(id_point);
    return list != m_familiesByPoint.end() && !list->second.empty();
}

// Searches the lists themselves, not the family's record, so the cost grows with the number of
// families. The points are tried by ascending id, and 0 means that no list has the family.
int CPointFamilyModel::PointListing(int id_family) const {
    for (const auto& [id_point, families] : m_familiesByPoint)
        if (std::find(families.begin(), families.end(), id_family) != families.end())
            return id_point;
    return 0;
}

bool CPointFamilyModel::AddPoint(const UserFieldValues& values, const PointInfo& point) {
    CJournalCommand command(u"Add Point");
    CAddPointOperation operation;
    operation.content.name = point.name;
    operation.content.note = point.note;
    operation.content.values = values;
    operation.Add(command.Database());
    const int id_point = operation.content.id_point;
    // Positional: the record id sits between name and note. It is read after Add, which supplies
    // it.
    const PointInfo stored{point.name, operation.content.id_record, point.note};
    // id_point and stored are captured by value, so the callback does not depend on the operation.
    command.AfterCommit([this, id_point, stored] { m_points[id_point] = stored; });
    command.FireAfterCommit(EVENT_POINTS_CHANGED);
    return command.Commit();
}

ChangeResult CPointFamilyModel::ChangePoint(const UserFieldValues& values, int id_point,
                                            const PointInfo& point) {
    CJournalCommand command(u"Change Point");
    CChangePointOperation operation;
    operation.content.id_point = id_point;
    operation.content.name = point.name;
    operation.content.note = point.note;
    operation.content.values = values;
    operation.Update(command.Database());
    const PointInfo stored{point.name, operation.content.id_record, point.note};
    command.AfterCommit([this, id_point, stored] { m_points[id_point] = stored; });
    command.FireAfterCommit(EVENT_POINTS_CHANGED);
    // The exists flag is read after Update has run and is handed to CommitChange, which forms the
    // result.
    return command.CommitChange(operation.content.exists);
}

void CPointFamilyModel::RenamePoint(int id_point, const std::u16string& name) {
    // A rename that was not written leaves the name in memory as it was and fires nothing.
    if (!Rename(RENAME_POINT, id_point, name))
        return;
    m_points[id_point].name = name;
    // Fired directly, since the command inside Rename has already finished and can no longer carry
    // an event.
    GetEventManager()->Fire(EVENT_POINTS_CHANGED);
}

int CPointFamilyModel::AddFamily(const UserFieldValues& values, const FamilyInfo& family) {
    CJournalCommand command(u"Add Family");
    CAddFamilyOperation operation;
    operation.content.name = family.name;
    operation.content.id_point = family.id_point;
    operation.content.type = family.type;
    operation.content.note = family.note;
    operation.content.values = values;
    operation.Add(command.Database());
    const int id_family = operation.content.id_family;
    FamilyInfo stored = family;
    stored.id_record = operation.content.id_record;
    // Record and list entry are added together, because GetFamiliesOfPoint needs both: an id
    // without a record is skipped, and a record without a list entry is not found.
    command.AfterCommit([this, id_family, stored] {
        m_families[id_family] = stored;
        m_familiesByPoint[stored.id_point].push_back(id_family);
    });
    command.FireAfterCommit(EVENT_FAMILIES_CHANGED);
    // The id was assigned before the commit, so it is given out only if the commit succeeded.
    return command.Commit() ? id_family : 0;
}

ChangeResult CPointFamilyModel::UpdateFamily(const UserFieldValues& values, int id_family,
                                             const FamilyInfo& family) {
    CJournalCommand command(u"Update Family");
    CChangeFamilyOperation operation;
    operation.content.id_family = id_family;
    operation.content.name = family.name;
    operation.content.id_point = family.id_point;
    operation.content.type = family.type;
    operation.content.note = family.note;
    operation.content.values = values;
    operation.Update(command.Database());
    FamilyInfo stored = family;
    stored.id_record = operation.content.id_record;
    command.AfterCommit([this, id_family, stored] { m_families[id_family] = stored; });
    command.FireAfterCommit(EVENT_FAMILIES_CHANGED);
    return command.CommitChange(operation.content.exists);
}

void CPointFamilyModel::RenameFamily(int id_family, const std::u16string& name) {
    if (!Rename(RENAME_FAMILY, id_family, name))
        return;
    m_families[id_family].name = name;
    GetEventManager()->Fire(EVENT_FAMILIES_CHANGED);
}

// Leaves m_familiesByPoint to the callers: DeleteFamily takes one id out of a list, DeletePoint
// drops the whole list.
void CPointFamilyModel::RemoveFamilyRows(CJournalCommand& command, const std::vector<int>& families) {
    GetQueenBeeModel()->DetachQueenBeesOfFamilies(command, families);
    CDeleteSetOperation operation;
    operation.content.kind = DELETE_FAMILY;
    operation.content.ids = families;
    operation.Delete(command.Database());
    // The copy of families is needed: DeleteFamily passes a temporary vector that is gone by the
    // time the command commits.
    command.AfterCommit([this, families] {
        for (int id_family : families)
            m_families.erase(id_family);
    });
    GetInspectModel()->DeleteInspectionsOfFamilies(command, families);
    GetHousingModel()->ReleaseHousingsOfFamilies(command, families);
}

void CPointFamilyModel::DeleteFamily(int id_family) {
    // Read before the delete, because the commit removes the record that tells which list the
    // family is in.
    const int id_point = GetFamily(id_family).id_point;
    CJournalCommand command(u"Delete Family");
    RemoveFamilyRows(command, {id_family});
    command.AfterCommit([this, id_point, id_family] { RemoveFirst(m_familiesByPoint, id_point, id_family); });
    for (int event : {EVENT_FAMILIES_CHANGED, EVENT_INSPECTIONS_CHANGED, EVENT_HOUSINGS_CHANGED})
        command.FireAfterCommit(event);
    command.Commit();
}

void CPointFamilyModel::DeletePoint(int id_point) {
    CJournalCommand command(u"Delete Point");
    CDeleteOperation operation;
    operation.content.kind = DELETE_POINT;
    operation.content.id = id_point;
    operation.Delete(command.Database());
    // The list is still complete here, since memory changes after the commit. A point without
    // families skips the family deletes altogether.
    if (const auto list = m_familiesByPoint.find(id_point);
        list != m_familiesByPoint.end() && !list->second.empty())
        RemoveFamilyRows(command, list->second);
    command.AfterCommit([this, id_point] {
        m_points.erase(id_point);
        // Dropping the list as a whole spares a search for each family.
        m_familiesByPoint.erase(id_point);
    });
    // All four events are queued even if the point had no families.
    for (int event :
         {EVENT_POINTS_CHANGED, EVENT_FAMILIES_CHANGED, EVENT_INSPECTIONS_CHANGED, EVENT_HOUSINGS_CHANGED})
        command.FireAfterCommit(event);
    command.Commit();
}

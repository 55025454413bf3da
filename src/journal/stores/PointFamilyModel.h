// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Database/operations/UserFieldValues.h"
#include "journal/command/ChangeResult.h"

#include <map>
#include <string>
#include <vector>

class CJournalCommand;

struct PointInfo {
    std::u16string name;
    int id_record = 0;
    std::u16string note;
    bool operator==(const PointInfo&) const = default;
};

struct FamilyInfo {
    std::u16string name;
    int id_point = 0;
    std::u16string note;
    int type = 0;
    int id_record = 0;
    bool operator==(const FamilyInfo&) const = default;
};

// The points and the families at each point, in memory. Commands write the database first and
// change memory and fire their events only when everything was written (see CJournalCommand).
class CPointFamilyModel {
public:
    void Load();

    std::map<int, PointInfo> GetPoints() const { return m_points; }
    PointInfo GetPoint(int id_point) const;
    std::map<int, FamilyInfo> GetFamilies() const { return m_families; }
    FamilyInfo GetFamily(int id_family) const;
    // The families listed for the point, by ascending id.
    std::map<int, FamilyInfo> GetFamiliesOfPoint(int id_point) const;
    // Whether any family is listed for the point, without copying them.
    bool HasFamilies(int id_point) const;
    // The point whose list holds the family (which UpdateFamily leaves as it was); 0 when none.
    int PointListing(int id_family) const;

    // Whether it was stored; a failed statement leaves file and store as they were.
    bool AddPoint(const UserFieldValues& values, const PointInfo& point);
    ChangeResult ChangePoint(const UserFieldValues& values, int id_point, const PointInfo& point);
    void RenamePoint(int id_point, const std::u16string& name);
    // The new family's id, 0 when it could not be stored.
    int AddFamily(const UserFieldValues& values, const FamilyInfo& family);
    // The family's point list stays as it is even when id_point differs.
    ChangeResult UpdateFamily(const UserFieldValues& values, int id_family, const FamilyInfo& family);
    void RenameFamily(int id_family, const std::u16string& name);
    // Deletes the point and every family listed for it, each as DeleteFamily does.
    void DeletePoint(int id_point);
    // Deletes the family with its inspections; frees its housings and detaches its queen bees.
    void DeleteFamily(int id_family);

private:
    // The families' rows in every store, inside the command's transaction: their queen bees detached,
    // their inspections deleted, their housings freed.
    void RemoveFamilyRows(CJournalCommand& command, const std::vector<int>& families);

    std::map<int, PointInfo> m_points;
    std::map<int, FamilyInfo> m_families;
    std::map<int, std::vector<int>> m_familiesByPoint;
};

CPointFamilyModel* GetPointFamilyModel();
void DestroyPointFamilyModel();

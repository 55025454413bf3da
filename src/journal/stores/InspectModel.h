#pragma once

#include "Database/operations/UserFieldValues.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class CJournalCommand;

struct InspectInfo {
    int id_family = 0;
    std::int64_t date = 0;
    int frame = 0;
    int strength = 0;
    int is_queen_bee = 0;
    int wax = 0;
    int ambrosia = 0;
    int evacuation = 0;
    int dieting = 0;
    int disease = 0;
    std::u16string note;
    int id_record = 0;
    bool operator==(const InspectInfo&) const = default;
};

struct InspectHousingInfo {
    std::u16string name;
    int id_housing = 0; // 0: a row that names a housing without referring to one
    int honey = 0;
    int brood = 0;
    int goods_honey = 0;
    int open_brood = 0;
    int close_brood = 0;
    bool operator==(const InspectHousingInfo&) const = default;
};

// The latest inspection of a family in brief; honey and brood summed over its housing rows.
struct FamilySummary {
    int id_journal = 0;
    int frame = 0;
    int strength = 0;
    int honey = 0;
    int brood = 0;
    int housings = 0;
    int wax = 0;
    int is_queen_bee = 0;
    bool operator==(const FamilySummary&) const = default;
};

// The inspections with their per-housing figures, and each family's latest inspection.
class CInspectModel {
public:
    void Load();

    std::map<int, InspectInfo> GetInspectionsOfFamily(int id_family) const;
    InspectInfo GetInspect(int id_journal) const;
    std::vector<InspectHousingInfo> GetInspectHousings(int id_journal) const;
    FamilySummary GetFamilySummary(int id_family) const;

    void AddInspect(const std::vector<InspectHousingInfo>& housings, const UserFieldValues& values,
                    const InspectInfo& inspect);
    void UpdateInspect(const UserFieldValues& values, int id_journal,
                       const std::vector<InspectHousingInfo>& housings, const InspectInfo& inspect);
    void DeleteInspect(int id_journal);
    // Part of a family's delete: runs inside that command's transaction.
    void DeleteInspectionsOfFamily(CJournalCommand& command, int id_family);

private:
    // Makes id_journal the family's latest when it has none, or when the date is later (or, with
    // orEqual, not earlier) than that of the current latest.
    void OfferLatest(int id_family, int id_journal, bool orEqual);
    void RecomputeLatest(int id_family);
    void DeleteRows(CJournalCommand& command, int id_journal);

    std::map<int, InspectInfo> m_inspections;
    std::map<int, std::vector<InspectHousingInfo>> m_housings;
    std::map<int, std::vector<int>> m_byFamily;
    std::map<int, int> m_latest; // 0: the family's entry names no inspection
};

CInspectModel* GetInspectModel();
void DestroyInspectModel();

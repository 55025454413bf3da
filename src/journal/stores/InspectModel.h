// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Database/operations/UserFieldValues.h"
#include "journal/command/ChangeResult.h"
#include "journal/stores/HousingModel.h"
#include "journal/stores/InspectRecords.h"
#include "journal/stores/JournalEntries.h"
#include "journal/stores/TextArena.h"
#include "journal/stores/TextPool.h"

#include <map>
#include <string>
#include <vector>

class CJournalCommand;

// A housing that an inspection's save stores first, as a free housing, for its housing row at `row`.
struct NewHousing {
    std::size_t row = 0;
    HousingInfo housing;
};

// The inspections with their per-housing figures, and each family's latest inspection.
class CInspectModel {
public:
    void Load();

    std::map<int, InspectInfo> GetInspectionsOfFamily(int id_family) const;
    std::size_t CountInspectionsOfFamily(int id_family) const;
    InspectInfo GetInspect(int id_journal) const;
    std::vector<InspectHousingInfo> GetInspectHousings(int id_journal) const;
    FamilySummary GetFamilySummary(int id_family) const;
    // The family's inspections in brief, by ascending id_journal, without copying texts.
    std::vector<InspectFigures> GetFiguresOfFamily(int id_family) const;

    // Whether it was stored; a failed statement leaves file and store as they were. The new housings are
    // stored in the same command, so a cancelled or failed save leaves none of them behind.
    bool AddInspect(const std::vector<InspectHousingInfo>& housings, const UserFieldValues& values,
                    const InspectInfo& inspect, const std::vector<NewHousing>& newHousings = {});
    // The same inside the caller's command (a yard round adds many): the store changes when that command
    // commits, and the caller fires EVENT_INSPECTIONS_CHANGED.
    void AddInspect(CJournalCommand& command, const std::vector<InspectHousingInfo>& housings,
                    const UserFieldValues& values, const InspectInfo& inspect,
                    const std::vector<NewHousing>& newHousings = {});
    // The family's latest inspection (its date the latest, the first read among equal dates); 0: none.
    int LatestInspectionOf(int id_family) const;
    ChangeResult UpdateInspect(const UserFieldValues& values, int id_journal,
                               const std::vector<InspectHousingInfo>& housings, const InspectInfo& inspect,
                               const std::vector<NewHousing>& newHousings = {});
    void DeleteInspect(int id_journal);
    // Part of a family's or a point's delete: every inspection of the families, in a few statements
    // inside that command's transaction; fires the event once per family.
    void DeleteInspectionsOfFamilies(CJournalCommand& command, const std::vector<int>& families);

private:
    // Makes id_journal the family's latest when it has none, or when the date is later (or, with
    // orEqual, not earlier) than that of the current latest.
    void OfferLatest(int id_family, int id_journal, bool orEqual);
    void RecomputeLatest(int id_family);
    // Sets the inspection and its per-housing rows.
    void Store(int id_journal, const InspectInfo& inspect, const std::vector<InspectHousingInfo>& housings);

    CTextPool m_texts; // housing names
    CTextArena m_notes;
    JournalEntry::HousingRows m_housingRows;
    CJournalEntries m_entries;
    std::map<int, std::vector<int>> m_byFamily;
    std::map<int, int> m_latest; // 0: the family's entry names no inspection
};

CInspectModel* GetInspectModel();
void DestroyInspectModel();

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

class CJournalCommand;

struct HousingInfo {
    std::u16string name;
    int id_family = 0; // 0: a free housing
    int type_housing = 0;
    int type_frame = 0;
    bool is_delete = false;
    bool operator==(const HousingInfo&) const = default;
};

// The housings that are not deleted, which family each belongs to, and the housing and frame types.
class CHousingModel {
public:
    // Resolves the language text of a built-in type's display name.
    using TextLookup = std::function<std::u16string(int textId)>;

    CHousingModel();
    void Load();
    // Where built-in type names come from: the language manager's current language, unless set.
    void SetTextLookup(TextLookup lookup) { m_textLookup = std::move(lookup); }

    std::map<int, HousingInfo> GetHousings() const { return m_housings; }
    HousingInfo GetHousing(int id_housing) const;
    // Family 0: the free housings.
    std::map<int, HousingInfo> GetHousingsOfFamily(int id_family) const;
    // Display names by id: frame types with the flag set, else housing types.
    std::map<int, std::u16string> GetTypes(bool frame) const;
    std::u16string GetTypeName(bool frame, int id_type) const;

    // A new, free housing; its id, 0 when it could not be stored.
    int AddHousing(const HousingInfo& housing);
    // Part of another command (an inspection's save): a new free housing inside that command's
    // transaction; its id, which counts only once the command commits.
    int AddHousing(CJournalCommand& command, const HousingInfo& housing);
    // Leaves the family lists alone: MoveHousing changes a housing's family.
    void UpdateHousing(int id_housing, const HousingInfo& housing);
    void DeleteHousing(int id_housing);
    void MoveHousing(int id_housing, int id_family);
    // Part of a family's or a point's delete: the families' housings become free, inside that command's
    // transaction.
    void ReleaseHousingsOfFamilies(CJournalCommand& command, const std::vector<int>& families);
    void AddType(bool frame, const std::u16string& name);
    void DeleteType(bool frame, int id_type);

private:
    std::u16string DisplayName(bool frame, int id_type, const std::u16string& stored) const;
    std::map<int, std::u16string>& StoredTypes(bool frame) { return frame ? m_frameTypes : m_housingTypes; }
    const std::map<int, std::u16string>& StoredTypes(bool frame) const {
        return frame ? m_frameTypes : m_housingTypes;
    }

    std::map<int, HousingInfo> m_housings;
    std::map<int, std::vector<int>> m_byFamily;
    // Stored names; display names are resolved when asked, so they follow the language.
    std::map<int, std::u16string> m_housingTypes;
    std::map<int, std::u16string> m_frameTypes;
    TextLookup m_textLookup;
};

CHousingModel* GetHousingModel();
void DestroyHousingModel();

// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/stores/HousingModel.h"

#include "Database/operations/UpdateFamilyHousingsOperation.h"
#include "Database/tables/HousingsTable.h"
#include "Database/tables/TypeTable.h"
#include "core/EventManager.h"
#include "journal/StoreInstance.h"
#include "journal/command/JournalCommand.h"
#include "journal/load/PagedRows.h"
#include "journal/stores/IdLists.h"
#include "language/LanguageManager.h"

// Keeps the hives and the housing and frame types in memory, with a list of hive ids per family in
// which 0 stands for free hives. Load fills the maps from the file, and the getters read only from
// them. Each write runs its statement in a CJournalCommand and hands the matching store change to
// AfterCommit, so a command that does not commit leaves the maps alone. The hive's own id_family
// and the lists in m_byFamily have to be changed together, as moving and releasing do.
CHousingModel* GetHousingModel() {
    return StoreInstance<CHousingModel>::Get();
}
void DestroyHousingModel() {
    StoreInstance<CHousingModel>::Destroy();
}

namespace {
// Built-in types with an empty stored name take their names from the language file.
constexpr int kHousingTypeText = 8736;
// The type's id is added to the base, so frame type 3 reads text 8755.
constexpr int kFrameTypeText = 8752;

void LoadTypes(IDatabase& database, const char16_t* table, std::map<int, std::u16string>& types) {
    CPagedRows(table).ForEach<TypeRow>(database, [&](const TypeRow& row) { types[row.id_type] = row.name; });
}

} // namespace

// The lookup is called whenever a name is asked for, so built-in names are not stored in the type
// maps.
CHousingModel::CHousingModel()
    : m_textLookup([](int textId) { return GetText(static_cast<TextId>(textId)); }) {}

void CHousingModel::Load() {
    // Emptied first, so that loading again, as after an undo, leaves no hives or types that are
    // gone from the file.
    m_housings.clear();
    m_byFamily.clear();
    m_housingTypes.clear();
    m_frameTypes.clear();
    JournalConnection database;
    CPagedRows(u"housings", u"is_delete=0").ForEach<HousingsRow>(*database, [&](const HousingsRow& row) {
        // Negative family ids are folded into 0, so these hives land in the free list.
        const int id_family = row.id_family < 0 ? 0 : int(row.id_family);
        // The filter lets only rows with is_delete=0 through, hence the constant false.
        m_housings[row.id_housing] =
            HousingInfo{row.name, id_family, row.type_housing, row.type_frame, false};
        // Pages come in rowid order, so each family's list starts out in that order; later moves
        // append at the end.
        m_byFamily[id_family].push_back(row.id_housing);
    });
    LoadTypes(*database, u"type_housing", m_housingTypes);
    LoadTypes(*database, u"type_frame", m_frameTypes);
}

HousingInfo CHousingModel::GetHousing(int id_housing) const {
    return RecordOrEmpty(m_housings, id_housing);
}

std::map<int, HousingInfo> CHousingModel::GetHousingsOfFamily(int id_family) const {
    return RecordsOfList(m_byFamily, id_family, m_housings);
}

// A stored name wins, even for a built-in type. An id outside 0 to last keeps its empty name,
// because the language texts cover only the built-in range.
std::u16string CHousingModel::DisplayName(bool frame, int id_type, const std::u16string& stored) const {
    const int last = frame ? kLastBuiltInFrameType : kLastBuiltInHousingType;
    if (!stored.empty() || id_type < 0 || id_type > last)
        return stored;
    return m_textLookup((frame ? kFrameTypeText : kHousingTypeText) + id_type);
}

std::map<int, std::u16string> CHousingModel::GetTypes(bool frame) const {
    std::map<int, std::u16string> types;
    // The source map is already in ascending id order, so the end is the right hint for each
    // insert.
    for (const auto& [id_type, stored] : StoredTypes(frame))
        types.emplace_hint(types.end(), id_type, DisplayName(frame, id_type, stored));
    return types;
}

std::u16string CHousingModel::GetTypeName(bool frame, int id_type) const {
    const auto found = StoredTypes(frame).find(id_type);
    // An id that is not stored gives an empty text, even within the built-in range: the language
    // file is asked only for types the table holds.
    return found == StoredTypes(frame).end() ? std::u16string() : DisplayName(frame, id_type, found->second);
}

// Returns the new id only when the commit succeeded, otherwise 0. It queues no event.
int CHousingModel::AddHousing(const HousingInfo& housing) {
    CJournalCommand command(kSetHousingTransaction);
    const int id_housing = AddHousing(command, housing);
    return command.Commit() ? id_housing : 0;
}

// Works inside the caller's command, which the caller must commit. Until then the returned id is
// only provisional and the store does not know the hive.
int CHousingModel::AddHousing(CJournalCommand& command, const HousingInfo& housing) {
    CHousingsTable housings;
    housings.record.name = housing.name;
    housings.record.id_family = housing.id_family;
    housings.record.type_housing = housing.type_housing;
    housings.record.type_frame = housing.type_frame;
    housings.InsertWithinTransaction(command.Database());
    // Read after the insert, which puts the new row's id into the record.
    const int id_housing = housings.record.id_housing;
    // Callers always add free housings; the record keeps what they passed, as the table row does.
    command.AfterCommit([this, id_housing, housing] {
        m_housings[id_housing] = housing;
        m_byFamily[0].push_back(id_housing);
    });
    return id_housing;
}

void CHousingModel::UpdateHousing(int id_housing, const HousingInfo& housing) {
    CJournalCommand command;
    CHousingsTable housings;
    auto& r = housings.record;
    r.id_housing = id_housing;
    r.is_delete = housing.is_delete;
    r.name = housing.name;
    r.type_housing = housing.type_housing;
    r.id_family = housing.id_family;
    r.type_frame = housing.type_frame;
    housings.Update(command.Database());
    command.AfterCommit([this, id_housing, housing] { m_housings[id_housing] = housing; });
    command.FireAfterCommit(EVENT_HOUSINGS_CHANGED);
    command.Commit();
}

void CHousingModel::DeleteHousing(int id_housing) {
    CJournalCommand command;
    CHousingsTable housings;
    housings.record.id_housing = id_housing;
    housings.Delete(command.Database());
    command.AfterCommit([this, id_housing] {
        // The family is taken from the stored record to find the right list, so the list entry
        // goes before the record is erased. For a hive the store does not hold, neither map
        // changes.
        if (const auto found = m_housings.find(id_housing); found != m_housings.end()) {
            RemoveFirst(m_byFamily, found->second.id_family, id_housing);
            m_housings.erase(found);
        }
    });
    command.FireAfterCommit(EVENT_HOUSINGS_CHANGED);
    command.Commit();
}

void CHousingModel::MoveHousing(int id_housing, int id_family) {
    CJournalCommand command;
    CUpdateFamilyHousingsOperation operation;
    operation.content.id_housing = id_housing;
    operation.content.new_id_family = id_family;
    operation.Update(command.Database());
    command.AfterCommit([this, id_housing, id_family] {
        const auto housing = m_housings.find(id_housing);
        if (housing == m_housings.end())
            return; // not a housing of the store: there is no list to move it between
        // The old family is still needed here, so id_family is overwritten last. Moving hive 7
        // from family 2 to 5 takes 7 off list 2, appends it to list 5 and then sets its family to
        // 5.
        RemoveFirst(m_byFamily, housing->second.id_family, id_housing);
        m_byFamily[id_family].push_back(id_housing);
        housing->second.id_family = id_family;
    });
    command.FireAfterCommit(EVENT_HOUSINGS_CHANGED);
    command.Commit();
}

// Frees the hives of the given families as part of a larger command. The caller commits and also
// announces the change, as no event is queued here.
void CHousingModel::ReleaseHousingsOfFamilies(CJournalCommand& command, const std::vector<int>& families) {
    CFreeHousingsOperation operation;
    operation.content.families = families;
    operation.Update(command.Database());
    // The ids are captured by value because the callback runs at the commit, after this function
    // has returned.
    command.AfterCommit([this, families] {
        for (int id_family : families) {
            const auto list = m_byFamily.find(id_family);
            if (list == m_byFamily.end())
                continue;
            // Taken out of the map before the loop, because the loop appends to list 0, which
            // would be the very list being walked if families contains 0.
            const std::vector<int> released = std::move(list->second);
            m_byFamily.erase(list);
            for (int id_housing : released) {
                m_byFamily[0].push_back(id_housing);
                m_housings[id_housing].id_family = 0;
            }
        }
    });
}

void CHousingModel::AddType(bool frame, const std::u16string& name) {
    CJournalCommand command(u"Add Type");
    CTypeHousingsTable housingTypes;
    CTypeFrameTable frameTypes;
    // Both table objects exist, but only the chosen one is used; the shared base lets one path
    // serve housing and frame types.
    CTypeTable& types = frame ? static_cast<CTypeTable&>(frameTypes) : housingTypes;
    types.record.name = name;
    types.Insert(command.Database());
    // The id is known only after the insert, and it is the key under which the callback stores the
    // name.
    const int id_type = types.record.id_type;
    command.AfterCommit([this, frame, id_type, name] { StoredTypes(frame)[id_type] = name; });
    command.Commit();
}

void CHousingModel::DeleteType(bool frame, int id_type) {
    CJournalCommand command;
    CTypeHousingsTable housingTypes;
    CTypeFrameTable frameTypes;
    CTypeTable& types = frame ? static_cast<CTypeTable&>(frameTypes) : housingTypes;
    types.record.id_type = id_type;
    types.Delete(command.Database());
    // Only the type's entry goes. Hives that carry this id keep it in the store, and GetTypeName
    // then gives an empty text for it.
    command.AfterCommit([this, frame, id_type] { StoredTypes(frame).erase(id_type); });
    command.Commit();
}

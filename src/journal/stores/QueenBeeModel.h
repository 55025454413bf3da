// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "journal/command/ChangeResult.h"
#include "journal/stores/PrefixIndex.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class CJournalCommand;

struct QueenBeeInfo {
    std::u16string name;
    std::u16string description;
    std::u16string fert;
    int id_parent = 0; // the mother, 0 when none
    int id_family = 0; // the family she heads, 0 when none
    std::int64_t date = 0;
    bool is_dead = false;
    int breed = 0;
    bool operator==(const QueenBeeInfo&) const = default;
};

// The queen bees, by family, by the first character of their name (search as the user types) and
// by mother (the lineage tree).
class CQueenBeeModel {
public:
    void Load();

    std::map<int, QueenBeeInfo> GetQueenBees() const { return m_queenBees; }
    QueenBeeInfo GetQueenBee(int id_queen_bee) const;
    std::map<int, QueenBeeInfo> GetQueenBeesOfFamily(int id_family) const;
    std::map<int, QueenBeeInfo> GetDaughters(int id_mother) const;
    // The queen bee whose name shares the longest prefix with text (the first character exactly),
    // the earliest listed on a tie; 0 when no name begins with text's first character.
    int FindQueenBeeByPrefix(const std::u16string& text) const;
    // Whether the candidate is the queen bee herself or descends from her (0 is neither).
    bool IsSelfOrDescendant(int id_candidate, int id_queen_bee) const;

    // The new queen bee's id, 0 when she could not be stored. Her mother (0: none) is stored with her.
    int AddQueenBee(const std::u16string& fert, const std::u16string& name, const std::u16string& description,
                    std::int64_t date, bool is_dead, int breed, int id_family, int id_parent = 0);
    // Mother and family stay as they are.
    ChangeResult ChangeQueenBee(int id_queen_bee, const std::u16string& name,
                                const std::u16string& description, const std::u16string& fert,
                                std::int64_t date, bool is_dead, int breed);
    // Whether it was stored. Refused (false, with a message) when the mother is the queen bee herself or one
    // of her descendants: the descent stays a tree.
    bool SetMother(int id_queen_bee, int id_parent);
    // Whether it was stored.
    bool SetQueenBeeFamily(int id_queen_bee, int id_family);
    // Her daughters lose their mother.
    void DeleteQueenBee(int id_queen_bee);
    // The delete for a caller that already holds a transaction.
    void DeleteQueenBee(CJournalCommand& command, int id_queen_bee);
    // Part of a family's or a point's delete: the families' queen bees lose their family, in the file and
    // in the store (listed with the queen bees without one, as a load lists them).
    void DetachQueenBeesOfFamilies(CJournalCommand& command, const std::vector<int>& families);

private:
    // Whether it was stored.
    bool ChangeLink(int kind, int id_queen_bee, int value);
    static char16_t FirstChar(const std::u16string& name) { return name.empty() ? u'\0' : name.front(); }

    std::map<int, QueenBeeInfo> m_queenBees;
    std::map<int, std::vector<int>> m_byFamily;
    std::map<char16_t, std::vector<int>> m_byFirstChar;
    std::map<int, std::vector<int>> m_daughters;
    // Built by the search for a first character's list; dropped whenever a name or a list changes.
    mutable std::map<char16_t, CPrefixIndex> m_prefixIndexes;
};

CQueenBeeModel* GetQueenBeeModel();
void DestroyQueenBeeModel();

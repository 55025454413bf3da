// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/stores/QueenBeeModel.h"

#include "StoreFixture.h"
#include "core/Text.h"

using Events = std::vector<int>;

TEST_F(StoreTest, APrefixFindsTheLongestCommonPrefixFirstListedOnATie) {
    SeedAndLoad();
    const auto model = [] { return GetQueenBeeModel(); }; // the store is new after each Reload
    const std::pair<const char16_t*, int> cases[] = {{u"Alm", 2}, {u"Al", 1},   {u"Alin", 3}, {u"A", 1},
                                                     {u"Ax", 1},  {u"Bz", 4},   {u"C", 0},    {u"alma", 0},
                                                     {u"", 0},    {u"Almaz", 2}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(model()->FindQueenBeeByPrefix(text), expected) << text::ToUtf8(text);
}

// The search answers from a sorted index; on many names that share long prefixes, added, renamed and
// deleted in between, it must give what a walk of the list in order gives.
TEST_F(StoreTest, APrefixSearchOverManyNamesAgreesWithAWalkOfTheList) {
    const auto walk = [](const std::u16string& text) {
        int best = 0;
        std::size_t bestLength = 0;
        for (const auto& [id, queen] : GetQueenBeeModel()->GetQueenBees()) { // load and addition order here
            if (queen.name.empty() || queen.name.front() != text.front())
                continue;
            std::size_t common = 1;
            while (common < std::min(text.size(), queen.name.size()) && text[common] == queen.name[common])
                ++common;
            if (common > bestLength) {
                best = id;
                bestLength = common;
            }
        }
        return best;
    };
    const std::u16string letters = u"Aab";
    std::u16string values;
    for (int n = 0; n < 300; ++n) { // names of one to six letters, many alike, some repeated
        std::u16string name(1, u'A');
        for (int k = n; k > 0 && name.size() < 6; k /= 3)
            name += letters[static_cast<std::size_t>(k % 3)];
        values += (n ? u"," : u"") + (u"('" + name + u"','',0,0,'01.05.2023 00:00:00',1,'',0)");
    }
    Sql(u"INSERT INTO queen_bee(name,description,id_family,id_parent_queen_bee,date,breed,fert,is_dead) "
        u"VALUES " +
        values);
    Reload();
    const auto model = [] { return GetQueenBeeModel(); };
    const auto agree = [&] {
        for (const char16_t* text : {u"A", u"Aa", u"Ab", u"Aaa", u"Aab", u"Aba", u"Abb", u"Abab", u"Aabba",
                                     u"Abbbbbb", u"Aaaaaaaa", u"Ac", u"Aac", u"Abac"})
            EXPECT_EQ(model()->FindQueenBeeByPrefix(text), walk(text)) << text::ToUtf8(text);
    };
    agree();
    model()->ChangeQueenBee(150, u"Abba", u"", u"", 0, false, 1);
    model()->DeleteQueenBee(7);
    model()->AddQueenBee(u"", u"Aab", u"", 0, false, 1, 0);
    agree();
}

TEST_F(StoreTest, RenamingMovesAQueenBeeBetweenInitialLists) {
    SeedAndLoad();
    const auto model = [] { return GetQueenBeeModel(); }; // the store is new after each Reload
    QueenBeeInfo alma = model()->GetQueenBee(2);
    model()->ChangeQueenBee(2, u"Bella", alma.description, alma.fert, alma.date, alma.is_dead, alma.breed);
    EXPECT_EQ(model()->FindQueenBeeByPrefix(u"Bel"), 2);
    EXPECT_EQ(model()->FindQueenBeeByPrefix(u"Alm"), 1);
    model()->ChangeQueenBee(4, u"Anna", u"", u"", 0, true, 3);
    EXPECT_EQ(model()->FindQueenBeeByPrefix(u"B"), 2);
    EXPECT_EQ(model()->FindQueenBeeByPrefix(u"Ann"), 4);
    const int added = model()->AddQueenBee(u"no", u"Zora", u"", Day(1, 6, 2024), false, 1, 3);
    EXPECT_EQ(model()->FindQueenBeeByPrefix(u"Z"), added);
    model()->DeleteQueenBee(added);
    EXPECT_EQ(model()->FindQueenBeeByPrefix(u"Z"), 0);
    EXPECT_EQ(events, (Events{3, 3, 3, 3}));
}

// A queen bee and her mother are one command: stored together or not at all.
TEST_F(StoreTest, AQueenBeeIsAddedWithHerMotherInOneCommand) {
    SeedAndLoad();
    const auto model = [] { return GetQueenBeeModel(); }; // the store is new after each Reload
    const int added = model()->AddQueenBee(u"yes", u"Zoe", u"", Day(1, 6, 2024), false, 1, 2, 1);
    ASSERT_NE(added, 0);
    EXPECT_EQ(model()->GetQueenBee(added).id_parent, 1);
    EXPECT_EQ(model()->GetDaughters(1).count(added), 1u);
    EXPECT_EQ(events, Events{3});
    const std::string stores = Stores();
    Reload();
    EXPECT_EQ(Stores(), stores);
}

TEST_F(StoreTest, DeletingAMotherFreesHerDaughtersInMemoryAndInTheFile) {
    SeedAndLoad();
    const auto model = [] { return GetQueenBeeModel(); }; // the store is new after each Reload
    ASSERT_EQ(model()->GetDaughters(1).size(), 2u);
    model()->DeleteQueenBee(1);
    EXPECT_EQ(model()->GetQueenBee(2).id_parent, 0);
    EXPECT_EQ(model()->GetQueenBee(3).id_parent, 0);
    EXPECT_TRUE(model()->GetDaughters(1).empty());
    EXPECT_TRUE(model()->GetQueenBeesOfFamily(1).empty());
    Reload();
    EXPECT_EQ(model()->GetQueenBee(2).id_parent, 0);
    EXPECT_EQ(model()->GetQueenBee(1), QueenBeeInfo{});
}

TEST_F(StoreTest, MotherAndFamilyLinksMoveBetweenLists) {
    SeedAndLoad();
    const auto model = [] { return GetQueenBeeModel(); }; // the store is new after each Reload
    model()->SetMother(4, 2);
    model()->SetMother(3, 0);
    model()->SetQueenBeeFamily(2, 0);
    EXPECT_EQ(model()->GetDaughters(2).size(), 1u);
    EXPECT_EQ(model()->GetDaughters(1).size(), 1u);
    EXPECT_TRUE(model()->GetQueenBeesOfFamily(2).empty());
    EXPECT_EQ(model()->GetQueenBeesOfFamily(0).size(), 1u); // family 0 gains no one; Alina was there at load
    Reload();
    EXPECT_EQ(model()->GetQueenBee(4).id_parent, 2);
    EXPECT_EQ(model()->GetQueenBeesOfFamily(0).size(), 2u);
    EXPECT_EQ(events, Events{});
}

// As SetMother and MoveHousing do: an id the store does not hold gets no record.
TEST_F(StoreTest, ChangingAQueenBeeThatIsNotThereAddsNothing) {
    SeedAndLoad();
    const std::vector<std::string> tables = Tables();
    const std::string stores = Stores();
    GetQueenBeeModel()->ChangeQueenBee(9, u"Ghost", u"", u"", Day(1, 6, 2024), false, 1);
    GetQueenBeeModel()->SetMother(9, 1);
    EXPECT_EQ(Stores(), stores);
    EXPECT_EQ(Tables(), tables);
    EXPECT_EQ(GetQueenBeeModel()->FindQueenBeeByPrefix(u"G"), 0);
}

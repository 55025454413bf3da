// SPDX-License-Identifier: GPL-3.0-or-later
#include "visual/controls/ListState.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// Checks the text form of an edited list: the selected text, a line feed, then comma-separated
// entries of text, number and state (add, delete or exist). States are parsed, changed through
// Add, Delete and Commit, and compared as written back by Text. Texts ends each entry with a
// semicolon, so one comparison covers both content and order.
std::u16string Texts(const std::vector<ListState::Entry>& entries) {
    std::u16string joined;
    for (const ListState::Entry& entry : entries)
        joined += entry.text + u';';
    return joined;
}

TEST(ListState, TextFormListsAddedThenDeletedThenExistingEntries) {
    ListState state = ListState::Parse(u"Dadant\nDadant|1|exist,Rut|2|exist");
    state.Add(u"Langstroth", 0);
    // The entry also stays in the existing part until a commit, so Rut is written twice.
    state.Delete(u"Rut", 2);
    EXPECT_EQ(state.Text(), u"Dadant\nLangstroth|0|add,Rut|2|delete,Dadant|1|exist,Rut|2|exist");
    EXPECT_EQ(ListState::Parse(state.Text()).Text(), state.Text());
}

TEST(ListState, ParsingSkipsMalformedEntriesAndNeedsALineFeed) {
    EXPECT_EQ(ListState::Parse(u"Dadant|1|exist").Text(), u"\n");
    // A lacks a state and B has an unknown one, so both are dropped; D's "4x" reads as 4.
    const ListState state = ListState::Parse(u"x\nA|1,B|2|gone,C|3|exist,D|4x|add");
    EXPECT_EQ(state.Selected(), u"x");
    EXPECT_EQ(Texts(state.Existing()), u"C;");
    ASSERT_EQ(state.Added().size(), 1u);
    EXPECT_EQ(state.Added()[0].number, 4);
}

// A settings value written by hand or another tool may carry any number; it reads as the nearest one
// an entry holds.
TEST(ListState, NumbersBeyondTheRangeOfAnEntryReadAsItsLimits) {
    // C is 2^32 + 1, which would turn into 1 if it were merely cut to 32 bits.
    const ListState state =
        ListState::Parse(u"\nA|-9223372036854775808|exist,B|9223372036854775808|exist,C|4294967297|exist");
    ASSERT_EQ(state.Existing().size(), 3u);
    EXPECT_EQ(state.Existing()[0].number, std::numeric_limits<int>::min());
    EXPECT_EQ(state.Existing()[1].number, std::numeric_limits<int>::max());
    EXPECT_EQ(state.Existing()[2].number, std::numeric_limits<int>::max());
    EXPECT_EQ(state.Text(), u"\nA|-2147483648|exist,B|2147483647|exist,C|2147483647|exist");
}

TEST(ListState, DeletingAnEntryAddedSinceTheCommitOnlyForgetsIt) {
    ListState state = ListState::Parse(u"\nA|1|exist");
    state.Add(u"B", 0);
    state.Delete(u"B", 0);
    EXPECT_FALSE(state.HasEdits());
    EXPECT_EQ(state.Text(), u"\nA|1|exist");
}

TEST(ListState, CommitRemovesDeletedAndKeepsAddedAsExisting) {
    ListState state = ListState::Parse(u"\nA|1|exist,B|2|exist,A|3|exist");
    state.Add(u"C", 5);
    // Text and number must both match, so the other A, number 3, survives.
    state.Delete(u"A", 1);
    EXPECT_EQ(Texts(state.Visible()), u"B;A;C;"); // what the list shows before the commit
    state.Commit();
    EXPECT_EQ(state.Text(), u"\nB|2|exist,A|3|exist,C|5|exist");
}

} // namespace

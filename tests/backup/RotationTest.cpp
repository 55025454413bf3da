// SPDX-License-Identifier: GPL-3.0-or-later
#include "backup/Rotation.h"

#include "BackupFixture.h"
#include "core/Text.h"

#include <map>
#include <set>
#include <tuple>

namespace {

BackupCopy Copy(LocalStamp made, int serial = 1) {
    const CopyName name{made, serial};
    return {name.FileName("Journal"), name, 0};
}

// What the rotation promises, computed from every copy ever made: the newest copy of each of the newest
// keep.daily days and of each of the newest keep.monthly months, and the copy made last.
std::set<std::string> Promised(const std::vector<CopyName>& made, KeepCounts keep) {
    std::map<std::tuple<int, int, int>, CopyName> newestOfDay;
    std::map<std::pair<int, int>, CopyName> newestOfMonth;
    for (const CopyName& name : made) {
        const LocalStamp& at = name.made;
        auto& day = newestOfDay.try_emplace({at.year, at.month, at.day}, name).first->second;
        day = std::max(day, name);
        auto& month = newestOfMonth.try_emplace({at.year, at.month}, name).first->second;
        month = std::max(month, name);
    }
    std::set<std::string> kept{made.back().FileName("Journal")};
    int days = 0, months = 0;
    for (auto day = newestOfDay.rbegin(); day != newestOfDay.rend() && days++ < keep.daily; ++day)
        kept.insert(day->second.FileName("Journal"));
    for (auto month = newestOfMonth.rbegin(); month != newestOfMonth.rend() && months++ < keep.monthly;
         ++month)
        kept.insert(month->second.FileName("Journal"));
    return kept;
}

struct RolesCase {
    const char* what;
    std::vector<BackupCopy> newestFirst;
    KeepCounts keep;
    std::vector<CopyRole> roles;
};

} // namespace

TEST(RotationRolesTest, EachCopyIsKeptForItsDayOrItsMonthOrExpires) {
    using enum CopyRole;
    const RolesCase cases[] = {
        {"two copies of a day: the newer is the day's",
         {Copy({2026, 12, 15, 18, 0, 0}), Copy({2026, 12, 15, 8, 0, 0})},
         {10, 12},
         {Daily, Expired}},
        {"a day beyond the kept days is kept as its month's newest",
         {Copy({2026, 12, 15, 8, 0, 0}), Copy({2026, 12, 14, 8, 0, 0}), Copy({2026, 11, 30, 8, 0, 0}),
          Copy({2026, 11, 29, 8, 0, 0})},
         {2, 12},
         {Daily, Daily, Monthly, Expired}},
        {"a day's newest of an old month beyond the kept months expires",
         {Copy({2026, 12, 15, 8, 0, 0}), Copy({2026, 11, 15, 8, 0, 0}), Copy({2026, 10, 15, 8, 0, 0})},
         {1, 2},
         {Daily, Monthly, Expired}},
        {"no monthly copies: the kept days only",
         {Copy({2026, 12, 15, 8, 0, 0}), Copy({2026, 11, 15, 8, 0, 0})},
         {1, 0},
         {Daily, Expired}},
        {"copies of one second are told apart by their serial",
         {Copy({2026, 12, 15, 8, 0, 0}, 2), Copy({2026, 12, 15, 8, 0, 0})},
         {10, 12},
         {Daily, Expired}},
        {"the months of two years are different months",
         {Copy({2026, 1, 5, 8, 0, 0}), Copy({2025, 1, 5, 8, 0, 0})},
         {1, 12},
         {Daily, Monthly}},
    };
    for (const RolesCase& test : cases)
        EXPECT_EQ(RolesOf(test.newestFirst, test.keep), test.roles) << test.what;
}

TEST(RotationRolesTest, ASparedCopyIsKeptWhateverItsDate) {
    // A clock set back: the copy just made looks older than the kept ones.
    const std::vector<BackupCopy> copies = {Copy({2026, 12, 15, 8, 0, 0}), Copy({2026, 12, 14, 8, 0, 0}),
                                            Copy({2025, 3, 1, 8, 0, 0})};
    EXPECT_EQ(RolesOf(copies, {1, 1}, {copies.back().file}),
              (std::vector<CopyRole>{CopyRole::Daily, CopyRole::Expired, CopyRole::Daily}));
}

// A beekeeper's year, one simulated day after another: on six days of seven a record is written in the
// morning (the day's copy before it) and Velmor closes in the evening (a copy with the day's work); on
// some days a copy is also made by hand. After every day the folder holds exactly the promised copies.
TEST_F(BackupTest, RotationKeepsExactlyThePromisedCopiesOverAYear) {
    std::vector<CopyName> made;
    auto remember = [&] {
        const std::vector<BackupCopy> copies = ListCopies("backups", "Journal");
        ASSERT_FALSE(copies.empty());
        if (made.empty() || copies.front().name != made.back())
            made.push_back(copies.front().name);
    };
    LocalStamp day{2025, 7, 1, 0, 0, 0};
    const auto nextDay = [](LocalStamp d) {
        static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        if (++d.day > kDays[d.month - 1]) {
            d.day = 1;
            if (++d.month > 12) {
                d.month = 1;
                ++d.year;
            }
        }
        return d;
    };
    for (int index = 0; index < 365; ++index, day = nextDay(day)) {
        if (index % 7 == 3)
            continue; // a day without work: no copy
        now = {day.year, day.month, day.day, 8, 0, 0};
        AddPoint(u"Day " + text::FromInt(index));
        remember();
        if (index % 5 == 0) {
            now.hour = 12;
            ASSERT_FALSE(Backups().BackUpNow().file.empty());
            remember();
        }
        now.hour = 18;
        Backups().AtExit();
        remember();
        const std::vector<std::string> names = CopyNames();
        ASSERT_EQ(std::set<std::string>(names.begin(), names.end()), Promised(made, KeepCounts{}))
            << "after day " << index;
    }
    // A year on: ten days' copies and the newest of each of the twelve months (the last one's is a day's).
    EXPECT_EQ(CopyNames().size(), 10u + 11u);
    // A copy by hand holds the morning's work: no exit copy after it on those days.
    EXPECT_EQ(made.size(), 313u * 2);
}

TEST_F(BackupTest, TheDaysCopyHoldsTheJournalAsTheDayFoundItAndTheExitCopyTheDaysWork) {
    AddPoint(u"Linden Grove");
    now = {2026, 12, 16, 8, 0, 0};
    AddPoint(u"Heath");
    AddPoint(u"Meadow"); // the same day: no second copy before it
    EXPECT_EQ(CopyNames(),
              (std::vector<std::string>{"Journal-2026-12-16-080000.db", "Journal-2026-12-15-093000.db"}));
    EXPECT_EQ(PointNames("backups/Journal-2026-12-15-093000.db"), std::vector<std::string>{});
    EXPECT_EQ(PointNames("backups/Journal-2026-12-16-080000.db"), std::vector<std::string>{"Linden Grove"});

    // The exit copy is the day's newest: the day keeps it alone.
    now.hour = 18;
    Backups().AtExit();
    EXPECT_EQ(CopyNames(),
              (std::vector<std::string>{"Journal-2026-12-16-180000.db", "Journal-2026-12-15-093000.db"}));
    EXPECT_EQ(PointNames("backups/Journal-2026-12-16-180000.db"),
              (std::vector<std::string>{"Linden Grove", "Heath", "Meadow"}));
    // Nothing changed since: closing again makes no copy.
    now.hour = 19;
    Backups().AtExit();
    EXPECT_EQ(CopyNames().size(), 2u);
}

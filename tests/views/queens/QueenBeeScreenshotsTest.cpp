// SPDX-License-Identifier: GPL-3.0-or-later
#include "QueenBeeViewsFixture.h"
#include "views/queens/FamilyNameCardsView.h"
#include "views/queens/PointCardsView.h"
#include "views/queens/QueenBeeCardsView.h"

#include <string>

namespace {

struct Language {
    std::u16string name;
    std::string suffix;
};

class QueenBeeScreenshots : public QueenBeeViewsTest, public testing::WithParamInterface<Language> {
protected:
    QueenBeeScreenshots() : QueenBeeViewsTest(GetParam().name) {}
};

} // namespace

// The three queen bee views, a card selected in the last, whose first queen bee has a description long
// enough to wrap.
TEST_P(QueenBeeScreenshots, PointsFamiliesAndQueenBeesOfAFamily) {
    SeedQueenBees();
    Sql(u"UPDATE queen_bee SET description='Calm and gentle on the comb, a steady layer from early spring; "
        u"her "
        u"daughters winter well and build up fast in May' WHERE id_queen_bee=1");
    ReloadStores();
    const std::string suffix = GetParam().suffix;
    OpenQueenTab(platform::RectOfSize(0, 0, 760, 560));
    ASSERT_NE(dynamic_cast<CPointCardsView*>(&QueenView()), nullptr);
    SaveViewShot("queen-bees-points-" + suffix + ".png");
    SelectPoint(1);
    ASSERT_NE(dynamic_cast<CFamilyNameCardsView*>(&QueenView()), nullptr);
    SaveViewShot("queen-bees-families-" + suffix + ".png");
    SelectFamily(1, 1);
    ASSERT_NE(dynamic_cast<CQueenBeeCardsView*>(&QueenView()), nullptr);
    ClickCard(1);
    SaveViewShot("queen-bees-of-family-" + suffix + ".png");
    // The description wraps: its line is taller than one line of its font.
    const InfoLine& description = QueenView().Cards().Cards()[0]->lines[2];
    EXPECT_GT(description.measuredHeight, 16);
}

INSTANTIATE_TEST_SUITE_P(Languages, QueenBeeScreenshots,
                         testing::Values(Language{u"Русский", "ru"}, Language{u"English", "en"}),
                         [](const testing::TestParamInfo<Language>& info) { return info.param.suffix; });

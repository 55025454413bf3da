// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/GridMessages.h"
#include "lineage/tree/LineageTreeDrawer.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"

#include <gtest/gtest.h>
#include <vector>

namespace {
// Checks where CLineageTreeDrawer puts its boxes, what it paints and which box a click selects.
// WithDaughters builds a drawer with mother, queen bee and a chosen number of daughters; the tests
// then call Layout, which sets the corner of each box for a given width and returns the y where
// the last row ends. Hit tests and expected corners rely on that call having been made first.
// Drawing is checked through single pixels of an off-screen bitmap.
const std::uint32_t kBlack = platform::PixelOf(platform::Rgb(0, 0, 0));
const std::uint32_t kWhite = platform::PixelOf(platform::Rgb(255, 255, 255));

CLineageTreeDrawer WithDaughters(int count) {
    CLineageTreeDrawer drawer(nullptr);
    drawer.SetMother(1, u"Grace");
    drawer.SetQueenBee(2, u"Alba");
    for (int i = 0; i < count; ++i)
        drawer.AddDaughter(100 + i, u"Daughter");
    return drawer;
}

// Slots 0 and 1 of Nodes() belong to the mother and the queen bee, so the daughters start at slot
// 2, in the order they were added.
std::vector<platform::Point> DaughterCorners(const CLineageTreeDrawer& drawer) {
    std::vector<platform::Point> corners;
    for (std::size_t slot = 2; slot < drawer.Nodes().size(); ++slot)
        corners.push_back({drawer.Nodes()[slot]->x, drawer.Nodes()[slot]->y});
    return corners;
}
} // namespace

TEST(TreeDrawerTest, SevenDaughtersIn298PixelsMakeRowsOfTwoTwoTwoAndOneEachCentredInItsColumn) {
    CLineageTreeDrawer drawer = WithDaughters(7);
    // Seven daughters at two per row need four rows of 70 pixels below y 160, so the layout ends
    // at 440.
    EXPECT_EQ(drawer.Layout(0, 0, 298), 160 + 4 * 70);
    // A box is 100 pixels wide, so centring it in 298 gives (298 - 100) / 2 = 99.
    EXPECT_EQ(drawer.Nodes()[0]->x, 99);
    EXPECT_EQ(drawer.Nodes()[0]->y, 10);
    EXPECT_EQ(drawer.Nodes()[1]->y, 80);
    // Columns of 149 pixels, each box 24 pixels in; the last row's one box in the full width.
    const std::vector<platform::Point> expected{{24, 160}, {173, 160}, {24, 230}, {173, 230},
                                                {24, 300}, {173, 300}, {99, 370}};
    EXPECT_EQ(DaughterCorners(drawer), expected);
}

TEST(TreeDrawerTest, AnAreaNarrowerThanOneBoxShowsOneBoxPerRow) {
    for (int width : {109, 50, 0}) {
        CLineageTreeDrawer drawer = WithDaughters(3);
        EXPECT_EQ(drawer.Layout(0, 0, width), 160 + 3 * 70) << width;
        const std::vector<platform::Point> corners = DaughterCorners(drawer);
        for (std::size_t i = 0; i < corners.size(); ++i) {
            // The box stays centred even where it is wider than the area: width 50 gives x = -25
            // and width 0 gives -50.
            EXPECT_EQ(corners[i].x, (width - 100) / 2) << width;
            EXPECT_EQ(corners[i].y, 160 + 70 * static_cast<int>(i)) << width;
        }
    }
}

TEST(TreeDrawerTest, TheOffsetMovesEveryBoxAndTheLayoutKeepsIt) {
    CLineageTreeDrawer drawer = WithDaughters(3);
    drawer.Layout(0, 0, 400);
    drawer.SetOffset(-25);
    EXPECT_EQ(drawer.Nodes()[1]->y, 55);
    EXPECT_EQ(drawer.Nodes()[2]->y, 135);
    // At width 400 the three daughters share one row, which the offset moved from 160 to 135.
    EXPECT_EQ(drawer.Layout(0, 0, 400), 135 + 70);
}

// Without mother and daughters: a filled dot above her box, the dotted line and nothing under it.
TEST(TreeDrawerTest, AQueenBeeAloneHasADotAboveHerAndAnEmptyRowOfDaughters) {
    CLineageTreeDrawer drawer(nullptr);
    drawer.SetQueenBee(2, u"Alba");
    drawer.Layout(0, 0, 298);
    platform::Bitmap image(298, 300);
    {
        // The canvas lives in its own block, so its destructor has run before the pixels are read.
        platform::Canvas canvas(image);
        drawer.Draw(canvas, 0, 0, 298, 300);
    }
    const int c = 149;
    EXPECT_EQ(image.GetPixel(c, 65), kBlack);   // the dot
    EXPECT_EQ(image.GetPixel(c, 30), kWhite);   // no mother's box
    EXPECT_EQ(image.GetPixel(99, 110), kBlack); // her box's left edge
    EXPECT_EQ(image.GetPixel(c, 145), kBlack);  // the line to the daughters' row
    EXPECT_EQ(image.GetPixel(24, 190), kWhite); // no daughter
    EXPECT_EQ(image.GetPixel(c, 250), kWhite);
    EXPECT_FALSE(drawer.Nodes()[0].has_value());
    // The queen bee keeps slot 1 without a mother: slot 0 is there but empty.
    EXPECT_EQ(drawer.Nodes().size(), 2u);
}

TEST(TreeDrawerTest, AHitSelectsTheFirstBoxContainingThePointOnly) {
    CLineageTreeDrawer drawer = WithDaughters(2);
    drawer.Layout(0, 0, 298);
    EXPECT_FALSE(drawer.HitTest({5, 5}));
    EXPECT_TRUE(drawer.HitTest({173 + 50, 160 + 30}));
    EXPECT_TRUE(drawer.Nodes()[3]->selected);
    EXPECT_TRUE(drawer.HitTest({99 + 50, 10 + 30}));
    EXPECT_TRUE(drawer.Nodes()[0]->selected);
    // Selecting the mother has cleared the daughter selected before, so one box at most is
    // selected.
    EXPECT_FALSE(drawer.Nodes()[3]->selected);
}

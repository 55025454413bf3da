// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenshotPath.h"
#include "platform/Screenshot.h"
#include "platform/TestInput.h"
#include "visual/JournalToolbar.h"
#include "visual/LanguageText.h"
#include "visual/WndImpl.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

using namespace platform;

namespace {
// Runs the journal toolbar inside a real owner window and checks its buttons, tooltips, clicks and
// docking. The owner records the command ids that reach it, whatever their notification code, so a
// click can be followed from the toolbar to its parent. Messages are pumped after creation and
// after the owner is resized, before sizes are read.
class Owner : public CWndImpl {
public:
    std::vector<int> commands;

protected:
    void OnCommand(int id, int, Window*) override { commands.push_back(id); }
};
} // namespace

TEST(JournalToolbarTest, ButtonsDockedAtTheTopWithTooltipsByTextId) {
    Owner owner;
    ASSERT_TRUE(owner.Create({nullptr, u"", WS_VISIBLE | WS_OVERLAPPEDWINDOW, {0, 0, 600, 400}}));
    CJournalToolbar toolbar;
    ASSERT_TRUE(toolbar.Create(owner));
    test::Pump();
    // The order matters and is not numeric: 1118 and 1117 stand before 1115 and 1116.
    EXPECT_EQ(toolbar.GetButtonIds(),
              (std::vector<unsigned>{1110, 1111, 1112, 1113, 1114, 1118, 1117, 1115, 1116}));
    EXPECT_EQ(toolbar.GetId(), 0xE800);
    EXPECT_EQ(toolbar.GetClientRect().Width(), 600);
    EXPECT_GE(toolbar.GetClientRect().Height(), 32);

    EXPECT_EQ(toolbar.TooltipOf(1110), LanguageText(8832));
    // The comparison above would also hold if both texts were missing, so the tooltip must be
    // shown to have content.
    EXPECT_FALSE(toolbar.TooltipOf(1110).empty());
    EXPECT_EQ(toolbar.TooltipOf(1111), LanguageText(8454)); // a new inspection
    EXPECT_EQ(toolbar.TooltipOf(1113), LanguageText(259));
    EXPECT_EQ(toolbar.TooltipOf(1117), LanguageText(14080)); // the last inspection repeated
    EXPECT_FALSE(toolbar.GetButtonRect(1117).IsEmpty());
    EXPECT_EQ(toolbar.TooltipOf(1116), LanguageText(13576)); // print the table shown
    EXPECT_EQ(toolbar.TooltipOf(4242), u"");
    // The export to CSV, with its own picture, after the strip's four.
    EXPECT_EQ(toolbar.TooltipOf(1115), LanguageText(13313));
    EXPECT_GT(toolbar.GetButtonRect(1115).left, toolbar.GetButtonRect(1113).left);
    // A text set at run time replaces the button's tooltip, which lets it name the action that
    // would be undone.
    toolbar.SetTooltip(1114, u"Undo: delete colony Birch");
    EXPECT_EQ(toolbar.TooltipOf(1114), u"Undo: delete colony Birch");

    const Rect third = toolbar.GetButtonRect(1112);
    // Stops the test here, since the centre of an empty rectangle would not be a point on the
    // button.
    ASSERT_FALSE(third.IsEmpty());
    test::Click(toolbar, {(third.left + third.right) / 2, (third.top + third.bottom) / 2});
    EXPECT_EQ(owner.commands, (std::vector<int>{1112}));

    toolbar.EnableButton(1112, false);
    EXPECT_FALSE(toolbar.IsButtonEnabled(1112));
    test::Click(toolbar, {(third.left + third.right) / 2, (third.top + third.bottom) / 2});
    // The same point is clicked again, so the count staying at 1 shows that the disabled button
    // sent nothing.
    EXPECT_EQ(owner.commands.size(), 1u);

    SaveScreenshot(toolbar, ScreenshotPath("journal-toolbar.png"));

    owner.Move({0, 0, 800, 400});
    // The toolbar is never moved directly; it has to follow its owner from 600 to 800 wide.
    test::Pump();
    EXPECT_EQ(toolbar.GetClientRect().Width(), 800);
}

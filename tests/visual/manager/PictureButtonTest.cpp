// SPDX-License-Identifier: GPL-3.0-or-later
#include "visual/PictureButton.h"

#include "ScreenshotPath.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Screenshot.h"
#include "platform/TestInput.h"
#include "visual/Hls.h"
#include "visual/WndImpl.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

using namespace platform;

namespace {
// Exercises caption wrapping and a picture button's layout, painting and click reporting on real
// windows. Each fixture test starts with a fresh panel, creates a button on it and pumps messages,
// because the button computes its rectangles and wrapped caption while drawing. Simulated mouse
// input goes to the button, and a completed click comes back to the panel as a command id.
// Expected caption sizes are measured with this font instead of being written as numbers, so they
// follow whatever font the system supplies.
const Font& ButtonFont() {
    static const Font font(u"Book Antiqua", 22, FW_BOLD, true);
    return font;
}

// A parent that paints the launcher's background and records the commands of its buttons.
class Panel : public CWndImpl {
public:
    // Never cleared during a test, so later checks count the clicks of earlier steps too.
    std::vector<int> commands;

protected:
    void OnPaint(Canvas& canvas) override { canvas.FillRect(GetClientRect(), kLauncherBackground); }
    void OnCommand(int id, int code, Window*) override {
        if (code == BN_CLICKED)
            commands.push_back(id);
    }
};

struct PictureButtonTest : ::testing::Test {
    Panel panel;
    // A fatal failure here makes GoogleTest skip the test body, so no button is created on a panel
    // that has no window.
    void SetUp() override {
        ASSERT_TRUE(panel.Create({nullptr, u"", WS_VISIBLE | WS_POPUP, {0, 0, 300, 200}}));
    }

    // The save is checked with EXPECT because ASSERT needs a function returning void. A failed
    // save is reported and the test goes on.
    std::string Shot(CWndImpl& window, const std::string& name) {
        const std::string path = ScreenshotPath(name);
        EXPECT_TRUE(SaveScreenshot(window, path));
        return path;
    }
};

// Renders the window anew on each call, so the colour reflects the button's state at that moment.
Color PixelAt(CWndImpl& window, int x, int y) {
    return ColorOf(RenderWindow(window).GetPixel(x, y));
}
} // namespace

TEST(WrapCaptionTest, BreaksBeforeAWordThatWouldOverflowItsLine) {
    const int apiary = ButtonFont().Measure(u"Apiary").width;
    const int both = ButtonFont().Measure(u"Apiary journal").width;
    struct Case {
        std::u16string caption;
        int width;
        std::u16string wrapped;
    };
    // One pixel more than the full width keeps a single line, one pixel less breaks it, and the
    // line break replaces the space. At width 1 each word gets its own line.
    for (const Case& c :
         {Case{u"Apiary journal", both + 1, u"Apiary journal"},
          Case{u"Apiary journal", both - 1, u"Apiary\njournal"},
          Case{u"Apiary", apiary / 2, u"Apiary"}, // one word wider than the rectangle stays whole
          Case{u"", 10, u""}, Case{u"a b c", 1, u"a\nb\nc"}}) {
        EXPECT_EQ(WrapCaption(c.caption, ButtonFont(), c.width), c.wrapped);
    }
}

TEST_F(PictureButtonTest, LaysOutImageAndWrappedCaptionOnFirstDrawAndAgainAfterResize) {
    CPictureButton button(107, PICTURE_LEFT, u"Apiary journal");
    ASSERT_TRUE(button.Create(panel, {10, 10, 290, 90}, 4099));
    // Creating the button does not lay it out; the wrapped caption exists only after the pump
    // below.
    EXPECT_TRUE(button.GetWrappedCaption().empty());
    test::Pump();
    // The image rectangle is not clipped to the button, which is 90 - 10 = 80 high while the
    // rectangle reaches 81.
    EXPECT_EQ(button.GetImageRect(), (Rect{0, 0, 81, 81}));
    EXPECT_EQ(button.GetWrappedCaption(), u"Apiary journal");
    const Rect oneLine = button.GetTextRect();
    EXPECT_EQ(oneLine.left, 81);
    EXPECT_NEAR(oneLine.Height(), ButtonFont().Height(), 1) << "the caption block is centred vertically";

    const int captionWidth = ButtonFont().Measure(u"Apiary journal").width;
    // The image takes 81 of the width, leaving the caption 5 pixels less than it needs, so the
    // next draw must wrap it at the space.
    button.Move(RectOfSize(10, 10, 81 + captionWidth - 5, 80));
    test::Pump();
    EXPECT_EQ(button.GetWrappedCaption(), u"Apiary\njournal");
    EXPECT_NEAR(button.GetTextRect().Height(), 2 * ButtonFont().Height(), 1);
}

TEST_F(PictureButtonTest, PlacementsPutTheImageAboveLeftBelowOrRight) {
    struct Case {
        int placement;
        Rect image;
        int textTop, textBottom; // before vertical centring: the side the image leaves free
    };
    // The image is 60 by 75 in a button of 100 by 120. Above and below centre it across, (100 -
    // 60) / 2 = 20, and below starts at 120 - 75 = 45. Left and right keep it at the top, right
    // starting at 100 - 60 = 40.
    for (const Case& c :
         {Case{PICTURE_ABOVE, {20, 0, 80, 75}, 75, 120}, Case{PICTURE_LEFT, {0, 0, 60, 75}, 0, 120},
          Case{PICTURE_BELOW, {20, 45, 80, 120}, 0, 45}, Case{PICTURE_RIGHT, {40, 0, 100, 75}, 0, 120}}) {
        CPictureButton button(106, c.placement, u"");
        ASSERT_TRUE(button.Create(panel, {0, 0, 100, 120}, 1));
        test::Pump();
        EXPECT_EQ(button.GetImageRect(), c.image) << c.placement;
        const Rect text = button.GetTextRect();
        // Top plus bottom is twice the middle, so this checks the centring without knowing the
        // text's height. For the image above, the sum must be 75 + 120 = 195.
        EXPECT_EQ(text.top + text.bottom, c.textTop + c.textBottom) << c.placement;
    }
}

TEST_F(PictureButtonTest, PressingDarkensTheFaceAndAClickTellsTheParent) {
    CPictureButton button(106, PICTURE_ABOVE, u"Settings");
    ASSERT_TRUE(button.Create(panel, {100, 20, 200, 115}, 4100));
    test::Pump();
    // The bitmap's white corner shows the launcher's background.
    EXPECT_EQ(PixelAt(button, 21, 0), kLauncherBackground);
    Shot(panel, "picture-button-released.png");

    test::MouseDown(button, {50, 40});
    EXPECT_TRUE(button.IsPressed());
    EXPECT_EQ(PixelAt(button, 21, 0), Darken(kLauncherBackground));
    // This point lies left of the image and below its 75 rows, so the bare face must darken as
    // well as the picture.
    EXPECT_EQ(PixelAt(button, 2, 90), Darken(kLauncherBackground));
    Shot(panel, "picture-button-pressed.png");

    test::MouseUp(button, {50, 40});
    EXPECT_FALSE(button.IsPressed());
    // The command carries the id given to Create, not the picture number 106.
    EXPECT_EQ(panel.commands, (std::vector<int>{4100}));

    // Released outside the button: no command.
    test::MouseDown(button, {50, 40});
    // The button is 100 wide, so x = 150 is outside, and leaving it drops the pressed look before
    // the mouse is released.
    test::MouseMove(button, {150, 40});
    EXPECT_FALSE(button.IsPressed());
    test::MouseUp(button, {150, 40});
    EXPECT_EQ(panel.commands.size(), 1u);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorTestSupport.h"
#include "grid/editor/EditItem.h"
#include "grid/editor/EditorDrawer.h"
#include "grid/editor/HeaderItem.h"
#include "grid/editor/SectionItem.h"
#include "grid/table/TextMeasure.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Messages.h"
#include "platform/SystemColors.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Measures the caption wrapped to half the row width, the share the label column gets, so that
// expected heights follow the font in use.
int CaptionHeight(const std::u16string& caption, int width) {
    return MeasureText(caption, width / 2, Font()).height;
}

} // namespace

TEST(EditorRows, TitleAndSectionHeightsFollowTheirLines) {
    CHeaderItem title(u"Add inspection\nof family 7");
    title.SetWidth(400);
    // Two caption lines of 20 pixels and 5 more make 45.
    EXPECT_EQ(title.GetHeight(), 2 * 20 + 5);
    EXPECT_EQ(title.Id(), 1);
    EXPECT_FALSE(title.CanFocus());

    CSectionItem section(u"Housings", 12, nullptr);
    section.SetWidth(400);
    EXPECT_EQ(section.GetHeight(), 19 + 15);
    // A section takes the focus and keys for its button's sake, so without one it refuses both.
    EXPECT_FALSE(section.CanFocus());
    EXPECT_FALSE(section.OnKey(VK_SPACE, 0, u' '));
    section.AttachButton(u"Add");
    // The width is set again because the button did not exist at the first layout. This and SetTop
    // give it its place.
    section.SetWidth(400);
    section.SetTop(70);
    ASSERT_TRUE(section.CanFocus());
    const CButtonDraw& button = *section.Button();
    // The button carries the id of its section, which is how a press is told apart from those of
    // other rows.
    EXPECT_EQ(button.CommandId(), 12);
    EXPECT_EQ(button.Left(), 300);
    EXPECT_EQ(button.Top(), 70);
    EXPECT_EQ(button.GetHeight(), section.GetHeight());
}

TEST(EditorRows, AnEditableRowIsAsTallAsItsCaptionOrItsControl) {
    CEditItem box(u"Queen marked", 5, EDIT_CHECKBOX, u"+");
    box.SetWidth(400);
    EXPECT_EQ(box.GetHeight(), CaptionHeight(u"Queen marked", 400) + 5);
    // The check box is stretched to the full height of its row.
    EXPECT_EQ(box.Control().GetHeight(), box.GetHeight());
    // Half of 400 less 5 pixels leaves 195 for the control.
    EXPECT_EQ(box.Control().Right() - box.Control().Left(), 195);

    // With no spaces to break at, the 200 letters wrap between characters and outgrow the one-word
    // caption, so the control sets the row height.
    const std::u16string longNote(200, u'w');
    CEditItem note(u"Note", 4, EDIT_TEXT, longNote);
    note.SetWidth(400);
    EXPECT_GT(note.Control().GetHeight(), CaptionHeight(u"Note", 400) + 5);
    EXPECT_EQ(note.GetHeight(), note.Control().GetHeight());

    CEditItem unknown(u"Other", 9, 77, u"text");
    EXPECT_NE(dynamic_cast<const CEditDraw*>(&unknown.Control()), nullptr) << "unknown types edit text";
    EXPECT_EQ(unknown.GetValue(), u"text");
}

TEST(EditorRows, TheLabelColumnTakesNoMouseEvents) {
    CEditItem box(u"Wintered", 5, EDIT_CHECKBOX, u"-");
    box.SetWidth(400);
    // At width 400 the label column reaches up to x 200, and 201 is the first position where a
    // press toggles the box.
    EXPECT_FALSE(box.OnMouse(WM_LBUTTONDOWN, 200, 5, 0));
    EXPECT_EQ(box.GetValue(), u"-");
    EXPECT_TRUE(box.OnMouse(WM_LBUTTONDOWN, 201, 5, 0));
    EXPECT_EQ(box.GetValue(), u"+");
}

TEST(EditorRows, AHiddenRowIsNotDrawn) {
    CEditorDrawer form;
    form.AddItem(std::make_unique<CEditItem>(u"Name", 2, EDIT_TEXT, u"Linden"));
    auto* hidden = form.AddItem(std::make_unique<CEditItem>(u"Hidden", 3, EDIT_TEXT, u"secret"));
    hidden->SetHidden(true);
    form.LayoutItems(300);
    Bitmap surface(300, 200);
    {
        // The inner block ends the canvas before the pixels are read from the surface.
        Canvas canvas(surface);
        form.Draw(canvas, 0, 0, 300, 200);
    }
    const std::uint32_t face = PixelOf(GetSysColor(COLOR_BTNFACE));
    // Starts just under the visible row, where the hidden one would show if it were painted.
    const int below = form.TotalHeight() + 1;
    // Every third pixel each way keeps the scan short while still crossing any control or line of
    // text.
    for (int y = below; y < 200; y += 3)
        for (int x = 0; x < 300; x += 3)
            ASSERT_EQ(surface.GetPixel(x, y), face) << x << ", " << y;
}

TEST(EditorRows, SelectedCharactersAreDrawnWhiteOnBlue) {
    CEditDraw editor(u"Swarm", FixedMeasure());
    editor.SetWidth(200);
    editor.SetActive(true); // gaining the focus selects the whole text
    Press(editor, VK_HOME); // and Home lets it go
    // Two steps from the start select characters 0 and 1, so character 2 is the first that must
    // keep its normal background.
    Press(editor, VK_RIGHT, MOD_SHIFT);
    Press(editor, VK_RIGHT, MOD_SHIFT);
    Bitmap surface(200, 40);
    {
        Canvas canvas(surface);
        editor.Paint(canvas);
    }
    const std::uint32_t blue = PixelOf(Rgb(0, 0, 255));
    const auto cornerOf = [&editor](int i) { return editor.Glyphs()[static_cast<std::size_t>(i)]; };
    // Samples one pixel in from a glyph's corner, where the background shows rather than the
    // letter's strokes.
    EXPECT_EQ(surface.GetPixel(cornerOf(0).left + 1, cornerOf(0).top + 1), blue);
    EXPECT_EQ(surface.GetPixel(cornerOf(1).right - 1, cornerOf(1).bottom - 1), blue);
    EXPECT_NE(surface.GetPixel(cornerOf(2).left + 2, cornerOf(2).top + 1), blue);
}

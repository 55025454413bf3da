// SPDX-License-Identifier: GPL-3.0-or-later
#include "ControlPanel.h"
#include "ScreenshotPath.h"
#include "platform/Screenshot.h"
#include "platform/controls/ComboBox.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

// Fills one panel with controls of many types and saves it as controls.png; the test fails only if
// the picture cannot be saved, since no pixels are compared. Describe gives a control its type,
// name, value and attributes, At changes the rectangle and text of its own copy, and Add creates
// the control from the result. Whatever a control needs at creation must therefore be in the
// description before Add.
ControlDescription At(ControlDescription d, int x, int y, int width, int height, const char16_t* text = u"") {
    d.x = x;
    d.y = y;
    d.width = width;
    d.height = height;
    d.text = text;
    return d;
}

// One panel with every kind, written as a PNG to look at.
TEST(ControlsScreenshot, PanelWithEveryKind) {
    ControlPanel panel;
    panel.Add(At(Describe(u"static", u"a_header", u"Journal", {{u"type", u"header"}}), 10, 10, 435, 24));
    panel.Add(
        At(Describe(u"static", u"b_header", u"Housing types", {{u"type", u"header_1"}}), 10, 42, 200, 18));
    panel.Add(At(Describe(u"static", u"c_label", u"Name of a new type:"), 10, 66, 200, 18));
    panel.Add(At(Describe(u"edit", u"d_edit", u"Dadant"), 10, 86, 200, 22));
    // A button's value names its state, so the caption travels separately in the text argument.
    panel.Add(At(Describe(u"button", u"e_add", u"button_up"), 220, 84, 90, 26, u"Add"));
    panel.Add(At(Describe(u"button", u"f_delete", u"button_disable"), 320, 84, 90, 26, u"Delete"));
    // Held in a local because the style must be set between At and Add. The ListString key is
    // repeated once per item, with the item's text and number split by a bar.
    ControlDescription list = At(
        Describe(u"list_box", u"g_list", u"",
                 {{u"ListString", u"Dadant|1"}, {u"ListString", u"Langstroth|2"}, {u"ListString", u"Rut|3"}}),
        10, 116, 200, 90);
    list.style = static_cast<int>(platform::WS_BORDER | platform::WS_VSCROLL);
    panel.Add(list);
    panel.Add(At(Describe(u"check_box", u"h_check", u"checked"), 220, 120, 200, 20, u"Show notes"));
    panel.Add(At(Describe(u"check_box", u"i_check", u"unchecked"), 220, 146, 200, 20, u"Show frames"));
    ControlDescription combo =
        At(Describe(
               u"combo_box", u"j_combo", u"Carniolan",
               {{u"ComboString", u"Buckfast"}, {u"ComboString", u"Carniolan"}, {u"ComboString", u"Italian"}}),
           10, 216, 200, 24);
    combo.style = static_cast<int>(platform::CBS_DROPDOWNLIST);
    panel.Add(combo);
    panel.Add(At(Describe(u"date_ctrl", u"k_date", u""), 220, 216, 120, 24));
    panel.Add(At(Describe(u"edit_number", u"l_number", u"12"), 10, 250, 95, 22));
    panel.Add(At(Describe(u"edit_double", u"m_double", u"2.50"), 115, 250, 95, 22));
    IControl& year =
        panel.Add(At(Describe(u"edit", u"n_year", u"20",
                              {{u"regex", u"\\d{4}"}, {u"rule_describe", u"Four digits of a year"}}),
                     220, 250, 120, 22));
    // "20" has two digits where the regex wants four, so this call fails on purpose to bring up
    // the rule tooltip.
    year.Validate();
    platform::test::Pump();

    EXPECT_TRUE(platform::SaveScreenshot(panel, ScreenshotPath("controls.png")));
}

} // namespace

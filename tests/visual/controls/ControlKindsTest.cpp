// SPDX-License-Identifier: GPL-3.0-or-later
#include "ControlPanel.h"
#include "core/Text.h"
#include "platform/Clipboard.h"
#include "platform/controls/Static.h"
#include "visual/controls/CommonControl.h"

#include <gtest/gtest.h>

using namespace platform;
namespace ti = platform::test;

namespace {

Window& WindowOf(IControl& control) {
    // Casts from the control interface across to the window class, which the input helpers need.
    // The control must be a window, as a null result would be dereferenced.
    return *dynamic_cast<Window*>(&control);
}

Point Centre(IControl& control) {
    // The point is in client coordinates, relative to the control and not to the panel.
    const Rect r = WindowOf(control).GetClientRect();
    return {r.Width() / 2, r.Height() / 2};
}

TEST(CreateControl, BuildsTheKindTheTypeNamesAndNothingForAnUnknownType) {
    ControlPanel panel;
    EXPECT_EQ(CreateControl(Describe(u"Edit", u"x", u""), &panel, 1), nullptr); // names are case-sensitive
    EXPECT_EQ(CreateControl(Describe(u"slider", u"x", u""), &panel, 1), nullptr);
    IControl& edit = panel.Add(Describe(u"edit", u"edit_name", u"Dadant"));
    EXPECT_EQ(edit.GetName(), u"edit_name");
    // The value comes straight from the description, before any input.
    EXPECT_EQ(edit.GetValue(), u"Dadant");
    EXPECT_TRUE(dynamic_cast<IWnd&>(edit).IsValid());
    EXPECT_EQ(dynamic_cast<IWnd&>(edit).GetId(), 8210);
}

TEST(StaticControl, ShowsItsValueTakesNoInputAndKeepsTheStoredValue) {
    ControlPanel panel;
    IControl& label = panel.Add(Describe(u"static", u"header", u"Hives", {{u"type", u"header"}}));
    // A label counts as not enabled although it is shown.
    EXPECT_FALSE(label.IsEnabled());
    label.SetValue(u"Frames");
    // SetValue changes what is displayed and leaves the stored value alone, so the two differ from
    // here on.
    EXPECT_EQ(label.GetValue(), u"Hives");
    EXPECT_EQ(dynamic_cast<Static&>(label).GetText(), u"Frames");
    // Neither creating a label nor setting its text sends the panel a message.
    EXPECT_TRUE(panel.heard.empty());
}

TEST(ButtonControl, PressAndReleaseReportDownThenUpWithTheirDependents) {
    ControlPanel panel;
    IControl& button = panel.Add(Describe(u"button", u"add_typeh", u"button_up",
                                          {{u"dependents", u"list_typeh"}, {u"dependents", u"edit_typeh"}}));
    // Press and release are sent separately so that the state in between can be checked.
    ti::MouseDown(WindowOf(button), Centre(button));
    EXPECT_EQ(button.GetValue(), u"button_down");
    EXPECT_TRUE(dynamic_cast<Button&>(button).IsPressed());
    ti::MouseUp(WindowOf(button), Centre(button));
    EXPECT_EQ(button.GetValue(), u"button_up");
    // Two changes of state, each with one message for the value and one for each of the two
    // dependents: 2 x 3 = 6.
    ASSERT_EQ(panel.heard.size(), 6u);
    EXPECT_EQ(panel.heard[0].first, u"add_typeh");
    EXPECT_EQ(panel.heard[0].second, u"button_down");
    // The button's own message comes first, then the dependents in the order of the description.
    // Index 3 begins the same sequence for the release.
    EXPECT_EQ(panel.heard[1].message, UM_DEPENDENT_CHANGED);
    EXPECT_EQ(panel.heard[1].second, u"list_typeh");
    EXPECT_EQ(panel.heard[2].second, u"edit_typeh");
    EXPECT_EQ(panel.heard[3].second, u"button_up");
}

TEST(ButtonControl, HeldButtonFollowsThePointerInAndOut) {
    ControlPanel panel;
    IControl& button = panel.Add(Describe(u"button", u"b", u"button_up"));
    ti::MouseDown(WindowOf(button), Centre(button));
    // This point lies outside the button. The value goes up, but the press is not over.
    ti::MouseMove(WindowOf(button), {300, 100});
    EXPECT_EQ(button.GetValue(), u"button_up");
    // Coming back counts as down again without a new press, because the mouse button is still
    // held.
    ti::MouseMove(WindowOf(button), Centre(button));
    EXPECT_EQ(button.GetValue(), u"button_down");
    ti::MouseUp(WindowOf(button), Centre(button));
    // Every crossing of the edge is reported, which makes four messages for a single press.
    EXPECT_EQ(panel.Values(),
              (std::vector<std::u16string>{u"button_down", u"button_up", u"button_down", u"button_up"}));
}

TEST(ButtonControl, DisabledButtonIsGreyAndIgnoresClicks) {
    ControlPanel panel;
    IControl& button = panel.Add(Describe(u"button", u"delete_typeh", u"button_disable"));
    EXPECT_FALSE(button.IsEnabled());
    ti::Click(WindowOf(button), Centre(button));
    // The click must neither change the value nor send a message.
    EXPECT_EQ(button.GetValue(), u"button_disable");
    EXPECT_TRUE(panel.heard.empty());
    button.SetValue(u"pressed"); // not a button value: nothing changes
    EXPECT_EQ(button.GetValue(), u"button_disable");
    // A valid value takes effect, and leaving button_disable is what enables the button.
    button.SetValue(u"button_down");
    EXPECT_TRUE(button.IsEnabled());
}

TEST(CheckBoxControl, ClickAndSpaceToggleAndNotify) {
    ControlPanel panel;
    IControl& box = panel.Add(Describe(u"check_box", u"check_note", u"unchecked"));
    ti::Click(WindowOf(box), {5, 12});
    EXPECT_EQ(box.GetValue(), u"checked");
    // Keys go to the window with the focus, so it is set before Space is sent.
    box.Focus();
    ti::Key(VK_SPACE, u' ');
    EXPECT_EQ(box.GetValue(), u"unchecked");
    EXPECT_EQ(panel.Values(), (std::vector<std::u16string>{u"checked", u"unchecked"}));
    box.SetValue(u"maybe");
    ti::Click(WindowOf(box), {5, 12});
    EXPECT_EQ(box.GetValue(), u"checked"); // anything but "checked" toggles to "checked"
}

TEST(CommonControl, TabIsSentWithTheSenderOtherKeysArePosted) {
    ControlPanel panel;
    IControl& edit = panel.Add(Describe(u"edit", u"e", u""));
    edit.Focus();
    ti::Key(VK_TAB, u'\t');
    // Counted without a pump: the message is sent, so it has arrived by the time the key call
    // returns.
    ASSERT_EQ(panel.Count(UM_TAB_PRESSED), 1);
    // Searched by kind, so the check does not depend on where the message stands among the others
    // heard.
    const auto tab = std::find_if(panel.heard.begin(), panel.heard.end(),
                                  [](const ControlPanel::Heard& h) { return h.message == UM_TAB_PRESSED; });
    // The sender travels as an integer holding the address of the CCommonControl part. With
    // several base classes this address can differ from that of the IControl part, so the cast has
    // to take the same path.
    EXPECT_EQ(tab->sender, reinterpret_cast<std::intptr_t>(
                               static_cast<CCommonControl*>(dynamic_cast<CCommonEdit*>(&edit))));
    EXPECT_EQ(tab->sender, TabSenderOf(&edit));
    // A label has no such part to offer, and 0 says so.
    EXPECT_EQ(TabSenderOf(&panel.Add(Describe(u"static", u"s", u"x", {}, 50))), 0);
    ti::Key(VK_LEFT);
    // Other keys are posted and arrive only with the pump. The count of 1 also shows that Tab was
    // not reported a second time as an ordinary key.
    ti::Pump();
    EXPECT_EQ(panel.Count(UM_KEY_PRESSED), 1);
}

struct TypingCase {
    const char16_t* type;
    ControlAttributes attributes;
    // The value the control is created with, before typing starts.
    const char16_t* start;
    std::u16string typed;
    // Expected both as the text in the field and as the stored value.
    const char16_t* shown;
};

std::u16string FieldText(IControl& control) {
    // Reads the field itself. GetValue returns the stored value, which can differ after SetValue.
    return dynamic_cast<Edit&>(control).GetText();
}

TEST(EditControls, TypedCharactersPassTheFiltersOrAreDropped) {
    // For the range 0 to 100, "100.0" still equals 100, but the next 1 would make 100.01 and is
    // dropped. The date pattern has ten places, so an eleventh character is lost. In a double
    // field the second point and the third decimal go: 2.505 stays at 2.50. With "0 -1", whose
    // upper bound is below the lower, -12345 passes.
    const TypingCase cases[] = {
        {u"edit", {}, u"", u"Dadant", u"Dadant"},
        {u"edit", {{u"SymbolValid", u"**.**.****"}}, u"", u"15.06.2024", u"15.06.2024"},
        {u"edit", {{u"SymbolValid", u"**.**.****"}}, u"", u"1a5", u"15"},
        {u"edit", {{u"SymbolValid", u"**.**.****"}}, u"", u"15.06.20245", u"15.06.2024"},
        {u"edit", {{u"ValueValid", u"0 100"}}, u"", u"100.01", u"100.0"},
        {u"edit", {{u"ValueValid", u"0 100"}}, u"", u"0.5", u"0.5"},
        {u"edit", {{u"ValueValid", u"0 -1"}}, u"", u"-12345", u"-12345"},
        {u"edit", {{u"SymbolValid", u"##"}, {u"ValueValid", u"0 9"}}, u"", u"7", u"7"}, // either rule will do
        {u"edit_number", {}, u"", u"12ab3", u"123"},
        {u"edit_double", {}, u"", u"1..5", u"1.5"},
        {u"edit_double", {}, u"", u"2.505", u"2.50"},
        {u"edit_double", {}, u"0", u"5", u"5"},
        {u"edit_double", {}, u"0", u".5", u"0.5"},
        {u"edit_double", {}, u"", u"05", u"5"}, // a digit replaces a lone zero
        {u"edit_double", {}, u"", u"1x2", u"12"},
    };
    for (const TypingCase& c : cases) {
        // Each case has its own panel, so no text or focus is left over from the one before.
        ControlPanel panel;
        IControl& edit = panel.Add(Describe(c.type, u"e", c.start, c.attributes));
        edit.Focus();
        // A position past the end puts the caret behind the last character, so typing is appended
        // to a starting text such as "0".
        dynamic_cast<Edit&>(edit).SetSel(100, 100);
        ti::Type(c.typed);
        EXPECT_EQ(FieldText(edit), c.shown) << text::ToUtf8(c.type) << " typing " << text::ToUtf8(c.typed);
        EXPECT_EQ(edit.GetValue(), c.shown) << text::ToUtf8(c.type) << " typing " << text::ToUtf8(c.typed);
    }
}

TEST(EditControl, EveryAcceptedKeystrokeNotifiesAndSetValueOnlyShows) {
    ControlPanel panel;
    IControl& edit = panel.Add(Describe(u"edit", u"edit_typeh", u"", {{u"dependents", u"add_typeh"}}));
    edit.Focus();
    ti::Type(u"ab");
    ti::Key(VK_BACK, u'\b');
    // Backspace is reported like a typed character, with the whole new text and not the key.
    EXPECT_EQ(panel.Values(), (std::vector<std::u16string>{u"a", u"ab", u"a"}));
    // One dependent and three changes make three messages.
    EXPECT_EQ(panel.Count(UM_DEPENDENT_CHANGED), 3);
    // Delete removes the character after the caret, so the caret goes in front of the remaining
    // "a".
    dynamic_cast<Edit&>(edit).SetSel(0, 0);
    ti::Key(VK_DELETE);
    EXPECT_EQ(panel.LastValue(), u"");
    edit.SetValue(u"Rut");
    EXPECT_EQ(FieldText(edit), u"Rut");
    // The stored value is still the empty text left by Delete, although the field now shows "Rut".
    EXPECT_EQ(edit.GetValue(), u"");
}

TEST(EditDoubleControl, PasteFeedsTheClipboardThroughTheFilter) {
    ControlPanel panel;
    IControl& edit = panel.Add(Describe(u"edit_double", u"weight", u""));
    edit.Focus();
    SetClipboardText(u"12.3x45");
    // 0x16 is the control character that Ctrl+V produces.
    ti::Key('V', 0x16, MOD_CTRL);
    // The x is dropped and the rest goes on: 4 becomes the second decimal, and 5 would be a third
    // and is dropped. A bad character does not make the whole paste fail.
    EXPECT_EQ(FieldText(edit), u"12.34");
    EXPECT_EQ(edit.GetValue(), u"12.34");
}

TEST(EditDoubleControl, DigitAfterTheLeadingZeroTakesItsPlace) {
    ControlPanel panel;
    IControl& edit = panel.Add(Describe(u"edit_double", u"weight", u"0.5"));
    edit.Focus();
    // The caret stands between the zero and the point. Without the rule the text would become
    // "07.5".
    dynamic_cast<Edit&>(edit).SetSel(1, 1);
    ti::Type(u"7");
    EXPECT_EQ(FieldText(edit), u"7.5");
}

TEST(ComboBoxControl, SelectsTheItemEqualToItsValueAndReportsTheUsersChoice) {
    ControlPanel panel;
    // Their order gives the indices used below: Dadant 0, Rut 1, Langstroth 2.
    const ControlAttributes items{
        {u"ComboString", u"Dadant"}, {u"ComboString", u"Rut"}, {u"ComboString", u"Langstroth"}};
    ControlDescription noneDescription = Describe(u"combo_box", u"a", u"Warre", items);
    ControlDescription someDescription = Describe(u"combo_box", u"b", u"Rut", items, 50);
    // The style is set before Add, because the control is created from the description there.
    noneDescription.style = someDescription.style = static_cast<int>(CBS_DROPDOWNLIST);
    IControl& none = panel.Add(noneDescription);
    IControl& some = panel.Add(someDescription);
    // "Warre" is not among the items, so nothing is selected and no other item is put in its
    // place.
    EXPECT_EQ(dynamic_cast<ComboBox&>(none).GetCurSel(), -1);
    EXPECT_EQ(dynamic_cast<ComboBox&>(some).GetCurSel(), 1);
    // Finds "Langstroth" by its beginning and without regard to case. As with the other controls,
    // the stored value is not touched.
    some.SetValue(u"lang");
    EXPECT_EQ(dynamic_cast<ComboBox&>(some).GetCurSel(), 2);
    EXPECT_EQ(some.GetValue(), u"Rut");
    some.Focus();
    ti::Key(VK_UP);
    EXPECT_EQ(some.GetValue(), u"Rut"); // the item above "Langstroth"
    // The stored value was "Rut" before the key as well, so it is this message that shows the
    // choice was reported.
    EXPECT_EQ(panel.LastValue(), u"Rut");
}

TEST(ListBoxControl, BuildsItsFirstStateFromListStringsAndReportsSelections) {
    ControlPanel panel;
    IControl& list = panel.Add(
        Describe(u"list_box", u"list_typeh", u"",
                 {{u"dependents", u"delete_typeh"}, {u"ListString", u"Dadant|1"}, {u"ListString", u"Rut|2"}},
                 10, 120));
    // The value holds the selected text, a line break and then the entries as text|number|state,
    // joined by commas. Nothing is selected yet, so it begins with the line break.
    EXPECT_EQ(list.GetValue(), u"\nDadant|1|exist,Rut|2|exist");
    // Building the first state is itself reported, once for the value and once for the dependent.
    ASSERT_EQ(panel.Values().size(), 1u);
    EXPECT_EQ(panel.Count(UM_DEPENDENT_CHANGED), 1);
    auto& native = dynamic_cast<ListBox&>(list);
    // The number of the entry is kept as the item's data: 2 for Rut.
    EXPECT_EQ(native.GetItemData(1), 2);
    EXPECT_EQ(native.GetCurSel(), -1);

    const Rect second = native.GetItemRect(1);
    ti::Click(native, {20, (second.top + second.bottom) / 2});
    EXPECT_EQ(list.GetValue(), u"Rut\nDadant|1|exist,Rut|2|exist");
    // No call to Focus is needed, as the click before has already given the list the focus.
    ti::Key(VK_UP);
    EXPECT_EQ(list.GetValue(), u"Dadant\nDadant|1|exist,Rut|2|exist");
    ti::RightDown(native, {20, 110}); // below the last item
    // A right click on the empty area clears the selection, and the entries behind the line break
    // stay as they were.
    EXPECT_EQ(list.GetValue(), u"\nDadant|1|exist,Rut|2|exist");
    EXPECT_EQ(native.GetCurSel(), -1);
}

TEST(ListBoxControl, ShowsTheEntriesAStateKeepsAndSelectsByText) {
    ControlPanel panel;
    IControl& list = panel.Add(Describe(
        u"list_box", u"l", u"Warre\nWarre|0|add,Rut|2|delete,Dadant|1|exist,Rut|2|exist", {}, 10, 120));
    auto& native = dynamic_cast<ListBox&>(list);
    // Four entries give two items. Rut|2 is listed both as delete and as exist, and the deletion
    // hides it.
    ASSERT_EQ(native.GetCount(), 2);
    // Dadant comes first in the list although it is third in the state, so the item order is not
    // the entry order.
    EXPECT_EQ(native.GetItemText(0), u"Dadant");
    EXPECT_EQ(native.GetItemText(1), u"Warre");
    // The text before the line break is looked up among the items shown, which gives index 1 for
    // Warre and not its place 0 in the state.
    EXPECT_EQ(native.GetCurSel(), 1);
    // A state that comes complete with the description is not reported, unlike one built from
    // ListString.
    EXPECT_TRUE(panel.heard.empty());
}

TEST(DateTimeControl, ReportsItsDescriptionValueOnceAtCreation) {
    ControlPanel panel;
    IControl& date = panel.Add(Describe(u"date_ctrl", u"date", u"01.05.2020"));
    EXPECT_EQ(panel.Values(), std::vector<std::u16string>{u"01.05.2020"});
    date.SetValue(u"02.02.2002");
    // The stored date stays as it was, because SetValue does not count as the user's choice.
    EXPECT_EQ(date.GetValue(), u"01.05.2020");
    EXPECT_TRUE(date.IsEnabled());
    date.Focus();
    ti::Key(VK_RIGHT);
    // After the key the value is today's date, neither the one from the description nor the one
    // passed to SetValue. The expected text is computed from the clock in the same day.month.year
    // form.
    const std::u16string today = text::FormatLocalTime(std::time(nullptr), "%d.%m.%Y");
    EXPECT_EQ(date.GetValue(), today);
    EXPECT_EQ(panel.LastValue(), today);
}

} // namespace

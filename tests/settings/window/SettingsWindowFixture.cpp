// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsWindowFixture.h"

#include "app/Application.h"
#include "app/Component.h"
#include "platform/TestInput.h"
#include "settings/window/SettingsWin.h"
#include "visual/VisualComponent.h"
#include "visual/WndAdapter.h"

// Gives the tests their way to the settings window: from the application's first component to its
// window, and from there to the list, the page and the page's controls. OpenSettings has to come
// first, since the other helpers work on the open window. Input is sent as mouse clicks and keys
// at window positions, and controls are looked up by name again at each call, so a lookup follows
// the page shown at that moment.
IVisualComponent* SettingsWindowTest::SettingsComponent() {
    return GetApplication()->GetComponents().at(0)->GetVisualComponent();
}

// The window object can be asked before its platform window exists, which OpenSettings relies on
// while it waits.
CSettingsWin& SettingsWindowTest::Settings() {
    return *dynamic_cast<CSettingsWin*>(SettingsComponent()->GetWindow());
}

// Returns the component's own window object, so a reference kept by a test also serves after
// closing and opening again.
CSettingsWin& SettingsWindowTest::OpenSettings() {
    ClickAt(*PlatformWindowOf(SettingsComponent()->GetLaunchButton()), {40, 40});
    EXPECT_TRUE(platform::test::PumpUntil([&] { return Settings().Exists(); }));
    return Settings();
}

CTreeSettings& SettingsWindowTest::List() {
    return *Settings().List();
}

CContentSettings& SettingsWindowTest::Page() {
    return *Settings().Page();
}

void SettingsWindowTest::SelectItem(int index) {
    const platform::Rect item = List().GetItemRect(index);
    // A failed ASSERT leaves this helper but not the calling test, which goes on with the failure
    // recorded.
    ASSERT_FALSE(item.IsEmpty());
    // The point is 60 in from the item's left edge and at mid-height: an item from 20 to 40 is
    // clicked at 30.
    ClickAt(List(), {item.left + 60, (item.top + item.bottom) / 2});
}

void SettingsWindowTest::DoubleClickItem(int index) {
    const platform::Rect item = List().GetItemRect(index);
    ASSERT_FALSE(item.IsEmpty());
    platform::test::DoubleClick(List(), {item.left + 60, (item.top + item.bottom) / 2});
    platform::test::Pump();
}

IControl& SettingsWindowTest::Control(const std::u16string& name) {
    for (IControl* control : Page().Controls())
        if (control->GetName() == name)
            return *control;
    ADD_FAILURE() << "no control " << std::string(name.begin(), name.end());
    // There is no control to return a reference to, so the exception stops the test after the
    // failure is recorded.
    throw std::runtime_error("missing control");
}

// A control must also be a platform window; the cast goes across from one base to the other.
platform::Window& SettingsWindowTest::WindowOf(const std::u16string& name) {
    return *dynamic_cast<platform::Window*>(&Control(name));
}

void SettingsWindowTest::ClickControl(const std::u16string& name, platform::Point at) {
    ClickAt(WindowOf(name), at);
}

void SettingsWindowTest::ClickButton(platform::Window& button) {
    ClickAt(button, {10, 10});
}

std::vector<std::u16string> SettingsWindowTest::ItemNames() {
    std::vector<std::u16string> names;
    for (int i = 0; i < List().GetCount(); ++i)
        names.push_back(List().EntryOf(i).name);
    return names;
}

// Compares window addresses, the fixed parts first and then the controls of the page shown.
std::u16string SettingsWindowTest::FocusedPart() {
    platform::Window* focused = platform::Window::FocusedWindow();
    if (!focused)
        return u"";
    if (focused == Settings().List())
        return u"list";
    if (focused == &Settings().ApplyButton())
        return u"apply";
    if (focused == &Settings().CloseButton())
        return u"close";
    if (focused == &Settings().DefaultsButton())
        return u"defaults";
    for (IControl* control : Page().Controls())
        if (dynamic_cast<platform::Window*>(control) == focused)
            return control->GetName();
    // Something has the focus, but it is neither a fixed part nor a control of this page.
    return u"";
}

void SettingsWindowTest::PressTab() {
    platform::test::Key(platform::VK_TAB);
    platform::test::Pump();
}

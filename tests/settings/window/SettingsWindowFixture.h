// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "JournalWindowFixture.h"
#include "platform/Geometry.h"

#include <string>
#include <vector>

class CSettingsWin;
class CTreeSettings;
class CContentSettings;
class IControl;
class IVisualComponent;

// The whole program with the settings window opened through the launcher's button, as a user does.
class SettingsWindowTest : public JournalWindowTest {
protected:
    explicit SettingsWindowTest(const std::u16string& language = {}) : JournalWindowTest(language) {}

    static IVisualComponent* SettingsComponent();
    CSettingsWin& OpenSettings();
    CSettingsWin& Settings();
    CTreeSettings& List();
    CContentSettings& Page();

    // Clicks the list's item at an index and waits for its page.
    void SelectItem(int index);
    void DoubleClickItem(int index);
    // The page's control with that name; fails the test when there is none.
    IControl& Control(const std::u16string& name);
    platform::Window& WindowOf(const std::u16string& name);
    void ClickControl(const std::u16string& name, platform::Point at = {5, 8});
    static void ClickButton(platform::Window& button);
    // The names of the list's items as shown now.
    std::vector<std::u16string> ItemNames();
    // The page control, list or button that has the focus: its name, "list", "apply", "close",
    // "defaults", or "" for anything else.
    std::u16string FocusedPart();
    void PressTab();
};

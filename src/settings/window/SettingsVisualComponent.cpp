// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/window/SettingsVisualComponent.h"

#include "language/TextIds.h"
#include "settings/window/SettingsWin.h"
#include "visual/LaunchVisualComponent.h"

namespace {

// Supplies the visual component of the settings window and remembers the living one. The
// constructor stores the component in g_settingsComponent and the destructor takes it out again,
// so FindSettingsVisualComponent returns null before the first creation and after the end.
IVisualComponent* g_settingsComponent = nullptr;

LaunchLayout SettingsLaunchLayout() {
    LaunchLayout layout;
    layout.bitmapId = 106;
    layout.buttonTextId = text_id::kSettingsTitle;
    layout.placement = PICTURE_ABOVE;
    layout.buttonRect = [](int) { return platform::Rect{400, 30, 500, 125}; };
    layout.buttonId = 4100;
    layout.windowTextId = text_id::kSettingsTitle;
    layout.windowStyle = platform::WS_CAPTION | platform::WS_SYSMENU;
    using platform::CW_USEDEFAULT;
    // The right and bottom edges are counted from the same default value as the left and top ones,
    // so the differences still give 700 by 500.
    layout.windowRect = {CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT + CSettingsWin::kWidth,
                         CW_USEDEFAULT + CSettingsWin::kHeight};
    return layout;
}

class CSettingsVisualComponent final : public CLaunchVisualComponent {
public:
    CSettingsVisualComponent()
        : CLaunchVisualComponent(SettingsLaunchLayout(), std::make_unique<CSettingsWin>()) {
        g_settingsComponent = this;
    }

private:
    ~CSettingsVisualComponent() override {
        // A component made later may have taken the place already; the older one must not clear
        // it.
        if (g_settingsComponent == this)
            g_settingsComponent = nullptr;
    }
};

} // namespace

IVisualComponent* CreateSettingsVisualComponent() {
    return new CSettingsVisualComponent();
}

IVisualComponent* FindSettingsVisualComponent() {
    return g_settingsComponent;
}

/*
 * Describes the settings launcher in one LaunchLayout, picture, button and window together, and
 * hands it to a CLaunchVisualComponent with a plain CWndImpl as its window.
 */
#include "app/EmptyWindows.h"

#include "visual/LaunchVisualComponent.h"

IVisualComponent* CreateSettingsVisualComponent() {
    LaunchLayout params;
    params.bitmapId = 106;
    params.buttonTextId = 259;
    params.placement = PICTURE_ABOVE;
    params.buttonRect = [](int) { return platform::Rect{400, 30, 500, 125}; };
    params.buttonId = 4100;
    params.windowTextId = 259;
    params.windowStyle = platform::WS_CAPTION | platform::WS_SYSMENU;
    using platform::CW_USEDEFAULT;
    // The far edges are offsets from CW_USEDEFAULT, so the differences give 700 by 500.
    params.windowRect = {CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT + 700, CW_USEDEFAULT + 500};
    return new CLaunchVisualComponent(std::move(params), std::make_unique<CWndImpl>());
}

#include "app/EmptyWindows.h"

#include "visual/LaunchVisualComponent.h"

IVisualComponent* CreateJournalVisualComponent() {
    LaunchLayout params;
    params.bitmapId = 107;
    params.buttonTextId = 258;
    params.placement = PICTURE_LEFT;
    params.buttonRect = [](int mainClientWidth) {
        return platform::Rect{195, 130, mainClientWidth - 20, 210};
    };
    params.buttonId = 4099;
    params.windowTextId = 258;
    params.windowStyle = platform::WS_OVERLAPPEDWINDOW;
    params.windowRect = {0, 0, 1000, 700};
    return new CLaunchVisualComponent(std::move(params), std::make_unique<CWndImpl>());
}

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
    params.windowRect = {CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT + 700, CW_USEDEFAULT + 500};
    return new CLaunchVisualComponent(std::move(params), std::make_unique<CWndImpl>());
}

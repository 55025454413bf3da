#include "app/EmptyWindows.h"

#include "visual/LaunchVisualComponent.h"

IVisualComponent* CreateJournalVisualComponent() {
    LaunchSpec spec;
    spec.bitmapId = 107;
    spec.buttonTextId = 258;
    spec.placement = PICTURE_LEFT;
    spec.buttonRect = [](int mainClientWidth) { return platform::Rect{195, 130, mainClientWidth - 20, 210}; };
    spec.buttonId = 4099;
    spec.windowTextId = 258;
    spec.windowStyle = platform::WS_OVERLAPPEDWINDOW;
    spec.windowRect = {0, 0, 1000, 700};
    return new CLaunchVisualComponent(std::move(spec), std::make_unique<CWndImpl>());
}

IVisualComponent* CreateSettingsVisualComponent() {
    LaunchSpec spec;
    spec.bitmapId = 106;
    spec.buttonTextId = 259;
    spec.placement = PICTURE_ABOVE;
    spec.buttonRect = [](int) { return platform::Rect{400, 30, 500, 125}; };
    spec.buttonId = 4100;
    spec.windowTextId = 259;
    spec.windowStyle = platform::WS_CAPTION | platform::WS_SYSMENU;
    using platform::CW_USEDEFAULT;
    spec.windowRect = {CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT + 700, CW_USEDEFAULT + 500};
    return new CLaunchVisualComponent(std::move(spec), std::make_unique<CWndImpl>());
}

#pragma once

class IVisualComponent;

// The settings component's visual component: its launch button and its top-level window, which stays
// empty until the settings window takes its place.
IVisualComponent* CreateSettingsVisualComponent();

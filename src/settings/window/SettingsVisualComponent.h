// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class IVisualComponent;

// The settings component's visual component: its launch button on the launcher and the settings window.
IVisualComponent* CreateSettingsVisualComponent();

// The settings component's visual component while it lives. Found through its registration, not through
// its display name, which follows the interface language and would miss after a language change.
IVisualComponent* FindSettingsVisualComponent();

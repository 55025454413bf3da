// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Component.h"

// Owns the main settings group and the settings window.
class CSettingsComponent final : public CComponent {
public:
    CSettingsComponent();
    void Init() override;
};

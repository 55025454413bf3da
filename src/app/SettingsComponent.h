#pragma once

#include "app/Component.h"

// Owns the main settings group and the settings window.
class CSettingsComponent final : public CComponent {
public:
    CSettingsComponent();
    void Init() override;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/store/Setting.h"

// The main settings: the language of the interface and the printer.
class CMainSetting final : public CSettings {
public:
    CMainSetting();

protected:
    ValueMap ReadValues() override;
    ValueMap GetDefaults() override;
    AttributeMap GetAttributes() override;
    std::vector<ControlDescription> GetLayout() override;
    // A newly applied language is used by every text read from then on.
    void OnApplied() override;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/controls/TabControl.h"

// The tabs above the right-hand area: the journal (index 0), the queen bees (1) and the charts (2).
class CJournalTabCtrl final : public platform::TabControl {
public:
    static constexpr int kId = 0x3000;
    static constexpr int kJournalTab = 0;
    static constexpr int kQueenBeesTab = 1;
    static constexpr int kChartsTab = 2;

    bool Create(platform::Window& parent);
    // The current tab; the journal tab when there is none.
    int CurrentTab() const;
};

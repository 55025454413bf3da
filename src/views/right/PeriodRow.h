// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/controls/Button.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/Static.h"
#include "views/journal/JournalPeriod.h"

// The row that picks the journal window's period: "from" and "to" captions, two date pickers and ">>",
// which applies the picked days. The inspections table and the family's chart each show one over the
// same period.
class CPeriodRow {
public:
    static constexpr int kStartPicker = 12328;
    static constexpr int kEndPicker = 12329;
    static constexpr int kApplyButton = 12330;
    static constexpr int kHeight = 30;       // of the row, its controls centred in it
    static constexpr int kPickerWidth = 110; // wide enough for a whole date and the drop-down arrow

    // Makes the controls in the host window, which hears their commands.
    void Create(platform::Window& host);
    // Lays the row out from its top left corner.
    void Move(int left, int top);
    // Sets the pickers to the period.
    void Show(const CJournalPeriod::Range& range);
    // Whether the command is ">>" pressed; the period then takes the picked days.
    bool Apply(int id, int code, CJournalPeriod& period) const;

    platform::DatePicker& StartPicker() { return m_startPicker; }
    platform::DatePicker& EndPicker() { return m_endPicker; }
    platform::Button& ApplyButton() { return m_apply; }

private:
    platform::Static m_fromLabel;
    platform::Static m_toLabel;
    platform::DatePicker m_startPicker;
    platform::DatePicker m_endPicker;
    platform::Button m_apply;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/right/PeriodRow.h"

#include "language/TextIds.h"
#include "visual/LanguageText.h"

#include <algorithm>

// Builds, lays out and reads a row of controls that edits a period of days. Create makes them as
// children of the host, so a click reaches the host, which passes its id and code on to Apply.
// Apply copies the pickers' times into the caller's period, and Show carries a range the other
// way. The picked days live in the pickers alone until the button is pressed.
void CPeriodRow::Create(platform::Window& host) {
    using namespace platform;
    m_fromLabel.Create(host, {}, 0, SS_RIGHT, LanguageText(text_id::kPeriodFrom));
    m_toLabel.Create(host, {}, 0, SS_CENTER, LanguageText(text_id::kPeriodTo));
    m_startPicker.Create(host, {}, kStartPicker, WS_CHILD | WS_VISIBLE);
    m_endPicker.Create(host, {}, kEndPicker, WS_CHILD | WS_VISIBLE);
    m_apply.Create(host, {}, kApplyButton, BS_PUSHBUTTON, u">>");
}

// Left to right, each caption as wide as its text in its own font.
void CPeriodRow::Move(int left, int rowTop) {
    // A caption wider than its minimum pushes everything after it to the right. With left 0 and
    // both captions at their minimum, the pickers start at 100 and 260 and the button at 375.
    const auto captionWidth = [](const platform::Static& label) {
        return label.MeasureText(label.GetText()).width + 6;
    };
    const int top = rowTop + 5;
    int x = left + 4;
    const int fromWidth = std::max(92, captionWidth(m_fromLabel));
    m_fromLabel.Move(platform::RectOfSize(x, top + 2, fromWidth, 18));
    x += fromWidth + 4;
    m_startPicker.Move(platform::RectOfSize(x, top, kPickerWidth, 20));
    x += kPickerWidth;
    const int toWidth = std::max(50, captionWidth(m_toLabel));
    m_toLabel.Move(platform::RectOfSize(x, top + 2, toWidth, 18));
    x += toWidth;
    m_endPicker.Move(platform::RectOfSize(x, top, kPickerWidth, 20));
    x += kPickerWidth + 5;
    m_apply.Move(platform::RectOfSize(x, top, 30, 20));
}

void CPeriodRow::Show(const CJournalPeriod::Range& range) {
    // Before Create there is nothing to set, so a range shown that early is dropped and must be
    // shown again.
    if (m_startPicker.Exists())
        m_startPicker.SetTime(range.start);
    if (m_endPicker.Exists())
        m_endPicker.SetTime(range.end);
}

bool CPeriodRow::Apply(int id, int code, CJournalPeriod& period) const {
    if (id != kApplyButton || code != platform::CN_CLICKED)
        return false;
    period.Pick(m_startPicker.GetTime(), m_endPicker.GetTime());
    return true;
}

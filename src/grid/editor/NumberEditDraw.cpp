// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/editor/NumberEditDraw.h"

#include "grid/editor/TextScan.h"

// An empty value becomes "0", so the editor starts out holding a number.
CNumberEditDraw::CNumberEditDraw(const std::u16string& value, CharMeasure measure)
    : CEditDraw(value.empty() ? u"0" : value, std::move(measure)) {}

bool CNumberEditDraw::AcceptChar(char16_t c) const {
    return IsDigit(c);
}

void CNumberEditDraw::InsertChar(char16_t c) {
    // A lone zero gives way to the typed digit.
    if (Text() == u"0")
        RemoveRange(0, 1);
    const std::u16string typed = TextWith(c);
    // A zero is refused in front of other digits but accepted as the only one, so typing 0 over
    // "0" still leaves "0".
    const bool leadingZero = c == u'0' && InsertionPoint() == 0 && typed.size() > 1;
    if (!leadingZero)
        CEditDraw::InsertChar(c);
}

// The outcome is judged before anything is deleted. Taking the 1 out of "100" would leave "00", so
// the text is reset to "0"; out of "1005" it leaves "005", which is then trimmed to "5".
void CNumberEditDraw::DeleteAt(int i) {
    if (ReadsAsZero(TextWithout(i))) {
        ResetToZero();
        return;
    }
    CEditDraw::DeleteAt(i);
    RemoveRange(0, NeedlessLeadingZeros(Text()));
}

void CNumberEditDraw::DeleteRange(int a, int b) {
    if (ReadsAsZero(RangeRemoval(a, b).result)) {
        ResetToZero();
        return;
    }
    CEditDraw::DeleteRange(a, b);
    RemoveRange(0, NeedlessLeadingZeros(Text()));
}

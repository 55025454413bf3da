// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/editor/DoubleEditDraw.h"

#include "grid/editor/TextScan.h"
#include "visual/controls/RegexMatch.h"

namespace {

// Applies the rules of a real number to typing and deletion on top of the plain text editor. Each
// edit is first worked out on a copy of the text. That copy decides whether the base class carries
// the edit out, and whether a leading zero has to be added or removed afterwards.
const std::u16string kTwoPoints = u"^\\d*\\.\\d*\\.\\d*$";
// A zero followed directly by a digit does not match: typing 5 after "0" gives "05", which is
// refused.
const std::u16string kRealNumber = u"^0$|^0?\\.\\d*$|^[1-9]\\d*\\.?\\d*$";

} // namespace

CDoubleEditDraw::CDoubleEditDraw(const std::u16string& value, CharMeasure measure)
    : CEditDraw(value.empty() ? u"0" : value, std::move(measure)) {}

bool CDoubleEditDraw::AcceptChar(char16_t c) const {
    return IsDigit(c) || c == u'.';
}

void CDoubleEditDraw::InsertChar(char16_t c) {
    const std::u16string typed = TextWith(c);
    if (IsRegexMatch(kTwoPoints, typed))
        return;
    if (typed.size() >= 3 && typed[0] == u'0' && typed[2] == u'.' && Text().starts_with(u'0')) {
        // A digit typed right after the zero of "0.5" takes the zero's place.
        CEditDraw::InsertChar(c);
        // With 7 typed after the zero, "0.5" passes through "07.5" to "7.5", and the caret moves
        // back from 2 to 1.
        RemoveRange(0, 1);
    } else if (typed[0] == u'.') {
        // A point typed in front, or over the whole number, gets a zero before it.
        CEditDraw::InsertChar(c);
        PutZeroInFront();
    } else if (IsRegexMatch(kRealNumber, typed)) {
        CEditDraw::InsertChar(c);
    }
}

void CDoubleEditDraw::DeleteAt(int i) {
    DeleteKeepingNumber(TextWithout(i), [this, i] { CEditDraw::DeleteAt(i); });
}

void CDoubleEditDraw::DeleteRange(int a, int b) {
    DeleteKeepingNumber(RangeRemoval(a, b).result, [this, a, b] { CEditDraw::DeleteRange(a, b); });
}

template <class Delete>
void CDoubleEditDraw::DeleteKeepingNumber(const std::u16string& remaining, Delete deletion) {
    // Read from the expected result: taking the zero from "0.5" leaves ".5" with the point at 0,
    // so a zero goes back in front.
    const std::size_t point = remaining.find(u'.');
    if (point == std::u16string::npos && ReadsAsZero(remaining)) {
        ResetToZero();
        return;
    }
    deletion();
    if (point == 0)
        PutZeroInFront();
    else
        RemoveRange(0, NeedlessLeadingZeros(Text()));
}

void CDoubleEditDraw::PutZeroInFront() {
    InsertAt(0, u'0');
}

#include "grid/editor/NumberEditDraw.h"

#include "grid/editor/TextScan.h"

CNumberEditDraw::CNumberEditDraw(const std::u16string& value, CharMeasure measure)
    : CEditDraw(value.empty() ? u"0" : value, std::move(measure)) {}

bool CNumberEditDraw::AcceptChar(char16_t c) const {
    return IsDigit(c);
}

void CNumberEditDraw::InsertChar(char16_t c) {
    std::u16string typed = TextWith(c);
    if (Text() == u"0") {
        RemoveRange(0, 1);
        PlaceCaret(0);
        typed.clear();
    }
    if (typed.size() > kMaxDigits)
        return;
    const bool leadingZero = c == u'0' && !Text().empty() && (SelectionAnchor() == 0 || SelectionEnd() == 0);
    if (!leadingZero)
        CEditDraw::InsertChar(c);
}

void CNumberEditDraw::DeleteAt(int i) {
    if (!ReadsAsZero(TextWithout(i)))
        CEditDraw::DeleteAt(i);
    else
        ResetToZero();
}

void CNumberEditDraw::DeleteRange(int a, int b) {
    if (!ReadsAsZero(RangeRemoval(a, b).result))
        CEditDraw::DeleteRange(a, b);
    else
        ResetToZero();
}

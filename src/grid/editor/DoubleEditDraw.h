// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/editor/EditDraw.h"

// Editor of real numbers: takes digits and one point and keeps the text a number: no second point,
// no needless leading zeros, a zero before a leading point, and "0" rather than an empty text.
class CDoubleEditDraw : public CEditDraw {
public:
    explicit CDoubleEditDraw(const std::u16string& value, CharMeasure measure = {});

    void DeleteRange(int a, int b) override;
    void DeleteAt(int i) override;
    bool AcceptChar(char16_t c) const override;
    void InsertChar(char16_t c) override;

private:
    // Carries out a deletion whose result is remaining, keeping the text a number.
    template <class Delete> void DeleteKeepingNumber(const std::u16string& remaining, Delete deletion);
    void PutZeroInFront();
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/editor/EditDraw.h"

// Editor of whole numbers: takes digits only, never a leading zero typed in front, and never becomes
// empty (a deletion that would leave no number leaves "0"). It takes as many digits as are typed: the
// form that owns the row judges whether the number fits, and says so, rather than the editor dropping
// digits unseen.
class CNumberEditDraw : public CEditDraw {
public:
    explicit CNumberEditDraw(const std::u16string& value, CharMeasure measure = {});

    void DeleteRange(int a, int b) override;
    void DeleteAt(int i) override;
    bool AcceptChar(char16_t c) const override;
    void InsertChar(char16_t c) override;
};

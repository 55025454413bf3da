#pragma once

#include "grid/editor/EditDraw.h"

// Editor of whole numbers: takes digits only, at most nine of them, never a leading zero typed in
// front, and never becomes empty (a deletion that would leave no number leaves "0").
class CNumberEditDraw : public CEditDraw {
public:
    static constexpr int kMaxDigits = 9;

    explicit CNumberEditDraw(const std::u16string& value, CharMeasure measure = {});

    void DeleteRange(int a, int b) override;
    void DeleteAt(int i) override;
    bool AcceptChar(char16_t c) const override;
    void InsertChar(char16_t c) override;
};

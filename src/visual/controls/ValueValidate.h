// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "visual/controls/Validate.h"

#include <cstdint>

// Range rule "<low> <high>" in hundredths: a high of -1 means no upper limit and allows negative numbers.
// While typing (partial) only the upper limit and the sign are enforced; a finished value must also
// reach the low limit.
class CValueValidate : public IValidate {
public:
    explicit CValueValidate(std::u16string rule) : m_rule(std::move(rule)) {}
    void Release() override { delete this; }
    bool Check(const std::u16string& candidate, bool partial) override;

    // The leading decimal number of a text (blanks and a sign allowed before it), 0 when there is none.
    static double LeadingNumber(const std::u16string& text);
    // A number as a whole count of hundredths, truncated toward zero.
    static std::int64_t Hundredths(double value);

private:
    std::u16string m_rule;
};

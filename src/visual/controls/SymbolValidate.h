// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "visual/controls/Validate.h"

// Mask rule: "*" stands for a digit, "#" for a letter, any other character for itself. A candidate
// passes while it is no longer than the mask and each of its characters fits the mask at its place.
class CSymbolValidate : public IValidate {
public:
    explicit CSymbolValidate(std::u16string mask) : m_mask(std::move(mask)) {}
    void Release() override { delete this; }
    bool Check(const std::u16string& candidate, bool partial) override;

private:
    std::u16string m_mask;
};

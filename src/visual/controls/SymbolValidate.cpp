// SPDX-License-Identifier: GPL-3.0-or-later
#include "visual/controls/SymbolValidate.h"

#include "platform/controls/Characters.h"

namespace {

bool FitsMask(char16_t mask, char16_t c) {
    if (mask == u'*' && c >= u'0' && c <= u'9')
        return true;
    if (mask == u'#' && platform::IsLetter(c))
        return true;
    return mask == c;
}

} // namespace

bool CSymbolValidate::Check(const std::u16string& candidate, bool /*partial*/) {
    // Must come first, as it keeps m_mask[i] in range below. With the mask "**.**", "12." passes
    // as a beginning, while "123" fails because "3" meets the point.
    if (candidate.size() > m_mask.size())
        return false;
    for (std::size_t i = 0; i < candidate.size(); ++i)
        if (!FitsMask(m_mask[i], candidate[i]))
            return false;
    return true;
}

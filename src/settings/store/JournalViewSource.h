// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "language/LanguageManager.h"

#include <optional>
#include <string>
#include <vector>

// The journal views the journal settings offer as navigation styles; the journal component answers.
class IJournalViewSource {
public:
    // The views' names (their style texts), in list order.
    virtual std::vector<std::u16string> GetViewNames() = 0;
    // The style text id of the first view named exactly so; none when no view has that name.
    virtual std::optional<TextId> FindViewStyle(const std::u16string& name) = 0;

protected:
    ~IJournalViewSource() = default;
};

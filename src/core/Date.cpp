// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Date.h"

#include "core/Text.h"

// Converts between dates written dd.mm.yyyy and seconds, in local time. "05.03.2024 14:30" reads
// as 5, 3 and 2024; whatever follows the tenth character is ignored.
std::int64_t ParseDate(const std::u16string& value) {
    if (value.size() < 10 || value[2] != u'.' || value[5] != u'.')
        return 0;
    const std::u16string_view view(value);
    return text::LocalMidnight(text::LeadingInt(view.substr(0, 2)), text::LeadingInt(view.substr(3, 2)),
                               text::LeadingInt(view.substr(6, 4)));
}

std::u16string FormatDate(std::int64_t seconds) {
    return text::FormatLocalTime(seconds, "%d.%m.%Y");
}

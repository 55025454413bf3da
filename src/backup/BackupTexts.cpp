// SPDX-License-Identifier: GPL-3.0-or-later
#include "backup/BackupTexts.h"

#include "core/Text.h"
#include "language/TextIds.h"
#include "platform/MessageBox.h"

#include <cstdio>

// Builds the texts the backup code shows: stamps, sizes, paths and the message box around them.
// Numbers are put together as plain narrow text and converted to UTF-16 at the end.
std::u16string FormatStamp(const LocalStamp& stamp, bool withSeconds) {
    char shown[48];
    std::snprintf(shown, sizeof shown, "%02d.%02d.%04d %02d:%02d", stamp.day, stamp.month, stamp.year,
                  stamp.hour, stamp.minute);
    std::u16string text = text::FromUtf8(shown);
    if (withSeconds) {
        std::snprintf(shown, sizeof shown, ":%02d", stamp.second);
        text += text::FromUtf8(shown);
    }
    return text;
}

std::u16string FormatSize(std::uintmax_t bytes) {
    constexpr std::uintmax_t kKilobyte = 1024, kMegabyte = 1024 * 1024;
    // Below 10 MB the size is rounded up to whole kilobytes, so 1 byte shows as 1 and 1025 bytes
    // as 2, and only an empty file shows 0.
    if (bytes < 10 * kMegabyte)
        return text::FromInt(static_cast<std::int64_t>((bytes + kKilobyte - 1) / kKilobyte)) + u" " +
               GetText(text_id::kKilobytes);
    // From 10 MB on it is rounded to the nearest megabyte: 10.5 MB shows as 11.
    return text::FromInt(static_cast<std::int64_t>((bytes + kMegabyte / 2) / kMegabyte)) + u" " +
           GetText(text_id::kMegabytes);
}

std::u16string ShownPath(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    // When no absolute path can be formed, the path is shown as given. The normalizing works on
    // the text alone and does not follow links.
    return text::FromUtf8((error ? path : absolute).lexically_normal().string());
}

int TellUser(const std::u16string& text, unsigned style) {
    return platform::MessageBox(nullptr, text, GetText(text_id::kMainTitle), style);
}

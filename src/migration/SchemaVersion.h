// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// The schema versions Dorvane knows, as recorded in the version table.
namespace migration {

inline constexpr std::u16string_view kVersion011 = u"0.1.1";
inline constexpr std::u16string_view kVersion020 = u"0.2.0";
inline constexpr std::u16string_view kVersion030 = u"0.3.0";

} // namespace migration

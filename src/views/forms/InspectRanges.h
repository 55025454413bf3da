// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "views/forms/NumberRange.h"

// What a colony's figures can sensibly be: frames in the nest (a multi-box hive holds sixty or so),
// its strength in seams of bees between them, sheets of foundation and frames of bee bread, kilograms
// of honey extracted and of feed; per hive the honey and the marketable honey in kilograms and the
// frames of brood. The inspection forms and the yard round hold typed figures to them.
namespace inspect_range {
inline constexpr NumberRange kFrames{0, 100};
inline constexpr NumberRange kStrength{0, 100};
inline constexpr NumberRange kFoundation{0, 100};
inline constexpr NumberRange kBeeBread{0, 100};
inline constexpr NumberRange kKilograms{0, 1000};
inline constexpr NumberRange kBroodFrames{0, 100};
} // namespace inspect_range

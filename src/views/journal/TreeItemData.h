// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "views/journal/Navigation.h"

#include <cstdint>

// A navigation tree item's datum: the kind in the low 16 bits, the whole record id above them. The
// datum is pointer-sized, so ids beyond 16 bits stay whole.
static_assert(sizeof(std::intptr_t) >= 8, "tree item data must hold a 32-bit id above the kind");

struct TreeItemKey {
    int kind = KIND_NONE;
    int id = 0;
    friend bool operator==(const TreeItemKey&, const TreeItemKey&) = default;
};

constexpr std::intptr_t MakeTreeItemData(TreeItemKey key) {
    return (static_cast<std::intptr_t>(key.id) << 16) + key.kind;
}

constexpr TreeItemKey TreeItemKeyOf(std::intptr_t data) {
    return {static_cast<int>(data & 0xFFFF), static_cast<int>(data >> 16)};
}

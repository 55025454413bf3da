// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Messages.h"

#include <functional>

namespace platform {
class Window;
}

// The dialogs the journal window's toolbar opens, plugged in by the layer that builds them. A command
// whose dialog is not plugged in shows its button disabled.
struct JournalDialogs {
    // Command 1112: the queen bee manager with a preset family and queen bee (0: none).
    using QueenBeeManager = std::function<void(platform::Window& owner, int id_family, int id_queen_bee)>;
    // The queen bee manager with a preset point.
    using QueenBeeManagerAtPoint = std::function<void(platform::Window& owner, int id_point)>;

    // Command 1110: the housing manager, modal over the journal window.
    std::function<void(platform::Window& owner)> housingManager;
    QueenBeeManager queenBeeManager;
    // Without it the manager opens on a point without a preset.
    QueenBeeManagerAtPoint queenBeeManagerAtPoint = {};
};

// The record a view opens the queen bee manager on.
enum QueenBeeManagerPreset : int {
    PRESET_POINT = 1,
    PRESET_FAMILY = 2,
    PRESET_QUEEN_BEE = 3,
};

// Sent to the journal window by a view that opens the queen bee manager, modal over the journal window:
// first parameter the kind of record (QueenBeeManagerPreset), second its id.
inline constexpr unsigned UM_QUEEN_BEE_MANAGER = platform::WM_USER + 0x22;

#pragma once

#include <functional>

namespace platform {
class Window;
}

// The dialogs the journal window's toolbar opens, plugged in by the layer that builds them. A command
// whose dialog is not plugged in shows its button disabled.
struct JournalDialogs {
    // Command 1110: the housing manager, modal over the journal window.
    std::function<void(platform::Window& owner)> housingManager;
    // Command 1112: the queen bee manager with a preset family and queen bee (0: none).
    std::function<void(platform::Window& owner, int id_family, int id_queen_bee)> queenBeeManager;
};

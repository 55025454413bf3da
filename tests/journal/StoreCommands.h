// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <span>

// One store command with values that make it write something on the seeded journal (StoreTest::SeedAndLoad).
struct StoreCommand {
    const char* name;
    std::function<void()> run;
};

// Every store command.
std::span<const StoreCommand> StoreCommands();

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ScreenshotPath.h"
#include "platform/TestInput.h"
#include "platform/Window.h"

#include <filesystem>
#include <string>
#include <vector>

// A shown top-level window that records the notifications and scroll requests of its child controls.
class TestParent : public platform::Window {
public:
    // The sending window is not kept, so controls on one parent are told apart by their ids.
    struct Command {
        int id;
        int code;
    };

    TestParent() {
        platform::WindowParams params;
        params.style = platform::WS_VISIBLE | platform::WS_CAPTION;
        params.rect = platform::RectOfSize(100, 100, 400, 300);
        Create(params);
        // Handles the messages raised by creating the window before a test adds controls.
        platform::test::Pump();
    }

    // In order of arrival; nothing here empties it, so counts run on through a test unless the
    // test clears it.
    std::vector<Command> commands;
    std::vector<platform::ScrollEvent> scrolls;

protected:
    void OnCommand(int id, int code, platform::Window*) override { commands.push_back({id, code}); }
    void OnScroll(const platform::ScrollEvent& event) override { scrolls.push_back(event); }
};

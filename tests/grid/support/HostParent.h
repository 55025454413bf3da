// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ScreenshotPath.h"
#include "platform/Window.h"

#include <cstdint>
#include <string>
#include <vector>

// A shown top-level window whose client area one host window fills (the host follows every resize),
// recording the messages the host tells its parent, as a view would hear them.
class CHostParent : public platform::Window {
public:
    static constexpr int kHostId = 4101;

    struct Heard {
        unsigned message;
        std::intptr_t first;
        std::intptr_t second;
        friend bool operator==(const Heard&, const Heard&) = default;
    };

    // Opens the parent with a client area of the given size and creates the host in it.
    template <class Host> CHostParent(Host& host, int width, int height) : m_host(&host) {
        Open(width, height);
        host.Create(*this, GetClientRect(), kHostId);
        Settle();
    }
    ~CHostParent() override;

    // Resizes the client area; the host follows.
    void Resize(int width, int height);
    // Lets the queued messages and paints arrive.
    static void Settle();

    std::vector<Heard> heard;
    std::vector<Heard> HeardOf(unsigned message) const;

protected:
    void OnSize(int width, int height) override;
    std::intptr_t OnMessage(unsigned message, std::intptr_t first, std::intptr_t second) override;

private:
    void Open(int width, int height);

    platform::Window* m_host;
};


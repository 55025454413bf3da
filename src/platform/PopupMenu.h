// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Geometry.h"

#include <string>
#include <vector>

namespace platform {

class Window;

// A context menu shown at a screen point; TrackPopup returns the chosen command id, 0 when dismissed.
// Under a DialogScript nothing is shown: the script's next menu choice is returned.
class PopupMenu {
public:
    void AppendItem(int commandId, const std::u16string& text, bool enabled = true, bool checked = false);
    void AppendSeparator();
    int TrackPopup(Window& owner, Point screenPoint) const;

    struct Item {
        int commandId = 0; // 0 for a separator
        std::u16string text;
        bool enabled = true;
        bool checked = false;
    };
    const std::vector<Item>& Items() const { return m_items; }

private:
    std::vector<Item> m_items;
};

} // namespace platform

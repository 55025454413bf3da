#pragma once

namespace platform {
class Window;
}

// The journal window, found through the visual manager by the journal's display name; nullptr while
// it is not open.
platform::Window* FindJournalWindow();

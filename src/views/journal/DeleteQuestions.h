// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace platform {
class Window;
}

// The questions asked before a point, a family or an inspection is deleted, which say what goes with
// the record (families, inspections) and what stays (queen bees, kept without a colony).
struct DeleteQuestion {
    std::u16string text;
    std::u16string caption;
};

// The question for a delete action (NAV_DELETE_POINT, NAV_DELETE_FAMILY or NAV_DELETE_INSPECT) of
// the record with the id, from what the journal holds now.
DeleteQuestion DeleteQuestionFor(int action, int id);
// Asks it in a yes/no box over the owner; true for yes.
bool ConfirmDelete(platform::Window* owner, int action, int id);

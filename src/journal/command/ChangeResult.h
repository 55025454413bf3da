// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a command that changes one stored record did.
enum class ChangeResult {
    Stored,
    Failed,     // a statement failed: the user has seen why; file and stores are as they were
    RecordGone, // the file holds no such record (deleted meanwhile): nothing was written
};

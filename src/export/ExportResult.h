// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// How an export ended: done, or refused or failed with the reason in the user's language.
struct ExportResult {
    bool done = true;
    std::u16string failure;

    static ExportResult Failed(std::u16string reason) { return {false, std::move(reason)}; }
};

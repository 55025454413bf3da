// SPDX-License-Identifier: GPL-3.0-or-later
// Velmor as it starts, with the SQL function fault() on every connection: a journal whose rows call it
// makes the program fault while it loads, as a fault of its own would. Message boxes are answered by
// script (their first button: OK, go on) and their texts listed in "boxes.txt", one a line, line breaks
// written as "\n". Once the program has ended, every window it left shown is painted and focused, as the
// window system would do it, and "windows.txt" says how many there were; "claim.txt" says whether the
// journal's claim was given back ("free") or not ("held").
#include "app/Run.h"
#include "core/Text.h"
#include "grid/layout/GridLayoutDocument.h"
#include "platform/Application.h"
#include "platform/DialogScript.h"
#include "platform/InstanceLock.h"
#include "platform/TestInput.h"

#include <fstream>
#include <sqlite3.h>

namespace {
// A real access violation, out of reach of the optimiser and of the undefined-behaviour checks.
[[gnu::noipa, gnu::no_sanitize_undefined]] void WriteThroughNull() {
    volatile int* volatile target = nullptr;
    *target = 1;
}

int RegisterFaultFunction(sqlite3* database, char**, const sqlite3_api_routines*) {
    return sqlite3_create_function(
        database, "fault", 0, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
        [](sqlite3_context*, int, sqlite3_value**) { WriteThroughNull(); }, nullptr, nullptr);
}
} // namespace

int main(int argc, char** argv) {
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&RegisterFaultFunction));
    LoadGridLayout();
    platform::Application toolkit(argc, argv);
    platform::DialogScript script;
    const int result = RunVelmor();
    std::ofstream("windows.txt") << platform::test::ExposeShownWindows();
    std::ofstream boxes("boxes.txt");
    for (const platform::DialogScript::AskedBox& box : script.Boxes()) {
        for (char c : text::ToUtf8(box.text))
            boxes << (c == '\n' ? std::string("\\n") : std::string(1, c));
        boxes << '\n';
    }
    const platform::InstanceLock claim("Journal.db");
    std::ofstream("claim.txt") << (claim.GetState() == platform::InstanceLock::State::Held ? "free" : "held");
    return result;
}

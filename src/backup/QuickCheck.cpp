// SPDX-License-Identifier: GPL-3.0-or-later
#include "backup/QuickCheck.h"

#include "core/Text.h"

#include <memory>
#include <sqlite3.h>
#include <string_view>

namespace {

struct CloseConnection {
    void operator()(sqlite3* handle) const { sqlite3_close(handle); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

QuickCheck Unhealthy(sqlite3* handle, int code) {
    const char* message = handle ? sqlite3_errmsg(handle) : sqlite3_errstr(code);
    return {false, text::FromUtf8(message ? message : "")};
}

} // namespace

QuickCheck QuickCheckFile(const std::filesystem::path& file, const std::function<void()>& meanwhile) {
    sqlite3* opened = nullptr;
    const int code = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
    // SQLite usually hands back a handle even when the open fails, so it is owned before the code
    // is looked at.
    const std::unique_ptr<sqlite3, CloseConnection> connection(opened);
    if (code != SQLITE_OK)
        return Unhealthy(opened, code);
    sqlite3_busy_timeout(opened, 5000);
    if (meanwhile) {
        // Some thousands of SQLite's steps: a few microseconds apart.
        constexpr int kStepsBetweenCalls = 10000;
        sqlite3_progress_handler(
            opened, kStepsBetweenCalls,
            [](void* callback) {
                (*static_cast<const std::function<void()>*>(callback))();
                // A nonzero result would interrupt the check.
                return 0;
            },
            const_cast<std::function<void()>*>(&meanwhile));
    }
    sqlite3_stmt* prepared = nullptr;
    if (const int prepare = sqlite3_prepare_v2(opened, "PRAGMA quick_check;", -1, &prepared, nullptr);
        prepare != SQLITE_OK)
        return Unhealthy(opened, prepare);
    const std::unique_ptr<sqlite3_stmt, FinalizeStatement> statement(prepared);
    // One step is enough: a sound file gives the single row "ok", a damaged one gives its faults
    // row by row, and the first is reported.
    const int step = sqlite3_step(prepared);
    if (step != SQLITE_ROW)
        return Unhealthy(opened, step);
    const auto* first = reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0));
    const std::string_view finding = first ? first : "";
    return {finding == "ok", text::FromUtf8(std::string(finding))};
}

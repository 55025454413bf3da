// SPDX-License-Identifier: GPL-3.0-or-later
#include "backup/DatabaseCopy.h"

#include "core/Text.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sqlite3.h>
#include <thread>
#include <utility>

namespace fs = std::filesystem;

namespace {

// Pages per step: a few megabytes, so another connection's commit waits a moment at most.
constexpr int kPagesPerStep = 1024;
// How long the copy waits for a lock another connection holds (its commit), as the journal's
// connections do.
constexpr auto kLockWait = std::chrono::seconds(5);
constexpr auto kLockRetry = std::chrono::milliseconds(10);

struct CloseConnection {
    void operator()(sqlite3* handle) const { sqlite3_close(handle); }
};
using Connection = std::unique_ptr<sqlite3, CloseConnection>;

std::function<void(CopyTarget)> g_stepHook;

CopyOutcome Failed(sqlite3* handle, int code) {
    const char* message = handle ? sqlite3_errmsg(handle) : sqlite3_errstr(code);
    return {false, text::FromUtf8(message ? message : sqlite3_errstr(code))};
}

Connection Open(const fs::path& file, int flags, int& code) {
    sqlite3* handle = nullptr;
    code = sqlite3_open_v2(file.c_str(), &handle, flags, nullptr);
    Connection connection(handle);
    if (code == SQLITE_OK)
        sqlite3_busy_timeout(handle, static_cast<int>(std::chrono::milliseconds(kLockWait).count()));
    return connection;
}

int Run(sqlite3* handle, const char* sql) {
    return sqlite3_exec(handle, sql, nullptr, nullptr, nullptr);
}

// The pause the test hook asks for (see CopyDatabase).
void PauseCopyForTest(CopyTarget kind) {
    const char* marker =
        std::getenv(kind == CopyTarget::NewFile ? "VELMOR_TEST_PAUSE_BACKUP" : "VELMOR_TEST_PAUSE_RESTORE");
    if (!marker || !*marker)
        return;
    std::ofstream(marker).put('\n');
    for (;;)
        std::this_thread::sleep_for(std::chrono::hours(1));
}

// Steps the backup to its end, waiting out locks other connections hold for a moment.
int StepToEnd(sqlite3_backup* backup, CopyTarget kind) {
    auto lockedSince = std::chrono::steady_clock::time_point::max();
    bool paused = false;
    for (;;) {
        const int code = sqlite3_backup_step(backup, kPagesPerStep);
        if (code == SQLITE_DONE)
            return SQLITE_OK;
        if (code == SQLITE_BUSY || code == SQLITE_LOCKED) {
            const auto now = std::chrono::steady_clock::now();
            lockedSince = std::min(lockedSince, now);
            if (now - lockedSince > kLockWait)
                return code;
            std::this_thread::sleep_for(kLockRetry);
            continue;
        }
        if (code != SQLITE_OK)
            return code;
        lockedSince = std::chrono::steady_clock::time_point::max();
        if (g_stepHook)
            g_stepHook(kind);
        if (!std::exchange(paused, true))
            PauseCopyForTest(kind);
    }
}

} // namespace

CopyOutcome CopyDatabase(const fs::path& source, const fs::path& target, CopyTarget kind) {
    int code = SQLITE_OK;
    const Connection from = Open(source, SQLITE_OPEN_READONLY, code);
    if (code != SQLITE_OK)
        return Failed(from.get(), code);
    const int targetFlags =
        kind == CopyTarget::NewFile ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READWRITE;
    const Connection to = Open(target, targetFlags, code);
    if (code != SQLITE_OK)
        return Failed(to.get(), code);
    // A new file is made whole or thrown away by the caller: SQLite's journal and syncs would only
    // write everything twice. The journal keeps both, so a replacement is all or nothing.
    const char* settings = kind == CopyTarget::NewFile ? "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;"
                                                       : "PRAGMA synchronous=FULL;";
    if ((code = Run(to.get(), settings)) != SQLITE_OK)
        return Failed(to.get(), code);

    sqlite3_backup* backup = sqlite3_backup_init(to.get(), "main", from.get(), "main");
    if (!backup)
        return Failed(to.get(), sqlite3_errcode(to.get()));
    const int stepped = StepToEnd(backup, kind);
    // finish gives the error of a failed step; DONE commits the target before it.
    const int finished = sqlite3_backup_finish(backup);
    if (stepped != SQLITE_OK || finished != SQLITE_OK)
        return Failed(to.get(), stepped != SQLITE_OK ? stepped : finished);
    return {true, {}};
}

ScopedCopyStepHook::ScopedCopyStepHook(std::function<void(CopyTarget)> hook)
    : m_previous(std::move(g_stepHook)) {
    g_stepHook = std::move(hook);
}

ScopedCopyStepHook::~ScopedCopyStepHook() {
    g_stepHook = std::move(m_previous);
}

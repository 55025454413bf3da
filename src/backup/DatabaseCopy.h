// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <functional>
#include <string>

// Where a copy goes.
enum class CopyTarget {
    // A new file that nobody uses yet (it is written without SQLite's own journal and synced by the
    // caller before it takes a copy's name).
    NewFile,
    // The journal itself, which may be open: its content is replaced in one transaction, so an
    // interruption leaves it as it was (SQLite rolls the rest back at the next open).
    Journal,
};

struct CopyOutcome {
    bool done = false;
    std::u16string detail; // SQLite's words when the copy failed
};

// Copies the database at source page by page with SQLite's online backup: the copy is the database as
// one commit left it, also when another connection writes meanwhile (the copy then starts again) or
// holds a write open (its changes are not in the copy). The source is only read.
//
// A test hook, in production on purpose: a test that must interrupt a copy half way (a kill, to prove
// that the journal and the copies survive it) names a file in the environment variable
// VELMOR_TEST_PAUSE_BACKUP (copies into new files) or VELMOR_TEST_PAUSE_RESTORE (copies into the
// journal). The copy then stops after its first batch of pages, while more remain, creates that file
// and waits there for good. Unset, as for every user, nothing changes.
CopyOutcome CopyDatabase(const std::filesystem::path& source, const std::filesystem::path& target,
                         CopyTarget kind);

// Test hook, in production on purpose: while it lives, the copies call it after each batch of pages
// while more remain, so a test can write to the source in the middle of a copy.
class ScopedCopyStepHook {
public:
    explicit ScopedCopyStepHook(std::function<void(CopyTarget)> hook);
    ~ScopedCopyStepHook();
    ScopedCopyStepHook(const ScopedCopyStepHook&) = delete;
    ScopedCopyStepHook& operator=(const ScopedCopyStepHook&) = delete;

private:
    std::function<void(CopyTarget)> m_previous;
};

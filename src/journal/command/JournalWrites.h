// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Who hears of the journal's writes, all of which run as commands: told before a command starts its
// work, and after a command's commit. The backups listen here (a copy before the first write of a day,
// and at exit when anything changed). One listener at a time; none by default.
class IJournalWriteListener {
public:
    virtual void BeforeWrite() = 0;
    virtual void AfterCommit() = 0;

protected:
    ~IJournalWriteListener() = default;
};

// Sets the listener (nullptr: none); the caller keeps it alive while it is set.
void SetJournalWriteListener(IJournalWriteListener* listener);
IJournalWriteListener* JournalWriteListener();

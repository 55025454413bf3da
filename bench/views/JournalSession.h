// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>

class CJournalWin;
class CJournalTreeView;

// Velmor started on the Journal.db of a folder (the working directory while it lives), as the program
// starts, with the launcher standing; it shuts down as the program does.
class JournalSession {
public:
    explicit JournalSession(const std::filesystem::path& folder);
    ~JournalSession();
    JournalSession(const JournalSession&) = delete;
    JournalSession& operator=(const JournalSession&) = delete;

    // Presses the launcher's journal button and returns once the journal window painted: the CPU time
    // the program spent meanwhile, in milliseconds, and the wall time.
    struct Times {
        double cpu, wall;
    };
    Times OpenJournal();
    CJournalWin& Journal();
    CJournalTreeView& TreeView();
    // Clicks the tree item of the point, as the user does, and lets the view follow.
    void SelectPoint(int id_point);
    void SelectFamily(int id_point, int id_family);

private:
    std::filesystem::path m_previous;
};

// Runs SQL on the folder's journal; throws when it fails.
void RunSql(const std::filesystem::path& journal, const std::string& sql);

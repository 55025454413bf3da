// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TempWorkDir.h"
#include "platform/DialogScript.h"
#include "platform/Geometry.h"
#include "platform/Registry.h"
#include "views/journal/TreeItemData.h"

#include <gtest/gtest.h>
#include <string>

class CApplication;
class CJournalWin;
class CJournalTreeView;
class IViewJournal;
class CViewTable;

// The whole program started in an empty working directory with its own settings store, a small
// journal written into the file and loaded, and every dialog and menu answered by script. The journal
// window is opened through its launch button as a user would.
class JournalWindowTest : public testing::Test {
protected:
    // language: the interface language chosen in the settings before the start; empty: the default.
    explicit JournalWindowTest(const std::u16string& language = {});
    ~JournalWindowTest() override;

    // Runs SQL on the journal file.
    static void Sql(const std::u16string& sql);
    // Two points (ids 1 and 70,000) with families, inspections with housing rows, user columns.
    static void SeedJournal();
    // Loads the stores again from the file.
    static void ReloadStores();
    // Ends the program as closing the launcher does (the journal file closed, every store gone, the
    // tables' layout saved) and starts it again in the same working directory.
    void RestartProgram();

    CJournalWin& OpenJournal();
    CJournalWin& Journal();
    CJournalTreeView& TreeView();
    // The right-hand view shown now.
    IViewJournal* Current();
    // The current right-hand view as a table; fails the test when it is none.
    CViewTable& Table();

    // Clicks the tree item of the point or family, as the user does.
    void ClickTreeItem(TreeItemKey key);
    // Opens the point's branch so its families can be clicked.
    void ExpandPoint(int id_point);
    // Clicks a point of a window's client area.
    static void ClickAt(platform::Window& window, platform::Point point);
    void SaveShot(const std::string& name);

    TempWorkDir workDir;
    platform::RegistryLocation registry{workDir.Path() / "config"};
    platform::DialogScript script;

private:
    CApplication* m_application = nullptr;
};

// The text of a grid cell of the table's row at an index.
std::u16string CellAt(CViewTable& table, std::size_t row, int columnId);
// The ids of the table's columns in order.
std::vector<int> ColumnIds(CViewTable& table);

class CTableDrawer;
// Every caption fits its header on one line and every cell text fits its cell (but for texts longer
// than the widest column the layout makes, which wrap).
void ExpectTextsFit(const CTableDrawer& drawer);

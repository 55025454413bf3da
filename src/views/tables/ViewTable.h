// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/host/GridWindow.h"
#include "views/right/HostedView.h"

#include <string>
#include <vector>

// A browsing table of the journal tab: a grid window filling the view, its records above a strip of
// add, change and delete buttons. The buttons turn into navigation actions; change and delete act on the
// selected row and are enabled only while there is one; delete asks first, saying what goes with the
// record. A row opened (double click, Enter) shows what lies under it. The table's menu (TableMenu) opens
// on a right press. Journal events refill the table once per burst.
class CViewTable : public THostedView<CGridWindow, CTableDrawer> {
public:
    static constexpr int kAddButton = 12321;
    static constexpr int kDeleteButton = 12322;
    static constexpr int kChangeButton = 12323;
    static constexpr int kGridId = 12324;

    // What the buttons do in one table.
    struct Commands {
        int add;
        bool addForCurrentId; // the add action carries the current id (the point or the family)
        int change;
        int remove;
        const char* fileName; // the name its files are offered under (export), without extension
    };

    CGridWindow& GridWindow() { return HostWindow(); }
    // The title the table prints under: what it lists and, below the points, whose.
    virtual std::u16string PrintTitle() const = 0;
    CButtonStrip& Strip() { return HostWindow().Strip(); }

protected:
    CViewTable(NavigationState* state, Commands commands, std::vector<int> events);

    // Fill (the rebuild from the settings and the journal) adds the columns, then the rows, in the grid's
    // building order.
    virtual void OnGridSelection(int /*gridId*/, int /*rowId*/) {}
    // A row of a grid of the view was opened.
    virtual void OpenRow(int gridId, int rowId) = 0;
    // Asks the journal window to select the tree item and show its view with the keyboard focus.
    static void ShowInTree(int kind, int id);
    void PostNavigation(int action, int id);
    void OnCreate() override;
    std::intptr_t OnMessage(unsigned message, std::intptr_t first, std::intptr_t second) override;

private:
    // A strip button was pressed.
    void OnButton(int id);
    void DeleteSelected();

    Commands m_commands;
};

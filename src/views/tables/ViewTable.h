// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/host/GridWindow.h"
#include "language/LanguageManager.h"
#include "views/right/BurstRefill.h"
#include "views/right/ViewJournal.h"

#include <vector>

// A browsing table of the journal tab: a grid window filling the view, its records above a strip of
// add, change and delete buttons. The buttons turn into navigation actions; change and delete act on the
// selected row and are enabled only while there is one. Journal events refill the table once per burst.
class CViewTable : public CEmptyViewJournal {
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
        TextId deleteCaption;
        int nameColumn; // the column whose text the delete question quotes; 0: the question alone
    };

    ~CViewTable() override;

    // Rebuilds the columns and rows from the settings and the journal; no row stays selected.
    void Refill();

    CGridWindow& GridWindow() { return m_grid; }
    CButtonStrip& Strip() { return m_grid.Strip(); }

protected:
    CViewTable(NavigationState* state, Commands commands, std::vector<int> events);

    // Adds the columns, then the rows, in the grid's building order.
    virtual void Fill(CTableDrawer& drawer) = 0;
    virtual void OnGridSelection(int /*gridId*/, int /*rowId*/) {}
    // Writes the view's code, then refills.
    void ActivateAs(int viewCode, bool resetId);

    void OnCreate() override;
    void OnSize(int width, int height) override;
    void OnFocus(bool gained) override;
    std::intptr_t OnMessage(unsigned message, std::intptr_t first, std::intptr_t second) override;

private:
    // A strip button was pressed.
    void OnButton(int id);
    void PostNavigation(int action, int id);
    void DeleteSelected();

    Commands m_commands;
    CGridWindow m_grid;
    CBurstRefill m_refill; // after the grid, which a refill fills
};

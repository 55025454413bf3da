#pragma once

#include "core/EventManager.h"
#include "language/LanguageManager.h"
#include "views/right/ViewJournal.h"
#include "views/tables/LocalGridHost.h"

#include <vector>

// The grid host window and the button strip the tables are built on.
using GridHostWindow = CLocalGridWindow;
using ButtonStripHost = CLocalButtonStrip;
inline constexpr unsigned kGridSelectionMessage = UM_LOCAL_GRID_SELCHANGE;

// A browsing table of the journal tab: a grid of records above a strip of add, change and delete
// buttons. The buttons turn into navigation actions; change and delete act on the selected row and are
// enabled only while there is one. Journal events refill the table once per burst.
class CViewTable : public CEmptyViewJournal, public ISubscriber {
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

    void OnEvent() override;
    // Rebuilds the columns and rows from the settings and the journal; no row stays selected.
    void Refill();

    GridHostWindow& GridWindow() { return m_grid; }
    ButtonStripHost& Strip() { return m_strip; }

protected:
    CViewTable(NavigationState* state, Commands commands, std::vector<int> events);

    // Adds the columns, then the rows, in the grid's building order.
    virtual void Fill(CTableDrawer& drawer) = 0;
    // Places the grids in the area above the button strip.
    virtual void LayoutGrids(const platform::Rect& area);
    virtual void OnGridSelection(int /*gridId*/, int /*rowId*/) {}
    // Writes the view's code, then refills.
    void ActivateAs(int viewCode, bool resetId);

    void OnCreate() override;
    void OnSize(int width, int height) override;
    void OnPaint(platform::Canvas& canvas) override;
    void OnFocus(bool gained) override;
    void OnCommand(int id, int code, platform::Window* from) override;
    std::intptr_t OnMessage(unsigned message, std::intptr_t first, std::intptr_t second) override;

    // The area above the button strip.
    platform::Rect GridArea() const;

private:
    void PostNavigation(int action, int id);
    void DeleteSelected();

    Commands m_commands;
    std::vector<int> m_events;
    ButtonStripHost m_strip;
    GridHostWindow m_grid;
    bool m_refillPosted = false;
};

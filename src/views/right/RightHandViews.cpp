// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/right/RightHandViews.h"

#include "views/charts/FamilyChartView.h"
#include "views/charts/PointChartView.h"
#include "views/charts/SeasonsChartView.h"
#include "views/tables/ViewFamilies.h"
#include "views/tables/ViewInspect.h"
#include "views/tables/ViewPoints.h"

// Fills a catalogue of view factories by slot, builds one view for each filled slot and chooses
// among them for a tab, kind and action. The catalogue is needed only while the list is
// constructed; afterwards the list owns the views and gives out plain pointers. All the views
// share the one navigation state, which must outlive them.
RightHandViewCatalogue DefaultRightHandViews() {
    RightHandViewCatalogue catalogue;
    catalogue.Set(RightHandSlot::Points, [](NavigationState* state) { return new CViewPoints(state); });
    catalogue.Set(RightHandSlot::Families, [](NavigationState* state) { return new CViewFamilies(state); });
    catalogue.Set(RightHandSlot::Inspections, [](NavigationState* state) { return new CViewInspect(state); });
    catalogue.Set(RightHandSlot::SeasonsChart,
                  [](NavigationState* state) { return new CSeasonsChartView(state); });
    catalogue.Set(RightHandSlot::PointChart,
                  [](NavigationState* state) { return new CPointChartView(state); });
    catalogue.Set(RightHandSlot::FamilyChart,
                  [](NavigationState* state) { return new CFamilyChartView(state); });
    return catalogue;
}

CRightHandViewList::CRightHandViewList(const RightHandViewCatalogue& catalogue, NavigationState* state)
    : m_empty(new CEmptyViewJournal(state)) {
    // A slot with an empty function is skipped and its pointer stays null, which Pick has to test
    // for.
    for (std::size_t slot = 0; slot < kRightHandSlotCount; ++slot)
        if (const RightHandViewFactory& factory = catalogue.Get(static_cast<RightHandSlot>(slot)))
            m_views[slot].reset(factory(state));
}

// The views go before the state they point to, which their owner keeps.
CRightHandViewList::~CRightHandViewList() = default;

// Slot order is priority: when two views accept the same arguments, the lower slot wins. The view
// is activated before it is returned, so the state already holds its code when the caller gets it.
IViewJournal* CRightHandViewList::Pick(int tab, int kind, int action) {
    for (ViewPtr& view : m_views)
        if (view && view->Accepts(tab, kind, action)) {
            view->Activate();
            return view.get();
        }
    m_empty->Activate();
    return m_empty.get();
}

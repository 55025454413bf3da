// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/forms/FormViews.h"

#include "views/forms/FamilyForms.h"
#include "views/forms/InspectForms.h"
#include "views/forms/PointForms.h"
#include "views/forms/QueenBeeForms.h"
#include "views/round/YardRoundView.h"

namespace {
// Ties the right-hand slots to the view classes that fill them. Make turns a class into a factory,
// a lambda without captures that creates a new view on each call and returns it as a plain
// IViewJournal pointer, of which nothing is kept here. PlugFormViews hands over only the
// factories, so plugging builds no view.
template <class Form> RightHandViewFactory Make() {
    return [](NavigationState* state) -> IViewJournal* { return new Form(state); };
}
} // namespace

// A class fits Make when it can be built from a NavigationState pointer alone and converts to
// IViewJournal.
void PlugFormViews(RightHandViewCatalogue& catalogue) {
    catalogue.Set(RightHandSlot::AddPoint, Make<CAddPointView>());
    catalogue.Set(RightHandSlot::ChangePoint, Make<CChangePointView>());
    catalogue.Set(RightHandSlot::AddFamily, Make<CAddFamilyView>());
    catalogue.Set(RightHandSlot::ChangeFamily, Make<CChangeFamilyView>());
    catalogue.Set(RightHandSlot::AddInspect, Make<CAddInspectView>());
    catalogue.Set(RightHandSlot::ChangeInspect, Make<CChangeInspectView>());
    catalogue.Set(RightHandSlot::AddQueenBee, Make<CAddQueenBeeView>());
    catalogue.Set(RightHandSlot::ChangeQueenBee, Make<CChangeQueenBeeView>());
    catalogue.Set(RightHandSlot::RepeatInspect, Make<CRepeatInspectView>());
    catalogue.Set(RightHandSlot::YardRound, Make<CYardRoundView>());
}

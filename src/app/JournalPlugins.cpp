// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/JournalPlugins.h"

#include "lineage/manager/QueenBeeManagerDialog.h"
#include "views/dialogs/HousingManagerDialog.h"
#include "views/forms/FormViews.h"
#include "views/queens/FamilyNameCardsView.h"
#include "views/queens/PointCardsView.h"
#include "views/queens/QueenBeeCardsView.h"

// Supplies the factories and callbacks through which the journal window reaches views and dialogs
// it doesn't construct itself. The catalogue starts from the defaults, takes the form views and
// then the three queen bee slots, whose views are created only when a factory is called with a
// navigation state. The toolbar callbacks build a dialog as a temporary that lives until its Run
// returns.
RightHandViewCatalogue JournalRightHandViews() {
    RightHandViewCatalogue catalogue = DefaultRightHandViews();
    PlugFormViews(catalogue);
    catalogue.Set(RightHandSlot::QueenBeesOfPoints,
                  [](NavigationState* state) { return new CPointCardsView(state); });
    catalogue.Set(RightHandSlot::QueenBeesOfPoint,
                  [](NavigationState* state) { return new CFamilyNameCardsView(state); });
    catalogue.Set(RightHandSlot::QueenBeesOfFamily,
                  [](NavigationState* state) { return new CQueenBeeCardsView(state); });
    return catalogue;
}

JournalDialogs JournalToolbarDialogs() {
    JournalDialogs dialogs;
    dialogs.housingManager = [](platform::Window& owner) { CHousingManagerDialog().Run(&owner); };
    dialogs.queenBeeManager = [](platform::Window& owner, int id_family, int id_queen_bee) {
        CQueenBeeManagerDialog(id_family, id_queen_bee).Run(&owner);
    };
    // Opens the same manager from a point, passed as a TreePick, instead of from a family and
    // queen bee.
    dialogs.queenBeeManagerAtPoint = [](platform::Window& owner, int id_point) {
        CQueenBeeManagerDialog(TreePick{PICK_POINT, id_point}).Run(&owner);
    };
    return dialogs;
}

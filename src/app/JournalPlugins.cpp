#include "app/JournalPlugins.h"

#include "lineage/manager/BQManagerDialog.h"
#include "views/dialogs/HousingManagerDialog.h"
#include "views/forms/FormViews.h"

// The queen bee views are not built yet: their slots stay empty, so the empty view stands in for them.
RightHandViewCatalogue JournalRightHandViews() {
    RightHandViewCatalogue catalogue = DefaultRightHandViews();
    PlugFormViews(catalogue);
    return catalogue;
}

JournalDialogs JournalToolbarDialogs() {
    JournalDialogs dialogs;
    dialogs.housingManager = [](platform::Window& owner) { CHousingManagerDialog().Run(&owner); };
    dialogs.queenBeeManager = [](platform::Window& owner, int id_family, int id_queen_bee) {
        CBQManagerDialog(id_family, id_queen_bee).Run(&owner);
    };
    return dialogs;
}

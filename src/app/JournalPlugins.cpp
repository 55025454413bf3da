#include "app/JournalPlugins.h"

#include "views/forms/FormViews.h"

// The queen bee views and the two manager dialogs are not built yet: their slots stay empty, so the
// empty view stands in for them and their toolbar buttons show disabled.
RightHandViewCatalogue JournalRightHandViews() {
    RightHandViewCatalogue catalogue = DefaultRightHandViews();
    PlugFormViews(catalogue);
    return catalogue;
}

JournalDialogs JournalToolbarDialogs() {
    return {};
}

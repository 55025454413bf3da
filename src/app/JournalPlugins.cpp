#include "app/JournalPlugins.h"

// The forms, the queen bee views and the two manager dialogs are not built yet: their slots stay
// empty, so the empty view stands in for them and their toolbar buttons show disabled.
RightHandViewCatalogue JournalRightHandViews() {
    return DefaultRightHandViews();
}

JournalDialogs JournalToolbarDialogs() {
    return {};
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Shutdown.h"

#include "Database/DatabaseManager.h"
#include "backup/JournalBackups.h"
#include "core/EventManager.h"
#include "grid/layout/GridLayoutDocument.h"
#include "journal/JournalStores.h"
#include "language/LanguageManager.h"
#include "settings/store/SettingsManager.h"
#include "visual/VisualManager.h"

// Saves the grid layout while all the singletons still exist, then takes them down one by one, the
// stores ahead of the settings and language managers. RunVelmor calls it after releasing the
// application.
void DestroySingletons() {
    SaveGridLayout();
    DestroyEventManager();
    DestroyJournalStores(); // queen bees, inspections, housings, points and families
    DestroyJournalBackups();
    DestroySettingsManager();
    DestroyVisualManager();
    DestroyLanguageManager();
    DestroyDatabaseManager();
}

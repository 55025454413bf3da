#include "app/Shutdown.h"

#include "Database/DatabaseManager.h"
#include "app/events/EventManager.h"

void DestroySingletons() {
    DestroyEventManager();
    DestroyDatabaseManager();
}

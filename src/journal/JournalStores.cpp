#include "journal/JournalStores.h"

#include "Database/DatabaseManager.h"
#include "Database/tables/JournalIndexes.h"
#include "journal/stores/HousingModel.h"
#include "journal/stores/InspectModel.h"
#include "journal/stores/PointFamilyModel.h"
#include "journal/stores/QueenBeeModel.h"

void LoadJournalStores() {
    {
        JournalConnection database;
        CreateJournalIndexes(*database);
    }
    GetPointFamilyModel()->Load();
    GetInspectModel()->Load();
    GetQueenBeeModel()->Load();
    GetHousingModel()->Load();
}

void DestroyJournalStores() {
    DestroyQueenBeeModel();
    DestroyInspectModel();
    DestroyHousingModel();
    DestroyPointFamilyModel();
}

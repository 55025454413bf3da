#include "app/Application.h"

#include "Database/DatabaseManager.h"

namespace {
CApplication* g_application = nullptr;
}

CApplication* GetApplicationObject() {
    if (!g_application)
        g_application = new CApplication();
    return g_application;
}

IApplication* GetApplication() { return GetApplicationObject(); }

void CApplication::Release() {
    if (g_application == this)
        g_application = nullptr;
    delete this;
}

CApplication::~CApplication() = default;

bool CApplication::InitInstance() {
    GetDatabaseManager()->Init();
    // Components, settings, visual and language managers and the launcher window join here.
    return true;
}

#include "app/Application.h"
#include "app/Shutdown.h"
#include "grid/layout/GridLayoutDocument.h"
#include "platform/Application.h"

int main(int argc, char** argv) {
    LoadGridLayout();
    platform::Application toolkit(argc, argv);
    CApplication* application = GetApplicationObject();
    application->InitInstance();
    const int result = toolkit.Run();
    application->Release();
    DestroySingletons();
    return result;
}

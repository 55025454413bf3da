#include "app/Application.h"
#include "app/Shutdown.h"
#include "platform/Application.h"

int main(int argc, char** argv) {
    platform::Application toolkit(argc, argv);
    CApplication* application = GetApplicationObject();
    application->InitInstance();
    const int result = toolkit.Run();
    application->Release();
    DestroySingletons();
    return result;
}

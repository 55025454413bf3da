#include "app/Application.h"
#include "app/Shutdown.h"
#include "app/crash/CrashGuard.h"
#include "grid/layout/GridLayoutDocument.h"
#include "platform/Application.h"

int main(int argc, char** argv) {
    LoadGridLayout();
    platform::Application toolkit(argc, argv);
    CApplication* application = GetApplicationObject();
    // Start-up and the message loop run under the fault guard; after a failure the user may go on.
    CrashGuard guard;
    const int result = guard.Run(
        [&] {
            application->InitInstance();
            return platform::Application::Run();
        },
        [] { return platform::Application::Run(); });
    application->Release();
    DestroySingletons();
    return result;
}

#include "app/Run.h"

#include "app/Application.h"
#include "app/Shutdown.h"
#include "app/crash/CrashGuard.h"
#include "backup/JournalBackups.h"
#include "platform/Application.h"

int RunVelmor() {
    CApplication* application = GetApplicationObject();
    // Start-up and the message loop run under the fault guard; after a failure the user may go on.
    CrashGuard guard;
    const int result = guard.Run(
        [&] {
            if (!application->InitInstance())
                return kExitStartRefused;
            return platform::Application::Run();
        },
        [] { return platform::Application::Run(); });
    BackUpJournalAtExit();
    application->Release();
    DestroySingletons();
    return result;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Run.h"

#include "app/Application.h"
#include "app/Shutdown.h"
#include "app/crash/CrashGuard.h"
#include "backup/JournalBackups.h"
#include "platform/Application.h"

int RunVelmor() {
    CApplication* application = GetApplicationObject();
    // Start-up and the message loop run under the fault guard; after a failure in the loop the user may
    // go on, after one during start-up the program ends.
    CrashGuard guard;
    int result = kExitStartRefused;
    if (guard.StartUp([&] { return application->InitInstance(); })) {
        const auto messageLoop = [] { return platform::Application::Run(); };
        result = guard.Run(messageLoop, messageLoop);
    }
    BackUpJournalAtExit();
    application->Release();
    DestroySingletons();
    return result;
}

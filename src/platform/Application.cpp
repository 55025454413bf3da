// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Application.h"

#include "platform/FaultGuard.h"
#include "platform/TerminationRequest.h"

#include <QApplication>
#include <QFont>

namespace platform {

namespace {

// Delivers every event under the fault guard, so a failure in an event handler reaches the guard
// around the message loop without crossing the toolkit's own code.
class GuardedApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        return DispatchGuarded([&] { return QApplication::notify(receiver, event); });
    }
};

} // namespace

struct Application::Impl {
    GuardedApplication app;
    Impl(int& argc, char** argv) : app(argc, argv) {}
};

Application::Application(int& argc, char** argv) : m_impl(std::make_unique<Impl>(argc, argv)) {
    // The program ends when its main window is destroyed, not when the last window happens to close.
    QApplication::setQuitOnLastWindowClosed(false);
    // The controls' text as the program's own fonts draw it: shaped only where the script needs it.
    QFont font = QApplication::font();
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
    QApplication::setFont(font);
}

Application::~Application() = default;

int Application::Run() {
    // A request to end that came while nothing ran the loop (during start-up) is not lost.
    if (TerminationRequested())
        return 0;
    return QApplication::exec();
}

void Application::Quit(int code) {
    QApplication::exit(code);
}

void Application::ProcessEvents() {
    QApplication::processEvents();
}

void UseOffscreenDisplay() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace platform

#include "platform/Application.h"

#include <QApplication>

namespace platform {

struct Application::Impl {
    QApplication app;
    Impl(int& argc, char** argv) : app(argc, argv) {}
};

Application::Application(int& argc, char** argv) : m_impl(std::make_unique<Impl>(argc, argv)) {
    // The program ends when its main window is destroyed, not when the last window happens to close.
    QApplication::setQuitOnLastWindowClosed(false);
}

Application::~Application() = default;

int Application::Run() { return QApplication::exec(); }

void Application::Quit(int code) { QApplication::exit(code); }

void Application::ProcessEvents() { QApplication::processEvents(); }

} // namespace platform

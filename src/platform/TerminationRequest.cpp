// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TerminationRequest.h"

#include <QApplication>
#include <QSocketNotifier>
#include <array>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr std::array kTerminationSignals{SIGTERM, SIGINT, SIGHUP};

volatile std::sig_atomic_t g_requested = 0;
int g_wakeUp[2] = {-1, -1}; // the handler writes a byte to [1]; the loop reads it from [0]

void OnTerminationSignal(int) {
    g_requested = 1;
    // Writing is all a signal handler may do safely; the loop hears the byte.
    const char byte = 0;
    [[maybe_unused]] const ssize_t written = write(g_wakeUp[1], &byte, 1);
}

} // namespace

void QuitOnTerminationRequest() {
    if (g_wakeUp[0] >= 0)
        return;
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, g_wakeUp) != 0)
        return;
    auto* notifier = new QSocketNotifier(g_wakeUp[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        char bytes[16];
        while (read(g_wakeUp[0], bytes, sizeof bytes) > 0) {
        }
        QApplication::exit(0);
    });
    struct sigaction action {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int signal : kTerminationSignals)
        sigaction(signal, &action, nullptr);
}

bool TerminationRequested() {
    return g_requested != 0;
}

} // namespace platform

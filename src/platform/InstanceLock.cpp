// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/InstanceLock.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QWidget>

namespace platform {

namespace {

constexpr int kAnswerWaitMs = 1000;

// The same name for every path that leads to the file, also before the file exists.
QString CanonicalPath(const std::filesystem::path& file) {
    const QFileInfo info(QFile::decodeName(file.c_str()));
    if (info.exists())
        return info.canonicalFilePath();
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? info.absoluteFilePath() : folder + QLatin1Char('/') + info.fileName();
}

// The user's own runtime folder keeps the lock and the socket out of reach of other users; empty when
// the user has none.
QString ClaimName(const std::filesystem::path& file) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        return {};
    const QByteArray digest =
        QCryptographicHash::hash(CanonicalPath(file).toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    return folder + QStringLiteral("/velmor-") + QString::fromLatin1(digest);
}

// Restores minimised windows and raises every visible one; the window system may refuse to activate.
void BringWindowsToFront() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible())
            continue;
        if (widget->isMinimized())
            widget->setWindowState(widget->windowState() & ~Qt::WindowMinimized);
        widget->raise();
        widget->activateWindow();
    }
}

} // namespace

struct InstanceLock::Impl {
    QString name;
    QLockFile lock;
    QLocalServer server;
    int requests = 0;

    explicit Impl(const QString& claim)
        : name(claim.isEmpty() ? QString() : claim + QStringLiteral(".socket")), lock(claim + ".lock") {}
};

InstanceLock::InstanceLock(const std::filesystem::path& file)
    : m_impl(std::make_unique<Impl>(ClaimName(file))) {
    if (m_impl->name.isEmpty())
        return;
    m_impl->lock.setStaleLockTime(0); // only a dead holder's claim is stale, however long it ran
    if (!m_impl->lock.tryLock(0)) {
        if (m_impl->lock.error() == QLockFile::LockFailedError)
            m_state = State::HeldElsewhere;
        return;
    }
    m_state = State::Held;
    // A socket left by a holder that died would keep the name taken; the lock says it is ours now.
    QLocalServer::removeServer(m_impl->name);
    m_impl->server.setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(&m_impl->server, &QLocalServer::newConnection, [impl = m_impl.get()] {
        while (QLocalSocket* socket = impl->server.nextPendingConnection())
            delete socket;
        ++impl->requests;
        BringWindowsToFront();
    });
    m_impl->server.listen(m_impl->name);
}

InstanceLock::~InstanceLock() = default;

bool InstanceLock::AskHolderToComeForward() const {
    if (m_impl->name.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(m_impl->name);
    if (!socket.waitForConnected(kAnswerWaitMs))
        return false;
    socket.disconnectFromServer();
    return true;
}

int InstanceLock::ComeForwardRequests() const {
    return m_impl->requests;
}

} // namespace platform

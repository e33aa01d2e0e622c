#include "mixer/MixerServer.h"

#include <QCoreApplication>
#include <QLocalSocket>

namespace talvix::mixer {

bool MixerServer::listen(const QString& socket) {
    const QString path =
        socket.isEmpty() ? mixerchannel::socketPath(QCoreApplication::applicationPid()) : socket;
    // A socket left by an earlier process of the same number is stale.
    QLocalServer::removeServer(path);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_.listen(path)) return false;
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* s = server_.nextPendingConnection())
            take(s);
    });
    return true;
}

void MixerServer::take(QLocalSocket* socket) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        while (socket->canReadLine()) {
            mixerchannel::Request request{};
            if (!mixerchannel::parse(socket->readLine(), request)) continue;
            socket->write(mixerchannel::Answer);
            socket->flush();
            const auto& handler = request == mixerchannel::Request::Raise ? raise : close;
            if (handler) handler();
        }
    });
}

} // namespace talvix::mixer

#pragma once
// The mixer program's side of the program's requests (core/MixerChannel.h):
// it listens on the socket named after its own process and hands each
// request to the window's handlers, answering "ok" first.

#include "core/MixerChannel.h"

#include <QLocalServer>
#include <QObject>
#include <functional>

namespace talvix::mixer {

class MixerServer : public QObject {
public:
    // Listens at socket (default: this process's channel); false when it
    // cannot.
    bool listen(const QString& socket = QString());
    QString socketPath() const { return server_.fullServerName(); }

    std::function<void()> raise;
    std::function<void()> close;

private:
    void take(QLocalSocket* socket);
    QLocalServer server_;
};

} // namespace talvix::mixer

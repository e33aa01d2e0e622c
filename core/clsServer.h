#pragma once
// An FTP site record: where a book server or statistics server is and how to
// log in to it. The FTP client wrapper copies it into the transfer library
// before a transfer.

#include <QString>

namespace talvix {

struct clsServer {
    QString Hostname; // "host" or "host:port"
    QString UserID;
    QString Password;
    QString Path;    // remote base folder
    QString Putfile; // name of the local put-list file (in the work folder)
    bool Send = false;
    bool Receive = false;
    bool Batch = false;
};

} // namespace talvix

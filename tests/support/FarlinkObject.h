#pragma once
// The transfer library as the program loads it: the component from the
// build's component folder, and the site's book server on the loopback
// server, for tests that run against a real server.

#include "core/SiteConfig.h"
#include "platform/Component.h"
#include "tests/support/FtpServer.h"

#include <QCoreApplication>
#include <QObject>
#include <QPluginLoader>

namespace talvix::test {

// A new transfer object (Farlink32.clsFarlink), owned by the caller;
// nullptr when the library cannot be loaded.
inline QObject* makeFarlink() {
    static QPluginLoader loader(QCoreApplication::applicationDirPath() +
                                "/../lib/talvix/libfarlink.so");
    auto* factory = qobject_cast<platform::IComponentFactory*>(loader.instance());
    return factory ? factory->create("Farlink32.clsFarlink") : nullptr;
}

// The site's book server is the loopback server, with the base folder
// "/books" and the put-list "putlist.dat"; the site record is returned.
inline clsServer& useLoopbackBookServer(const FtpServer& server) {
    clsServer& site = the::siteConfig().farlinkserver;
    site.Hostname = server.hostname();
    site.UserID = server.user();
    site.Password = server.password();
    site.Path = "/books";
    site.Putfile = "putlist.dat";
    return site;
}

} // namespace talvix::test

#pragma once
// The transfer library as the program loads it: the component from the
// build's component folder, for tests that run against a real server.

#include "platform/Component.h"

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

} // namespace talvix::test

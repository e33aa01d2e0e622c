#pragma once
// Components: the libraries and programs of the system that are created by
// ProgID at run time (the texts library, the FTP transfer library, the
// intonation display library, and stand-ins for outside components).
//
// A component library is a Qt plugin whose root object implements
// IComponentFactory. It creates the objects of the ProgIDs it serves and
// writes its rows into the component registry when asked to register.
//
// Created objects are QObjects: callers either cast them to the typed
// interface of the component (qobject_cast to an interface declared with
// Q_DECLARE_INTERFACE) or call their members late, by name (Q_INVOKABLE
// members and properties; see core/LateBound.h), as the components call
// each other's objects.

#include <QObject>
#include <QString>
#include <QStringList>

namespace talvix::platform {

class IComponentFactory {
public:
    virtual ~IComponentFactory() = default;
    // The ProgIDs this library serves, as written (matched without regard to
    // case).
    virtual QStringList progIds() const = 0;
    // A new object of the ProgID (the caller owns it); nullptr when the
    // library does not serve it.
    virtual QObject* create(const QString& progId) = 0;
    // The library's version number for the ProgID (what its objects'
    // Version gives).
    virtual int version(const QString& progId) const = 0;
};

} // namespace talvix::platform

#define TalvixComponentFactory_iid "org.talvix.ComponentFactory/1"
Q_DECLARE_INTERFACE(talvix::platform::IComponentFactory, TalvixComponentFactory_iid)

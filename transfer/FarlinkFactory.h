#pragma once
// The FTP transfer library's plugin root: creates clsFarlink objects (ProgID
// Farlink32.clsFarlink, version 225).

#include "platform/Component.h"

#include <QObject>

namespace talvix::farlink {

class FarlinkFactory : public QObject, public platform::IComponentFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TalvixComponentFactory_iid)
    Q_INTERFACES(talvix::platform::IComponentFactory)

public:
    static inline const QString ProgId = QStringLiteral("Farlink32.clsFarlink");

    QStringList progIds() const override { return {ProgId}; }
    QObject* create(const QString& progId) override;
    int version(const QString& progId) const override;
};

} // namespace talvix::farlink

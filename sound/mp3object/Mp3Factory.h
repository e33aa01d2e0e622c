#pragma once
// The MP3 control library's plugin root: creates BWMP3OCX300b.BWMP3.

#include "platform/Component.h"

#include <QObject>

namespace talvix::sound {

class Mp3Factory : public QObject, public platform::IComponentFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TalvixComponentFactory_iid)
    Q_INTERFACES(talvix::platform::IComponentFactory)

public:
    QStringList progIds() const override;
    QObject* create(const QString& progId) override;
    int version(const QString& progId) const override;
};

} // namespace talvix::sound

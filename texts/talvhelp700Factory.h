#pragma once
// The texts library's plugin root: creates clsanvis objects (ProgID
// talvhelp700.clsanvis) on the data folder "talvhelp700/" beside the library
// file. A created object has no language yet; the caller loads one.

#include "platform/Component.h"

#include <QObject>

namespace talvix::texts {

class talvhelp700Factory : public QObject, public platform::IComponentFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TalvixComponentFactory_iid)
    Q_INTERFACES(talvix::platform::IComponentFactory)

public:
    static inline const QString ProgId = QStringLiteral("talvhelp700.clsanvis");

    QStringList progIds() const override { return {ProgId}; }
    QObject* create(const QString& progId) override;
    int version(const QString& progId) const override;

    // The data folder beside the file this code was loaded from (ends "/").
    static QString dataFolder();
};

} // namespace talvix::texts

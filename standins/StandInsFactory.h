#pragma once
// The stand-ins library's plugin root: creates the stand-ins for the outside
// components, at version 1 unless said otherwise: Deswick.clsDesigner,
// Folvane.clsPortfolio, oxmereII.clsoxmere and kerrowin700.clsKerrowin (at
// their own versions, standins/clsoxmere.h, standins/clsKerrowin.h), and WAVMESH.Wavmesh.1,
// Sigwell.Sigwell.1 and Neurat.Neurat.1, of which only Version and Path are
// used.

#include "platform/Component.h"

#include <QObject>

namespace talvix::standins {

class StandInsFactory : public QObject, public platform::IComponentFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TalvixComponentFactory_iid)
    Q_INTERFACES(talvix::platform::IComponentFactory)

public:
    QStringList progIds() const override;
    QObject* create(const QString& progId) override;
    int version(const QString& progId) const override;
};

} // namespace talvix::standins

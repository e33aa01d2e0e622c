#include "standins/StandInsFactory.h"

#include "standins/clsDesigner.h"
#include "standins/clsKerrowin.h"
#include "standins/clsPortfolio.h"
#include "standins/clsoxmere.h"

namespace talvix::standins {

namespace {

const QStringList plainIds = {QStringLiteral("WAVMESH.Wavmesh.1"),
                              QStringLiteral("Sigwell.Sigwell.1"),
                              QStringLiteral("Neurat.Neurat.1")};

bool is(const QString& progId, const QString& id) {
    return progId.compare(id, Qt::CaseInsensitive) == 0;
}

} // namespace

QStringList StandInsFactory::progIds() const {
    return QStringList{clsDesigner::ProgId, clsPortfolio::ProgId, clsoxmere::ProgId,
                       clsKerrowin::ProgId} +
           plainIds;
}

QObject* StandInsFactory::create(const QString& progId) {
    if (is(progId, clsDesigner::ProgId)) return new clsDesigner;
    if (is(progId, clsPortfolio::ProgId)) return new clsPortfolio;
    if (is(progId, clsoxmere::ProgId)) return new clsoxmere;
    if (is(progId, clsKerrowin::ProgId)) return new clsKerrowin;
    for (const QString& id : plainIds)
        if (is(progId, id)) return new StandIn(id);
    return nullptr;
}

int StandInsFactory::version(const QString& progId) const {
    if (is(progId, clsoxmere::ProgId)) return clsoxmere::OwnVersion;
    if (is(progId, clsKerrowin::ProgId)) return clsKerrowin::OwnVersion;
    return progIds().contains(progId, Qt::CaseInsensitive) ? StandIn::StandInVersion : 0;
}

} // namespace talvix::standins

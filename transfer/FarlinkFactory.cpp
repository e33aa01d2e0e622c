#include "transfer/FarlinkFactory.h"

#include "transfer/clsFarlink.h"

namespace talvix::farlink {

namespace {
bool serves(const QString& progId) {
    return progId.compare(FarlinkFactory::ProgId, Qt::CaseInsensitive) == 0;
}
} // namespace

QObject* FarlinkFactory::create(const QString& progId) {
    return serves(progId) ? new clsFarlink() : nullptr;
}

int FarlinkFactory::version(const QString& progId) const {
    return serves(progId) ? clsFarlink::LibraryVersion : 0;
}

} // namespace talvix::farlink

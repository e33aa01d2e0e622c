#include "sound/mp3object/Mp3Factory.h"

#include "sound/mp3object/BWMP3.h"

namespace talvix::sound {

namespace {
bool isMp3Control(const QString& progId) {
    return progId.compare(BWMP3::ProgId, Qt::CaseInsensitive) == 0;
}
} // namespace

QStringList Mp3Factory::progIds() const {
    return {BWMP3::ProgId};
}

QObject* Mp3Factory::create(const QString& progId) {
    return isMp3Control(progId) ? new BWMP3 : nullptr;
}

int Mp3Factory::version(const QString& progId) const {
    return isMp3Control(progId) ? BWMP3::OwnVersion : 0;
}

} // namespace talvix::sound

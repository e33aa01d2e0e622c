#include "standins/BWMP3.h"

namespace talvix::standins {

void BWMP3::PlayMP3(int fromMs, int toMs) {
    note(QStringLiteral("PlayMP3 %1 %2-%3").arg(openFile).arg(fromMs).arg(toMs));
}

int BWMP3::EncodeMP3(const QString& source, const QString& target, int, int, int, bool, bool) {
    note(QStringLiteral("EncodeMP3 %1 %2 (not encoded)").arg(source, target));
    return -1;
}

} // namespace talvix::standins

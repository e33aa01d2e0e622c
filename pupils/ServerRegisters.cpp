#include "pupils/ServerRegisters.h"

#include <algorithm>

namespace talvix::serverregisters {

bool listed(const QStringList& lines, const QString& section) {
    if (lines.isEmpty()) return false;
    bool number = false;
    const int count = lines.first().trimmed().toInt(&number);
    if (!number || count <= 0) return false;
    const qsizetype last = std::min<qsizetype>(count, lines.size() - 1);
    for (qsizetype i = 1; i <= last; ++i) {
        const QString name = lines[i].section(QLatin1Char(','), 0, 0).trimmed();
        if (name.isEmpty()) continue;
        if ((QStringLiteral("Pupils_") + name).compare(section, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace talvix::serverregisters

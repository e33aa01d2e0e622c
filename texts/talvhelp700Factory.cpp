#include "texts/talvhelp700Factory.h"

#include "texts/clsanvis.h"

#include <QFileInfo>
#include <dlfcn.h>

namespace talvix::texts {

namespace {
bool serves(const QString& progId) {
    return progId.compare(talvhelp700Factory::ProgId, Qt::CaseInsensitive) == 0;
}
} // namespace

QObject* talvhelp700Factory::create(const QString& progId) {
    return serves(progId) ? new clsanvis(dataFolder()) : nullptr;
}

int talvhelp700Factory::version(const QString& progId) const {
    return serves(progId) ? clsanvis::LibraryVersion : 0;
}

QString talvhelp700Factory::dataFolder() {
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&talvhelp700Factory::dataFolder), &info) || !info.dli_fname)
        return QString();
    return QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath() +
           QStringLiteral("/talvhelp700/");
}

} // namespace talvix::texts

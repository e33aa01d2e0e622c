#include "standins/StandIn.h"

#include "core/Logging.h"

#include <QFileInfo>
#include <dlfcn.h>

namespace talvix::standins {

StandIn::StandIn(const QString& progId, QObject* parent) : QObject(parent), plain_(true) {
    setObjectName(progId);
    note(QStringLiteral("made"));
}

StandIn::~StandIn() {
    if (plain_) note(QStringLiteral("released"));
}

StandIn::StandIn(const QString& progId, int version, const QString& pathNote)
    : version_(version), pathNote_(pathNote) {
    setObjectName(progId);
}

QString StandIn::libraryFolder() {
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&StandIn::libraryFolder), &info) || !info.dli_fname)
        return QString();
    return QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath() + u'/';
}

void StandIn::note(const QString& what) {
    calls_ << what;
    logging::log(objectName() + u' ' + what);
}

StandInForm::StandInForm(const QString& name, QObject* parent) : QObject(parent) {
    setObjectName(name);
}

void StandInForm::Show(int modal) {
    ++shown;
    logging::log(QStringLiteral("%1 Show %2").arg(objectName()).arg(modal));
}

void StandInForm::ReadAndDraw() {
    logging::log(objectName() + QStringLiteral(" ReadAndDraw"));
}

} // namespace talvix::standins

#include "core/DisplayBus.h"

#include <QRegularExpression>

namespace talvix {

QString displaybus::service() {
    // Only a well-formed bus name: it also names the service file.
    static const QRegularExpression busName(
        QStringLiteral("^[A-Za-z_][A-Za-z0-9_-]*(\\.[A-Za-z_][A-Za-z0-9_-]*)+$"));
    const QString name = qEnvironmentVariable("TALVIX_DISPLAY_SERVICE");
    if (name.size() > 255 || !busName.match(name).hasMatch())
        return QString::fromLatin1(DefaultService);
    return name;
}

} // namespace talvix

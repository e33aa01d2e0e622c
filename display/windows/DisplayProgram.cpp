#include "display/windows/DisplayProgram.h"

#include "core/ComponentRegistry.h"
#include "core/displayproxy/MessageDisplayProxy.h"
#include "display/windows/MessageDisplayAdaptor.h"
#include "display/windows/clsMessage.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTimer>

namespace talvix::display {

namespace {

constexpr int BusCheckMs = 2000;

// The service file's Exec line takes a command line; quote a path that
// would split.
QString execValue(const QString& executable) {
    static const QString special = QStringLiteral(" \t\"'\\$`");
    bool plain = true;
    for (QChar c : executable)
        plain = plain && !special.contains(c);
    if (plain) return executable;
    QString quoted = executable;
    quoted.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
    return u'"' + quoted + u'"';
}

bool writeServiceFile(const QString& executable) {
    const QString path = serviceFilePath();
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const QString text = QStringLiteral("[D-BUS Service]\nName=%1\nExec=%2\n")
                             .arg(displaybus::service(), execValue(executable));
    file.write(text.toUtf8());
    return file.commit();
}

} // namespace

bool isRegserver(const QStringList& arguments) {
    for (const QString& a : arguments) {
        if (a.compare(QLatin1String("/Regserver"), Qt::CaseInsensitive) == 0 ||
            a.compare(QLatin1String("-Regserver"), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString serviceFilePath() {
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/dbus-1/services/") + displaybus::service() +
           QStringLiteral(".service");
}

bool registerProgram(const QString& executable) {
    if (!QDir::isAbsolutePath(executable)) return false;
    const ComponentEntry entry{executable, ComponentKind::Program, clsMessage::ProgramVersion};
    const bool row = ComponentRegistry().write(QLatin1String(displaybus::ProgId), entry);
    return writeServiceFile(executable) && row;
}

int serve() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        qWarning("talvdisp32: no session bus");
        return NoBus;
    }
    qApp->setQuitOnLastWindowClosed(false); // the windows come and go; quit ends the program
    clsMessage display;
    new MessageDisplayAdaptor(&display);
    if (qEnvironmentVariable("TALVIX_DISPLAY_TESTING") == QLatin1String("1"))
        new MessageDisplayTestingAdaptor(&display);
    if (!bus.registerObject(QLatin1String(displaybus::ObjectPath), &display)) return NoBus;
    if (!bus.registerService(displaybus::service())) return AlreadyRunning;

    QTimer busCheck;
    QObject::connect(&busCheck, &QTimer::timeout, qApp, [] {
        if (!QDBusConnection::sessionBus().isConnected()) QCoreApplication::quit();
    });
    busCheck.start(BusCheckMs);
    const int result = QApplication::exec();
    bus.unregisterService(displaybus::service());
    return result;
}

} // namespace talvix::display

#include "core/ComponentRegistry.h"

#include "platform/Ini.h"

#include <QDir>
#include <QFileInfo>

namespace talvix {

namespace ini = platform::ini;

namespace {

const QString FileKey = QStringLiteral("File");
const QString KindKey = QStringLiteral("Kind");
const QString VersionKey = QStringLiteral("Version");

QString kindName(ComponentKind kind) {
    return kind == ComponentKind::Program ? QStringLiteral("Program") : QStringLiteral("Library");
}

std::optional<ComponentKind> kindOf(const QString& name) {
    if (name.compare(QLatin1String("Library"), Qt::CaseInsensitive) == 0)
        return ComponentKind::Library;
    if (name.compare(QLatin1String("Program"), Qt::CaseInsensitive) == 0)
        return ComponentKind::Program;
    return std::nullopt;
}

} // namespace

ComponentRegistry::ComponentRegistry() : path_(defaultPath()) {}

ComponentRegistry::ComponentRegistry(const QString& path) : path_(path) {}

QString ComponentRegistry::defaultPath() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/talvix/components.ini");
}

std::optional<ComponentEntry> ComponentRegistry::find(const QString& progId) const {
    if (progId.isEmpty()) return std::nullopt;
    ComponentEntry e;
    e.file = ini::read(path_, progId, FileKey);
    const auto kind = kindOf(ini::read(path_, progId, KindKey, QStringLiteral("Library")));
    if (e.file.isEmpty() || !QDir::isAbsolutePath(e.file) || !kind) return std::nullopt;
    e.kind = *kind;
    e.version = ini::read(path_, progId, VersionKey).toInt();
    return e;
}

bool ComponentRegistry::write(const QString& progId, const ComponentEntry& entry) {
    if (progId.isEmpty() || !QDir().mkpath(QFileInfo(path_).absolutePath())) return false;
    const bool written = ini::write(path_, progId, FileKey, entry.file) &&
                         ini::write(path_, progId, KindKey, kindName(entry.kind)) &&
                         ini::write(path_, progId, VersionKey, QString::number(entry.version));
    const auto back = find(progId);
    if (written && back && back->file == entry.file) return true;
    ini::removeSection(path_, progId); // never leave a half-written row behind
    return false;
}

bool ComponentRegistry::remove(const QString& progId) {
    return ini::removeSection(path_, progId);
}

QStringList ComponentRegistry::progIds() const {
    return ini::sections(path_);
}

} // namespace talvix

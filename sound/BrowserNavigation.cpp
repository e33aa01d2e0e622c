#include "sound/BrowserNavigation.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace talvix::browsernavigation {

namespace {

const QString SchemeMark = QStringLiteral("://");
const QString Dollar = QStringLiteral("$");

bool same(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The file a path or a file URL names.
QString localPath(const QString& address) {
    if (address.startsWith(QStringLiteral("file:"), Qt::CaseInsensitive))
        return QUrl(address).toLocalFile();
    return address;
}

QString canonical(const QString& path) {
    const QFileInfo info(path);
    const QString real = info.canonicalFilePath();
    return real.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : real;
}

// Step 3 of the rule, for a start address in the work folder.
std::optional<bool> workFolderAnswer(const QString& address, const QString& workdir) {
    if (address.startsWith(Dollar)) {
        const auto path = insideWorkFolder(workdir, workdir + address.mid(1));
        if (path && QFileInfo(*path).isFile()) return false;
        return std::nullopt;
    }
    if (insideWorkFolder(workdir, localPath(address))) return false;
    return std::nullopt;
}

} // namespace

std::optional<QString> insideWorkFolder(const QString& workdir, const QString& path) {
    if (workdir.isEmpty() || path.isEmpty()) return std::nullopt;
    const QString folder = canonical(workdir);
    const QString file = canonical(path);
    if (!file.startsWith(folder + QLatin1Char('/'))) return std::nullopt;
    return file;
}

bool regionAllows(const QString& region, const QString& address) {
    if (region == QStringLiteral("*")) return true;
    if (region.isEmpty()) return false;
    const QString host = QUrl(address).host();
    if (!host.isEmpty() &&
        (same(host, region) || host.endsWith(QLatin1Char('.') + region, Qt::CaseInsensitive)))
        return true;
    return address.startsWith(region, Qt::CaseInsensitive);
}

bool cancel(const QString& address, QString& start, const QString& workdir, bool allowInSite,
            const QStringList& regions) {
    bool result = !same(address, start);
    const bool inWorkFolder = start.startsWith(Dollar);
    // A work-folder start is a path: it takes over no scheme.
    if (!inWorkFolder && address.contains(SchemeMark) && !start.contains(SchemeMark))
        start = address.left(address.indexOf(SchemeMark) + SchemeMark.size()) + start;
    if (inWorkFolder) {
        if (const auto answer = workFolderAnswer(address, workdir)) return *answer;
    }
    const QString below = start + QLatin1Char('/');
    if (same(address, below)) result = false;
    if (allowInSite && address.size() > below.size() &&
        address.startsWith(below, Qt::CaseInsensitive))
        result = false;
    if (result) {
        for (const QString& region : regions) {
            if (regionAllows(region, address)) return false;
        }
    }
    return result;
}

} // namespace talvix::browsernavigation

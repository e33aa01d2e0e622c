#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <mutex>

namespace talvix::platform::paths {

namespace {

// The folder each drive letter A-Z maps to; empty means the root "/".
struct DriveTable {
    std::mutex lock;
    std::array<QString, 26> roots;
};

DriveTable& drives() {
    static DriveTable t;
    return t;
}

int driveIndex(QChar drive) {
    const char16_t c = QChar::toUpper(drive.unicode());
    return (c >= u'A' && c <= u'Z') ? c - u'A' : -1;
}

bool hasDriveLetter(const QString& value) {
    return value.size() >= 2 && value[1] == u':' && driveIndex(value[0]) >= 0;
}

// The entry of folder whose name equals part without regard to case (the
// first in name order), or "" when none does.
QString findIgnoringCase(const QString& folder, const QString& part) {
    const auto filters = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    QString best;
    for (const QString& name : QDir(folder).entryList(filters, QDir::Unsorted))
        if (name.compare(part, Qt::CaseInsensitive) == 0 && (best.isEmpty() || name < best))
            best = name;
    return best;
}

// The entry of folder named part: part itself when it exists as written,
// else the match ignoring case, else "".
QString findPart(const QString& folder, const QString& part) {
    if (QFileInfo::exists(join(folder, part))) return part;
    return findIgnoringCase(folder, part);
}

// Wildcard match of name against pattern ("?" one character, "*" any run),
// letter case ignored.
bool wildcardMatch(const QString& name, const QString& pattern) {
    qsizetype n = 0, p = 0, starP = -1, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() &&
                   (pattern[p] == u'?' || pattern[p].toCaseFolded() == name[n].toCaseFolded())) {
            ++p;
            ++n;
        } else if (starP >= 0) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

// As the stored data expects: "*.*" matches every name and "name.*" also
// matches "name" without an extension.
bool nameMatches(const QString& name, const QString& pattern) {
    if (pattern.isEmpty() || wildcardMatch(name, pattern)) return true;
    return pattern.endsWith(QLatin1String(".*")) && wildcardMatch(name, pattern.chopped(2));
}

bool byNameIgnoringCase(const QString& a, const QString& b) {
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
}

} // namespace

QString resolve(const QString& path) {
    if (path.isEmpty() || QFileInfo::exists(path)) return path;
    const QStringList parts = path.split(u'/');
    // out is the answer so far, in the caller's form (relative stays relative);
    // folder is where the next part is looked up.
    QString out;
    QString folder = path.startsWith(u'/') ? QStringLiteral("/") : QStringLiteral(".");
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        if (i > 0) out += u'/';
        QString found = part;
        if (!part.isEmpty() && part != u'.' && part != QLatin1String("..")) {
            found = findPart(folder, part);
            if (found.isEmpty()) return out + parts.sliced(i).join(u'/');
        }
        out += found;
        folder = join(folder, found);
    }
    return out;
}

bool exists(const QString& path) {
    return !path.isEmpty() && QFileInfo::exists(resolve(path));
}

bool isFile(const QString& path) {
    if (path.isEmpty()) return false;
    const QFileInfo fi(resolve(path));
    return fi.exists() && !fi.isDir();
}

bool isFolder(const QString& path) {
    return !path.isEmpty() && QFileInfo(resolve(path)).isDir();
}

QString fromStored(const QString& value) {
    QString v = value;
    v.replace(u'\\', u'/');
    QString head;
    if (hasDriveLetter(v)) {
        head = driveRoot(v[0]);
        v = v.mid(2);
        while (v.startsWith(u'/'))
            v.remove(0, 1);
    } else if (v.startsWith(QLatin1String("//"))) {
        head = QStringLiteral("//");
        while (v.startsWith(u'/'))
            v.remove(0, 1);
    }
    while (v.contains(QLatin1String("//")))
        v.replace(QLatin1String("//"), QLatin1String("/"));
    return head + v;
}

void setDriveRoot(QChar drive, const QString& folder) {
    const int i = driveIndex(drive);
    if (i < 0) return;
    auto& t = drives();
    std::lock_guard g(t.lock);
    t.roots[i] = asFolder(folder);
}

QString driveRoot(QChar drive) {
    const int i = driveIndex(drive);
    if (i < 0) return QStringLiteral("/");
    auto& t = drives();
    std::lock_guard g(t.lock);
    return t.roots[i].isEmpty() ? QStringLiteral("/") : t.roots[i];
}

QString asFolder(const QString& path) {
    if (path.isEmpty() || path.endsWith(u'/')) return path;
    return path + u'/';
}

QString withoutSlash(const QString& path) {
    QString p = path;
    while (p.size() > 1 && p.endsWith(u'/'))
        p.chop(1);
    return p;
}

QString parentFolder(const QString& path) {
    return path.left(path.lastIndexOf(u'/') + 1);
}

QString lastPart(const QString& path) {
    return path.mid(path.lastIndexOf(u'/') + 1);
}

QString join(const QString& folder, const QString& name) {
    if (folder.isEmpty()) return name;
    QString f = folder;
    while (f.endsWith(u'/'))
        f.chop(1);
    qsizetype start = 0;
    while (start < name.size() && name[start] == u'/')
        ++start;
    return f + u'/' + name.mid(start);
}

QStringList list(const QString& folder, const QString& pattern, bool withFolders, bool withFiles) {
    QDir::Filters filters = QDir::Hidden | QDir::NoDotAndDotDot;
    if (withFolders) filters |= QDir::Dirs;
    if (withFiles) filters |= QDir::Files;
    if (!withFolders && !withFiles) return {};
    const QString real = resolve(folder.isEmpty() ? QStringLiteral(".") : folder);
    QStringList out;
    for (const QString& name : QDir(real).entryList(filters, QDir::Unsorted))
        if (nameMatches(name, pattern)) out << name;
    std::sort(out.begin(), out.end(), byNameIgnoringCase);
    return out;
}

bool isSafeName(const QString& name) {
    if (name.isEmpty() || name == u'.' || name == QLatin1String("..")) return false;
    return std::none_of(name.begin(), name.end(), [](QChar c) {
        return c == u'/' || c == u'\\' || c.category() == QChar::Other_Control;
    });
}

std::optional<QString> inside(const QString& folder, const QString& name) {
    QString relative = name;
    relative.replace(u'\\', u'/');
    const QStringList parts = relative.split(u'/');
    if (!std::all_of(parts.begin(), parts.end(), isSafeName)) return std::nullopt;
    if (parts.first().contains(u':')) return std::nullopt;
    return folder + relative;
}

} // namespace talvix::platform::paths

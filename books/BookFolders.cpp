#include "books/BookFolders.h"

#include "platform/Ini.h"
#include "platform/Paths.h"

#include <QStringList>
#include <QStringView>

namespace talvix::bookfolders {

namespace paths = platform::paths;

namespace {

// The characters of Windows-1252 in 0x80..0x9F.
const QString& cp1252Extras() {
    static const QString extras = QString::fromUtf8("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ");
    return extras;
}

bool inCp1252(QChar c) {
    const char16_t u = c.unicode();
    return u < 0x80 || (u >= 0xA0 && u <= 0xFF) || cp1252Extras().contains(c);
}

bool isControl(QChar c) {
    return c.category() == QChar::Other_Control;
}

// The first forbidden character of a name, or a null QChar.
QChar forbiddenIn(QStringView name, bool slashToo) {
    static const QString forbidden = QStringLiteral("\\:[];=");
    for (QChar c : name) {
        if (isControl(c) || forbidden.contains(c) || (slashToo && c == u'/')) return c;
    }
    return QChar();
}

QString describe(QChar c) {
    if (isControl(c)) return QStringLiteral("a control character");
    return QStringLiteral("\"%1\"").arg(c);
}

bool isNumber(const QString& name) {
    bool ok = false;
    name.toDouble(&ok);
    return ok;
}

bool isReserved(const QString& name) {
    return name.compare(QLatin1String("SYSTEM"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("MIXER"), Qt::CaseInsensitive) == 0 ||
           name.startsWith(QLatin1String("Pupils"), Qt::CaseInsensitive);
}

} // namespace

QString valueProblem(const QString& value) {
    if (value.size() > platform::ini::MaxValueLength) return QStringLiteral("it is too long");
    if (value != value.trimmed()) return QStringLiteral("it begins or ends with a blank");
    for (QChar c : value) {
        if (isControl(c)) return QStringLiteral("it holds a control character");
        if (!inCp1252(c)) return QStringLiteral("it holds \"%1\", which cannot be stored").arg(c);
    }
    return {};
}

QString sectionProblem(const QString& name) {
    if (name.isEmpty()) return QStringLiteral("the name is empty");
    const QChar bad = forbiddenIn(name, true);
    if (!bad.isNull()) return QStringLiteral("it holds ") + describe(bad);
    if (name.contains(QLatin1String(".."))) return QStringLiteral("it holds \"..\"");
    const QString stored = valueProblem(name);
    if (!stored.isEmpty()) return stored;
    if (isReserved(name)) return QStringLiteral("the name is reserved");
    if (isNumber(name)) return QStringLiteral("the name is a number");
    return {};
}

QString folderProblem(const QString& folder) {
    if (folder.isEmpty()) return {};
    if (!folder.startsWith(u'/')) return QStringLiteral("it is not a full path");
    const QString stored = valueProblem(folder);
    if (!stored.isEmpty()) return stored;
    for (const QString& part : folder.split(u'/', Qt::SkipEmptyParts)) {
        if (part == u'.' || part == QLatin1String("..")) return QStringLiteral("it holds \"..\"");
        const QChar bad = forbiddenIn(part, false);
        if (!bad.isNull()) return QStringLiteral("it holds ") + describe(bad);
    }
    return {};
}

QString remoteProblem(const QString& folder) {
    const QString stored = valueProblem(folder);
    if (!stored.isEmpty()) return stored;
    for (const QString& part : folder.split(u'/', Qt::SkipEmptyParts)) {
        if (part == u'.' || part == QLatin1String("..")) return QStringLiteral("it holds \"..\"");
        if (part.contains(u'\\') || part.contains(u':'))
            return QStringLiteral("it holds ") + describe(part.contains(u':') ? u':' : u'\\');
    }
    return {};
}

std::optional<QString> readDrive(const QString& stored) {
    const QString v = stored.trimmed();
    if (v.isEmpty()) return QString();
    if (v.size() >= 2 && v[0].isLetter() && v[0].unicode() < 0x80 && v[1] == u':')
        return v.left(2).toUpper();
    return std::nullopt;
}

QString readDir(const QString& stored) {
    QString v = stored.trimmed();
    v.replace(u'\\', u'/');
    if (v.isEmpty()) return v;
    while (v.size() > 1 && v.endsWith(u'/'))
        v.chop(1);
    if (!v.startsWith(u'/')) v.prepend(u'/');
    return v;
}

QString prefix(const QString& drive, const QString& dir) {
    if (drive.isEmpty() && dir.isEmpty()) return {};
    return paths::asFolder(paths::fromStored(drive + dir));
}

QString dirKey(const QString& folder) {
    return paths::withoutSlash(folder);
}

} // namespace talvix::bookfolders

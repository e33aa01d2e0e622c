#include "transfer/FtpListing.h"

#include "platform/Paths.h"

#include <QRegularExpression>
#include <optional>

namespace talvix::farlink {

namespace {

using Entry = FtpListing::Entry;
// nullopt: a line to leave out silently (".", "..", links, "total").
using Parsed = std::optional<std::optional<Entry>>;

Parsed skip() {
    return Parsed(std::optional<Entry>());
}
Parsed unreadable() {
    return std::nullopt;
}
// Only blanks are trimmed: any other control character makes the name unsafe.
Parsed entry(QString name, bool folder, qint64 size = -1, const QDateTime& modified = {}) {
    while (name.startsWith(u' '))
        name.remove(0, 1);
    while (name.endsWith(u' '))
        name.chop(1);
    return Parsed(std::optional<Entry>(Entry{name, folder, size, modified}));
}

qint64 sizeOf(const QString& text) {
    bool ok = false;
    const qint64 n = text.toLongLong(&ok);
    return ok && n >= 0 ? n : -1;
}

} // namespace

QDateTime FtpListing::timeOf(const QString& text) {
    if (text.size() < 14) return {};
    int v[6] = {};
    static constexpr int widths[6] = {4, 2, 2, 2, 2, 2};
    qsizetype at = 0;
    for (int k = 0; k < 6; ++k)
        for (int i = 0; i < widths[k]; ++i, ++at) {
            const int d = text[at].digitValue();
            if (d < 0 || d > 9) return {};
            v[k] = v[k] * 10 + d;
        }
    const QDate date(v[0], v[1], v[2]);
    const QTime time(v[3], v[4], v[5]);
    if (!date.isValid() || !time.isValid()) return {};
    return QDateTime(date, time, Qt::UTC);
}

namespace {

Parsed mlsdLine(const QString& line) {
    const qsizetype blank = line.indexOf(u' ');
    if (blank < 0) return unreadable();
    const QString name = line.mid(blank + 1);
    QString type;
    qint64 size = -1;
    QDateTime modified;
    for (const QString& fact : line.left(blank).split(u';', Qt::SkipEmptyParts)) {
        if (fact.startsWith(QStringLiteral("type="), Qt::CaseInsensitive))
            type = fact.mid(5).toLower();
        else if (fact.startsWith(QStringLiteral("size="), Qt::CaseInsensitive))
            size = sizeOf(fact.mid(5));
        else if (fact.startsWith(QStringLiteral("modify="), Qt::CaseInsensitive))
            modified = FtpListing::timeOf(fact.mid(7));
    }
    if (type == QLatin1String("file")) return entry(name, false, size, modified);
    if (type == QLatin1String("dir")) return entry(name, true);
    if (type.isEmpty()) return unreadable();
    return skip(); // cdir, pdir, links and the like
}

Parsed listLine(const QString& line) {
    static const QRegularExpression unix(QStringLiteral(
        "^([-dlbcps])\\S{9}\\S?\\s+.*?(?:\\s(\\d+))?\\s(?:Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|"
        "Nov|Dec)"
        "\\s+\\d{1,2}\\s+(?:\\d{1,2}:\\d{2}|\\d{4})\\s(.+)$"));
    static const QRegularExpression dos(QStringLiteral(
        "^\\d{1,2}-\\d{1,2}-\\d{2,4}\\s+\\d{1,2}:\\d{2}(?:[AaPp][Mm])?\\s+(<DIR>|\\d+)\\s+(.+)$"));
    if (line.startsWith(QStringLiteral("total "))) return skip();
    if (const auto m = unix.match(line); m.hasMatch()) {
        const QChar kind = m.captured(1).at(0);
        if (kind == u'-') return entry(m.captured(3), false, sizeOf(m.captured(2)));
        if (kind == u'd') return entry(m.captured(3), true);
        return skip();
    }
    if (const auto m = dos.match(line); m.hasMatch()) {
        const bool folder = m.captured(1) == QLatin1String("<DIR>");
        return entry(m.captured(2), folder, folder ? -1 : sizeOf(m.captured(1)));
    }
    return unreadable();
}

} // namespace

std::vector<QByteArray> FtpListing::lines(const QByteArray& text) {
    std::vector<QByteArray> out;
    qsizetype start = 0;
    for (qsizetype lf = text.indexOf('\n'); lf >= 0; lf = text.indexOf('\n', start)) {
        qsizetype end = lf;
        if (end > start && text[end - 1] == '\r') --end;
        out.push_back(text.mid(start, end - start));
        start = lf + 1;
    }
    out.push_back(text.mid(start));
    return out;
}

FtpListing FtpListing::parse(const QByteArray& text, FtpClient::ListingForm form) {
    FtpListing listing;
    for (const QByteArray& raw : lines(text)) {
        if (raw.trimmed().isEmpty()) continue;
        const QString line = QString::fromUtf8(raw);
        const Parsed p = form == FtpClient::ListingForm::Mlsd ? mlsdLine(line) : listLine(line);
        if (!p) {
            ++listing.refused;
            continue;
        }
        if (!p->has_value()) continue;
        const Entry& e = **p;
        if (!platform::paths::isSafeName(e.name)) {
            ++listing.refused;
            continue;
        }
        listing.entries.push_back(e);
    }
    return listing;
}

} // namespace talvix::farlink

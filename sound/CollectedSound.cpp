#include "sound/CollectedSound.h"

#include "platform/FileOps.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "sound/WaveFile.h"
#include "sound/clsSoundFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <vector>

namespace talvix::sound {

namespace paths = platform::paths;

namespace {

constexpr qint64 MaxListBytes = 1 << 20; // far more than 255 lines of names
// The most a part's 32-bit sizes in its header can tell.
constexpr qlonglong MaxPartBlocks = (UINT32_MAX - 36) / BlockBytes;

// One line of the list: "name",blocks.
std::optional<CollectedPart> parseLine(const QString& line) {
    const QString s = line.trimmed();
    if (!s.startsWith(u'"')) return std::nullopt;
    const qsizetype close = s.indexOf(u'"', 1);
    if (close < 0) return std::nullopt;
    const QString rest = s.mid(close + 1).trimmed();
    if (!rest.startsWith(u',')) return std::nullopt;
    bool ok = false;
    const qlonglong blocks = rest.mid(1).trimmed().toLongLong(&ok);
    if (!ok || blocks < 0 || blocks > MaxPartBlocks) return std::nullopt;
    CollectedPart part{s.mid(1, close - 1), int32_t(blocks)};
    if (!isBareFileName(part.name)) return std::nullopt;
    return part;
}

} // namespace

bool isBareFileName(const QString& name) {
    return paths::isSafeName(name) && !name.contains(u':') && !name.contains(QStringLiteral(".."));
}

std::optional<std::vector<CollectedPart>> readCollectedList(const QString& listFile) {
    const QString path = paths::resolve(listFile);
    QByteArray bytes;
    if (!paths::isFile(path) || QFileInfo(path).size() > MaxListBytes ||
        !platform::readWholeFile(path, bytes))
        return std::nullopt;
    std::vector<CollectedPart> parts;
    QSet<QString> seen;
    for (const QString& line : platform::fromCp1252(bytes).split(u'\n')) {
        if (line.trimmed().isEmpty()) continue;
        auto part = parseLine(line);
        if (!part || seen.contains(part->name.toLower())) return std::nullopt;
        seen.insert(part->name.toLower());
        parts.push_back(*part);
    }
    return parts;
}

bool JoinAll(const QString& folder) {
    const QString dir = paths::resolve(folder.endsWith(u'/') ? folder : folder + u'/');
    clsSoundFile joined;
    if (joined.CreateFile(dir + QStringLiteral("assembly.wav")) == 0) return false;
    QDir listing(dir);
    listing.setNameFilters({QStringLiteral("*.wav")});
    listing.setFilter(QDir::Files);
    listing.setSorting(QDir::Name | QDir::IgnoreCase);
    QByteArray list;
    for (const QString& name : listing.entryList()) {
        if (name.compare(QLatin1String("Assembly.wav"), Qt::CaseInsensitive) == 0) continue;
        const int32_t blocks = joined.AddFile(dir + name);
        list += platform::toCp1252(u'"' + name + QStringLiteral("\",") + QString::number(blocks)) +
                "\r\n";
    }
    joined.CloseFile();
    return platform::writeWholeFile(dir + QStringLiteral("assembly.lst"), list);
}

bool sndSplitFile(const QString& waveFile, const QString& listFile) {
    clsSoundFile joined;
    joined.OpenFile(waveFile);
    const bool ok = joined.splitfile(listFile);
    joined.CloseFile();
    return ok;
}

} // namespace talvix::sound

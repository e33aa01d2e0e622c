#include "sound/CollectedSound.h"

#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/clsGeneral.h"
#include "platform/FileOps.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "sound/WaveFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <vector>

namespace talvix::sound {

namespace paths = platform::paths;

namespace {

constexpr int TextFileNotCorrect = 4700; // "The file ] is not correct"
constexpr int TextNotWritten = 4621;     // "The file ] could not be written."
constexpr qint64 MaxListBytes = 1 << 20; // far more than 255 lines of names
constexpr qint64 CopyChunk = 32 * BlockBytes;
// The most a part's 32-bit sizes in its header can tell.
constexpr qlonglong MaxPartBlocks = (UINT32_MAX - 36) / BlockBytes;

void tell(int textNumber, const QString& file) {
    the::general().MyMsgBox({the::texts().FyllI(textNumber, file), textNumber});
}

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

bool samePath(const QString& a, const QString& b) {
    return QFileInfo(a).absoluteFilePath().compare(QFileInfo(b).absoluteFilePath(),
                                                   Qt::CaseInsensitive) == 0;
}

// The samples of the collected file in order, silence once they run out.
class Samples {
public:
    Samples(QFile& file, qint64 size) : file_(file), left_(size) {}
    QByteArray next(qint64 size) {
        QByteArray bytes = left_ > 0 ? file_.read(qMin(size, left_)) : QByteArray();
        left_ -= bytes.size();
        if (bytes.isEmpty()) left_ = 0;
        if (bytes.size() < size) bytes.append(QByteArray(size - bytes.size(), '\0'));
        return bytes;
    }

private:
    QFile& file_;
    qint64 left_;
};

// Writes the next blocks as a fresh part, replacing a file of that name.
bool writePart(Samples& samples, const QString& path, int32_t blocks) {
    if (QFileInfo::exists(path) && !platform::removeFile(path)) return false;
    QFile part(path);
    if (!platform::openFile(part, QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const qint64 size = qint64(blocks) * BlockBytes;
    bool ok = part.write(waveHeader(uint32_t(size))) == HeaderSize;
    for (qint64 left = size; ok && left > 0; left -= CopyChunk)
        ok = part.write(samples.next(qMin(left, CopyChunk))) == qMin(left, CopyChunk);
    part.close();
    ok = ok && part.error() == QFileDevice::NoError;
    if (!ok) platform::removeFile(path);
    return ok;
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

bool sndSplitFile(const QString& waveFile, const QString& listFile) {
    const QString wavePath = paths::resolve(waveFile);
    const QString listPath = paths::resolve(listFile);
    const QString folder = paths::parentFolder(wavePath);
    const auto parts = readCollectedList(listPath);
    if (!parts) {
        tell(TextFileNotCorrect, listFile);
        return false;
    }
    std::vector<QString> targets;
    int64_t wanted = 0;
    for (const CollectedPart& part : *parts) {
        const QString target = paths::resolve(folder + part.name);
        if (samePath(target, wavePath) || samePath(target, listPath)) {
            tell(TextFileNotCorrect, listFile);
            return false;
        }
        targets.push_back(target);
        wanted += part.blocks;
    }
    QFile source(wavePath);
    const auto layout = platform::openFile(source, QIODevice::ReadOnly)
                            ? readWaveLayout(source)
                            : std::optional<WaveLayout>();
    const int64_t held = layout ? (layout->dataSize + BlockBytes - 1) / BlockBytes : 0;
    if (!layout || !layout->isProgramFormat() || wanted > held + LostBlocksAllowed ||
        !source.seek(layout->dataStart)) {
        tell(TextFileNotCorrect, waveFile);
        return false;
    }
    Samples samples(source, layout->dataSize);
    for (size_t i = 0; i < parts->size(); ++i) {
        if (!writePart(samples, targets[i], (*parts)[i].blocks)) {
            tell(TextNotWritten, targets[i]);
            return false;
        }
    }
    return true;
}

} // namespace talvix::sound

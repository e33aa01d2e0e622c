#include "sound/clsSoundFile.h"

#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/clsGeneral.h"
#include "platform/FileOps.h"
#include "platform/Paths.h"
#include "sound/CollectedSound.h"

#include <QFileInfo>
#include <vector>

namespace talvix::sound {

namespace paths = platform::paths;

namespace {

constexpr int TextFileNotCorrect = 4700; // "The file ] is not correct"
constexpr int TextNotWritten = 4621;     // "The file ] could not be written."

void tell(int textNumber, const QString& file) {
    the::general().MyMsgBox({the::texts().FyllI(textNumber, file), textNumber});
}

bool samePath(const QString& a, const QString& b) {
    return QFileInfo(a).absoluteFilePath().compare(QFileInfo(b).absoluteFilePath(),
                                                   Qt::CaseInsensitive) == 0;
}

// The chunks that may follow the format chunk of a file the program writes to.
bool knownChunkAfterFormat(const QByteArray& id) {
    return id.compare("data", Qt::CaseInsensitive) == 0 || id == "fact" || id == "PAD ";
}

} // namespace

clsSoundFile::~clsSoundFile() {
    CloseFile();
}

int16_t clsSoundFile::OpenFile(const QString& name) {
    CloseFile();
    FileName = paths::resolve(name);
    file_.setFileName(FileName);
    if (!paths::isFile(FileName) || (!platform::openFile(file_, QIODevice::ReadWrite) &&
                                     !platform::openFile(file_, QIODevice::ReadOnly)))
        return 0;
    FileNr = int16_t(file_.handle());
    const auto header = waveHeaderFrom(file_.read(WaveHeader::Size));
    if (header) Header = *header;
    const auto layout = readWaveLayout(file_);
    if (layout) {
        layout_ = *layout;
        ChunkPos = layout->chunkPos + 1;
        DataStart = layout->dataStart + 1;
        Chunk = WaveChunkHeader{QByteArrayLiteral("data"), uint32_t(layout->dataSize)};
    }
    accepted_ = header && header->isProgramWave() && layout &&
                knownChunkAfterFormat(layout->chunkAfterFormat);
    SampleCount = accepted_ ? int32_t(layout->dataSize / Header.blockAlign) : 0;
    return FileNr;
}

void clsSoundFile::CloseFile() {
    if (file_.isOpen()) file_.close();
    FileNr = 0;
    accepted_ = false;
    layout_.reset();
}

int16_t clsSoundFile::CreateFile(const QString& name, bool closeNow) {
    CloseFile();
    FileName = paths::resolve(name);
    Header = WaveHeader::program(0);
    Chunk = WaveChunkHeader{QByteArrayLiteral("data"), 0};
    if (paths::isFile(FileName)) platform::removeFile(FileName);
    file_.setFileName(FileName);
    if (!platform::openFile(file_, QIODevice::ReadWrite | QIODevice::Truncate)) return 0;
    ChunkPos = WaveHeader::Size + 1;
    DataStart = HeaderSize + 1;
    SampleCount = 0;
    if (file_.write(toBytes(Header) + toBytes(Chunk)) != HeaderSize) {
        file_.close();
        return 0;
    }
    accepted_ = true;
    layout_ = WaveLayout{1, 1, SampleRate, 2, 16, ChunkPos - 1, DataStart - 1, 0, "data"};
    FileNr = int16_t(file_.handle());
    if (closeNow) {
        CloseFile();
        return 0;
    }
    return FileNr;
}

bool clsSoundFile::seekTo(int64_t position1) {
    return file_.isOpen() && file_.seek(position1 - 1);
}

void clsSoundFile::PositionAtStart() {
    seekTo(DataStart);
}

bool clsSoundFile::ReadBlock(QByteArray& block) {
    block = file_.read(BlockBytes);
    if (block.size() < BlockBytes) block.append(QByteArray(BlockBytes - block.size(), '\0'));
    return true;
}

bool clsSoundFile::WriteBlock(const QByteArray& block) {
    return file_.write(block) == BlockBytes;
}

bool clsSoundFile::writeSizes() {
    Header.riffSize = riffSizeFor(DataStart - 1, Chunk.size);
    QByteArray riff = toBytes(Header).mid(wavefield::RiffSize, 4);
    return seekTo(ChunkPos) && file_.write(toBytes(Chunk)) == WaveChunkHeader::Size &&
           seekTo(wavefield::RiffSize + 1) && file_.write(riff) == 4 && file_.flush();
}

void clsSoundFile::PutSize(int32_t size) {
    if (!accepted_) return;
    Chunk.size = uint32_t(std::max(size, 0));
    writeSizes();
}

int32_t clsSoundFile::FixLength(int32_t extraBlocks) {
    if (!accepted_) return 0;
    const int32_t r = SampleCount % BlockSamples;
    if (r != 0) {
        const int64_t blockAt = DataStart + int64_t(SampleCount - r) * 2;
        QByteArray block;
        if (!seekTo(blockAt) || !ReadBlock(block)) return SampleCount / BlockSamples;
        block.replace(r * 2, BlockBytes - r * 2, QByteArray(BlockBytes - r * 2, '\0'));
        const QByteArray silence(BlockBytes, '\0');
        bool ok = seekTo(blockAt) && WriteBlock(block);
        for (int32_t i = 0; ok && i < std::max(extraBlocks, 0); ++i)
            ok = WriteBlock(silence);
        if (!ok) return SampleCount / BlockSamples;
        Chunk.size += uint32_t((BlockSamples - r) * 2 + std::max(extraBlocks, 0) * BlockBytes);
        writeSizes();
        SampleCount = int32_t(Chunk.size / 2);
    }
    return SampleCount / BlockSamples;
}

int32_t clsSoundFile::AddFile(const QString& name) {
    if (!accepted_) return 0;
    clsSoundFile source;
    source.OpenFile(name);
    const int32_t n = source.FixLength(0);
    source.PositionAtStart();
    if (n == 0 || !seekTo(DataStart + int64_t(SampleCount) * 2)) return 0;
    QByteArray block;
    int32_t copied = 0;
    while (copied < n && source.ReadBlock(block) && WriteBlock(block))
        ++copied;
    source.CloseFile();
    Chunk.size += uint32_t(copied) * BlockBytes;
    writeSizes();
    SampleCount = int32_t(Chunk.size / 2);
    return copied;
}

// The parts of a split, written one after the other from the joined file's
// samples (silence once they run out).
class SplitWriter {
public:
    SplitWriter(clsSoundFile& joined, int64_t dataBytes) : joined_(joined), left_(dataBytes) {}

    bool writePart(const QString& path, int32_t blocks) {
        clsSoundFile part;
        if (part.CreateFile(path) == 0) return false;
        part.PositionAtStart();
        QByteArray block;
        bool ok = true;
        for (int32_t i = 0; ok && i < blocks; ++i) {
            nextBlock(block);
            ok = part.WriteBlock(block);
        }
        part.PutSize(int32_t(int64_t(blocks) * BlockBytes));
        ok = ok && part.file_.error() == QFileDevice::NoError;
        part.CloseFile();
        if (!ok) platform::removeFile(path);
        return ok;
    }

private:
    void nextBlock(QByteArray& block) {
        joined_.ReadBlock(block);
        const int64_t real = std::clamp<int64_t>(left_, 0, BlockBytes);
        if (real < BlockBytes)
            block.replace(real, BlockBytes - real, QByteArray(BlockBytes - real, '\0'));
        left_ -= BlockBytes;
    }
    clsSoundFile& joined_;
    int64_t left_;
};

bool clsSoundFile::splitfile(const QString& listFile) {
    const QString listPath = paths::resolve(listFile);
    const QString folder = paths::parentFolder(FileName);
    const auto parts = readCollectedList(listPath);
    if (!parts) {
        tell(TextFileNotCorrect, listFile);
        return false;
    }
    std::vector<QString> targets;
    int64_t wanted = 0;
    for (const CollectedPart& part : *parts) {
        const QString target = paths::resolve(folder + part.name);
        if (samePath(target, FileName) || samePath(target, listPath)) {
            tell(TextFileNotCorrect, listFile);
            return false;
        }
        targets.push_back(target);
        wanted += part.blocks;
    }
    const int64_t held = layout_ ? (layout_->dataSize + BlockBytes - 1) / BlockBytes : 0;
    if (!layout_ || !layout_->isProgramFormat() || wanted > held + LostBlocksAllowed ||
        !seekTo(DataStart)) {
        tell(TextFileNotCorrect, FileName);
        return false;
    }
    SplitWriter writer(*this, layout_->dataSize);
    for (size_t i = 0; i < parts->size(); ++i) {
        if (!writer.writePart(targets[i], (*parts)[i].blocks)) {
            tell(TextNotWritten, targets[i]);
            return false;
        }
    }
    return true;
}

} // namespace talvix::sound

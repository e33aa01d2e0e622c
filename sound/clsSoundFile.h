#pragma once
// clsSoundFile: one of the program's wave files (sound/WaveFile.h), opened
// for one job: checking it, making an empty one, padding its samples to
// whole blocks of 1024, appending another file's samples, cutting a joined
// file into its parts, and writing its data size.
//
// The file stays open from OpenFile or CreateFile until CloseFile (or the
// object's end). Positions are 1-based byte positions, as in the file
// routines the sound files were first written with: a file of the program's
// own layout has its data chunk header at 37 and its first sample at 45.
// All samples move in whole blocks of 2048 bytes through one buffer; no
// file is read whole, and headers are rewritten in place.
//
// A file that fails the check of OpenFile has no samples (SampleCount 0)
// and is never written to: FixLength, AddFile and PutSize leave it as it
// is. A data size is always written with the RIFF size that goes with it
// (sound/WaveFile.h).

#include "sound/WaveFile.h"

#include <QFile>
#include <QString>
#include <cstdint>
#include <optional>

namespace talvix::sound {

class clsSoundFile {
public:
    static constexpr int BlockSamples = BlockBytes / 2;

    clsSoundFile() = default;
    ~clsSoundFile();
    clsSoundFile(const clsSoundFile&) = delete;
    clsSoundFile& operator=(const clsSoundFile&) = delete;

    // Opens the file (for writing too when it may be written) and checks
    // it: RIFF, "WAVEfmt " (any case), one channel, block align 2, 22050
    // samples a second, and behind the format chunk a "data", "fact" or
    // "PAD " chunk, the data chunk then found by walking the chunks. The
    // file number (also when the check fails; 0 when it cannot be opened).
    int16_t OpenFile(const QString& name);
    void CloseFile();
    // A new file of that name (an existing one deleted first) with the
    // 44-byte header and no samples. closeNow: closed again, result 0;
    // else left open, result its file number.
    int16_t CreateFile(const QString& name, bool closeNow = false);
    // Completes the last block with silence and then appends extraBlocks
    // silent blocks; nothing at all when the samples end on a block
    // boundary. The number of whole blocks afterwards.
    int32_t FixLength(int32_t extraBlocks);
    // Appends the samples of the named file, padded to whole blocks first
    // (the named file is padded on disk). The blocks appended.
    int32_t AddFile(const QString& name);
    // The file position at the first sample.
    void PositionAtStart();
    // Cuts this joined file into the parts its list names, in this file's
    // folder (sound/CollectedSound.h: the checks, and text 4700 or 4621 on
    // failure). False when nothing or not all was written.
    bool splitfile(const QString& listFile);
    // Sets the data size (bytes) and writes it.
    void PutSize(int32_t size);

    bool isOpen() const { return file_.isOpen(); }
    bool accepted() const { return accepted_; }

    WaveHeader Header;
    WaveChunkHeader Chunk;
    int16_t FileNr = 0;
    int32_t SampleCount = 0;
    int64_t DataStart = 0; // 1-based
    int64_t ChunkPos = 0;  // 1-based
    QString FileName;

private:
    friend class SplitWriter;
    // One block at the current position (silence beyond the file's end).
    bool ReadBlock(QByteArray& block);
    bool WriteBlock(const QByteArray& block);
    bool writeSizes();
    bool seekTo(int64_t position1);

    QFile file_;
    std::optional<WaveLayout> layout_; // what the chunk walk found
    bool accepted_ = false;
};

} // namespace talvix::sound

#pragma once
// MP3 to wave and back, for the exercises' sound files: the collected sound
// "assembly.mp3" is turned back into "assembly.wav" when an exercise is
// prepared, and the authoring side turns wave files into MP3 files. The
// sound service offers this as clsSound.convert.
//
// Decoding is done by libmpg123 into the program's wave format (one
// channel, 16-bit, 22050 samples a second; other MP3 formats are mixed down
// and resampled), encoding by libmp3lame at 32 kbit/s (on average) mono with the
// encoder's delay and padding noted in the file, so that a decoded copy has
// exactly the samples that were encoded. Before encoding, a sound whose
// samples do not end on a whole block of 1024 is completed with silence to
// the block's end and followed by two silent blocks (in the MP3 file only;
// the wave file is left as it is).
//
// The target is written beside the source under a hidden temporary name
// and renamed when it is complete, so a failure leaves no half-written
// target behind.

#include <QString>
#include <cstdint>

namespace talvix::sound {

enum ConvertResult : int16_t {
    Converted = 0,
    TargetExists = 2,    // nothing converted
    CodecFailed = 3,     // the source could not be read, decoded or encoded
    TargetNotDeleted = 4 // overwrite asked for, but the old target stayed
};

// file names the sound in either form ("x.mp3" or "x.wav"): toWav reads
// the name with its last extension made ".mp3" and writes the same name
// with ".wav" in the same folder; toWav false the other way round. Names
// are found whatever their letter case. An existing target is kept (result
// TargetExists) unless overwrite, which deletes it first. outFile receives
// the target's path when the conversion was done and is left alone
// otherwise.
int16_t convert(const QString& file, bool toWav, QString& outFile, bool overwrite = false);

// The two directions on given names (real paths): the target written
// under a hidden name and renamed when complete, replacing a file of its
// name. False when the source could not be read, decoded or encoded (no
// target is left then).
bool decodeMp3(const QString& source, const QString& target);
bool encodeWave(const QString& source, const QString& target);

// The source and the target of a conversion (before any look-up on disk).
QString convertSource(const QString& file, bool toWav);
QString convertTarget(const QString& file, bool toWav);

} // namespace talvix::sound

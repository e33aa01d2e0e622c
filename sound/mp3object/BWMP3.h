#pragma once
// The MP3 control the sound service plays and converts MP3 files with
// (ProgID BWMP3OCX300b.BWMP3), reached by its member names:
//
//   RefreshInterval          kept (the poll of the caller does the work)
//   OutPutDeviceType         1 play on the audio output, 3 decode to the
//                            output file
//   SetOutPutFile(file)      the target of a decode
//   OpenMP3(file)            the file to play or decode
//   PlayMP3([fromMs, toMs])  plays the whole file or a part of it; with
//                            output type 3 decodes the file into the
//                            output file (at once)
//   StopMP3, CloseMp3        stops; closes the file
//   IsPlaying                a play is running
//   GetLength, GetPosition   milliseconds
//   NewMP3PlayerStatus       1 while playing, 0 when stopped
//   NewMP3PlayerFileOffset   the position in milliseconds
//   EncodeMP3(source, target, bitrate, mode, quality, copyright, original)
//                            encodes a wave file of the program's format to
//                            MP3 (mono, 22050 samples a second, 32 kbit/s on
//                            average whatever the settings ask: the program
//                            asks only for that); 0 done, -1 not
//
// A play decodes the file once (libmpg123) into a scratch wave file, which
// the wave output plays from and to the asked times; the scratch file goes
// with CloseMp3, or when another file is opened. A file that cannot be
// decoded does not play (the status stays 0, the length 0).

#include "sound/WaveOutDevice.h"

#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace talvix::sound {

class BWMP3 : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Version READ Version CONSTANT)
    Q_PROPERTY(QString Path READ Path CONSTANT)
    Q_PROPERTY(int RefreshInterval MEMBER RefreshInterval)
    Q_PROPERTY(int OutPutDeviceType MEMBER OutPutDeviceType)
    Q_PROPERTY(bool IsPlaying READ IsPlaying)
    Q_PROPERTY(int NewMP3PlayerStatus READ NewMP3PlayerStatus)
    Q_PROPERTY(int NewMP3PlayerFileOffset READ NewMP3PlayerFileOffset)

public:
    static inline const QString ProgId = QStringLiteral("BWMP3OCX300b.BWMP3");
    static constexpr int OwnVersion = 1;
    static constexpr int SoundCard = 1;
    static constexpr int ToFile = 3;

    BWMP3();
    ~BWMP3() override;

    int RefreshInterval = 0;
    int OutPutDeviceType = SoundCard;

    Q_INVOKABLE int Version() const { return OwnVersion; }
    Q_INVOKABLE QString Path() const;
    Q_INVOKABLE void SetOutPutFile(const QString& file) { outputFile_ = file; }
    Q_INVOKABLE void OpenMP3(const QString& file);
    Q_INVOKABLE void PlayMP3();
    Q_INVOKABLE void PlayMP3(int fromMs, int toMs);
    Q_INVOKABLE void StopMP3();
    Q_INVOKABLE void CloseMp3();
    Q_INVOKABLE bool IsPlaying() const;
    Q_INVOKABLE int GetLength();
    Q_INVOKABLE int GetPosition() const;
    Q_INVOKABLE int NewMP3PlayerStatus() const { return IsPlaying() ? 1 : 0; }
    Q_INVOKABLE int NewMP3PlayerFileOffset() const { return GetPosition(); }
    Q_INVOKABLE int EncodeMP3(const QString& source, const QString& target, int bitrate, int mode,
                              int quality, bool copyright, bool original);

private:
    void play(int64_t fromMs, int64_t toMs);
    // The opened file decoded and opened on the wave output.
    bool ready();

    QString openFile_;
    QString outputFile_;
    std::unique_ptr<QTemporaryDir> scratch_;
    std::unique_ptr<WaveOutDevice> output_;
    bool decodeFailed_ = false;
};

} // namespace talvix::sound

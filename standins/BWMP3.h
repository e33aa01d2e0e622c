#pragma once
// Stand-in for the outside MP3 control (ProgID BWMP3OCX300b.BWMP3): keeps
// the settings (RefreshInterval, OutPutDeviceType 1 sound card / 3 file, the
// output file) and the opened file, but plays and decodes nothing: it is
// never playing, every length and position is 0 ms, and EncodeMP3 (source,
// target, and five encoder settings) answers -1, "not encoded".

#include "standins/StandIn.h"

namespace talvix::standins {

class BWMP3 : public StandIn {
    Q_OBJECT
    Q_PROPERTY(int RefreshInterval MEMBER RefreshInterval)
    Q_PROPERTY(int OutPutDeviceType MEMBER OutPutDeviceType)
    Q_PROPERTY(bool IsPlaying READ IsPlaying)
    Q_PROPERTY(int NewMP3PlayerStatus READ NewMP3PlayerStatus)
    Q_PROPERTY(int NewMP3PlayerFileOffset READ NewMP3PlayerFileOffset)

public:
    static inline const QString ProgId = QStringLiteral("BWMP3OCX300b.BWMP3");
    BWMP3() : StandIn(ProgId) {}

    int RefreshInterval = 0;
    int OutPutDeviceType = 1;
    QString outputFile;
    QString openFile;

    Q_INVOKABLE void SetOutPutFile(const QString& file) { outputFile = file; }
    Q_INVOKABLE void OpenMP3(const QString& file) { openFile = file; }
    Q_INVOKABLE void PlayMP3() { note(QStringLiteral("PlayMP3 ") + openFile); }
    Q_INVOKABLE void PlayMP3(int fromMs, int toMs);
    Q_INVOKABLE void StopMP3() {}
    Q_INVOKABLE void CloseMp3() { openFile.clear(); }
    Q_INVOKABLE bool IsPlaying() const { return false; }
    Q_INVOKABLE int GetLength() const { return 0; }
    Q_INVOKABLE int GetPosition() const { return 0; }
    Q_INVOKABLE int NewMP3PlayerStatus() const { return 0; }
    Q_INVOKABLE int NewMP3PlayerFileOffset() const { return 0; }
    Q_INVOKABLE int EncodeMP3(const QString& source, const QString& target, int bitrate, int mode,
                              int quality, bool copyright, bool original);
};

} // namespace talvix::standins

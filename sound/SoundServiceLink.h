#pragma once
// The sound service as the program connects it: every call goes to
// the::sound(), so that the service is made at its first use (it takes the
// MP3 control then), not when the program connects its parts.

#include "core/ProgramParts.h"
#include "sound/SoundService.h"

namespace talvix {

class SoundServiceLink : public ISoundService, public ISound {
public:
    // The program's players.
    void MMControl1(const QString& fileName, const QString& deviceType,
                    const QString& command) override;
    void sClose(int flags) override;
    void StartPlaying(const QString& file) override;
    void StopPlaying() override;

    // The exercise's sounds.
    void Stopp(int flags) override;
    void openControl1() override;
    QString Intro() const override;
    bool FinnsOrd() const override;
    QString PreWord(int n) const override;
    QString SecondPlayerFile() const override;
    void panRedim() override;
    void KaraokeRead() override;
    void InitExc() override;
    void setBreakout(bool on) override;
    void setPlayAll(bool on) override;
    QString Efter() const override;
    QString SpecialFile(int k) const override;
    void KaraokePlay() override;
    int Mode() const override;
    void playPageSound(bool closing) override;
    void stopPageSound() override;
};

} // namespace talvix

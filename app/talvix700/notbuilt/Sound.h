#pragma once
// The sound service until it lands: nothing plays, records or waits. The
// exercise's sounds have no names (so none is found), the page player never
// plays, and each request that would have made a sound is logged.

#include "core/Logging.h"
#include "core/ProgramParts.h"
#include "sound/SoundService.h"

#include <QString>

namespace talvix::app::notbuilt {

class Sound : public ISound, public ISoundService {
public:
    // The program's players.
    void MMControl1(const QString&, const QString&, const QString&) override {}
    void sClose(int) override {}
    void StartPlaying(const QString&) override {}
    void StopPlaying() override {}

    // The exercise's sounds.
    void Stopp(int) override {}
    void openControl1() override {}
    QString Intro() const override { return {}; }
    bool FinnsOrd() const override { return false; }
    QString PreWord(int) const override { return {}; }
    QString SecondPlayerFile() const override { return {}; }
    void panRedim() override {}
    void KaraokeRead() override {}
    void InitExc() override {}
    void setBreakout(bool) override {}
    void setPlayAll(bool) override {}
    QString Efter() const override { return {}; }
    QString SpecialFile(int k) const override {
        logging::log(QStringLiteral("button sound %1: no sound yet").arg(k));
        return {};
    }
    void KaraokePlay() override { logging::log(QStringLiteral("karaoke: no sound yet")); }
    int Mode() const override { return 0; }
    void playPageSound(bool closing) override {
        logging::log(QStringLiteral("page sound (%1): no sound yet")
                         .arg(closing ? QStringLiteral("closing") : QStringLiteral("intro")));
    }
    void stopPageSound() override {}
};

} // namespace talvix::app::notbuilt

#pragma once
// The sound service (clsSound, the::sound()) as the sound panels use it.

#include "sound/SoundPanelNeeds.h"

namespace talvix {

class SoundPanelSound : public ISoundPanelSound {
public:
    bool Designer() const override;
    uint8_t Source() const override;
    bool Repeat() const override;
    uint8_t Extrapanels() const override;
    uint8_t PanFirstLine(int i) const override;
    void setPanFirstLine(int i, uint8_t line) override;
    uint8_t PanTop(int i) const override;
    uint8_t PanLeft(int i) const override;
    bool mainExists() const override;
    bool lineFileExists(int line) const override;
    bool FinnsRad() const override;
    QString Elev(int line) const override;
    void PlayMain(int line) override;
    void PlayElev(int line) override;
    void PlayControl1() override;
    void PlayAll2() override;
    void startrecording(const QString& file) override;
    float StopRecording() override;
    void sClose(int which) override;
    void Stopp(int which) override;
    void openControl1() override;
    void setBreakout(bool on) override;
    void setPlayAll(bool on) override;
    void SetVolume(double volume) override;
    double Micextra() const override;
};

} // namespace talvix

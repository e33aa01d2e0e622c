#include "sound/SoundPanelSound.h"

#include "core/Globals.h"
#include "core/clsSystem.h"
#include "platform/Paths.h"
#include "sound/clsSound.h"

namespace talvix {

bool SoundPanelSound::Designer() const {
    return the::sound().Designer;
}
uint8_t SoundPanelSound::Source() const {
    return the::sound().Source();
}
bool SoundPanelSound::Repeat() const {
    return the::sound().Repeat();
}
uint8_t SoundPanelSound::Extrapanels() const {
    return the::sound().Extrapanels();
}
uint8_t SoundPanelSound::PanFirstLine(int i) const {
    return the::sound().PanFirstLine(i);
}
void SoundPanelSound::setPanFirstLine(int i, uint8_t line) {
    the::sound().setPanFirstLine(i, line);
}
uint8_t SoundPanelSound::PanTop(int i) const {
    return the::sound().PanTop(i);
}
uint8_t SoundPanelSound::PanLeft(int i) const {
    return the::sound().PanLeft(i);
}
bool SoundPanelSound::mainExists() const {
    return platform::paths::isFile(the::sound().Main());
}
bool SoundPanelSound::lineFileExists(int line) const {
    bool isMp3 = false;
    return platform::paths::isFile(the::sound().MainSplit(line, isMp3));
}
bool SoundPanelSound::FinnsRad() const {
    return the::sound().FinnsRad();
}
QString SoundPanelSound::Elev(int line) const {
    return the::sound().Elev(line);
}
void SoundPanelSound::PlayMain(int line) {
    the::sound().PlayMain(line);
}
void SoundPanelSound::PlayElev(int line) {
    the::sound().PlayElev(line);
}
void SoundPanelSound::PlayControl1() {
    the::sound().PlayControl1();
}
void SoundPanelSound::PlayAll2() {
    the::sound().PlayAll2();
}
void SoundPanelSound::startrecording(const QString& file) {
    the::sound().startrecording(file);
}
float SoundPanelSound::StopRecording() {
    return the::sound().StopRecording();
}
void SoundPanelSound::sClose(int which) {
    the::sound().sClose(which);
}
void SoundPanelSound::Stopp(int which) {
    the::sound().Stopp(which);
}
void SoundPanelSound::openControl1() {
    the::sound().openControl1();
}
void SoundPanelSound::setBreakout(bool on) {
    the::sound().setBreakout(on);
}
void SoundPanelSound::setPlayAll(bool on) {
    the::sound().setPlayAll(on);
}
void SoundPanelSound::SetVolume(double volume) {
    the::sound().SetVolume(volume);
}
double SoundPanelSound::Micextra() const {
    return the::system().Micextra();
}

} // namespace talvix

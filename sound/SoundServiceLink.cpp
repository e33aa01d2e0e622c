#include "sound/SoundServiceLink.h"

#include "sound/clsSound.h"

namespace talvix {

void SoundServiceLink::MMControl1(const QString& fileName, const QString& deviceType,
                                  const QString& command) {
    the::sound().players().MMControl1(fileName, deviceType, command);
}
void SoundServiceLink::sClose(int flags) {
    the::sound().sClose(flags);
}
void SoundServiceLink::StartPlaying(const QString& file) {
    the::sound().StartPlaying(file);
}
void SoundServiceLink::StopPlaying() {
    the::sound().StopPlaying();
}
void SoundServiceLink::Stopp(int flags) {
    the::sound().Stopp(flags);
}
void SoundServiceLink::openControl1() {
    the::sound().openControl1();
}
QString SoundServiceLink::Intro() const {
    return the::sound().Intro();
}
bool SoundServiceLink::FinnsOrd() const {
    return the::sound().FinnsOrd();
}
QString SoundServiceLink::PreWord(int n) const {
    return the::sound().PreWord(n);
}
QString SoundServiceLink::SecondPlayerFile() const {
    return the::sound().SecondPlayerFile();
}
void SoundServiceLink::panRedim() {
    the::sound().panRedim();
}
void SoundServiceLink::KaraokeRead() {
    the::sound().KaraokeRead();
}
void SoundServiceLink::InitExc() {
    the::sound().InitExc();
}
void SoundServiceLink::setBreakout(bool on) {
    the::sound().setBreakout(on);
}
void SoundServiceLink::setPlayAll(bool on) {
    the::sound().setPlayAll(on);
}
QString SoundServiceLink::Efter() const {
    return the::sound().Efter();
}
QString SoundServiceLink::SpecialFile(int k) const {
    return the::sound().SpecialFile(k);
}
void SoundServiceLink::KaraokePlay() {
    the::sound().KaraokePlay();
}
int SoundServiceLink::Mode() const {
    return the::sound().Mode();
}
void SoundServiceLink::playPageSound(bool closing) {
    the::sound().playPageSound(closing);
}
void SoundServiceLink::stopPageSound() {
    the::sound().stopPageSound();
}

} // namespace talvix

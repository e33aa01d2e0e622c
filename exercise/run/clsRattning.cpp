#include "exercise/run/clsRattning.h"

#include "books/clsBook.h"
#include "core/Globals.h"
#include "core/clsGeneral.h"
#include "exercise/file/ExerciseHeaderRecord.h"
#include "platform/Clock.h"
#include "platform/Vb.h"
#include "registertree/RegisterListRecord.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace talvix {

namespace vb = platform::vb;
using Switch = RegisterListRecord::Switch;

namespace {

constexpr int16_t FlagOn = -1;
constexpr int16_t FlagOff = 0;
constexpr int16_t UttalFirst = -1; // the Percent field of BörjaMedUttal
constexpr int16_t DiktamenFirst = -2;

int16_t flag(bool on) {
    return on ? FlagOn : FlagOff;
}

// Sets or clears bit in a 16-bit word, the other bits kept.
void setBit(int16_t& word, int16_t bit, bool on) {
    int32_t w = word;
    the::general().Setbit(w, bit, on);
    word = static_cast<int16_t>(w);
}

} // namespace

clsRättning::clsRättning(ExerciseHeaderRecord& header, RegisterListRecord& title)
    : header_(header), title_(title) {}

// An inverted bit is read on the complemented word and set with the
// complemented value.
bool clsRättning::kontrollBit(int16_t bit, bool inverted) const {
    const int32_t word = inverted ? ~header_.Kontroll : header_.Kontroll;
    return the::general().GetBitBool(word, bit);
}

void clsRättning::setKontrollBit(int16_t bit, bool inverted, bool on) {
    setBit(header_.Kontroll, bit, inverted ? !on : on);
}

int16_t clsRättning::Kontroll() const {
    return header_.Kontroll;
}
void clsRättning::setKontroll(int16_t word) {
    header_.Kontroll = word;
}

bool clsRättning::Skiljetecken() const {
    return kontrollBit(SkiljeteckenBit, true);
}
void clsRättning::setSkiljetecken(bool on) {
    setKontrollBit(SkiljeteckenBit, true, on);
}

bool clsRättning::CaseNoSense() const {
    return kontrollBit(CaseNoSenseBit, false);
}
void clsRättning::setCaseNoSense(bool on) {
    setKontrollBit(CaseNoSenseBit, false, on);
}

bool clsRättning::CaseWarning() const {
    return kontrollBit(CaseWarningBit, true);
}
void clsRättning::setCaseWarning(bool on) {
    setKontrollBit(CaseWarningBit, true, on);
}

bool clsRättning::facit() const {
    return kontrollBit(FacitBit, true);
}
void clsRättning::setFacit(bool on) {
    setKontrollBit(FacitBit, true, on);
}

bool clsRättning::Hjälp() const {
    return kontrollBit(HjälpBit, true);
}
void clsRättning::setHjälp(bool on) {
    setKontrollBit(HjälpBit, true, on);
}

bool clsRättning::TextVisaFöre() const {
    return kontrollBit(TextVisaFöreBit, false);
}
void clsRättning::setTextVisaFöre(bool on) {
    setKontrollBit(TextVisaFöreBit, false, on);
}

bool clsRättning::TextVisaEfter() const {
    return kontrollBit(TextVisaEfterBit, false);
}
void clsRättning::setTextVisaEfter(bool on) {
    setKontrollBit(TextVisaEfterBit, false, on);
}

bool clsRättning::ChkRättfel() const {
    return the::general().GetBitBool(header_.ReactionBits, ChkRättfelBit);
}
void clsRättning::setChkRättfel(bool on) {
    setBit(header_.ReactionBits, ChkRättfelBit, on);
}

int16_t clsRättning::Percent() const {
    if (header_.Percent == UttalFirst) return 0;
    return static_cast<int16_t>(std::min(std::abs(int{header_.Percent}), 32767));
}
void clsRättning::setPercent(int16_t value) {
    header_.Percent = value;
}

bool clsRättning::Ordning() const {
    return header_.Ordning;
}
void clsRättning::setOrdning(bool on) {
    header_.Ordning = on;
}

int16_t clsRättning::AntalInit() const {
    return static_cast<int16_t>(header_.ReactionBits & AntalInitMask);
}
void clsRättning::setAntalInit(int16_t value) {
    header_.ReactionBits =
        static_cast<int16_t>((header_.ReactionBits & ~AntalInitMask) | (value & AntalInitMask));
}

bool clsRättning::NoCheck() const {
    return header_.NoCheck;
}
void clsRättning::setNoCheck(bool on) {
    header_.NoCheck = on;
}

bool clsRättning::NoPoints() const {
    return the::book().DontShowStat() != 0 || header_.NoPoints;
}
void clsRättning::setNoPoints(bool on) {
    header_.NoPoints = on;
}

int16_t clsRättning::wndHeight() const {
    return header_.wndHeight;
}
void clsRättning::setWndHeight(int16_t value) {
    header_.wndHeight = std::clamp(value, MinWindowSize, MaxWindowSize);
}

int16_t clsRättning::wndWidth() const {
    return header_.wndWidth;
}
void clsRättning::setWndWidth(int16_t value) {
    header_.wndWidth = value < 0 ? MinWindowSize : std::min(value, MaxWindowSize);
}

bool clsRättning::FelNyFråga() const {
    return header_.FelNyFråga != 0;
}
void clsRättning::setFelNyFråga(bool on) {
    header_.FelNyFråga = flag(on);
}

bool clsRättning::Klickreaktion() const {
    return header_.Klickreaktion != 0;
}
void clsRättning::setKlickreaktion(bool on) {
    header_.Klickreaktion = flag(on);
}

double clsRättning::StartDate() const {
    return title_.StartDate;
}
void clsRättning::setStartDate(double serial) {
    title_.StartDate = static_cast<float>(serial);
}

double clsRättning::Finishdate() const {
    return title_.Finishdate;
}
void clsRättning::setFinishdate(double serial) {
    title_.Finishdate = static_cast<float>(serial);
}

bool clsRättning::SaveSound() const {
    return title_.switchOn(Switch::SaveSound);
}
void clsRättning::setSaveSound(bool on) {
    title_.setSwitch(Switch::SaveSound, on);
}

bool clsRättning::SaveText() const {
    return title_.switchOn(Switch::SaveText);
}
void clsRättning::setSaveText(bool on) {
    title_.setSwitch(Switch::SaveText, on);
}

bool clsRättning::prov() const {
    return title_.switchOn(Switch::Prov);
}
void clsRättning::setProv(bool on) {
    title_.setSwitch(Switch::Prov, on);
}

bool clsRättning::checkdates() const {
    const double today = std::floor(vb::toDateSerial(platform::Clock::current().now()));
    return today >= StartDate() && today <= Finishdate();
}

float clsRättning::Godkänt() const {
    return static_cast<float>(title_.passMark());
}
void clsRättning::setGodkänt(float value) {
    // The tenths are worked out in single precision, as the mark is kept
    // (72.35 gives 723.5 and so 724); the record stores the whole tenths.
    const float tenths = value * 10.0f;
    title_.setPassMark(vb::roundHalfEven(tenths) / 10.0);
}

bool clsRättning::BörjaMedUttal() const {
    return header_.Percent == UttalFirst;
}
void clsRättning::setBörjaMedUttal(bool on) {
    header_.Percent = on ? UttalFirst : Percent();
}

bool clsRättning::BörjaMedDiktamen() const {
    return header_.Percent < UttalFirst;
}
void clsRättning::setBörjaMedDiktamen(bool on) {
    if (!on)
        header_.Percent = Percent();
    else if (header_.Percent == 0)
        header_.Percent = DiktamenFirst;
    else
        header_.Percent = static_cast<int16_t>(-std::abs(int{header_.Percent}));
}

} // namespace talvix

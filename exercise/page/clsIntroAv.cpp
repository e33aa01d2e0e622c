#include "exercise/page/clsIntroAv.h"

#include "core/Globals.h"
#include "core/Hourglass.h"
#include "core/ITexts.h"
#include "core/clsBasicData.h"
#include "core/clsGeneral.h"
#include "exercise/needs/ExerciseNeeds.h"
#include "exercise/page/RecordWindow.h"
#include "exercise/run/ExerciseState.h"
#include "exercise/run/ExerciseWait.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/FileOps.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Vb.h"

#include <memory>

namespace talvix {

namespace paths = platform::paths;

namespace {

constexpr qsizetype OpeningQuote = 1;
constexpr qsizetype QuoteAndLineEnd = 3; // the closing quote and CR LF

const QString IntroFile = QStringLiteral("Intro.tvx");
const QString AvslutFile = QStringLiteral("Avslut.tvx");

using recordwindow::Ctl;
namespace mb = platform::mb;

// The intro layout's IntroFontStyle: points in the low 8 bits.
constexpr int16_t PointsMask = 255;
constexpr int16_t ItalicBit = 256;
constexpr int16_t BoldBit = 512;
constexpr int16_t OpaqueBit = 1024;
constexpr int16_t DefaultIntroWidth = 2000;
const QString FallbackFont = QStringLiteral("Ms Sans Serif");

constexpr int32_t ColourMask = 0xFFFFFF;
constexpr double ClosingPause = 1.0;    // seconds, before a closing page
constexpr int AboveMainText = 350;      // twips between the sound button and the main text
constexpr int LastOldPlacement = 184;   // header Version up to which the button goes there
constexpr double WidePanelFactor = 1.2; // the sound button's left beside a wide panel

const QString Ready = QStringLiteral("S");

constexpr int TextKillPages = 4600;
constexpr int TextNoPages = 4601;

IRecordControl& ctl(Ctl which) {
    return the::recordWindow().control(which);
}

// The label's font name: the trimmed name up to any NUL padding.
QString fontName(const QString& stored) {
    const qsizetype end = stored.indexOf(QChar(0));
    return (end < 0 ? stored : stored.left(end)).trimmed();
}

void wrapToText(IRecordControl& label) {
    label.setWordWrap(true);
    label.setAutoSize(true);
}

// cmdGoOn directly left of cmdIntro, at its top.
void goOnLeftOfSound() {
    const IRecordControl& sound = ctl(Ctl::cmdIntro);
    IRecordControl& goOn = ctl(Ctl::cmdGoOn);
    goOn.Move(sound.Left() - goOn.Width(), sound.Top());
}

} // namespace

QString quotedFileText(const QString& path) {
    QByteArray bytes;
    const QString file = paths::resolve(path);
    if (!platform::fileExists(file) || !platform::readWholeFile(file, bytes)) return {};
    const qsizetype length = bytes.size() - OpeningQuote - QuoteAndLineEnd;
    if (length <= 0) return {};
    return platform::fromCp1252(bytes.mid(OpeningQuote, length));
}

clsIntroAv::clsIntroAv(ExerciseState& exercise) : exercise_(exercise) {}

int16_t clsIntroAv::IntroX() const {
    return exercise_.header.Intro.IntroX;
}

void clsIntroAv::setIntroX(int16_t x) {
    exercise_.header.Intro.IntroX = x;
}

int16_t clsIntroAv::IntroY() const {
    return exercise_.header.Intro.IntroY;
}

void clsIntroAv::setIntroY(int16_t y) {
    exercise_.header.Intro.IntroY = y;
}

void clsIntroAv::ReadData() {
    const QString marking = exercise_.korrDir;
    const QString work = exercise_.workdir;
    intro_.clear();
    if (exercise_.header.Finns & HasPagesBit)
        intro_ = quotedFileText((marking.isEmpty() ? work : marking) + IntroFile);
    avslut_ = quotedFileText(markingOrWorkFile(exercise_, AvslutFile));
}

void clsIntroAv::Setup() {
    IntroLayout& layout = exercise_.header.Intro;
    IRecordControl& label = ctl(Ctl::lblIntro);
    recordwindow::ControlFont font = label.Font();
    const QString name = fontName(layout.IntroFont);
    font.name = name.isEmpty() ? FallbackFont : name;
    // A size of 0 cannot be set: the label keeps its own.
    const double points = (layout.IntroFontStyle & PointsMask) * the::basicData().FactorY;
    if (points > 0) font.size = points;
    font.bold = layout.IntroFontStyle & BoldBit;
    font.italic = layout.IntroFontStyle & ItalicBit;
    label.setFont(font);
    label.setForeColor(layout.IntroForeColor);
    label.setBackColor(layout.IntroBackColor);
    label.setBackStyle(layout.IntroFontStyle & OpaqueBit ? recordwindow::BackStyle::Opaque
                                                         : recordwindow::BackStyle::Transparent);
    label.Move(layout.IntroX, layout.IntroY);
    if (layout.IntroWidth < 0) layout.IntroWidth = DefaultIntroWidth;
    wrapToText(label);
    label.setWidth(layout.IntroWidth);
}

void clsIntroAv::DisplayAndListen(const QString& sound, const QString& text, const QString& extra,
                                  [[maybe_unused]] const QString& caption, bool closing) {
    const bool hasSound = !sound.isEmpty() && platform::fileExists(paths::resolve(sound));
    IRecordControl& label = ctl(Ctl::lblIntro);
    IRecordControl& goOn = ctl(Ctl::cmdGoOn);
    goOn.setVisible(false);
    ctl(Ctl::cmdIntro).setVisible(hasSound);
    if (text.isEmpty() && extra.isEmpty() && !hasSound) {
        label.setVisible(false);
        return;
    }
    if (closing) {
        platform::Clock::current().sleep(ClosingPause, false);
        placeClosingLabel();
    }
    if (!text.isEmpty())
        showText(text, hasSound);
    else if (extra.isEmpty())
        placeSoundAlone(closing);
    if (hasSound) {
        listen(!text.isEmpty(), closing);
    } else if (!text.isEmpty()) {
        goOn.setVisible(true);
        exercisewait::eventsWhile([&goOn] { return goOn.Visible(); });
    }
    while (hourglass::busy())
        hourglass::setBusy(false);
}

void clsIntroAv::placeClosingLabel() {
    const ExerciseHeaderRecord& header = exercise_.header;
    IRecordControl& label = ctl(Ctl::lblIntro);
    label.Move(header.OldIntroX, header.OldIntroY, header.OldIntroWidth);
    label.setForeColor(header.OldIntroColor & ColourMask);
}

void clsIntroAv::showText(const QString& text, bool hasSound) {
    IRecordControl& label = ctl(Ctl::lblIntro);
    IRecordControl& sound = ctl(Ctl::cmdIntro);
    wrapToText(label);
    label.setCaption(text);
    label.setVisible(true);
    label.setHeight(label.Height() + sound.Height());
    sound.Move(label.Left() + label.Width() - sound.Width(),
               label.Top() + label.Height() - sound.Height());
    if (hasSound)
        goOnLeftOfSound();
    else
        ctl(Ctl::cmdGoOn).Move(sound.Left(), sound.Top());
}

void clsIntroAv::placeSoundAlone(bool closing) {
    IRecordControl& sound = ctl(Ctl::cmdIntro);
    const ExerciseHeaderRecord& header = exercise_.header;
    if (closing) {
        const IRecordControl& panel = ctl(Ctl::ControlPanel1);
        const int gap = the::basicData().Gap;
        if (panel.Width() > panel.Height())
            sound.Move(
                static_cast<int>(platform::vb::roundHalfEven(WidePanelFactor * panel.Left())),
                panel.Top() - sound.Height() - gap);
        else
            sound.Move(panel.Left() - sound.Width() - gap, panel.Top());
        goOnLeftOfSound();
    } else if ((exercise_.IsDiktut() && !exercise_.SubLuck()) ||
               header.Version <= LastOldPlacement) {
        sound.Move(header.posX, header.posY - AboveMainText - sound.Height());
    } else {
        sound.Move(IntroX(), IntroY());
    }
    ctl(Ctl::lblIntro).setVisible(false);
    ctl(Ctl::cmdGoOn).setVisible(false);
}

void clsIntroAv::listen(bool hasText, bool closing) {
    IRecordControl& sound = ctl(Ctl::cmdIntro);
    IRecordControl& goOn = ctl(Ctl::cmdGoOn);
    recordwindow::ControlFont font = sound.Font();
    font.bold = closing;
    sound.setFont(font);
    sound.setTag(Ready);
    the::recordWindow().SetFocus();
    // The Tag is "G" from the press that starts the sound until it ends.
    exercisewait::eventsWhile([&sound] { return sound.Tag() == Ready; });
    if (!hasText && !closing) return;
    goOn.setVisible(true);
    const ISoundService& player = the::exerciseNeeds().sound.get();
    exercisewait::eventsWhile(
        [&] { return player.Mode() == ISoundService::PlayMode && goOn.Visible(); });
}

void clsIntroAv::Killfile() {
    ITexts& texts = the::texts();
    if (intro_.isEmpty() && avslut_.isEmpty()) {
        the::general().MyMsgBox({texts.tx(TextNoPages), TextNoPages}, mb::OKOnly);
        return;
    }
    if (the::general().MyMsgBox({texts.tx(TextKillPages), TextKillPages}, mb::YesNo) != mb::Yes)
        return;
    const QString work = exercise_.workdir;
    intro_.clear();
    platform::removeFile(paths::resolve(work + QStringLiteral("intro.tvx")));
    avslut_.clear();
    platform::removeFile(paths::resolve(work + AvslutFile));
    exercise_.upDated = true;
}

} // namespace talvix

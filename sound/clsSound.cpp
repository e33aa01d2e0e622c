#include "sound/clsSound.h"

#include "core/GenPurp.h"
#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/Instances.h"
#include "core/Logging.h"
#include "core/MixerChannel.h"
#include "core/clsDLLObject.h"
#include "core/clsGeneral.h"
#include "core/clsSystem.h"
#include "core/clsUser.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/FileOps.h"
#include "platform/Paths.h"
#include "platform/Vb.h"
#include "sound/CollectedSound.h"
#include "sound/Mp3Convert.h"
#include "sound/PupilFileWatch.h"
#include "sound/clsSoundFile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace talvix {

using platform::UserDialogs;
namespace mb = platform::mb;
namespace mci = sound::mci;

namespace {

constexpr int TextWrongCd = 3300;
constexpr int TextWrongCdTitle = 3304;
constexpr int TextRecordingFailed = 3303;
constexpr uint32_t TemplateSamples = 2; // bytes of the one sample behind the template
constexpr double RecordStartWait = 0.01;
constexpr double TailWaitLimit = 3.0;
constexpr double TailPollSlice = 0.001;
constexpr double TrimThreshold = 0.2;
constexpr int SilentBlocksBeforeEncoding = 2;
constexpr int CdOpenAttempts = 10;
constexpr int MainSide = 1;
constexpr int FileSide = 2;
constexpr int BothSides = 3;
constexpr int StopButton = 1;
constexpr int ExerciseWaits = 1;
constexpr int SoundCard = 1;
constexpr int ToFile = 3;
constexpr int Mp3Source = 3; // the media-player pane
constexpr int CdSource = 2;
constexpr int LineFiles = 1;
constexpr int MainFile = 0;
constexpr int MaxExtraPanels = 2;
// The last 0-based line whose two times are among the 31 line times, and
// the most lines PlayControl1 plays.
constexpr int LastLine = SoundHeader::StartTimes - 3;
constexpr int MaxLines = LastLine + 1;
constexpr double WaitSlice = 0.005;
constexpr double DoneEventsSeconds = 0.1;
const QString WaveAudio = QStringLiteral("WaveAudio");

sound::MciDeviceFactory& deviceFactory() {
    static sound::MciDeviceFactory factory;
    return factory;
}

int64_t wholeMs(float seconds) {
    return std::lround(double(seconds) * 1000.0);
}

bool isMp3Name(const QString& file) {
    return file.endsWith(QLatin1String(".mp3"), Qt::CaseInsensitive);
}

void eventsOnce() {
    platform::Clock::current().processEvents();
}

ISoundWindow& window() {
    return the::soundNeeds().window.get();
}

ISoundExercise& exercise() {
    return the::soundNeeds().exercise.get();
}

} // namespace

// The program's players, as core calls them.
struct clsSound::Players : ISound {
    explicit Players(clsSound& s) : sound(s) {}
    void MMControl1(const QString& file, const QString& deviceType,
                    const QString& command) override {
        sound::MciControl& player = sound.MMCTRL1();
        player.setFileName(file);
        player.setDeviceType(deviceType);
        player.setCommand(command);
    }
    void sClose(int flags) override { sound.sClose(flags); }
    void StartPlaying(const QString& file) override { sound.StartPlaying(file); }
    void StopPlaying() override { sound.StopPlaying(); }
    clsSound& sound;
};

clsSound::clsSound() : players_(std::make_unique<Players>(*this)) {
    takeMp3Control();
    if (mp3Control_) mp3Control_->setRefreshInterval(1);
    UseMp3Control = the::system().mp3().compare(QLatin1String("BW"), Qt::CaseInsensitive) == 0;
}

clsSound::~clsSound() = default;

void clsSound::setDeviceFactory(sound::MciDeviceFactory factory) {
    deviceFactory() = std::move(factory);
}

void clsSound::takeMp3Control() {
    const auto& make = the::soundNeeds().mp3Control;
    if (make) mp3Control_ = make();
    if (!mp3Control_) {
        the::componentLoader().RegBWMP3();
        if (make) mp3Control_ = make();
    }
    if (!mp3Control_) {
        UserDialogs::current().msgBox(QStringLiteral("Mp3 converter not working"), mb::OKOnly,
                                      QString());
        return;
    }
    mp3Form_ = std::make_unique<frmMP3>(*mp3Control_);
    mp3Form_->ended = [this] {
        endOfPageSound();
        window().ButtVisible(StopButton, false);
        if (mp3Control_->OutPutDeviceType() == ToFile)
            mp3working = false;
        else
            mp3playing = false;
    };
}

ISound& clsSound::players() {
    return *players_;
}

sound::frmMM& clsSound::mm() {
    if (!mm_) {
        mm_ = std::make_unique<sound::frmMM>(deviceFactory(), [this] { watchPupilFile(); });
        mm_->MMControl1.Done = [this](int) { MMControl1_Done(); };
        mm_->MMControl2.Done = [this](int) { MMControl2_Done(); };
    }
    return *mm_;
}

sound::MciControl& clsSound::MMCTRL1() {
    return mm().MMControl1;
}

sound::MciControl& clsSound::MMControl2() {
    return mm().MMControl2;
}

void clsSound::ResetFrmMM() {
    mm_.reset();
    ++mmGeneration_;
}

// ---- the header's fields -------------------------------------------------

SoundHeader clsSound::header() const {
    return exercise().soundHeader();
}

void clsSound::changeHeader(const std::function<void(SoundHeader&)>& change) {
    SoundHeader h = header();
    change(h);
    exercise().setSoundHeader(h);
}

uint8_t clsSound::Source() const {
    return header().Source;
}
void clsSound::setSource(uint8_t source) {
    changeHeader([=](SoundHeader& h) { h.Source = source; });
}
float clsSound::StartTid(int i) const {
    if (i < 0 || i >= SoundHeader::StartTimes) return 0;
    return header().StartTid[size_t(i)];
}
void clsSound::setStartTid(int i, float seconds) {
    if (i < 0 || i >= SoundHeader::StartTimes) return;
    changeHeader([=](SoundHeader& h) { h.StartTid[size_t(i)] = seconds; });
}
bool clsSound::Repeat() const {
    return header().Repeat != 0;
}
void clsSound::setRepeat(uint8_t repeat) {
    changeHeader([=](SoundHeader& h) { h.Repeat = repeat; });
}
int16_t clsSound::Track() const {
    return header().Track;
}
void clsSound::setTrack(int16_t track) {
    changeHeader([=](SoundHeader& h) { h.Track = track; });
}
int32_t clsSound::TrackLen() const {
    const SoundHeader h = header();
    if (h.Source != Mp3Source) return h.TrackLen;
    const double seconds = the::soundNeeds().mediaPane->duration();
    return seconds < 0 ? 0 : static_cast<int32_t>(seconds * 1000);
}
void clsSound::setTrackLen(int32_t length) {
    changeHeader([=](SoundHeader& h) { h.TrackLen = length; });
}
QString clsSound::Titel() const {
    return header().Titel;
}
void clsSound::setTitel(const QString& title) {
    changeHeader([&](SoundHeader& h) { h.Titel = title.left(20); });
}
int16_t clsSound::Finns() const {
    return header().Finns;
}
void clsSound::setFinns(int16_t flags) {
    changeHeader([=](SoundHeader& h) { h.Finns = flags; });
}
int16_t clsSound::Version() const {
    return header().Version;
}
void clsSound::setVersion(int16_t version) {
    changeHeader([=](SoundHeader& h) { h.Version = version; });
}
int16_t clsSound::Karaoke() const {
    return header().Karaoke;
}
void clsSound::setKaraoke(int16_t karaoke) {
    changeHeader([=](SoundHeader& h) { h.Karaoke = karaoke; });
}
uint8_t clsSound::Extrapanels() const {
    return header().Extrapanels;
}
void clsSound::setExtrapanels(uint8_t count) {
    changeHeader([=](SoundHeader& h) { h.Extrapanels = count; });
}

namespace {
bool extraPanel(int i) {
    return i == 1 || i == 2;
}
} // namespace

uint8_t clsSound::PanFirstLine(int i) const {
    return extraPanel(i) ? header().PanFirstLine[size_t(i - 1)] : 0;
}
void clsSound::setPanFirstLine(int i, uint8_t line) {
    if (extraPanel(i)) changeHeader([=](SoundHeader& h) { h.PanFirstLine[size_t(i - 1)] = line; });
}
uint8_t clsSound::PanTop(int i) const {
    return extraPanel(i) ? header().PanTop[size_t(i - 1)] : 0;
}
void clsSound::setPanTop(int i, uint8_t top) {
    if (extraPanel(i)) changeHeader([=](SoundHeader& h) { h.PanTop[size_t(i - 1)] = top; });
}
uint8_t clsSound::PanLeft(int i) const {
    return extraPanel(i) ? header().PanLeft[size_t(i - 1)] : 0;
}
void clsSound::setPanLeft(int i, uint8_t left) {
    if (extraPanel(i)) changeHeader([=](SoundHeader& h) { h.PanLeft[size_t(i - 1)] = left; });
}
uint8_t clsSound::PanAttrib() const {
    return header().PanAttrib;
}
void clsSound::setPanAttrib(uint8_t attrib) {
    changeHeader([=](SoundHeader& h) { h.PanAttrib = attrib; });
}

// ---- stopping and closing -------------------------------------------------

bool clsSound::mp3HoldsSound() const {
    return files_.mp3 && mp3Form_ && (!mm_ || mm_->MMControl2.FileName().isEmpty());
}

void clsSound::Stopp(int which) {
    if (which & MainSide) {
        MMCTRL1().setCommand(QStringLiteral("Stop"));
        ISoundMediaPane& pane = the::soundNeeds().mediaPane.get();
        if (pane.Active()) pane.Stopp();
    }
    if (which & FileSide) {
        if (mp3HoldsSound()) {
            mp3Form_->CloseMp3();
            return;
        }
        MMControl2().setCommand(QStringLiteral("Stop"));
    }
}

void clsSound::sClose(int which) {
    if (which & MainSide) {
        MMCTRL1().setCommand(QStringLiteral("Close"));
        ISoundMediaPane& pane = the::soundNeeds().mediaPane.get();
        if (pane.Active()) pane.sClose();
    }
    if (which & FileSide) {
        if (mp3HoldsSound()) mp3Form_->CloseMp3();
        MMControl2().setCommand(QStringLiteral("Close"));
        MMControl2().setFileName(QString());
    }
}

void clsSound::StopPlaying() {
    Stopp(FileSide);
    sClose(FileSide);
}

// ---- opening the main player -----------------------------------------------

void clsSound::openControl1() {
    const SoundHeader h = header();
    if (h.Source == CdSource) {
        ResetFrmMM();
    } else {
        Stopp(MainSide);
        sClose(MainSide);
    }
    sound::MciControl& player = MMCTRL1();
    switch (h.Source) {
    case Mp3Source:
        the::soundNeeds().mediaPane->Show();
        return;
    case LineFiles:
        player.setDeviceType(WaveAudio);
        return;
    case MainFile: {
        player.setDeviceType(WaveAudio);
        const QString work = exercise().Workdir();
        const QString mp3 = work + QStringLiteral("main.mp3");
        const QString wav = work + QStringLiteral("main.wav");
        clsGeneral& general = the::general();
        if (files_.mp3 && !the::user().Designer && general.existfile(mp3) &&
            !general.existfile(wav)) {
            QString out;
            sound::convert(mp3, true, out);
            if (mp3Control_) mp3Control_->setOutPutDeviceType(SoundCard);
        }
        player.setFileName(wav);
        player.setCommand(QStringLiteral("Open"));
        player.setNotify(true);
        setTrackLen(static_cast<int32_t>(player.Length()));
        return;
    }
    case CdSource:
        cdOpen();
        return;
    default:
        return;
    }
}

void clsSound::cdOpen() {
    sound::MciControl& player = MMCTRL1();
    player.setNotify(false);
    player.setDeviceType(QStringLiteral("CDAudio"));
    for (int attempt = 1; attempt <= CdOpenAttempts; ++attempt) {
        sClose(MainSide);
        player.setCommand(QStringLiteral("Open"));
        if (attempt < CdOpenAttempts && player.Error() == 0) break;
    }
    const int16_t track = Track();
    player.setTrack(track);
    while (player.Tracks() != TrackLen()) {
        sClose(MainSide);
        const QString prompt = the::texts().tx(TextWrongCd) + u' ' + Titel();
        const int answer =
            UserDialogs::current().msgBox({prompt, TextWrongCd}, mb::AbortRetryIgnore, QString());
        if (answer == mb::Abort) {
            Avbryt = true;
            return;
        }
        player.setCommand(QStringLiteral("Open"));
        if (answer != mb::Retry) {
            player.TrackPosition();
            return;
        }
        player.setTrack(track);
        player.TrackPosition();
    }
}

// ---- single files ------------------------------------------------------------

bool clsSound::StartPlaying(const QString& file) {
    if (!the::general().existfile(file)) return false;
    if (window().avsluta() != ExerciseWaits && !the::user().Designer) return false;
    Stopp(BothSides);
    sClose(FileSide);
    sound::MciControl& player = MMControl2();
    if (isMp3Name(file) && UseMp3Control && mp3Form_) {
        window().ButtVisible(StopButton, true);
        mp3Form_->startPoll();
        mp3Form_->PlayFile(file);
        player.setFileName(QString());
        return true;
    }
    player.setCommand(QStringLiteral("Close"));
    eventsOnce();
    player.setFileName(file);
    player.setDeviceType(WaveAudio);
    player.setCommand(QStringLiteral("Open"));
    if (isMp3Name(file) && player.Mode() == mci::NotOpen && mp3Form_) {
        player.setCommand(QStringLiteral("Close"));
        mp3Form_->PlayFile(file);
        mp3Form_->startPoll();
        player.setFileName(QString());
        window().ButtVisible(StopButton, true);
        UseMp3Control = true;
        return true;
    }
    player.setNotify(true);
    player.setCommand(QStringLiteral("Play"));
    window().ButtVisible(StopButton, true);
    return true;
}

void clsSound::PlayAndWait(const QString& file) {
    Stopp(MainSide);
    sClose(FileSide);
    sound::MciControl& player = MMControl2();
    player.setFileName(file);
    player.setDeviceType(WaveAudio);
    player.setCommand(QStringLiteral("Open"));
    player.setNotify(true);
    player.setCommand(QStringLiteral("Play"));
    sound2Done_ = false;
}

bool clsSound::StartPlaying2(const QString& file, float from, float to, bool isMp3) {
    if (!the::general().existfile(file)) return false;
    Stopp(MainSide);
    sound::MciControl& player = MMControl2();
    if (isMp3 && UseMp3Control && mp3Control_) {
        mp3Control_->CloseMp3();
        mp3Control_->OpenMP3(file);
        if (from >= 0)
            mp3Control_->PlayMP3(static_cast<int>(wholeMs(from)), static_cast<int>(wholeMs(to)));
        else
            mp3Control_->PlayMP3();
        player.setFileName(QString());
        return false;
    }
    player.setCommand(QStringLiteral("Close"));
    eventsOnce();
    player.setFileName(file);
    player.setDeviceType(WaveAudio);
    player.setCommand(QStringLiteral("Open"));
    player.setFrom(wholeMs(from));
    player.setTo(std::min<int64_t>(wholeMs(to), player.Length()));
    player.setCommand(QStringLiteral("PLAY"));
    player.setNotify(true);
    window().ButtVisible(StopButton, true);
    return true;
}

float clsSound::GetLength(const QString& file) {
    if (!the::general().existfile(file) || isMp3Name(file)) return 0;
    Stopp(MainSide);
    sound::MciControl& player = MMControl2();
    player.setCommand(QStringLiteral("Close"));
    eventsOnce();
    player.setFileName(file);
    player.setDeviceType(WaveAudio);
    player.setCommand(QStringLiteral("Open"));
    player.setNotify(true);
    return static_cast<float>(player.Length());
}

// ---- the text's lines ------------------------------------------------------

bool clsSound::lineTimes(int line, float& from, float& to) const {
    if (line < 0 || line > LastLine) return false;
    const SoundHeader h = header();
    from = h.StartTid[size_t(line + 1)];
    to = h.StartTid[size_t(line + 2)];
    return true;
}

float clsSound::Sekunder(int32_t t) {
    return static_cast<float>((t & 255) * 60 + ((t / 256) & 255)) +
           static_cast<float>((t / 65536) & 255) / 75.0f;
}

void clsSound::playCdSegment(sound::MciControl& player, float from, float to) {
    player.setTrack(Track());
    const double base = Sekunder(static_cast<int32_t>(player.TrackPosition()));
    double start = base + from;
    double end = base + to;
    player.setFrom(GenPurp::SecondsToMsf(start));
    player.setTo(GenPurp::SecondsToMsf(end));
}

int16_t clsSound::PlayMain(int line) {
    float from = 0, to = 0;
    if (!lineTimes(line, from, to)) return 0;
    sound::MciControl& player = MMCTRL1();
    switch (Source()) {
    case MainFile: {
        player.setNotify(false);
        Stopp(BothSides);
        player.setTimeFormat(mci::Milliseconds);
        player.setFrom(wholeMs(from));
        player.setTo(std::min<int64_t>(wholeMs(to), player.Length()));
        player.setNotify(true);
        player.setCommand(QStringLiteral("Play"));
        break;
    }
    case CdSource:
        player.setNotify(false);
        player.setCommand(QStringLiteral("stop"));
        playCdSegment(player, from, to);
        player.setNotify(true);
        player.setCommand(QStringLiteral("Play"));
        break;
    case LineFiles: {
        sClose(BothSides);
        bool isMp3 = false;
        const QString file = MainSplit(line, isMp3);
        if (exercise().ModeIsUttal() || !Repeat())
            StartPlaying(file);
        else
            StartPlaying2(file, 0, from, isMp3);
        break;
    }
    case Mp3Source:
        the::soundNeeds().mediaPane->playSegment(from, to);
        break;
    default:
        break;
    }
    window().ButtVisible(StopButton, true);
    return 0;
}

void clsSound::waitWhilePlaying(sound::MciControl& player) {
    platform::Clock& clock = platform::Clock::current();
    const int generation = mmGeneration_;
    while (generation == mmGeneration_ && player.Mode() == mci::Playing)
        clock.sleep(WaitSlice, true);
}

void clsSound::PlayAndWaitMaster(int line) {
    float from = 0, to = 0;
    if (!lineTimes(line, from, to)) return;
    switch (Source()) {
    case MainFile: {
        sClose(FileSide);
        Stopp(MainSide);
        sound::MciControl& player = MMCTRL1();
        player.setTimeFormat(mci::Milliseconds);
        player.setFrom(wholeMs(from));
        player.setTo(wholeMs(to));
        player.setNotify(true);
        player.setCommand(QStringLiteral("Play"));
        waitWhilePlaying(player);
        break;
    }
    case LineFiles: {
        Stopp(MainSide);
        sClose(MainSide);
        sound::MciControl& player = MMCTRL1();
        player.setFileName(
            SoundFile(exercise().Workdir() + platform::vb::Hex(line) + QStringLiteral("Main")));
        player.setDeviceType(WaveAudio);
        player.setCommand(QStringLiteral("Open"));
        if (Repeat()) {
            player.setFrom(0);
            player.setTo(wholeMs(from));
        }
        player.setNotify(true);
        player.setCommand(QStringLiteral("Play"));
        waitWhilePlaying(player);
        break;
    }
    case CdSource: {
        sound::MciControl& player = MMCTRL1();
        playCdSegment(player, from, to);
        player.setNotify(true);
        player.setCommand(QStringLiteral("Play"));
        waitWhilePlaying(player);
        break;
    }
    default:
        break;
    }
}

void clsSound::PlayControl1() {
    const SoundHeader h = header();
    const int lines = std::min<int>(h.lines, MaxLines);
    sound::MciControl& player = MMCTRL1();
    switch (h.Source) {
    case Mp3Source:
        the::soundNeeds().mediaPane->Play();
        return;
    case MainFile: {
        if (!the::general().existfile(exercise().Workdir() + QStringLiteral("main.wav"))) return;
        if (h.Karaoke != 0) return playLineKaraoke(h, lines);
        if (lines < 1) return;
        player.setFrom(wholeMs(h.StartTid[1]));
        player.setTo(std::min<int64_t>(wholeMs(h.StartTid[size_t(lines + 1)]), player.Length()));
        player.setCommand(QStringLiteral("PLAY"));
        return;
    }
    case LineFiles:
        breakout_ = false;
        sClose(FileSide);
        for (int k = 1; k <= lines; ++k) {
            PlayAndWaitMaster(k - 1);
            if (breakout_) break;
        }
        return;
    case CdSource: {
        player.setTrack(h.Track);
        double start = Sekunder(static_cast<int32_t>(player.TrackPosition())) + h.StartTid[1];
        int64_t from = GenPurp::SecondsToMsf(start);
        if (player.Tracks() != h.TrackLen) {
            UserDialogs::current().msgBox(
                {the::texts().FyllI(TextWrongCdTitle, h.Titel), TextWrongCdTitle}, mb::OKOnly,
                QString());
            from = player.TrackPosition();
        }
        player.setFrom(from);
        player.setCommand(QStringLiteral("PLAY"));
        return;
    }
    default:
        return;
    }
}

// Each line's words are lit while the line plays.
void clsSound::playLineKaraoke(const SoundHeader& h, int lines) {
    ISoundText& text = the::soundNeeds().text.get();
    sound::MciControl& player = MMCTRL1();
    breakout_ = false;
    for (int k = 1; k <= lines; ++k) {
        const int first = text.FirstOrd(k), last = text.LastOrd(k);
        for (int w = first; w >= 1 && w <= last; ++w)
            text.setWordColor(w, text.FacitFore());
        player.setFrom(wholeMs(h.StartTid[size_t(k)]));
        player.setTo(std::min<int64_t>(wholeMs(h.StartTid[size_t(k + 1)]), player.Length()));
        player.setCommand(QStringLiteral("PLAY"));
        waitWhilePlaying(player);
        for (int w = first; w >= 1 && w <= last; ++w)
            text.setWordColor(w, text.Textcolor());
        if (breakout_) break;
    }
}

void clsSound::PlayAll2() {
    Stopp(MainSide);
    playAll_ = true;
    breakout_ = false;
    const int lines = std::min<int>(header().lines, MaxLines);
    platform::Clock& clock = platform::Clock::current();
    for (int i = 0; i < lines; ++i) {
        const QString own = Elev(i);
        if (the::general().existfile(own)) {
            SetVolume(the::system().Micextra());
            PlayAndWait(own);
            const int generation = mmGeneration_;
            while (!sound2Done_ && generation == mmGeneration_)
                clock.sleep(WaitSlice, true);
        } else {
            SetVolume(0);
            PlayAndWaitMaster(i);
        }
        if (breakout_) break;
    }
}

// ---- the panels ----------------------------------------------------------------

int16_t clsSound::PanelNr(int line, int& localLine) const {
    const SoundHeader h = header();
    int16_t panel = 0;
    localLine = line - 1;
    if (h.Extrapanels > 0 && line >= h.PanFirstLine[0]) {
        panel = 1;
        localLine = line - h.PanFirstLine[0];
        if (h.Extrapanels > 1 && line >= h.PanFirstLine[1]) {
            panel = 2;
            localLine = line - h.PanFirstLine[1];
        }
    }
    return panel;
}

void clsSound::PlayLine(int line) {
    int localLine = 0;
    const int panel = PanelNr(line, localLine);
    the::soundNeeds().panels->panel(panel).Play_MouseUp(localLine, 1, 0, 1, 1);
}

void clsSound::panRedim() {
    ISoundPanels& panels = the::soundNeeds().panels.get();
    const int u = panelUpper_;
    const int e = std::min<int>(Extrapanels(), MaxExtraPanels);
    if (e < u) {
        panelUpper_ = e;
        for (int i = u; i > e; --i)
            panels.unload(i);
    } else if (e > u) {
        panelUpper_ = e;
        for (int i = u + 1; i <= e; ++i)
            panels.panel(i).Init();
    }
    for (int i = 0; i <= panelUpper_; ++i)
        panels.panel(i).SetData(i);
}

// ---- state -------------------------------------------------------------------------

bool clsSound::IsPlaying1() {
    return MMCTRL1().Mode() == mci::Playing;
}

bool clsSound::IsPlaying2() {
    float ignored = 0;
    return IsPlaying2(ignored);
}

bool clsSound::IsPlaying2(float& position) {
    bool playing = false;
    float at = 0;
    if (files_.mp3 && UseMp3Control && mp3Control_ && MMControl2().FileName().isEmpty()) {
        playing = mp3Control_->NewMP3PlayerStatus() != 0;
        at = static_cast<float>(mp3Control_->NewMP3PlayerFileOffset()) / 1000.0f;
    } else {
        playing = MMControl2().Mode() == mci::Playing;
        at = static_cast<float>(MMControl2().Position()) / 1000.0f;
    }
    if (playing) position = at;
    return playing;
}

QString clsSound::SecondPlayerFile() const {
    return mm_ ? mm_->MMControl2.FileName() : QString();
}

int clsSound::Mode() const {
    if (mp3HoldsSound() && mp3Control_->NewMP3PlayerStatus() != 0) return PlayMode;
    return mm_ ? mm_->MMControl2.Mode() : mci::NotOpen;
}

// ---- the done events -----------------------------------------------------------

void clsSound::MMControl1_Done() {
    platform::Clock::current().sleep(DoneEventsSeconds, true);
    if (MMCTRL1().Mode() != mci::Playing) window().ButtVisible(StopButton, false);
}

void clsSound::endOfPageSound() {
    ISoundWindow& w = window();
    if (w.introTag() == QLatin1String("G")) {
        w.setIntroTag(QStringLiteral("S"));
        w.restorePlayPicture();
    }
}

void clsSound::MMControl2_Done() {
    endOfPageSound();
    window().ButtVisible(StopButton, false);
    if (!sound2Done_) sound2Done_ = true;
}

// ---- recording -------------------------------------------------------------------

bool clsSound::AddSoundTail() const {
    return the::system().AddSoundTail();
}

QStringList clsSound::recorderTempFiles() const {
    const QString folder = exercise().Xprefix1();
    if (folder.isEmpty()) return {};
    QDir dir(platform::paths::resolve(folder));
    QStringList out;
    for (const QString& name : dir.entryList({QStringLiteral("~$mc????.tmp")}, QDir::Files,
                                             QDir::Name | QDir::IgnoreCase))
        out << dir.filePath(name);
    return out;
}

int16_t clsSound::startrecording(const QString& file) {
    if (WaveTemplate.riffSize == 0) {
        WaveTemplate = sound::WaveHeader::program(TemplateSamples);
        WaveTemplateData = sound::WaveChunkHeader{QByteArrayLiteral("data"), TemplateSamples};
    }
    sClose(FileSide);
    const QString path = platform::paths::resolve(file);
    if (platform::paths::isFile(path)) platform::removeFile(path);
    for (const QString& temp : recorderTempFiles())
        platform::removeFile(temp);
    QFile out(path);
    if (platform::openFile(out, QIODevice::WriteOnly | QIODevice::Truncate)) {
        out.write(sound::toBytes(WaveTemplate) + sound::toBytes(WaveTemplateData) +
                  QByteArray(int(TemplateSamples), '\0'));
        out.close();
    }
    platform::Clock::current().sleep(RecordStartWait, true);
    sound::MciControl& recorder = MMControl2();
    recorder.setDeviceType(WaveAudio);
    recorder.setFileName(file);
    recorder.setTempFolder(platform::paths::resolve(exercise().Xprefix1()));
    recorder.setNotify(true);
    recorder.setCommand(QStringLiteral("Open"));
    recorder.setNotify(false);
    recorder.Mode();
    recorder.setCommand(QStringLiteral("Record"));
    return 0;
}

bool clsSound::trimTake(const QString& file, double delaySeconds) {
    sound::clsSoundFile take;
    take.OpenFile(file);
    if (!take.accepted()) return false;
    const double cut = platform::vb::roundHalfEven(delaySeconds * take.Header.samplesPerSec *
                                                   take.Header.blockAlign);
    take.PutSize(int32_t(std::max<double>(0, double(take.Chunk.size) - cut)));
    take.CloseFile();
    return true;
}

float clsSound::StopRecording() {
    platform::Clock& clock = platform::Clock::current();
    sound::MciControl& recorder = MMControl2();
    const bool tail = AddSoundTail();
    double t0 = 0, t1 = 0;
    if (tail) {
        const int64_t p0 = recorder.Position();
        t0 = clock.monotonic();
        while (clock.monotonic() - t0 <= TailWaitLimit) {
            if (recorder.Position() != p0) {
                t1 = clock.monotonic();
                break;
            }
            clock.sleep(TailPollSlice, false);
        }
    }
    Stopp(FileSide);
    const int64_t length = recorder.Length();
    recorder.setCommand(QStringLiteral("Save"));
    const bool saveFailed = recorder.Error() != 0;
    recorder.setCommand(QStringLiteral("Close"));
    const QString name = platform::paths::resolve(recorder.FileName());

    // The delay in whole milliseconds, the clock's own resolution.
    const double delay = std::round((t1 - t0) * 1000.0) / 1000.0;
    bool failed = !platform::paths::isFile(name);
    if (!failed && QFileInfo(name).size() > 0) {
        // A take that was never recorded leaves the template alone.
        failed = saveFailed;
        if (!failed && tail && delay > TrimThreshold) trimTake(name, delay);
    } else if (!failed) {
        const QStringList temps = recorderTempFiles();
        failed = temps.isEmpty() || !platform::removeFile(name) ||
                 !platform::renameFile(temps.first(), name);
    }
    if (failed) {
        ITexts& texts = the::texts();
        const QString text = texts.tx(TextRecordingFailed) + QStringLiteral("(") +
                             QDir::toNativeSeparators(QDir::currentPath()) + QStringLiteral(")");
        UserDialogs::current().message({text, TextRecordingFailed},
                                       {texts.caption(QStringLiteral("OK"))});
    }
    return static_cast<float>(length);
}

// ---- wave files and conversion ------------------------------------------------

void clsSound::FixLength(const QString& file) {
    sound::clsSoundFile f;
    f.OpenFile(file);
    f.FixLength(SilentBlocksBeforeEncoding);
    f.CloseFile();
}

bool clsSound::JoinAll(const QString& folder) {
    return sound::JoinAll(folder);
}

bool clsSound::sndSplitFile(const QString& soundFile, const QString& listFile) {
    return sound::sndSplitFile(soundFile, listFile);
}

int16_t clsSound::convert(const QString& file, bool toWav, QString& outFile, bool overwrite) {
    if (!toWav) {
        // Padded only when it is going to be encoded.
        if (overwrite || !platform::paths::isFile(sound::convertTarget(file, false)))
            FixLength(sound::convertSource(file, false));
        sClose(BothSides);
    }
    return sound::convert(file, toWav, outFile, overwrite);
}

// ---- names, the page sound, karaoke ---------------------------------------------

sound::ExerciseSoundFiles clsSound::names() const {
    sound::ExerciseSoundFiles n = files_;
    const ISoundExercise& ex = exercise();
    n.workdir = ex.Workdir();
    n.pupilWorkdir = ex.pupilWorkdir();
    n.soundVersion = header().Version;
    return n;
}

void clsSound::InitExc() {
    files_.workdir = exercise().Workdir();
    files_.InitExc();
}

bool clsSound::PlayPostWord(int n) {
    constexpr int16_t FirstPanelVersion = 200;
    const int16_t version = Version();
    if (version >= FirstPanelVersion && version < sound::ExerciseSoundFiles::PostNames &&
        exercise().hasPanel())
        return false;
    return StartPlaying(PostWord(n));
}

void clsSound::playPageSound(bool closing) {
    Stopp(FileSide);
    eventsOnce();
    SetVolume(0);
    StartPlaying(closing ? Efter() : Intro());
}

void clsSound::stopPageSound() {
    Stopp(FileSide);
}

// ---- karaoke ---------------------------------------------------------------------

namespace {
constexpr int TextDamagedFile = 4700;
constexpr int KaraokeSound = 100;
constexpr double KaraokePoll = 0.02; // seconds between two looks at the player
constexpr float NoNextWord = 100000;

QString karaokeFile() {
    return exercise().Workdir() + QStringLiteral("karaoke.tvx");
}
} // namespace

void clsSound::KaraokeRead() {
    const QString file = karaokeFile();
    if (!the::general().existfile(file)) return;
    if (karaoke_.read(file) != sound::KaraokeTiming::ReadResult::Damaged) return;
    const QString text = the::texts().FyllI(TextDamagedFile, QDir::toNativeSeparators(file));
    UserDialogs::current().msgBox({text, TextDamagedFile}, mb::OKOnly, QString());
}

bool clsSound::KaraokeSave() {
    return karaoke_.save(karaokeFile(), the::system().Version);
}

void clsSound::KaraokeSet(int16_t n, int32_t value, const std::vector<float>& times) {
    karaoke_.N = n;
    karaoke_.value = value;
    karaoke_.times = times;
}

void clsSound::KaraokeGet(int16_t& n, int32_t& value, std::vector<float>& times) const {
    n = karaoke_.N;
    value = karaoke_.value;
    const size_t m = std::min(times.size(), karaoke_.times.size());
    std::copy_n(karaoke_.times.begin(), m, times.begin());
}

void clsSound::KaraokePlay() {
    ISoundText& text = the::soundNeeds().text.get();
    const bool started = StartPlaying(SpecialFile(KaraokeSound));
    const int32_t lit = text.FacitFore();
    const int32_t normal = text.wordColor(1);
    const int words = text.AntalOrd();
    text.setWordColor(1, lit);
    platform::Clock& clock = platform::Clock::current();
    int w = 1;
    while (true) {
        // Without its own sound another one's would drive the words.
        if (started) clock.sleep(KaraokePoll, true);
        float position = 0;
        const bool playing = started && IsPlaying2(position);
        if (w > words || !playing) {
            text.setWordColor(w, normal);
            return;
        }
        const float next = w == words ? NoNextWord : karaoke_.timeOf(w + 1).value_or(NoNextWord);
        if (position > next) {
            ++w;
            text.setWordColor(w - 1, normal);
            text.setWordColor(w, lit);
        }
    }
}

// ---- the mixer, the pupil-file watch, the printer ----------------------------------

namespace {
constexpr int TextMixerNamed = 3301;
constexpr int TextMixerMissing = 3302;
constexpr int RaiseWaitMs = 3000;
} // namespace

void clsSound::CallMixer() {
    const QString file = the::system().MixerFile();
    if (file.isEmpty() || !the::general().existfile(file)) {
        ITexts& texts = the::texts();
        const QString text =
            texts.tx(TextMixerNamed) + QDir::toNativeSeparators(file) + texts.tx(TextMixerMissing);
        UserDialogs::current().msgBox({text, TextMixerNamed}, mb::OKOnly, QString());
        return;
    }
    ProgramState& state = the::state();
    if (state.MixerTaskId != 0) {
        if (mixerchannel::runs(state.MixerTaskId, file) &&
            mixerchannel::ask(state.MixerTaskId, mixerchannel::Request::Raise, RaiseWaitMs))
            return;
        logging::log(QStringLiteral("The mixer is gone: started anew"));
        state.MixerTaskId = static_cast<int32_t>(mixerchannel::start(file));
        return;
    }
    state.MixerTaskId = static_cast<int32_t>(mixerchannel::start(file));
    eventsOnce();
}

void clsSound::watchPupilFile() {
    sound::PupilFileWatch::tick();
}

bool clsSound::SelPrinter() {
    if (!mm().SelPrinter()) return false;
    printer_ = mm().PrinterName;
    return true;
}

namespace the {
clsSound& sound() {
    static std::unique_ptr<clsSound> slot;
    return single(slot);
}
} // namespace the

} // namespace talvix

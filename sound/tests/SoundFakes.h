#pragma once
// Fakes of what the sound service needs (sound/SoundNeeds.h), a scripted
// device for its players, and the fixture that connects them: the
// exercise's header and folders, the control panel and the page sound
// button, the panels, the media pane and the MP3 control each keep a log
// of what was asked of them.

#include "platform/Clock.h"
#include "sound/clsSound.h"
#include "tests/support/FreshHome.h"

#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <vector>

namespace talvix::test {

struct FakeExercise : ISoundExercise {
    SoundHeader h;
    QString work;
    QString pupil;
    QString prefix1;
    bool uttal = false;
    bool panel = true;
    SoundHeader soundHeader() const override { return h; }
    void setSoundHeader(const SoundHeader& header) override { h = header; }
    QString Workdir() const override { return work; }
    QString pupilWorkdir() const override { return pupil; }
    QString Xprefix1() const override { return prefix1; }
    bool ModeIsUttal() const override { return uttal; }
    bool hasPanel() const override { return panel; }
};

struct FakeWindow : ISoundWindow {
    int leave = 1;
    QString tag = "S";
    QStringList log;
    int avsluta() const override { return leave; }
    void ButtVisible(int button, bool visible) override {
        log << QString("button %1 %2").arg(button).arg(visible ? "shown" : "hidden");
    }
    QString introTag() const override { return tag; }
    void setIntroTag(const QString& t) override { tag = t; }
    void restorePlayPicture() override { log << "play picture"; }
};

struct FakePanels : ISoundPanels {
    struct Panel : ISoundPanel {
        Panel(FakePanels& o, int i) : owner(o), index(i) {}
        void Play_MouseUp(int row, int button, int shift, float x, float y) override {
            owner.log << QString("panel %1 play row %2 (%3 %4 %5 %6)")
                             .arg(index)
                             .arg(row)
                             .arg(button)
                             .arg(shift)
                             .arg(x)
                             .arg(y);
        }
        void Init() override { owner.log << QString("panel %1 Init").arg(index); }
        void SetData(int i) override {
            owner.log << QString("panel %1 SetData(%2)").arg(index).arg(i);
        }
        FakePanels& owner;
        int index;
    };
    std::unique_ptr<Panel> panels[3];
    QStringList log;
    ISoundPanel& panel(int i) override {
        if (!panels[i]) {
            panels[i] = std::make_unique<Panel>(*this, i);
            if (i > 0) log << QString("load %1").arg(i);
        }
        return *panels[i];
    }
    void unload(int i) override {
        panels[i].reset();
        log << QString("unload %1").arg(i);
    }
};

struct FakePane : ISoundMediaPane {
    bool active = false;
    double length = -1;
    QStringList log;
    bool Active() const override { return active; }
    void Stopp() override { log << "Stopp"; }
    void sClose() override { log << "sClose"; }
    void Show() override { log << "Show"; }
    void Play() override { log << "Play"; }
    void playSegment(float from, float stop) override {
        log << QString("segment %1 %2").arg(from).arg(stop);
    }
    double duration() const override { return length; }
};

// The main text's words: their colours, and a log of every colour given
// ("w 2 lit" for FacitFore, "w 2 text" for Textcolor, "w 2 normal" for
// the first word's colour at the start), with the time it was given.
struct FakeText : ISoundText {
    static constexpr int32_t Lit = 0x0000ff, Text = 0x000000, Normal = 0x00ff00;
    std::vector<int32_t> colours;           // word w at w - 1
    std::vector<std::pair<int, int>> lines; // line k at k - 1: first, last
    QStringList log;
    QStringList* shared = nullptr; // a second log that gets the same lines
    std::vector<double> at;        // the clock's time of each log line
    int16_t AntalOrd() const override { return int16_t(colours.size()); }
    int32_t FacitFore() const override { return Lit; }
    int32_t Textcolor() const override { return Text; }
    int32_t wordColor(int w) const override {
        return w >= 1 && w <= int(colours.size()) ? colours[size_t(w - 1)] : 0;
    }
    void setWordColor(int w, int32_t c) override {
        if (w < 1 || w > int(colours.size())) return;
        colours[size_t(w - 1)] = c;
        const char* kind = c == Lit ? "lit" : c == Text ? "text" : c == Normal ? "normal" : "?";
        const QString line = QString("w %1 %2").arg(w).arg(kind);
        log << line;
        if (shared) *shared << line;
        at.push_back(platform::Clock::current().monotonic());
    }
    int16_t FirstOrd(int k) const override {
        return k >= 1 && k <= int(lines.size()) ? int16_t(lines[size_t(k - 1)].first) : 0;
    }
    int16_t LastOrd(int k) const override {
        return k >= 1 && k <= int(lines.size()) ? int16_t(lines[size_t(k - 1)].second) : 0;
    }
    int lit() const { return int(std::count(colours.begin(), colours.end(), Lit)); }
};

// The pupil file and the results saved into it.
struct FakePupilFile : ISoundPupilFile {
    QString file;
    int saves = 0;
    QString elevfil() const override { return file; }
    void saveResults() override { ++saves; }
};

struct FakeMp3 : IMp3Control {
    QStringList* log;
    int* status;
    int device = 1;
    FakeMp3(QStringList& l, int& s) : log(&l), status(&s) {}
    void setRefreshInterval(int i) override { *log << QString("RefreshInterval %1").arg(i); }
    int OutPutDeviceType() const override { return device; }
    void setOutPutDeviceType(int t) override {
        device = t;
        *log << QString("OutPutDeviceType %1").arg(t);
    }
    void OpenMP3(const QString& f) override { *log << "OpenMP3 " + f; }
    void PlayMP3() override {
        *log << "PlayMP3";
        *status = 1;
    }
    void PlayMP3(int from, int to) override {
        *log << QString("PlayMP3 %1 %2").arg(from).arg(to);
        *status = 1;
    }
    void StopMP3() override {
        *log << "StopMP3";
        *status = 0;
    }
    void CloseMp3() override { *log << "CloseMp3"; }
    int NewMP3PlayerStatus() const override { return *status; }
    int NewMP3PlayerFileOffset() const override { return 1500; }
};

// A device that plays nothing: it knows its length, logs every open and
// play, and ends a play after the play's time on a timer (speed: real
// milliseconds per device millisecond).
struct ScriptedDevices {
    struct Device : QObject, sound::IMciDevice {
        Device(ScriptedDevices& o, QString t) : owner(o), type(std::move(t)) {}
        int open(const QString& file) override {
            owner.log << type + " open " + file;
            const auto it = owner.lengths.find(file.section('/', -1));
            if (it == owner.lengths.end()) return sound::mci::ErrFileNotFound;
            length = it->second;
            return 0;
        }
        int play(int64_t from, int64_t to, std::function<void(bool)> ended) override {
            owner.log << QString("%1 play %2 %3").arg(type).arg(from).arg(to);
            const int64_t end = to < 0 ? length : to;
            done = std::move(ended);
            timer.setSingleShot(true);
            timer.disconnect();
            QObject::connect(&timer, &QTimer::timeout, this, [this] {
                if (auto d = std::move(done)) d(true);
            });
            timer.start(int(double(end - from) * owner.speed));
            return 0;
        }
        void stop() override {
            if (timer.isActive()) owner.log << type + " stop";
            timer.stop();
            done = nullptr;
        }
        bool playing() const override { return timer.isActive(); }
        int64_t lengthMs() const override { return length; }
        int64_t positionMs() const override { return 0; }
        ScriptedDevices& owner;
        QString type;
        int64_t length = 0;
        QTimer timer;
        std::function<void(bool)> done;
    };

    // File name (last part) -> length in ms.
    std::map<QString, int64_t> lengths;
    double speed = 0.01;
    QStringList log;

    sound::MciDeviceFactory factory() {
        return [this](const QString& type) -> std::unique_ptr<sound::IMciDevice> {
            if (type.compare("CDAudio", Qt::CaseInsensitive) == 0)
                return sound::MciControl::standardDevice(type);
            return std::make_unique<Device>(*this, type);
        };
    }
};

// The service on its fakes, in a fresh home.
class SoundServiceTest : public FreshHome {
protected:
    FakeExercise exercise;
    FakeWindow window;
    FakePanels panels;
    FakePane pane;
    FakeText text;
    FakePupilFile pupilFile;
    QStringList mp3Log;
    int mp3Status = 0;
    bool withMp3Control = true;

    void SetUp() override {
        FreshHome::SetUp();
        SoundNeeds& needs = the::soundNeeds();
        needs.exercise.connect(exercise);
        needs.window.connect(window);
        needs.panels.connect(panels);
        needs.mediaPane.connect(pane);
        needs.text.connect(text);
        needs.pupilFile.connect(pupilFile);
        needs.mp3Control = [this]() -> std::unique_ptr<IMp3Control> {
            if (!withMp3Control) return nullptr;
            return std::make_unique<FakeMp3>(mp3Log, mp3Status);
        };
    }
    void TearDown() override {
        clsSound::setDeviceFactory(nullptr);
        FreshHome::TearDown();
    }
    clsSound& sound() { return the::sound(); }
};

} // namespace talvix::test

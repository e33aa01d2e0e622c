// Two costs of the sound service's timers and loops, each beside its peer:
//
// - the pupil-file watch's tick when the pupil file has not changed, beside
//   one stat() of the file (the least a tick can do);
// - the CPU time of word karaoke over a sound of a minute, a word lit every
//   quarter of a second, beside the same sound played without karaoke and
//   waited for as the program waits for a sound (PlayAndWait, then events
//   until its end). Both play on a private sound server's null sink.
//
//     build-bench/bench/karaoke_bench [--seconds N] [--ticks N]
//
// --seconds shortens (or lengthens) the sound, 60 by default.
#include "bench/NoQuestions.h"
#include "core/Globals.h"
#include "core/clsSystem.h"
#include "platform/Clock.h"
#include "platform/RecordFile.h"
#include "sound/PupilFileWatch.h"
#include "sound/WaveFile.h"
#include "sound/clsSound.h"
#include "tests/support/NullSink.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <numbers>
#include <sys/stat.h>
#include <vector>

using namespace talvix;

namespace {

struct Exercise : ISoundExercise {
    SoundHeader h;
    QString work;
    SoundHeader soundHeader() const override { return h; }
    void setSoundHeader(const SoundHeader& header) override { h = header; }
    QString Workdir() const override { return work; }
    QString pupilWorkdir() const override { return work; }
    QString Xprefix1() const override { return work; }
    bool ModeIsUttal() const override { return false; }
    bool hasPanel() const override { return false; }
};

struct Window : ISoundWindow {
    int avsluta() const override { return 1; }
    void ButtVisible(int, bool) override {}
    QString introTag() const override { return QStringLiteral("S"); }
    void setIntroTag(const QString&) override {}
    void restorePlayPicture() override {}
};

struct Panels : ISoundPanels {
    struct Panel : ISoundPanel {
        void Play_MouseUp(int, int, int, float, float) override {}
        void Init() override {}
        void SetData(int) override {}
    } one;
    ISoundPanel& panel(int) override { return one; }
    void unload(int) override {}
};

struct Pane : ISoundMediaPane {
    bool Active() const override { return false; }
    void Stopp() override {}
    void sClose() override {}
    void Show() override {}
    void Play() override {}
    void playSegment(float, float) override {}
    double duration() const override { return -1; }
};

struct Text : ISoundText {
    std::vector<int32_t> colours;
    int16_t AntalOrd() const override { return int16_t(colours.size()); }
    int32_t FacitFore() const override { return 0xff; }
    int32_t Textcolor() const override { return 0; }
    int32_t wordColor(int w) const override { return colours[size_t(w - 1)]; }
    void setWordColor(int w, int32_t c) override {
        if (w >= 1 && w <= int(colours.size())) colours[size_t(w - 1)] = c;
    }
    int16_t FirstOrd(int) const override { return 0; }
    int16_t LastOrd(int) const override { return 0; }
};

struct PupilFile : ISoundPupilFile {
    QString file;
    int saves = 0;
    QString elevfil() const override { return file; }
    void saveResults() override { ++saves; }
};

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

void writeSound(const QString& path, double seconds) {
    const int n = int(seconds * sound::SampleRate);
    QByteArray data(qsizetype(n) * 2, '\0');
    for (int i = 0; i < n; ++i)
        qToLittleEndian(
            int16_t(6000 * std::sin(2 * std::numbers::pi * 440 * i / sound::SampleRate)),
            data.data() + 2 * i);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(sound::waveHeader(uint32_t(data.size())) + data);
}

int option(const QStringList& args, const QString& name, int fallback) {
    const int i = args.indexOf(name);
    return i >= 0 && i + 1 < args.size() ? args[i + 1].toInt() : fallback;
}

void watchTick(const QString& folder, int ticks, PupilFile& pupil) {
    pupil.file = folder + QStringLiteral("/1010101.dat");
    QFile f(pupil.file);
    f.open(QIODevice::WriteOnly);
    f.write(QByteArray(3 * 512, '\0'));
    f.close();
    sound::PupilFileWatch::recordTime(pupil.file);
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < ticks; ++i)
        sound::PupilFileWatch::tick();
    const double ours = double(t.nsecsElapsed()) / ticks;
    const QByteArray name = QFile::encodeName(pupil.file);
    struct stat st {};
    long sum = 0;
    t.restart();
    for (int i = 0; i < ticks; ++i) {
        ::stat(name.constData(), &st);
        sum += st.st_mtim.tv_nsec & 1;
    }
    const double peer = double(t.nsecsElapsed()) / ticks;
    std::printf("watch tick, no change: %.0f ns   stat(): %.0f ns   ratio %.2f   (%d saves, %ld)\n",
                ours, peer, ours / peer, pupil.saves, sum);
}

void karaoke(Exercise& exercise, Text& text, double seconds) {
    const QString file = exercise.work + QStringLiteral("karaoke.wav");
    writeSound(file, seconds);
    const int words = int(seconds * 4);
    text.colours.assign(size_t(words), 0);
    std::vector<float> times(size_t(words) + 1, 0);
    for (int w = 2; w <= words; ++w)
        times[size_t(w)] = float(w - 1) * 0.25f;
    clsSound& s = the::sound();
    s.KaraokeSet(int16_t(words), 0, times);

    QElapsedTimer wall;
    wall.start();
    double c0 = cpuSeconds();
    s.KaraokePlay();
    const double ours = cpuSeconds() - c0;
    const double oursWall = double(wall.elapsed()) / 1000;

    platform::Clock& clock = platform::Clock::current();
    wall.restart();
    c0 = cpuSeconds();
    s.PlayAndWait(file);
    while (!s.Sound2Done())
        clock.sleep(0.1, true);
    const double peer = cpuSeconds() - c0;
    const double peerWall = double(wall.elapsed()) / 1000;
    std::printf("%.0f s of sound, %d words: karaoke %.3f s CPU (%.1f s)   plain %.3f s CPU "
                "(%.1f s)   ratio %.2f\n",
                seconds, words, ours, oursWall, peer, peerWall, peer > 0 ? ours / peer : NAN);
}

} // namespace

int main(int argc, char** argv) {
    test::NullSink& sink = test::NullSink::start();
    QCoreApplication app(argc, argv);
    if (!sink.running()) {
        std::fprintf(stderr, "no sound server: %s\n", qPrintable(sink.error()));
        return 1;
    }
    const QStringList args = app.arguments();
    const int seconds = option(args, QStringLiteral("--seconds"), 60);
    const int ticks = option(args, QStringLiteral("--ticks"), 100000);
    QTemporaryDir home, work;
    bench::NoQuestions dialogs;
    platform::UserDialogs::install(&dialogs);
    the::system().Init({QStringLiteral("Homedir=") + home.path()}, false);

    Exercise exercise;
    exercise.work = work.path() + u'/';
    Window window;
    Panels panels;
    Pane pane;
    Text text;
    PupilFile pupil;
    SoundNeeds& needs = the::soundNeeds();
    needs.exercise.connect(exercise);
    needs.window.connect(window);
    needs.panels.connect(panels);
    needs.mediaPane.connect(pane);
    needs.text.connect(text);
    needs.pupilFile.connect(pupil);
    needs.mp3Control = [] { return std::unique_ptr<IMp3Control>(); };

    watchTick(work.path(), ticks, pupil);
    karaoke(exercise, text, seconds);
    platform::UserDialogs::install(nullptr);
    the::reset();
    return 0;
}

// The intonation link's start on a line of an MP3 exercise (one file per
// line, its wave not made yet), from the pupil's click to the component's
// Go: the signals chosen, the line's MP3 decoded into the work folder, the
// lets handed over, the players closed. Beside it, decoding the same file
// with the command-line decoder `mpg123` (mono, 22050 samples a second, as
// the program's own wave files). Prints the medians and the ratio.
//
//     build-bench/bench/analysislink_vs_mpg123 [--rounds N] [--seconds S]
#include "sound/AnalysisLinkNeeds.h"
#include "sound/Mp3Convert.h"
#include "sound/SoundNeeds.h"
#include "sound/WaveFile.h"
#include "sound/clsKerrowinConn.h"
#include "sound/clsSound.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

using namespace talvix;

namespace {

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

QElapsedTimer clock_;
double wentAt = 0;

// The intonation display as far as the link sees it: Go notes the time.
class Component : public QObject {
    Q_OBJECT

public:
    Q_INVOKABLE void setsignalfile(int, const QString&) {}
    Q_INVOKABLE void setsignalstart(int, float) {}
    Q_INVOKABLE void setsignalslut(int, float) {}
    Q_INVOKABLE bool Go() {
        wentAt = clock_.nsecsElapsed() / 1e6;
        return true;
    }
};

struct NullDevice : sound::IMciDevice {
    int open(const QString&) override { return 0; }
    int play(int64_t, int64_t, std::function<void(bool)>) override { return 0; }
    void stop() override {}
    bool playing() const override { return false; }
    int64_t lengthMs() const override { return 0; }
    int64_t positionMs() const override { return 0; }
};

struct Exercise : ISoundExercise, IAnalysisLinkExercise {
    QString work;
    SoundHeader h;
    SoundHeader soundHeader() const override { return h; }
    void setSoundHeader(const SoundHeader& header) override { h = header; }
    QString Workdir() const override { return work; }
    QString pupilWorkdir() const override { return work; }
    QString Xprefix1() const override { return work; }
    bool ModeIsUttal() const override { return false; }
    bool hasPanel() const override { return true; }
    int16_t scopeWord(AnalysisComponent) const override { return 247; }
    void setScopeWord(AnalysisComponent, int16_t) override {}
    int16_t fileVersion() const override { return 240; }
    QString lineText(int) const override { return QStringLiteral("A line to compare"); }
    QString wordKey(int) const override { return {}; }
    QString labelCaption(int) const override { return {}; }
    int16_t charset() const override { return 0; }
    std::optional<bool> untouched(int) const override { return true; }
    int16_t panelScore(int, int) const override { return 0; }
    void setPanelScore(int, int, int16_t) override {}
    void DisplayHelp() override {}
};

struct Window : ISoundWindow, IAnalysisLinkWindow {
    int avsluta() const override { return 0; }
    void ButtVisible(int, bool) override {}
    QString introTag() const override { return QStringLiteral("S"); }
    void setIntroTag(const QString&) override {}
    void restorePlayPicture() override {}
    void bringToFront() override {}
    void doEvents() override { QCoreApplication::processEvents(); }
    QObject* textWindow() override { return nullptr; }
    QObject* general() override { return nullptr; }
    QObject* systemObject() override { return nullptr; }
    QObject* soundObject() override { return nullptr; }
};

struct Panels : ISoundPanels, ISoundPanel {
    ISoundPanel& panel(int) override { return *this; }
    void unload(int) override {}
    void Play_MouseUp(int, int, int, float, float) override {}
    void Init() override {}
    void SetData(int) override {}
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

// A spoken-like line: a sweep with a slow swell.
QByteArray lineWave(double seconds) {
    const int rate = sound::SampleRate;
    const int count = int(seconds * rate);
    QByteArray out = sound::waveHeader(uint32_t(count * 2));
    out.resize(out.size() + count * 2);
    char* data = out.data() + out.size() - count * 2;
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / rate;
        const double v = 8000 * (0.6 + 0.4 * std::sin(t * 3)) *
                         std::sin(2 * std::numbers::pi * (200 + 150 * std::sin(t)) * t);
        qToLittleEndian(int16_t(std::lround(v)), data + 2 * i);
    }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    int rounds = 9;
    double seconds = 20;
    for (int i = 1; i + 1 < argc; ++i) {
        if (QByteArray(argv[i]) == "--rounds") rounds = std::max(1, atoi(argv[i + 1]));
        if (QByteArray(argv[i]) == "--seconds") seconds = std::max(1.0, atof(argv[i + 1]));
    }
    if (QStandardPaths::findExecutable(QStringLiteral("mpg123")).isEmpty()) {
        std::fprintf(stderr, "analysislink_vs_mpg123: mpg123 is not installed\n");
        return 1;
    }
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/");
    {
        QFile f(folder + QStringLiteral("line.wav"));
        f.open(QIODevice::WriteOnly);
        f.write(lineWave(seconds));
    }
    QString made;
    if (sound::convert(folder + QStringLiteral("line.wav"), false, made) != sound::Converted) {
        std::fprintf(stderr, "analysislink_vs_mpg123: the line could not be encoded\n");
        return 1;
    }
    QFile::rename(folder + QStringLiteral("line.mp3"), folder + QStringLiteral("0main.mp3"));

    Exercise exercise;
    exercise.work = folder;
    exercise.h.Source = 1;
    exercise.h.lines = 1;
    Window window;
    Panels panels;
    Pane pane;
    clsSound::setDeviceFactory([](const QString&) -> std::unique_ptr<sound::IMciDevice> {
        return std::make_unique<NullDevice>();
    });
    SoundNeeds& sn = the::soundNeeds();
    sn.exercise.connect(exercise);
    sn.window.connect(window);
    sn.panels.connect(panels);
    sn.mediaPane.connect(pane);
    sn.mp3Control = [] { return std::unique_ptr<IMp3Control>(); };
    Component component;
    AnalysisLinkNeeds& ln = the::analysisLinkNeeds();
    ln.exercise.connect(exercise);
    ln.window.connect(window);
    ln.component = [&component](int) -> QObject* { return &component; };
    ln.release = [](int) {};
    the::sound().InitExc();
    clsKerrowinConn link;
    link.setScopeLic(true);

    std::vector<double> ours, peer;
    const QString wave = folder + QStringLiteral("0main.wav");
    for (int round = 0; round < rounds + 1; ++round) {
        QFile::remove(wave);
        wentAt = -1;
        clock_.start();
        link.start(0, 0);
        const double a = wentAt;
        if (a < 0 || !QFile::exists(wave)) {
            std::fprintf(stderr, "analysislink_vs_mpg123: the link did not reach Go\n");
            return 1;
        }
        QFile::remove(folder + QStringLiteral("mpg.wav"));
        QElapsedTimer t;
        t.start();
        QProcess p;
        p.start(QStringLiteral("mpg123"),
                {QStringLiteral("-q"), QStringLiteral("-m"), QStringLiteral("-r"),
                 QStringLiteral("22050"), QStringLiteral("-w"), folder + QStringLiteral("mpg.wav"),
                 folder + QStringLiteral("0main.mp3")});
        if (!p.waitForFinished(60000) || p.exitCode() != 0) {
            std::fprintf(stderr, "analysislink_vs_mpg123: mpg123 failed\n");
            return 1;
        }
        const double b = t.nsecsElapsed() / 1e6;
        if (round == 0) continue; // the first round warms the caches
        ours.push_back(a);
        peer.push_back(b);
    }
    std::printf("intonation link start on a %.0f-second MP3 line, click to Go (median of %d, ms)\n",
                seconds, rounds);
    std::printf("  start to Go   %8.2f\n  mpg123        %8.2f\n  ratio         %8.2f\n",
                median(ours), median(peer), median(ours) / median(peer));
    return 0;
}

#include "analysislink_vs_mpg123.moc"

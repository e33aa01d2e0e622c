// The two analysis links on a recording component: the option word's
// fields, Setup, the signals handed over for lines and words of every
// source (wave and MP3, touched and untouched words, missing sounds), the
// order of the component's lets, the score round trip and both error
// paths.

#include "sound/clsKerrowinConn.h"
#include "sound/clsOxmereConn.h"
#include "sound/tests/SoundFakes.h"
#include "sound/tests/SoundFixture.h"

#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/LateBound.h"
#include "core/clsSystem.h"

#include <QDynamicPropertyChangeEvent>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>

namespace talvix::test {
namespace {

// A component that records every let and call in order. Its Go adds the
// bits the pupil's presses give and answers false when told to fail.
class RecordingComponent : public QObject {
    Q_OBJECT

public:
    explicit RecordingComponent(QStringList& log) : log_(log) {}
    bool fail = false;
    int addScore = 0;
    int goCalls = 0;

    Q_INVOKABLE void setsignalfile(int i, const QString& f) { note("signalfile", i, f); }
    Q_INVOKABLE void setsignalstart(int i, float s) { note("signalstart", i, QString::number(s)); }
    Q_INVOKABLE void setsignalslut(int i, float s) { note("signalslut", i, QString::number(s)); }
    Q_INVOKABLE bool Go() {
        ++goCalls;
        log_ << "Go";
        quiet_ = true;
        setProperty("Score", property("Score").toInt() | addScore);
        quiet_ = false;
        return !fail;
    }
    Q_INVOKABLE int Version() const { return 240; }
    Q_INVOKABLE QString Path() const { return "/lib/component.so"; }

protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::DynamicPropertyChange && !quiet_) {
            const QByteArray name = static_cast<QDynamicPropertyChangeEvent*>(e)->propertyName();
            const QVariant v = property(name);
            log_ << QString::fromLatin1(name) +
                        (v.canConvert<QString>() ? " " + v.toString() : QString());
        }
        return QObject::event(e);
    }

private:
    void note(const char* what, int i, const QString& v) {
        log_ << QString("%1(%2) %3").arg(what).arg(i).arg(v);
    }
    QStringList& log_;
    bool quiet_ = false;
};

struct LinkExercise : IAnalysisLinkExercise {
    QStringList& log;
    explicit LinkExercise(QStringList& l) : log(l) {}
    int16_t words[2] = {247, 247};
    int16_t version = 240;
    QString work, pupil;
    std::map<int, QString> lines, keys, captions;
    std::map<int, bool> untouchedItems;
    std::map<std::pair<int, int>, int16_t> scores;
    int16_t scopeWord(AnalysisComponent c) const override { return words[int(c)]; }
    void setScopeWord(AnalysisComponent c, int16_t w) override { words[int(c)] = w; }
    int16_t fileVersion() const override { return version; }
    QString Workdir() const override { return work; }
    QString pupilWorkdir() const override { return pupil; }
    QString lineText(int line) const override { return value(lines, line); }
    QString wordKey(int word) const override { return value(keys, word); }
    QString labelCaption(int label) const override { return value(captions, label); }
    int16_t charset() const override { return 238; }
    std::optional<bool> untouched(int item) const override {
        const auto it = untouchedItems.find(item);
        return it == untouchedItems.end() ? std::nullopt : std::optional<bool>(it->second);
    }
    int16_t panelScore(int panel, int row) const override {
        const auto it = scores.find({panel, row});
        return it == scores.end() ? 0 : it->second;
    }
    void setPanelScore(int panel, int row, int16_t s) override {
        scores[{panel, row}] = s;
        log << QString("panel %1 row %2 score %3").arg(panel).arg(row).arg(s);
    }
    void DisplayHelp() override { log << "DisplayHelp"; }
    static QString value(const std::map<int, QString>& m, int k) {
        const auto it = m.find(k);
        return it == m.end() ? QString() : it->second;
    }
};

struct LinkWindow : IAnalysisLinkWindow {
    QStringList& log;
    explicit LinkWindow(QStringList& l) : log(l) {}
    QObject textForm, sound;
    void bringToFront() override { log << "front"; }
    void doEvents() override { log << "events"; }
    QObject* textWindow() override { return &textForm; }
    QObject* general() override { return nullptr; }
    QObject* systemObject() override { return nullptr; }
    QObject* soundObject() override { return &sound; }
};

class AnalysisLinks : public SoundServiceTest {
protected:
    QStringList log;
    LinkExercise ex{log};
    LinkWindow win{log};
    ScriptedDevices devices;
    ScriptedDialogs dialogs;
    TempDir work, pupil;
    std::map<int, std::unique_ptr<RecordingComponent>> made; // by row
    QStringList rows;                                        // made and released
    clsKerrowinConn kerrowin;
    clsOxmereConn oxmere;

    void SetUp() override {
        SoundServiceTest::SetUp();
        clsSound::setDeviceFactory(devices.factory());
        exercise.work = ex.work = work.path();
        exercise.pupil = ex.pupil = pupil.path();
        exercise.h.lines = 3;
        exercise.h.Version = sound::ExerciseSoundFiles::PostNames;
        for (int i = 0; i < 5; ++i)
            exercise.h.StartTid[size_t(i)] = 1.5f * float(i);
        ex.lines = {{1, "first line"}, {2, "second line"}, {3, "third line"}};
        AnalysisLinkNeeds& n = the::analysisLinkNeeds();
        n.exercise.connect(ex);
        n.window.connect(win);
        n.component = [this](int row) -> QObject* {
            rows << QString("make %1").arg(row);
            auto& c = made[row];
            c = std::make_unique<RecordingComponent>(log);
            return c.get();
        };
        n.release = [this](int row) { rows << QString("release %1").arg(row); };
    }
    RecordingComponent& component(int row) { return *made.at(row); }
    // The component's lets and calls from the first signal on.
    QStringList fromSignals() const {
        const qsizetype i = log.indexOf(QRegularExpression("^signalfile\\(1\\).*"));
        return i < 0 ? QStringList() : log.mid(i);
    }
    void wave(const QString& name) { work.write(name, programWave(sweep(2000, 300, 600))); }
    void mp3(const QString& name) {
        const QByteArray bytes = mp3Of(sweep(4000, 300, 600));
        ASSERT_FALSE(bytes.isEmpty());
        work.write(name, bytes);
    }
};

// ---- the option word

struct MaskCase {
    const char* name;
    bool enabled;
    int16_t word;
    int16_t ord, loud, knapp, strof;
};

const MaskCase maskCases[] = {
    {"default_word", true, 247, 3, 4, 48, 192},
    {"disabled_reads_nothing", false, 247, 0, 0, 0, 0},
    {"high_byte_ignored", true, int16_t(0x7F00 | 0x44), 0, 4, 0, 64},
    {"negative_word", true, int16_t(-1), 3, 12, 48, 192},
    {"empty_word", true, 0, 0, 0, 0, 0},
};

class OptionMasks : public AnalysisLinks, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(OptionMasks, FieldsAreTheWordUnderTheirMasks) {
    const MaskCase& c = GetParam();
    for (AnalysisLink* link :
         {static_cast<AnalysisLink*>(&kerrowin), static_cast<AnalysisLink*>(&oxmere)}) {
        ex.words[0] = ex.words[1] = c.word;
        link->setScopeLic(c.enabled);
        EXPECT_EQ(link->Ord(), c.ord);
        EXPECT_EQ(link->Loud(), c.loud);
        EXPECT_EQ(link->Knapp(), c.knapp);
        EXPECT_EQ(link->Strof(), c.strof);
        EXPECT_EQ(link->Scopecontrol(), c.word) << "the whole word, enabled or not";
    }
}

INSTANTIATE_TEST_SUITE_P(Table, OptionMasks, ::testing::ValuesIn(maskCases), RowName());

TEST_F(AnalysisLinks, LetsChangeOnlyTheirOwnBitsOfTheirOwnWord) {
    kerrowin.setLoud(8); // disabled: the lets work all the same
    EXPECT_EQ(ex.words[0], 251);
    EXPECT_EQ(ex.words[1], 247) << "the other component's word";
    kerrowin.setStrof(int16_t(0x7F3F)); // only bits 6-7 of the value count: 0
    EXPECT_EQ(ex.words[0], 251 - 192);
    oxmere.setOrd(1);
    oxmere.setKnapp(16);
    EXPECT_EQ(ex.words[1], 247 - 3 + 1 - 48 + 16);
    // By name, as the designer sets them.
    EXPECT_TRUE(setByName(&oxmere, "scopecontrol", 5));
    EXPECT_EQ(ex.words[1], 5);
    EXPECT_TRUE(setByName(&kerrowin, "SCOPELIC", true));
    EXPECT_EQ(getByName(&kerrowin, "strof").toInt(), 0);
    EXPECT_EQ(getByName(&kerrowin, "loud").toInt(), 8);
}

struct SetupCase {
    const char* name;
    bool oxmereLink;
    bool enabled;
    int16_t version;
    int16_t after;
};

const SetupCase setupCases[] = {
    {"intonation_before_195", false, true, 194, 247}, {"intonation_at_195", false, true, 195, 12},
    {"outside_before_210", true, true, 209, 247},     {"outside_at_210", true, true, 210, 12},
    {"disabled_leaves_it", false, false, 100, 12},
};

class SetupThresholds : public AnalysisLinks, public ::testing::WithParamInterface<SetupCase> {};

TEST_P(SetupThresholds, OlderExercisesGetTheDefaultWord) {
    const SetupCase& c = GetParam();
    AnalysisLink& link = c.oxmereLink ? static_cast<AnalysisLink&>(oxmere) : kerrowin;
    ex.words[0] = ex.words[1] = 12;
    ex.version = c.version;
    link.setScopeLic(c.enabled);
    link.Setup();
    EXPECT_EQ(ex.words[c.oxmereLink ? 1 : 0], c.after);
    EXPECT_EQ(ex.words[c.oxmereLink ? 0 : 1], 12);
}

INSTANTIATE_TEST_SUITE_P(Table, SetupThresholds, ::testing::ValuesIn(setupCases), RowName());

// ---- the component and its objects

TEST_F(AnalysisLinks, ScopeLicMakesTheComponentAndHandsItTheProgramsObjects) {
    kerrowin.setScopeLic(false);
    EXPECT_TRUE(rows.isEmpty());
    kerrowin.setScopeLic(true);
    oxmere.setScopeLic(true);
    EXPECT_EQ(rows, QStringList({"make 3", "make 4"}));
    EXPECT_EQ(component(3).property("ljud").value<QObject*>(), &win.sound);
    EXPECT_EQ(component(3).property("homedir").toString(), the::system().CHomedir());
    EXPECT_EQ(log.filter(QRegularExpression("^(Mess|ljud|LAnvis|homedir|Ljud|SSystem)"))
                  .replaceInStrings(QRegularExpression(" .*"), ""),
              QStringList({"Mess", "ljud", "LAnvis", "homedir", "Mess", "Ljud", "SSystem"}));
    EXPECT_EQ(kerrowin.Version(), 240);
    EXPECT_EQ(oxmere.Path(), "/lib/component.so");
}

TEST_F(AnalysisLinks, PathAndVersionOfAComponentThatIsNotThere) {
    EXPECT_EQ(kerrowin.Path(), "");
    EXPECT_EQ(oxmere.Version(), 0);
}

TEST_F(AnalysisLinks, ADisabledLinkDoesNothingAtAll) {
    kerrowin.start(0, 0);
    oxmere.start(0, 1);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_TRUE(devices.log.isEmpty()) << "not even the players are closed";
}

// ---- a line to the intonation display, in full

TEST_F(AnalysisLinks, LineHandsItsSignalsInOrderAndTakesTheScoreBack) {
    wave("main.wav");
    devices.lengths["main.wav"] = 9000;
    exercise.h.Source = 0;
    exercise.h.Extrapanels = 1;
    exercise.h.PanFirstLine = {2, 0};
    kerrowin.setScopeLic(true);
    ex.scores[{1, 0}] = 1;
    component(3).addScore = 4 | 2;
    log.clear();
    kerrowin.start(1, 0); // line 2: panel 1's first row
    EXPECT_EQ(fromSignals(),
              QStringList({"signalfile(1) " + work.file("main.wav"), "signalstart(1) 3",
                           "signalslut(1) 4.5", "signalfile(2) " + pupil.file("1T.wav"),
                           "signalstart(2) 0", "signalslut(2) 1000", "Talvversion 235", "Score 1",
                           "Text second line", "Charset 238", "events", "Go", "front",
                           "panel 1 row 0 score 7", "DisplayHelp"}));
    EXPECT_EQ(log.indexOf(QRegularExpression("^TextWindow")), 0) << log.join('\n').toStdString();
    EXPECT_TRUE(kerrowin.enabled());
    EXPECT_TRUE(devices.log.filter("open").last().endsWith("main.wav"))
        << "the main player is opened again";
}

TEST_F(AnalysisLinks, AnErrorInsideTheWindowTurnsTheLinkOffForTheRun) {
    kerrowin.setScopeLic(true);
    component(3).fail = true;
    ex.scores[{0, 0}] = 1;
    log.clear();
    kerrowin.start(0, 0);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].textNumber, 4803);
    EXPECT_EQ(dialogs.shown()[0].buttons, QStringList({the::texts().caption("OK")}));
    EXPECT_FALSE(log.contains(QRegularExpression("score"))) << "no score is taken back";
    EXPECT_TRUE(log.contains("DisplayHelp"));
    EXPECT_FALSE(kerrowin.enabled());
    EXPECT_EQ(kerrowin.Strof(), 0) << "panels laid out later show no intonation buttons";
    kerrowin.start(0, 0);
    EXPECT_EQ(component(3).goCalls, 1);
}

TEST_F(AnalysisLinks, OutsideComponentsFailureIsHandledQuietly) {
    oxmere.setScopeLic(true);
    component(4).fail = true;
    rows.clear();
    log.clear();
    oxmere.start(0, 0);
    EXPECT_EQ(rows, QStringList({"make 6", "release 6"}));
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(log.last(), "front") << "it goes on after the call that failed";
    EXPECT_TRUE(oxmere.enabled());
    oxmere.start(0, 0);
    EXPECT_EQ(component(4).goCalls, 2);
}

TEST_F(AnalysisLinks, OutsideComponentGetsItsObjectsSignalsAndTextOnly) {
    exercise.h.Source = 0;
    devices.lengths["main.wav"] = 9000;
    wave("main.wav");
    sound().MMCTRL1().setFileName(work.file("main.wav"));
    oxmere.setScopeLic(true);
    log.clear();
    oxmere.start(2, 0);
    EXPECT_EQ(log.mid(0, 4).replaceInStrings(QRegularExpression(" .*"), ""),
              QStringList({"General", "textwindow", "sanvis", "SWorkdir"}));
    EXPECT_EQ(
        log.mid(4),
        QStringList({"signalfile(1) " + work.file("main.wav"), "signalstart(1) 4.5",
                     "signalslut(1) 6", "signalfile(2) " + pupil.file("2T.wav"), "signalstart(2) 0",
                     "signalslut(2) 1000", "Text third line", "events", "Go", "front"}));
    EXPECT_EQ(component(4).property("SWorkdir").toString(), pupil.path());
}

// ---- the signals per source and kind

struct SignalCase {
    const char* name;
    bool outside; // the outside component
    uint8_t source;
    bool repeat;
    int kind;
    int n;
    std::optional<bool> untouched; // of item n + 1
    QStringList waves, mp3s;       // the work folder's sounds
    QString model;                 // "" none; else a name in the work folder
    float start, end;
    QString pupil, text;
    int missing; // 0, or the button of "Sound missing": 1 literal OK, 2 the texts' OK
};

const SignalCase signalCases[] = {
    {"line_of_line_files",
     false,
     1,
     false,
     0,
     0,
     {},
     {"0main.wav"},
     {},
     "0main.wav",
     0,
     1000,
     "0T.wav",
     "first line",
     0},
    {"line_of_line_files_repeat",
     false,
     1,
     true,
     0,
     1,
     {},
     {"1main.wav"},
     {},
     "1main.wav",
     0,
     3,
     "1T.wav",
     "second line",
     0},
    {"line_of_cd", false, 2, false, 0, 0, {}, {}, {}, "", 0, 0, "0T.wav", "first line", 0},
    {"mp3_line_converted",
     false,
     1,
     false,
     0,
     2,
     {},
     {},
     {"2main.mp3"},
     "2main.wav",
     0,
     1000,
     "2T.wav",
     "third line",
     0},
    {"outside_mp3_line_as_named",
     true,
     1,
     false,
     0,
     2,
     {},
     {},
     {"2main.mp3"},
     "2main.mp3",
     0,
     1000,
     "2T.wav",
     "third line",
     0},
    {"untouched_word",
     false,
     0,
     false,
     1,
     10,
     true,
     {"A.wav", "Apost.wav"},
     {},
     "A.wav",
     0,
     1000,
     "Ao.wav",
     "",
     0},
    {"untouched_mp3_word",
     false,
     0,
     false,
     1,
     10,
     true,
     {},
     {"A.mp3"},
     "A.wav",
     0,
     1000,
     "Ao.wav",
     "",
     0},
    {"untouched_word_missing",
     false,
     0,
     false,
     1,
     10,
     true,
     {"Apost.wav"},
     {},
     "",
     0,
     0,
     "",
     "",
     1},
    {"outside_untouched_missing", true, 0, false, 1, 10, true, {}, {}, "", 0, 0, "", "", 1},
    {"touched_word_after_sound",
     false,
     0,
     false,
     1,
     10,
     false,
     {"A.wav", "Apost.wav"},
     {},
     "Apost.wav",
     0,
     1000,
     "Ao.wav",
     "key",
     0},
    {"touched_word_own_sound",
     false,
     0,
     false,
     1,
     10,
     false,
     {"A.wav"},
     {},
     "A.wav",
     0,
     1000,
     "Ao.wav",
     "key",
     0},
    {"touched_mp3_after_sound",
     false,
     0,
     false,
     1,
     10,
     false,
     {},
     {"A.mp3", "Apost.mp3"},
     "Apost.wav",
     0,
     1000,
     "Ao.wav",
     "key",
     0},
    {"touched_word_missing", false, 0, false, 1, 10, false, {}, {}, "", 0, 0, "", "", 2},
    {"word_outside_counters",
     false,
     0,
     false,
     1,
     10,
     std::nullopt,
     {"A.wav"},
     {},
     "A.wav",
     0,
     1000,
     "Ao.wav",
     "key",
     0},
    {"other_kind", false, 0, false, 2, 0, {}, {"main.wav"}, {}, "", 0, 0, "", "", 0},
};

class Signals : public AnalysisLinks, public ::testing::WithParamInterface<SignalCase> {};

TEST_P(Signals, ModelPupilAndText) {
    const SignalCase& c = GetParam();
    exercise.h.Source = c.source;
    exercise.h.Repeat = c.repeat;
    for (const QString& w : c.waves)
        wave(w);
    for (const QString& m : c.mp3s)
        mp3(m);
    sound().InitExc();
    const bool mp3Mode = sound().mp3();
    if (c.untouched) ex.untouchedItems[c.n + 1] = *c.untouched;
    ex.keys[c.n + 1] = "key";
    AnalysisLink& link = c.outside ? static_cast<AnalysisLink&>(oxmere) : kerrowin;
    link.setScopeLic(true);
    RecordingComponent& comp = component(c.outside ? 4 : 3);
    log.clear();
    link.start(c.n, c.kind);

    EXPECT_EQ(sound().mp3(), mp3Mode) << "the MP3 mode is back on every return";
    if (c.missing) {
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].textNumber, 4801);
        EXPECT_EQ(dialogs.shown()[0].buttons,
                  QStringList({c.missing == 1 ? QString("OK") : the::texts().caption("OK")}));
        EXPECT_EQ(comp.goCalls, 0);
        EXPECT_TRUE(fromSignals().isEmpty());
        return;
    }
    EXPECT_TRUE(dialogs.shown().empty());
    const QString model = c.model.isEmpty() ? QString() : work.file(c.model);
    const QStringList s = fromSignals();
    ASSERT_GE(s.size(), 6) << log.join('\n').toStdString();
    EXPECT_EQ(s.mid(0, 6),
              QStringList({"signalfile(1) " + model, QString("signalstart(1) %1").arg(c.start),
                           QString("signalslut(1) %1").arg(c.end),
                           "signalfile(2) " + (c.pupil.isEmpty() ? QString() : pupil.file(c.pupil)),
                           QString("signalstart(2) 0"),
                           QString("signalslut(2) %1").arg(c.pupil.isEmpty() ? 0 : 1000)}));
    EXPECT_TRUE(log.contains("Text " + c.text) || (c.text.isEmpty() && log.contains("Text")))
        << log.join('\n').toStdString();
    if (!c.model.isEmpty()) {
        EXPECT_TRUE(QFileInfo::exists(model)) << "a file the component can read";
    }
    EXPECT_EQ(comp.goCalls, 1);
}

INSTANTIATE_TEST_SUITE_P(Table, Signals, ::testing::ValuesIn(signalCases), RowName());

TEST_F(AnalysisLinks, AWordLabelWithAGapMarkHandsNoText) {
    wave("A.wav");
    ex.untouchedItems[11] = false;
    ex.keys[11] = "key";
    ex.captions[10] = "wo{}rd";
    kerrowin.setScopeLic(true);
    log.clear();
    kerrowin.start(10, 1);
    EXPECT_TRUE(log.contains("Text ")) << log.join('\n').toStdString();
    EXPECT_FALSE(log.contains(QRegularExpression("^panel|^Score"))) << "a word has no score";
}

TEST_F(AnalysisLinks, AConversionNeverWritesOutsideTheWorkFolder) {
    TempDir elsewhere;
    elsewhere.write("0main.mp3", mp3Of(sweep(4000, 300, 600)));
    // The exercise's names point into the work folder; the sound service's
    // say the split files are elsewhere.
    exercise.work = elsewhere.path();
    sound().InitExc();
    exercise.h.Source = 1;
    kerrowin.setScopeLic(true);
    kerrowin.start(0, 0);
    EXPECT_FALSE(QFileInfo::exists(elsewhere.file("0main.wav")));
    EXPECT_TRUE(sound().mp3());
}

} // namespace
} // namespace talvix::test

#include "AnalysisLinks_test.moc"

// The intro and closing pages in the exercise window offscreen: the
// label's layout, where the text, the sound button and the go-on button
// go for a text, a sound or both and beside a wide or a tall control
// panel, and the waits a scripted pupil ends (pressing the buttons) or the
// player ends (the sound played to its end). Every wait bails out after a
// number of event runs, so that a page that would hang fails instead.
#include "exercise/page/clsIntroAv.h"
#include "exercise/tests/ExerciseFixture.h"
#include "exercisewindow/RecordLayout.h"
#include "exercisewindow/windows/frmRecord.h"
#include "tests/support/NeedsDoubles.h"

#include "core/Hourglass.h"

#include <QApplication>
#include <QPushButton>
#include <gtest/gtest.h>

namespace talvix {
namespace {

using recordwindow::Ctl;

// The sound service as far as the pages go: the sound button's press
// plays, the test ends playback as the player's completion would (mode
// stopped, the button's Tag back to "S").
struct Player : test::SoundDouble, IRecordWindowEvents {
    void playPageSound(bool closing) override {
        log << (closing ? "play closing" : "play intro");
        mode = PlayMode;
    }
    void stopPageSound() override { mode = 0; }
    void pageButtonClicked(int) override {}
    void linkButtonClicked(int) override {}
    int Mode() const override { return mode; }
    void end() {
        mode = 0;
        frmRecord::instance().control(Ctl::cmdIntro).setTag("S");
    }
    int mode = 0;
    QStringList log;
};

// Each sleep of a wait, and the pupil acting at the event runs.
struct PupilClock : test::TestClock {
    static constexpr int MaxRuns = 200;
    void sleep(double seconds, bool doEvents) override {
        TestClock::sleep(seconds, doEvents);
        if (!doEvents) {
            pauses.push_back(seconds);
            return;
        }
        QApplication::processEvents();
        if (++runs > MaxRuns) { // the wait would hang: end every wait, fail below
            frmRecord::instance().control(Ctl::cmdIntro).setTag("G");
            frmRecord::instance().control(Ctl::cmdGoOn).setVisible(false);
            if (player) player->mode = 0;
            return;
        }
        if (pupil) pupil(runs);
    }
    Player* player = nullptr;
    std::function<void(int run)> pupil;
    std::vector<double> pauses; // sleeps without events, before any event run
    int runs = 0;
};

class IntroPages : public test::ExerciseTest {
protected:
    void SetUp() override {
        ExerciseTest::SetUp();
        the::basicData().set(24000, 13500, 800, 600); // FactorX 2 (Gap 100), FactorY 1.5
        the::recordWindowParts().window.connect(window());
        the::recordWindowParts().events = &player;
        player.connect();
        pupilClock.player = &player;
        window().Load();
        window().Show();
        sound = home.write("sounds/Intro.wav", "RIFF");
        IntroLayout& layout = exercise().header().Intro;
        layout.IntroX = 600;
        layout.IntroY = 900;
        layout.IntroWidth = 3000;
        exercise().header().Version = 250;
    }
    void TearDown() override {
        EXPECT_LE(pupilClock.runs, PupilClock::MaxRuns) << "a wait did not end";
        ExerciseTest::TearDown();
    }
    static frmRecord& window() { return frmRecord::instance(); }
    static IRecordControl& ctl(Ctl which) { return window().control(which); }
    static void press(Ctl which) { qobject_cast<QPushButton*>(window().widget(which))->click(); }
    static clsIntroAv& pages() { return exercise().IntroAv(); }
    static recordlayout::Place place(Ctl which) {
        const IRecordControl& c = ctl(which);
        return {c.Left(), c.Top(), c.Width(), c.Height()};
    }
    // The pupil presses the sound button at the given event run, and then
    // the go-on button or the player ends the sound at the other.
    void pupil(int soundAt, int goOnAt = 0, int endAt = 0) {
        pupilClock.pupil = [=, this](int run) {
            if (run < soundAt) goOnBeforeSound |= ctl(Ctl::cmdGoOn).Visible();
            if (run == soundAt) press(Ctl::cmdIntro);
            if (run == goOnAt) press(Ctl::cmdGoOn);
            if (run == endAt) player.end();
        };
    }

    Player player;
    PupilClock pupilClock;
    QString sound;
    bool goOnBeforeSound = false;
};

TEST_F(IntroPages, SetupGivesTheLabelTheIntroLayout) {
    IntroLayout& layout = exercise().header().Intro;
    layout.IntroFont = "Liberation Serif    ";
    layout.IntroFontStyle = 12 | 512 | 1024; // 12 points, bold, opaque
    layout.IntroForeColor = 0x0000FF;
    layout.IntroBackColor = 0x00FF00;
    layout.IntroWidth = -1;
    pages().Setup();
    const IRecordControl& label = ctl(Ctl::lblIntro);
    EXPECT_EQ(label.Font(), (recordwindow::ControlFont{"Liberation Serif", 18, true, false}));
    EXPECT_EQ(label.ForeColor(), 0x0000FF);
    EXPECT_EQ(label.BackColor(), 0x00FF00);
    EXPECT_EQ(label.BackStyle(), recordwindow::BackStyle::Opaque);
    EXPECT_EQ(label.Left(), 600);
    EXPECT_EQ(label.Top(), 900);
    EXPECT_EQ(label.Width(), 2000);
    EXPECT_EQ(layout.IntroWidth, 2000);

    // No font name and no size: the fallback name, the label's own size.
    layout.IntroFont = QString(20, QChar(' '));
    layout.IntroFontStyle = 256; // italic
    pages().Setup();
    EXPECT_EQ(label.Font(), (recordwindow::ControlFont{"Ms Sans Serif", 18, false, true}));
    EXPECT_EQ(label.BackStyle(), recordwindow::BackStyle::Transparent);
}

TEST_F(IntroPages, AnEmptyPageHidesTheLabelAndButtonsAtOnce) {
    for (Ctl c : {Ctl::lblIntro, Ctl::cmdIntro, Ctl::cmdGoOn})
        ctl(c).setVisible(true);
    pages().DisplayAndListen(home.path() + "none.wav", "", "", " ", true);
    for (Ctl c : {Ctl::lblIntro, Ctl::cmdIntro, Ctl::cmdGoOn})
        EXPECT_FALSE(ctl(c).Visible()) << recordwindow::name(c);
    EXPECT_EQ(pupilClock.slept(), 0); // not even the closing page's pause
}

TEST_F(IntroPages, ATextAloneWaitsForGoOnWithTheButtonInItsCorner) {
    pages().Setup();
    hourglass::setBusy(true);
    bool shownAtPress = false;
    pupilClock.pupil = [&](int run) {
        if (run < 3) return;
        shownAtPress = ctl(Ctl::lblIntro).Visible() && ctl(Ctl::cmdGoOn).Visible();
        press(Ctl::cmdGoOn);
    };
    // A sound file that is not there counts as no sound.
    pages().DisplayAndListen(home.path() + "none.wav", "Listen and repeat.", "", " ", false);
    EXPECT_TRUE(shownAtPress);
    EXPECT_EQ(pupilClock.runs, 3);
    EXPECT_FALSE(ctl(Ctl::lblIntro).Visible());
    EXPECT_FALSE(ctl(Ctl::cmdGoOn).Visible());
    EXPECT_FALSE(ctl(Ctl::cmdIntro).Visible());
    const recordlayout::Place label = place(Ctl::lblIntro);
    EXPECT_EQ(ctl(Ctl::lblIntro).Caption(), "Listen and repeat.");
    EXPECT_EQ((std::pair(label.left, label.top)), std::pair(600, 900));
    EXPECT_EQ(label.width, 3000);
    // The label grew by the sound button's height; go-on sits in its corner.
    const recordlayout::Place goOn = place(Ctl::cmdGoOn);
    EXPECT_EQ(goOn.left, 600 + 3000 - ctl(Ctl::cmdIntro).Width());
    EXPECT_EQ(goOn.top, 900 + label.height - ctl(Ctl::cmdIntro).Height());
    EXPECT_EQ(goOn.left, ctl(Ctl::cmdIntro).Left());
    EXPECT_EQ(goOn.top, ctl(Ctl::cmdIntro).Top());
    EXPECT_GT(label.height, ctl(Ctl::cmdIntro).Height());
    EXPECT_FALSE(hourglass::busy());
    EXPECT_TRUE(pupilClock.pauses.empty());
    EXPECT_TRUE(player.log.isEmpty());
}

struct EndingRow {
    const char* name;
    bool goOnPressed; // else the sound plays to its end
};

void PrintTo(const EndingRow& row, std::ostream* os) {
    *os << row.name;
}

class TextAndSound : public IntroPages, public ::testing::WithParamInterface<EndingRow> {};

TEST_P(TextAndSound, ShowsGoOnOnlyOnceTheSoundStartsAndEndsWithEither) {
    pages().Setup();
    const bool goOnPressed = GetParam().goOnPressed;
    pupil(4, goOnPressed ? 7 : 0, goOnPressed ? 0 : 7);
    pages().DisplayAndListen(sound, "Listen first.", "", " ", false);
    EXPECT_FALSE(goOnBeforeSound);
    EXPECT_EQ(pupilClock.runs, 7);
    EXPECT_EQ(player.log, QStringList{"play intro"});
    EXPECT_EQ(player.mode, goOnPressed ? ISoundService::PlayMode : 0);
    // After the sound the page stays until the pupil goes on.
    EXPECT_EQ(ctl(Ctl::lblIntro).Visible(), !goOnPressed);
    EXPECT_EQ(ctl(Ctl::cmdGoOn).Visible(), !goOnPressed);
    EXPECT_TRUE(ctl(Ctl::cmdIntro).Visible());
    EXPECT_FALSE(ctl(Ctl::cmdIntro).Font().bold);
    // The sound button in the label's lower right corner, go-on left of it.
    const recordlayout::Place label = place(Ctl::lblIntro);
    const recordlayout::Place play = place(Ctl::cmdIntro);
    EXPECT_EQ(play.left + play.width, label.left + label.width);
    EXPECT_EQ(play.top + play.height, label.top + label.height);
    EXPECT_EQ(place(Ctl::cmdGoOn).left + place(Ctl::cmdGoOn).width, play.left);
    EXPECT_EQ(place(Ctl::cmdGoOn).top, play.top);
}

INSTANTIATE_TEST_SUITE_P(Endings, TextAndSound,
                         ::testing::Values(EndingRow{"go_on_pressed", true},
                                           EndingRow{"sound_played_out", false}),
                         test::RowName());

struct SoundAloneRow {
    const char* name;
    int16_t typ;
    int16_t underTyp;
    int16_t version;
    bool aboveMainText; // else at the intro's place
};

void PrintTo(const SoundAloneRow& row, std::ostream* os) {
    *os << row.name;
}

class IntroSoundAlone : public IntroPages, public ::testing::WithParamInterface<SoundAloneRow> {};

TEST_P(IntroSoundAlone, ReturnsOnceStartedWithoutGoOn) {
    const SoundAloneRow& row = GetParam();
    ExerciseHeaderRecord& header = exercise().header();
    header.Typ = row.typ;
    header.UnderTyp = row.underTyp;
    header.Version = row.version;
    header.posX = 1500;
    header.posY = 2400;
    header.Intro.IntroX = 700;
    header.Intro.IntroY = 800;
    ctl(Ctl::lblIntro).setVisible(true);
    pupil(2);
    pages().DisplayAndListen(sound, "", "", " ", false);
    EXPECT_EQ(pupilClock.runs, 2);
    EXPECT_FALSE(goOnBeforeSound);
    EXPECT_FALSE(ctl(Ctl::cmdGoOn).Visible());
    EXPECT_FALSE(ctl(Ctl::lblIntro).Visible());
    EXPECT_TRUE(ctl(Ctl::cmdIntro).Visible());
    const int height = ctl(Ctl::cmdIntro).Height();
    const std::pair at =
        row.aboveMainText ? std::pair(1500, 2400 - 350 - height) : std::pair(700, 800);
    EXPECT_EQ(std::pair(ctl(Ctl::cmdIntro).Left(), ctl(Ctl::cmdIntro).Top()), at);
}

INSTANTIATE_TEST_SUITE_P(Types, IntroSoundAlone,
                         ::testing::Values(SoundAloneRow{"text_exercise", 0, 0, 250, true},
                                           SoundAloneRow{"gap_text", 0, 3, 250, false},
                                           SoundAloneRow{"old_gap_text", 0, 3, 184, true},
                                           SoundAloneRow{"picture_exercise", 1, 0, 185, false},
                                           SoundAloneRow{"old_picture_exercise", 1, 0, 184, true}),
                         test::RowName());

struct PanelRow {
    const char* name;
    recordlayout::Place panel;
    int soundLeft;
    int soundTop;
};

void PrintTo(const PanelRow& row, std::ostream* os) {
    *os << row.name;
}

class ClosingSoundAlone : public IntroPages, public ::testing::WithParamInterface<PanelRow> {};

TEST_P(ClosingSoundAlone, SitsBesideTheControlPanelAndWaitsForTheSound) {
    const PanelRow& row = GetParam();
    ctl(Ctl::ControlPanel1).Move(row.panel.left, row.panel.top, row.panel.width, row.panel.height);
    bool pausedFirst = false;
    pupil(3, 0, 6);
    const auto script = pupilClock.pupil;
    pupilClock.pupil = [&](int run) {
        if (run == 1) pausedFirst = pupilClock.pauses == std::vector<double>{1.0};
        script(run);
    };
    pages().DisplayAndListen(sound, "", "", "Close", true);
    EXPECT_TRUE(pausedFirst);
    EXPECT_EQ(pupilClock.runs, 6);
    EXPECT_FALSE(goOnBeforeSound);
    EXPECT_EQ(player.log, QStringList{"play closing"});
    EXPECT_TRUE(ctl(Ctl::cmdIntro).Font().bold);
    EXPECT_TRUE(ctl(Ctl::cmdGoOn).Visible());
    EXPECT_FALSE(ctl(Ctl::lblIntro).Visible());
    EXPECT_EQ(std::pair(ctl(Ctl::cmdIntro).Left(), ctl(Ctl::cmdIntro).Top()),
              std::pair(row.soundLeft, row.soundTop));
    EXPECT_EQ(ctl(Ctl::cmdGoOn).Left() + ctl(Ctl::cmdGoOn).Width(), row.soundLeft);
    EXPECT_EQ(ctl(Ctl::cmdGoOn).Top(), row.soundTop);
}

// The sound button is 1215 x 375 twips, scaled at load by FactorX 2 and
// FactorY 1.5 to 2430 x 563; the gap 50 twips x FactorX 2.
INSTANTIATE_TEST_SUITE_P(
    Panels, ClosingSoundAlone,
    ::testing::Values(PanelRow{"wide", {6000, 7000, 5280, 1200}, 7200, 7000 - 563 - 100},
                      PanelRow{"tall", {10000, 3000, 1200, 4000}, 10000 - 2430 - 100, 3000}),
    test::RowName());

TEST_F(IntroPages, AClosingTextTakesTheOldPlaceAndColour) {
    ExerciseHeaderRecord& header = exercise().header();
    header.OldIntroX = 300;
    header.OldIntroY = 450;
    header.OldIntroWidth = 4000;
    header.OldIntroColor = static_cast<int32_t>(0x7F112233);
    pupilClock.pupil = [](int run) {
        if (run == 2) press(Ctl::cmdGoOn);
    };
    pages().DisplayAndListen("", "Well done.", "", "Close", true);
    EXPECT_EQ(pupilClock.pauses, std::vector<double>{1.0});
    EXPECT_EQ(pupilClock.runs, 2);
    const recordlayout::Place label = place(Ctl::lblIntro);
    EXPECT_EQ((std::tuple(label.left, label.top, label.width)), std::tuple(300, 450, 4000));
    EXPECT_EQ(ctl(Ctl::lblIntro).ForeColor(), 0x112233);
    EXPECT_FALSE(ctl(Ctl::lblIntro).Visible());
}

TEST_F(IntroPages, NobodyToPressMeansNoWait) {
    platform::UserDialogs::install(&platform::UserDialogs::unattended());
    pages().DisplayAndListen(sound, "Listen first.", "", " ", false);
    pages().DisplayAndListen("", "Go on.", "", " ", false);
    platform::UserDialogs::install(&dialogs);
    EXPECT_EQ(pupilClock.runs, 0);
    EXPECT_TRUE(ctl(Ctl::cmdGoOn).Visible());
}

} // namespace
} // namespace talvix

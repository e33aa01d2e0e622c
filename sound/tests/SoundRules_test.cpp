// Which player, which segment and which panel: the sound service's rules on
// players whose devices play nothing (a scripted device, the CD drive with
// a scripted disc) and on fakes of the parts around it.

#include "core/clsUser.h"
#include "platform/Clock.h"
#include "sound/CdAudioDevice.h"
#include "sound/tests/SoundFakes.h"

#include <gtest/gtest.h>

namespace talvix::test {
namespace {

namespace mci = sound::mci;
namespace mb = platform::mb;

void runEvents(double seconds = 0.05) {
    platform::Clock::current().sleep(seconds, true);
}

// ---- the control itself -------------------------------------------------------

TEST(MciTimes, PackedMinutesSecondsFrames) {
    EXPECT_EQ(mci::msfOfMs(0), 0);
    EXPECT_EQ(mci::msfOfMs(61'000 + 40), 1 | 1 << 8 | 3 << 16);
    EXPECT_EQ(mci::msOfMsf(2 | 5 << 8 | 15 << 16), 125'200);
    EXPECT_FLOAT_EQ(clsSound::Sekunder(2 | 5 << 8 | 15 << 16), 125.2f);
}

class Control : public ::testing::Test {
protected:
    ScriptedDevices devices;
    sound::MciControl control{devices.factory()};
    std::vector<int> done;
    void SetUp() override {
        devices.lengths["a.wav"] = 1000;
        control.Done = [this](int code) { done.push_back(code); };
        control.setDeviceType("WaveAudio");
        control.setFileName("/w/a.wav");
    }
};

// Notify, From and To count for the next command only; the done event
// comes from the event loop with the way the play ended.
TEST_F(Control, NotifyAndTheWindowHoldForOneCommand) {
    control.setNotify(true);
    control.setCommand("OPEN");
    EXPECT_TRUE(done.empty()) << "not inside the command";
    runEvents();
    EXPECT_EQ(done, std::vector<int>{mci::Successful});
    EXPECT_EQ(control.Mode(), mci::Stopped);

    control.setFrom(200);
    control.setTo(300);
    control.setCommand("play");
    runEvents(0.05);
    control.setCommand("Play");
    EXPECT_EQ(devices.log.mid(1), QStringList({"WaveAudio play 200 300", "WaveAudio play 0 -1"}));
    EXPECT_EQ(done.size(), 1u) << "no notify asked for";

    control.setNotify(true);
    control.setCommand("Play");
    control.setCommand("stop");
    runEvents();
    EXPECT_EQ(done.back(), mci::Aborted);
}

TEST_F(Control, WhatCannotPlayIsAFinishedFailure) {
    control.setNotify(true);
    control.setCommand("Play");
    EXPECT_EQ(control.Error(), mci::ErrNotOpen);
    control.setFileName("/w/missing.wav");
    control.setCommand("Open");
    EXPECT_EQ(control.Mode(), mci::NotOpen);
    control.setFileName("/w/a.wav");
    control.setCommand("Open");
    control.setTo(1001);
    control.setNotify(true);
    control.setCommand("Play");
    EXPECT_EQ(control.Error(), mci::ErrOutOfRange);
    control.setCommand("Record");
    EXPECT_EQ(control.Error(), mci::ErrUnsupported);
    runEvents();
    EXPECT_EQ(done, std::vector<int>({mci::Failure, mci::Failure}));
}

// ---- the service ------------------------------------------------------------------

class SoundRules : public SoundServiceTest {
protected:
    ScriptedDevices devices;
    TempDir work, pupil;
    void SetUp() override {
        SoundServiceTest::SetUp();
        clsSound::setDeviceFactory(devices.factory());
        exercise.work = work.path();
        exercise.pupil = pupil.path();
        exercise.h.lines = 4;
        for (int k = 1; k <= 5; ++k)
            exercise.h.StartTid[size_t(k)] = float(k - 1);
    }
};

// The CD must be the one with the exercise's number of tracks; each answer
// to the wrong-disc prompt.
TEST_F(SoundRules, WrongCdPromptsWithEachAnswer) {
    exercise.h.Source = 2;
    exercise.h.Track = 2;
    exercise.h.TrackLen = 3;
    exercise.h.Titel = "Songs";
    sound::CdDrive& drive = the::cdDrive();

    drive.disc = sound::CdDisc{{60'000, 60'000, 60'000}};
    ScriptedDialogs dialogs;
    sound().openControl1();
    EXPECT_TRUE(dialogs.shown().empty()) << "the right disc";
    EXPECT_EQ(sound().MMCTRL1().Mode(), mci::Stopped);

    drive.disc = sound::CdDisc{{60'000, 60'000}};
    dialogs.answer(mb::Abort);
    sound().openControl1();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].textNumber, 3300);
    EXPECT_TRUE(dialogs.shown()[0].text.endsWith(" Songs")) << dialogs.shown()[0].text;
    EXPECT_EQ(dialogs.shown()[0].style, mb::AbortRetryIgnore);
    EXPECT_TRUE(sound().Avbryt);
    EXPECT_EQ(sound().MMCTRL1().Mode(), mci::NotOpen) << "left closed";

    dialogs.clear();
    dialogs.answer(mb::Retry).answer(mb::Ignore);
    sound().openControl1();
    EXPECT_EQ(dialogs.shown().size(), 2u) << "Retry tests again";
    EXPECT_EQ(sound().MMCTRL1().Mode(), mci::Stopped) << "Ignore keeps the disc";

    dialogs.clear();
    drive.disc.reset();
    drive.opens = 0;
    dialogs.answer(mb::Abort);
    sound().openControl1();
    EXPECT_EQ(drive.opens, 10) << "ten tries without a disc";
    EXPECT_EQ(dialogs.shown().size(), 1u);
}

// The segment of a CD line is counted from the start of the track.
TEST_F(SoundRules, CdLineIsTimedFromItsTrack) {
    exercise.h.Source = 2;
    exercise.h.Track = 2;
    exercise.h.TrackLen = 2;
    the::cdDrive().disc = sound::CdDisc{{60'000, 60'000}};
    sound().openControl1();
    sound().PlayMain(1); // StartTid(2)..StartTid(3): 1 s to 2 s into track 2
    sound::MciControl& player = sound().MMCTRL1();
    EXPECT_EQ(player.Mode(), mci::Playing);
    EXPECT_EQ(player.TimeFormat(), mci::Msf);
    EXPECT_EQ(mci::msOfMsf(int32_t(player.Position())) / 1000, 63);
}

// PlayAll2: the pupil's recording where there is one, else the model; a
// break asked during a line ends the playing after that line.
TEST_F(SoundRules, PlayAllAlternatesAndStopsAfterTheBreakLine) {
    work.write("main.wav", "");
    devices.lengths["main.wav"] = 4000;
    devices.lengths["0T.wav"] = 500;
    devices.lengths["2T.wav"] = 500;
    pupil.write("0T.wav", "");
    pupil.write("2T.wav", "");
    sound().openControl1();
    sound().PlayAll2();
    auto plays = devices.log.filter(" play ");
    EXPECT_EQ(plays, QStringList({"WaveAudio play 0 -1", "WaveAudio play 1000 2000",
                                  "WaveAudio play 0 -1", "WaveAudio play 3000 4000"}));
    EXPECT_TRUE(sound().PlayAll());

    devices.log.clear();
    bool asked = false;
    QTimer breaker;
    QObject::connect(&breaker, &QTimer::timeout, [&] {
        if (!asked && devices.log.filter(" play ").size() == 2) {
            sound().setBreakout(true);
            asked = true;
        }
    });
    breaker.start(1);
    sound().PlayAll2();
    EXPECT_EQ(devices.log.filter(" play ").size(), 2) << "own line 0, model line 1, then the end";
}

struct PanelCase {
    const char* name;
    int extra;
    int line;
    int panel;
    int localLine;
};

class PanelOfLine : public SoundRules, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(PanelOfLine, PanelAndRow) {
    const PanelCase& c = GetParam();
    exercise.h.Extrapanels = uint8_t(c.extra);
    exercise.h.PanFirstLine = {4, 7};
    int local = -1;
    EXPECT_EQ(sound().PanelNr(c.line, local), c.panel);
    EXPECT_EQ(local, c.localLine);
    sound().PlayLine(c.line);
    EXPECT_EQ(panels.log.last(),
              QString("panel %1 play row %2 (1 0 1 1)").arg(c.panel).arg(c.localLine));
}

const PanelCase panelCases[] = {
    {"FirstLine", 2, 1, 0, 0},     {"LastOfPanel0", 2, 3, 0, 2},  {"FirstOfPanel1", 2, 4, 1, 0},
    {"LastOfPanel1", 2, 6, 1, 2},  {"FirstOfPanel2", 2, 7, 2, 0}, {"OneExtraPanel", 1, 9, 1, 5},
    {"NoExtraPanels", 0, 9, 0, 8},
};
INSTANTIATE_TEST_SUITE_P(Table, PanelOfLine, ::testing::ValuesIn(panelCases), RowName());

TEST_F(SoundRules, PanelsGrowAndShrinkInOrder) {
    exercise.h.Extrapanels = 2;
    sound().panRedim();
    EXPECT_EQ(panels.log,
              QStringList({"load 1", "panel 1 Init", "load 2", "panel 2 Init", "panel 0 SetData(0)",
                           "panel 1 SetData(1)", "panel 2 SetData(2)"}));
    panels.log.clear();
    exercise.h.Extrapanels = 0;
    sound().panRedim();
    EXPECT_EQ(panels.log, QStringList({"unload 2", "unload 1", "panel 0 SetData(0)"}));
}

TEST_F(SoundRules, DoneEventsEndThePageSoundAndHideTheStopButton) {
    window.tag = "G";
    sound().setSound2Done(false);
    sound().MMControl2_Done();
    EXPECT_EQ(window.tag, "S");
    EXPECT_EQ(window.log, QStringList({"play picture", "button 1 hidden"}));
    EXPECT_TRUE(sound().Sound2Done());

    window.log.clear();
    sound().MMControl1_Done();
    EXPECT_EQ(window.log, QStringList({"button 1 hidden"}));
}

// The page sound plays through the second player and its end sets the
// sound button back.
TEST_F(SoundRules, PageSoundEndsWithTheButtonBackToS) {
    work.write("intro.wav", "");
    devices.lengths["intro.wav"] = 300;
    window.tag = "G";
    sound().playPageSound(false);
    EXPECT_EQ(sound().Mode(), ISoundService::PlayMode);
    EXPECT_EQ(sound().SecondPlayerFile(), work.file("intro.wav"));
    runEvents(0.1);
    EXPECT_EQ(window.tag, "S");
    EXPECT_NE(sound().Mode(), ISoundService::PlayMode);
}

// MP3 names go to the MP3 control when it is chosen, or when the player
// cannot open them (and from then on); a part of one plays from and to.
TEST_F(SoundRules, Mp3FilesGoToTheMp3Control) {
    work.write("1.mp3", "");
    sound().InitExc();
    EXPECT_TRUE(sound().mp3());
    EXPECT_FALSE(sound().UseMp3Control) << "the setting Mp3 is not BW";
    mp3Log.clear();
    EXPECT_TRUE(sound().PlayPreWord(1));
    ASSERT_GE(mp3Log.size(), 4);
    EXPECT_EQ(mp3Log.mid(mp3Log.size() - 4),
              QStringList(
                  {"CloseMp3", "OpenMP3 " + work.file("1.mp3"), "OutPutDeviceType 1", "PlayMP3"}));
    EXPECT_TRUE(sound().UseMp3Control) << "the player could not open it";
    EXPECT_TRUE(sound().IsPlaying2());
    float at = 0;
    sound().IsPlaying2(at);
    EXPECT_FLOAT_EQ(at, 1.5f);

    mp3Status = 0;
    runEvents(0.25);
    EXPECT_EQ(window.log.last(), "button 1 hidden") << "the poll saw the end";

    mp3Log.clear();
    EXPECT_FALSE(sound().StartPlaying2(work.file("1.mp3"), -1, 0, true));
    EXPECT_FALSE(sound().StartPlaying2(work.file("1.mp3"), 0.5f, 1.25f, true));
    EXPECT_EQ(mp3Log.filter("PlayMP3"), QStringList({"PlayMP3", "PlayMP3 500 1250"}));
}

TEST_F(SoundRules, WithoutAnMp3ControlTheServiceSaysSo) {
    withMp3Control = false;
    ScriptedDialogs dialogs;
    sound();
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_EQ(dialogs.shown().back().text, "Mp3 converter not working");
}

// Lines beyond the line times play nothing.
TEST_F(SoundRules, NoLineBeyondTheLineTimes) {
    work.write("main.wav", "");
    devices.lengths["main.wav"] = 60'000;
    sound().openControl1();
    devices.log.clear();
    sound().PlayMain(29);
    sound().PlayAndWaitMaster(29);
    sound().PlayMain(-1);
    EXPECT_TRUE(devices.log.filter(" play ").isEmpty());
    sound().PlayMain(28);
    EXPECT_EQ(devices.log.filter(" play ").size(), 1);
}

} // namespace
} // namespace talvix::test

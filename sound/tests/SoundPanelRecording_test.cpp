// A sound panel's microphone button on the real sound service: held down
// while a tone plays on the private sound server's null sink (whose monitor
// is the default source), the take in the pupil's file holds the tone; let
// go at once, the take does not count.

#include "sound/SoundPanelSound.h"
#include "sound/WaveOutDevice.h"
#include "sound/clsSound.h"
#include "sound/tests/SoundFakes.h"
#include "sound/tests/SoundFixture.h"
#include "sound/tests/SoundPanelFakes.h"
#include "tests/support/NullSink.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <gtest/gtest.h>

namespace talvix::test {
namespace {

constexpr double ToneHz = 880;

void runEvents(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
}

class PanelRecording : public SoundServiceTest {
protected:
    TempDir work;
    PanelWorld world;
    SoundPanelSound service;
    SoundPanelArray panels;
    std::unique_ptr<ScriptedDialogs> dialogs;

    void SetUp() override {
        NullSink& sink = NullSink::start();
        ASSERT_TRUE(sink.running()) << sink.error();
        SoundServiceTest::SetUp();
        // The home's reset came after the world was made.
        world.connect();
        dialogs = std::make_unique<ScriptedDialogs>();
        exercise.prefix1 = work.path();
        exercise.pupil = work.path();
        exercise.work = work.path();
        the::soundPanelNeeds().sound.connect(service);
        world.text(2);
        world.mainThere = true;
        layOut(panels, 0);
    }
};

TEST_F(PanelRecording, AHeldButtonKeepsTheTakeAndAShortOneDoesNot) {
    SoundPanel& panel = panels[0];
    panel.cmdRec_MouseDown(1, SoundPanel::LeftButton);
    work.write("tone.wav", programWave(sweep(int(0.6 * sound::SampleRate), ToneHz, ToneHz)));
    sound::WaveOutDevice player;
    ASSERT_EQ(player.open(work.file("tone.wav")), 0);
    bool ended = false;
    runEvents(200);
    player.play(0, -1, [&](bool) { ended = true; });
    for (int i = 0; i < 400 && !ended; ++i)
        runEvents(10);
    runEvents(300);
    panel.cmdRec_MouseUp(1, SoundPanel::LeftButton);

    // Row 1 is line 1 from 0: the pupil's file 1T.wav.
    EXPECT_EQ(panel.rows()[1].rec.tag, "OK");
    EXPECT_TRUE(panel.rows()[1].own.visible);
    EXPECT_FALSE(dialogs->showedText(2687));
    const QByteArray saved = work.read("1T.wav");
    ASSERT_GT(saved.size(), 44);
    EXPECT_EQ(saved.left(44), sound::waveHeader(uint32_t(saved.size() - 44)));
    EXPECT_GT(toneLevel(samplesOf(saved), ToneHz), 0.05) << "the tone is in the take";

    panel.cmdRec_MouseDown(0, SoundPanel::LeftButton);
    panel.cmdRec_MouseUp(0, SoundPanel::LeftButton);
    EXPECT_TRUE(dialogs->showedText(2687));
    EXPECT_TRUE(panel.rows()[0].rec.tag.isEmpty());
    EXPECT_FALSE(panel.rows()[0].own.visible);
}

} // namespace
} // namespace talvix::test

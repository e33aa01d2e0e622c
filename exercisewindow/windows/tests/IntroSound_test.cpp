// The page's intro button on a real audio output: a release plays the
// intro sound at the private sound server's null sink, the next release
// stops it, and a Shift release only stops it.
#include "exercisewindow/windows/frmRecord.h"

#include "core/clsBasicData.h"
#include "platform/Clock.h"
#include "sound/tests/SoundFakes.h"
#include "sound/tests/SoundFixture.h"
#include "tests/support/NullSink.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <gtest/gtest.h>

namespace talvix::test {
namespace {

using recordwindow::Ctl;

constexpr double IntroHz = 660;

// The page sound as the program's events object asks the sound service.
struct PageSound : IRecordWindowEvents {
    void playPageSound(bool closing) override { the::sound().playPageSound(closing); }
    void stopPageSound() override { the::sound().stopPageSound(); }
    void pageButtonClicked(int) override {}
    void linkButtonClicked(int) override {}
};

class IntroSound : public SoundServiceTest {
protected:
    TempDir work;
    PageSound events;

    void SetUp() override {
        NullSink& sink = NullSink::start();
        ASSERT_TRUE(sink.running()) << sink.error();
        SoundServiceTest::SetUp();
        exercise.work = work.path();
        work.write("intro.wav", programWave(sweep(int(3 * sound::SampleRate), IntroHz, IntroHz)));
        sound().InitExc();
        the::basicData().set(12000, 9000, 800, 600);
        the::recordWindowParts().window.connect(record());
        the::recordWindowParts().events = &events;
        record().Load();
        record().Show();
        record().control(Ctl::cmdIntro).setVisible(true);
        record().control(Ctl::cmdIntro).setTag(QStringLiteral("S"));
    }
    void TearDown() override {
        sound().sClose(3);
        runEvents(0.1);
        frmRecord::unload();
        SoundServiceTest::TearDown();
    }
    static frmRecord& record() { return frmRecord::instance(); }
    static void release(Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* button = record().widget(Ctl::cmdIntro);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, QPointF(2, 2), button->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          modifiers);
            QApplication::sendEvent(button, &e);
        }
    }
    static void runEvents(double seconds) {
        platform::Clock& clock = platform::Clock::current();
        const double end = clock.monotonic() + seconds;
        while (clock.monotonic() < end)
            clock.sleep(0.01, true);
    }
    static QString tag() { return record().control(Ctl::cmdIntro).Tag(); }
};

TEST_F(IntroSound, PlaysAndStopsTheIntroSound) {
    NullSink::Recording playing;
    release();
    EXPECT_EQ(tag(), "G");
    EXPECT_TRUE(sound().IsPlaying2());
    runEvents(0.6);
    release();
    EXPECT_EQ(tag(), "S");
    EXPECT_FALSE(sound().IsPlaying2());
    const Samples heard = playing.stop();
    EXPECT_GT(toneLevel(heard, IntroHz), 0.05) << "the intro sound was not heard";

    // After the stop the sink falls silent.
    runEvents(0.2);
    NullSink::Recording after;
    runEvents(0.4);
    EXPECT_LT(toneLevel(after.stop(), IntroHz), 0.02);
}

TEST_F(IntroSound, AShiftReleaseOnlyStops) {
    release();
    ASSERT_TRUE(sound().IsPlaying2());
    release(Qt::ShiftModifier);
    EXPECT_EQ(tag(), "S");
    EXPECT_FALSE(sound().IsPlaying2());
    // Stopped, a Shift release starts nothing.
    release(Qt::ShiftModifier);
    EXPECT_EQ(tag(), "S");
    EXPECT_FALSE(sound().IsPlaying2());
}

} // namespace
} // namespace talvix::test

// The two panes on the exercise window offscreen: the web pane made once
// in its frame, its links asked of the browser pane through the window's
// object event, and the media pane playing a line on the null sink until
// the window's timer stops it at the stop position.

#include "exercisewindow/windows/RecordPanes.h"

#include "core/clsBasicData.h"
#include "exercisewindow/windows/UCControlPanel.h"
#include "exercisewindow/windows/frmRecord.h"
#include "sound/WaveFile.h"
#include "sound/clsBrowser.h"
#include "sound/clsMediaPlayer.h"
#include "sound/tests/PaneFakes.h"
#include "sound/windows/MediaPane.h"
#include "sound/windows/WebPane.h"
#include "tests/support/FreshHome.h"
#include "tests/support/NullSink.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QMediaPlayer>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QThread>
#include <QtEndian>
#include <cmath>
#include <gtest/gtest.h>

namespace talvix::test {
namespace {

using recordwindow::Ctl;

// Lets events run until done() or the time is up.
template <typename F> bool waitFor(F done, int ms = 5000) {
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return done();
}

// Two seconds of a 440 Hz tone in the program's wave format.
QByteArray tone() {
    const int count = 2 * 22050;
    QByteArray samples(count * 2, '\0');
    for (int i = 0; i < count; ++i)
        qToLittleEndian(int16_t(8000 * std::sin(2 * M_PI * 440 * i / 22050.0)),
                        samples.data() + 2 * i);
    return sound::waveHeader(uint32_t(samples.size())) + samples;
}

class RecordPanesTest : public FreshHome {
protected:
    void SetUp() override {
        FreshHome::SetUp();
        the::basicData().set(12000, 9000, 800, 600);
        window().Load();
        panes = std::make_unique<RecordPanes>(window());
        exercise.work = work.path();
        exercise.browser = -1;
        exercise.media = -1;
        the::paneNeeds().exercise.connect(exercise);
        the::paneNeeds().window.connect(*panes);
    }
    void TearDown() override {
        panes.reset();
        FreshHome::TearDown();
    }
    static frmRecord& window() { return frmRecord::instance(); }
    TempDir work;
    FakePaneExercise exercise;
    std::unique_ptr<RecordPanes> panes;
    ScriptedDialogs dialogs;
};

TEST_F(RecordPanesTest, WebPaneAsksEveryLinkOfTheBrowserPane) {
    work.write("page.html",
               "<p><a href=\"other.html\">on</a> <a href=\"http://b.se/\">off</a></p>");
    work.write("other.html", "<p>the other page</p>");
    clsBrowser& b = the::browser();
    b.settings().Visa = -1;
    b.setStartadress("$page.html");
    b.Show(true);
    b.Show(true);
    WebPane* web = panes->webPane();
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(window().findChildren<WebPane*>().size(), 1);
    EXPECT_EQ(web->parentWidget(), window().widget(Ctl::BrowsPicture, 0));
    EXPECT_TRUE(window().control(Ctl::BrowsPicture, 0).Visible());
    EXPECT_TRUE(web->toPlainText().contains("on off"));

    emit web->anchorClicked(QUrl("http://b.se/"));
    EXPECT_EQ(dialogs.textNumbers(), std::vector<int>({4800}));
    EXPECT_TRUE(web->address().endsWith("page.html"));

    emit web->anchorClicked(QUrl("other.html"));
    EXPECT_TRUE(web->toPlainText().contains("the other page"));
    EXPECT_EQ(dialogs.textNumbers(), std::vector<int>({4800}));
    b.Goback();
    EXPECT_TRUE(web->address().endsWith("page.html"));

    // A start address without a scheme goes as the site's root page, which
    // the start address then allows.
    dialogs.clear();
    b.setStartadress("a.se");
    b.Show(true);
    EXPECT_EQ(web->address(), "http://a.se/");
    EXPECT_EQ(b.startadress(), "http://a.se");
    EXPECT_TRUE(dialogs.shown().empty());

    // A page without the pane hides the frame and keeps the control.
    exercise.browser = 0;
    b.Show(true);
    EXPECT_FALSE(window().control(Ctl::BrowsPicture, 0).Visible());
    EXPECT_EQ(panes->webPane(), web);
}

// A link opened in a new window with the middle button or Ctrl: refused
// (text 4800) unless the pane allows new windows; the new window asks the
// same rules for its own navigations.
TEST_F(RecordPanesTest, NewWindowsOnlyWhereAllowed) {
    work.write("page.html", "<p>see <a href=\"other.html\">other</a></p>");
    work.write("other.html", "<p>the other page <a href=\"http://b.se/\">off</a></p>");
    clsBrowser& b = the::browser();
    b.settings().Visa = -1;
    b.setStartadress("$page.html");
    b.Show(true);
    WebPane* web = panes->webPane();
    ASSERT_NE(web, nullptr);
    window().show();
    const QTextCursor link = web->document()->find("other");
    ASSERT_FALSE(link.isNull());
    const QPoint at = web->cursorRect(link).center() - QPoint(4, 0);
    ASSERT_FALSE(web->anchorAt(at).isEmpty());

    QTest::mouseClick(web->viewport(), Qt::MiddleButton, {}, at);
    EXPECT_EQ(dialogs.textNumbers(), std::vector<int>({4800}));
    EXPECT_TRUE(web->newWindows().empty());

    b.setAllowNewWindow(-1);
    QTest::mouseClick(web->viewport(), Qt::LeftButton, Qt::ControlModifier, at);
    ASSERT_EQ(web->newWindows().size(), 1u);
    WebPane* opened = web->newWindows()[0];
    EXPECT_TRUE(opened->toPlainText().contains("the other page"));
    EXPECT_TRUE(web->address().endsWith("page.html"));
    emit opened->anchorClicked(QUrl("http://b.se/"));
    EXPECT_EQ(dialogs.textNumbers(), std::vector<int>({4800, 4800}));
    opened->close();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(web->newWindows().empty());
}

// The key map as far as Home: the browser on, going home counted.
struct HomeWorld : IRecordKeyWorld {
    int homes = 0;
    bool boxVisible() const override { return false; }
    Kind kind() const override { return Kind::Other; }
    bool keepsOrder() const override { return false; }
    int16_t EdOrdNr() const override { return 0; }
    int16_t OpenGap() const override { return 0; }
    int16_t lineCount() const override { return 0; }
    int16_t FirstOrd(int) const override { return 1; }
    QString labelTag(int) const override { return {}; }
    bool answered(int) const override { return false; }
    QString boxText() const override { return {}; }
    void PlayLine(int) override {}
    void PlayPreWord(int) override {}
    void showWordList(const QString&) override {}
    bool browserOn() const override { return true; }
    void navigateHome() override { ++homes; }
    void exitProgram() override {}
    bool directTyping() const override { return false; }
    bool panelVisible() const override { return false; }
    bool windowVisible() const override { return true; }
    int16_t AntalOrd() const override { return 0; }
    bool opensBox(int) const override { return false; }
    int16_t NextGap() const override { return 0; }
    void setNextGap(int16_t) override {}
    void openBox(int) override {}
    void Text_KeyPress(int16_t) override {}
    void caretAfterFirst() override {}
    void focusBox() override {}
};

// Home pressed in the web page reaches the window's key map, not the page;
// a key the map has no row for stays the page's.
TEST_F(RecordPanesTest, KeysInTheWebPageReachTheWindowFirst) {
    HomeWorld world;
    window().setKeyWorld(&world);
    the::browser().settings().Visa = -1;
    the::browser().Show(false);
    WebPane* web = panes->webPane();
    ASSERT_NE(web, nullptr);
    QKeyEvent home(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier);
    QCoreApplication::sendEvent(web, &home);
    EXPECT_EQ(world.homes, 1);
    EXPECT_TRUE(home.isAccepted());
    QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
    QCoreApplication::sendEvent(web, &end);
    EXPECT_EQ(world.homes, 1);
    window().setKeyWorld(nullptr);
}

TEST_F(RecordPanesTest, MediaPaneStopsAtTheStopPosition) {
    NullSink& sink = NullSink::start();
    if (!sink.running()) GTEST_SKIP() << sink.error().toStdString();
    work.write("tone.wav", tone());
    clsMediaPlayer& m = the::mediaPlayer();
    m.settings().Visa = -1;
    m.settings().MediaFiles = "tone.wav";
    m.settings().uiMode = 1;
    m.Show(true);
    MediaPane* pane = panes->mediaPane();
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->parentWidget(), window().widget(Ctl::BrowsPicture, 1));
    EXPECT_EQ(pane->uiMode(), IMediaControl::UiMode::Mini);
    ASSERT_TRUE(waitFor([&] { return m.duration() > 0; })) << "the medium did not load";
    EXPECT_NEAR(m.duration(), 2.0, 0.1);

    // The sound service shows the control panel's stop button as it plays
    // a line; the player's stop hides it.
    UCControlPanel& panel = window().controlPanel();
    auto* stop = panel.findChild<QPushButton*>("cmdBreak_1");
    ASSERT_NE(stop, nullptr);
    panel.ButtVisible(1, true);
    m.playSegment(0.2f, 0.6f);
    EXPECT_TRUE(window().Timer1().isActive());
    EXPECT_EQ(window().Timer1Tag(), "MediaPlayer");
    ASSERT_TRUE(waitFor([&] { return !window().Timer1().isActive(); }));
    EXPECT_EQ(pane->player().playbackState(), QMediaPlayer::StoppedState);
    EXPECT_TRUE(waitFor([&] { return !stop->isVisibleTo(&panel); }));
}

} // namespace
} // namespace talvix::test

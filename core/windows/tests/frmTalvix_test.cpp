// The start-up windows: the title window (its timed show, drawing surface
// and the Shift+click into teacher mode) and the system information window.
#include "core/windows/frmTalvix.h"

#include "core/Globals.h"
#include "core/clsSystem.h"
#include "core/clsUser.h"
#include "core/windows/frmSystem.h"
#include "core/windows/tests/OneLanguage.h"
#include "tests/support/FreshHome.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <gtest/gtest.h>

namespace talvix {
namespace {

// Saves a picture of the window under the build folder for a person to
// look at (only when the build folder is known).
void screenshot(QWidget& window, const QString& name) {
    const QString build = qEnvironmentVariable("TALVIX_BINARY_DIR");
    if (build.isEmpty()) return;
    const QString folder = build + "/screenshots";
    QDir().mkpath(folder);
    EXPECT_TRUE(window.grab().save(folder + "/" + name + ".png"));
}

void click(QWidget* on, Qt::KeyboardModifiers modifiers) {
    const QPointF at(5, 5);
    QMouseEvent press(QEvent::MouseButtonPress, at, on->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, modifiers);
    QCoreApplication::sendEvent(on, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, on->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, modifiers);
    QCoreApplication::sendEvent(on, &release);
}

class frmTalvixTest : public test::FreshHome {
protected:
    test::TempDir& dir = home;
};

// A test clock that notes whether the title window is up while it waits.
class WatchingClock : public test::TestClock {
public:
    void sleep(double seconds, bool doEvents) override {
        if (!frmTalvix::instance().isVisible()) ++hiddenWaits;
        TestClock::sleep(seconds, doEvents);
    }
    int hiddenWaits = 0;
};

TEST_F(frmTalvixTest, ShowForWaitsTheSecondsWithEventsAndCloses) {
    WatchingClock clock;
    frmTalvix& title = frmTalvix::instance();
    title.showFor(2.0);
    EXPECT_NEAR(clock.slept(), 2.0, 1e-9);
    EXPECT_EQ(clock.eventRuns(), 40); // slices of 0.05 s, events let run in each
    EXPECT_EQ(clock.hiddenWaits, 0);
    EXPECT_FALSE(title.isVisible());
    EXPECT_TRUE(frmTalvix::isLoaded());
}

TEST_F(frmTalvixTest, ShowsTheProgramAndVersion) {
    test::ProgramTexts texts("English");
    ASSERT_TRUE(texts.loaded());
    frmTalvix& title = frmTalvix::instance();
    EXPECT_EQ(title.Label1()->text(), "Talvix");
    EXPECT_EQ(title.Label2()->text(), "Version 2.35");
    EXPECT_EQ(title.Label3()->text(), "A language-learning environment for schools");
    EXPECT_EQ(title.property("Toppad").toBool(), false);
    EXPECT_EQ(title.Label4()->objectName(), "Label4");
    title.show();
    screenshot(title, "frmTalvix");
    title.hide();
}

TEST_F(frmTalvixTest, DrawingSurfaceClearsAndShowsWhatIsDrawn) {
    frmTalvix& title = frmTalvix::instance();
    for (QLabel* label : {title.Label1(), title.Label2(), title.Label3(), title.Label4()})
        label->hide();
    title.Cls();
    QPainter(&title.canvas()).fillRect(QRect(200, 200, 10, 10), Qt::red);
    title.Refresh();
    const QImage shown = title.grab().toImage();
    EXPECT_EQ(shown.pixelColor(205, 205), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(50, 250), title.BackColor());

    title.Cls();
    title.Refresh();
    EXPECT_EQ(title.grab().toImage().pixelColor(205, 205), title.BackColor());

    title.resize(700, 400); // the surface grows with the window
    EXPECT_EQ(title.canvas().size(), QSize(700, 400));
}

TEST_F(frmTalvixTest, ShiftClickSwitchesTeacherModeOn) {
    frmTalvix& title = frmTalvix::instance();
    title.show();
    click(&title, Qt::NoModifier);
    EXPECT_FALSE(the::user().TeacherMenus);
    click(title.Label1(), Qt::ShiftModifier); // the labels pass clicks on

    EXPECT_TRUE(the::user().TeacherMenus);
    title.hide();
}

class frmSystemTest : public frmTalvixTest {
protected:
    void TearDown() override {
        frmSystem::setLink(frmSystem::Link::Intonation, {});
        frmSystem::setLink(frmSystem::Link::Analysis, {});
        frmTalvixTest::TearDown();
    }
};

TEST_F(frmSystemTest, ShowsTheVersionFoldersAndLinks) {
    the::system().setLanguage("English");
    frmSystem::setLink(
        frmSystem::Link::Intonation,
        {[] { return QStringLiteral("/opt/talvix/kerrowin700.so"); }, [] { return 217; }});
    frmSystem window;
    EXPECT_EQ(window.value("lblVersion"), "2.35");
    EXPECT_EQ(window.value("lblHomedir"), the::system().CHomedir());
    EXPECT_EQ(window.value("lblIni"), the::system().Ini());
    EXPECT_EQ(window.value("lblLanguage"), "English");
    EXPECT_EQ(window.value("lblQt"), QString::fromLatin1(qVersion()));
    EXPECT_EQ(window.value("lblIntonationPath"), "/opt/talvix/kerrowin700.so");
    EXPECT_EQ(window.value("lblIntonationVersion"), "2.17");
    EXPECT_EQ(window.value("lblAnalysisPath"), ""); // no link set
    EXPECT_EQ(window.value("lblAnalysisVersion"), "");
    window.show();
    screenshot(window, "frmSystem");
}

TEST_F(frmSystemTest, ShowIsModalAndReadsTheValuesAnew) {
    frmSystem window;
    frmSystem::setLink(frmSystem::Link::Analysis, {nullptr, [] { return 0; }});
    QString seen;
    QTimer::singleShot(0, &window, [&] {
        seen = window.value("lblAnalysisVersion");
        window.accept();
    });
    EXPECT_EQ(window.Show(), QDialog::Accepted);
    EXPECT_EQ(seen, "0.00");
}

TEST(frmSystemVersion, Text) {
    EXPECT_EQ(frmSystem::versionText(235), "2.35");
    EXPECT_EQ(frmSystem::versionText(205), "2.05");
    EXPECT_EQ(frmSystem::versionText(300), "3.00");
    EXPECT_EQ(frmSystem::versionText(7), "0.07");
}

} // namespace
} // namespace talvix

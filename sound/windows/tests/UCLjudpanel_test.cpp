// The sound panel's widget: it shows its model's layout and sends its
// buttons' presses, with the mouse button and keys, to the model.

#include "platform/Twips.h"
#include "sound/tests/SoundPanelFakes.h"
#include "sound/windows/UCLjudpanel.h"

#include <QTest>
#include <gtest/gtest.h>

namespace talvix {
namespace {

namespace twips = platform::twips;

class PanelWidgetTest : public ::testing::Test {
protected:
    test::PanelWorld world;
    SoundPanelArray panels;
    QWidget page;
    std::vector<std::unique_ptr<UCLjudpanel>> widgets;

    void SetUp() override {
        page.resize(800, 600);
        panels.made = [this](SoundPanel& p) {
            widgets.push_back(std::make_unique<UCLjudpanel>(p, &page));
        };
        widgets.push_back(std::make_unique<UCLjudpanel>(panels[0], &page));
    }
    QToolButton* button(int panel, const QString& name) {
        QToolButton* b = widgets[size_t(panel)]->button(name);
        EXPECT_NE(b, nullptr) << name.toStdString();
        return b;
    }
};

TEST_F(PanelWidgetTest, ThreePanelsShowTheirModelsAndAreKeptAsPictures) {
    world.text(9);
    world.extra = 2;
    world.panFirst = {4, 7};
    world.panLeft = {120, 180};
    world.panTop = {20, 20};
    world.h.PanelColor = 0xE0F0FF;
    world.kerrowin.strof = 1;
    page.show();
    test::layOut(panels, 2);
    ASSERT_EQ(widgets.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        UCLjudpanel& w = *widgets[size_t(i)];
        const SoundPanel& m = panels[i];
        EXPECT_EQ(w.objectName(), QStringLiteral("Ljudpanel_%1").arg(i));
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.geometry(),
                  QRect(twips::toPixels(m.frame.left), twips::toPixels(m.frame.top),
                        twips::toPixels(m.frame.width), twips::toPixels(m.frame.height)));
        QToolButton* play = button(i, QStringLiteral("Play_2"));
        EXPECT_EQ(play->geometry().top(), twips::toPixels(m.rows()[2].play.top));
        EXPECT_EQ(play->toolTip(), m.rows()[2].play.tip);
        EXPECT_FALSE(play->icon().isNull());
        EXPECT_TRUE(button(i, QStringLiteral("cmdScope_0"))->isVisible());
        EXPECT_FALSE(button(i, QStringLiteral("cmdPlay2_0"))->isVisible());
        w.grab().save(QStringLiteral("soundpanel-%1.png").arg(i));
    }
    page.grab().save(QStringLiteral("soundpanels.png"));
    // Fewer rows: the loaded buttons stay, hidden.
    world.text(3);
    world.extra = 0;
    panels[0].Setup();
    EXPECT_NE(widgets[0]->button(QStringLiteral("Play_2")), nullptr);
    EXPECT_TRUE(button(0, QStringLiteral("Play_2"))->isVisible());
    world.text(2);
    panels[0].Setup();
    EXPECT_FALSE(button(0, QStringLiteral("Play_2"))->isVisible());
    // Hidden by the window, it stays hidden through a press until the next
    // layout; hiding the page leaves it as it is.
    page.hide();
    page.show();
    EXPECT_TRUE(widgets[0]->isVisible());
    widgets[0]->hide();
    panels[0].Play_MouseUp(0, 1, 0, 0, 0);
    EXPECT_FALSE(widgets[0]->isVisible());
    panels[0].Setup();
    EXPECT_TRUE(widgets[0]->isVisible());
}

TEST_F(PanelWidgetTest, PressesWithKeysReachTheModel) {
    world.text(3);
    world.kerrowin.strof = 1;
    world.oxmere.strof = 1;
    page.show();
    test::layOut(panels, 0);
    QTest::mouseClick(button(0, QStringLiteral("Play_1")), Qt::LeftButton, Qt::ControlModifier);
    QTest::mouseClick(button(0, QStringLiteral("Play_1")), Qt::LeftButton, Qt::ShiftModifier);
    QTest::mouseClick(button(0, QStringLiteral("Play_0")), Qt::LeftButton);
    EXPECT_EQ(world.log,
              QStringList({"sClose 3", "oxmere 1 0", "openControl1", "sClose 3", "kerrowin 1 0",
                           "openControl1", "SetVolume 0", "PlayMain 0"}));
    // Held down while speaking: the indicator between press and release.
    world.log.clear();
    QToolButton* rec = button(0, QStringLiteral("cmdRec_0"));
    QTest::mousePress(rec, Qt::LeftButton);
    EXPECT_TRUE(world.recordingShown);
    QTest::mouseRelease(rec, Qt::LeftButton);
    EXPECT_FALSE(world.recordingShown);
    EXPECT_EQ(world.log, QStringList({"startrecording elev0.wav", "StopRecording"}));
    EXPECT_TRUE(button(0, QStringLiteral("cmdPlay2_0"))->isVisible());
    world.log.clear();
    QTest::mouseClick(button(0, QStringLiteral("cmdPlay2_0")), Qt::LeftButton);
    QTest::mouseClick(button(0, QStringLiteral("cmdBreak_0")), Qt::LeftButton);
    // The model was played first: the row's line scores.
    EXPECT_EQ(world.log, QStringList({"PlayAll 0", "SetVolume 2", "PlayElev 0", "SetKlar 10",
                                      "Stopp 3", "Breakout 1", "PlayAll 0"}));
}

} // namespace
} // namespace talvix

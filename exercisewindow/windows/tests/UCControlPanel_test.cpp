// The control panel's widget offscreen: a row and a column mirror the
// rules' places in pixels, the pie is painted where its slices go, and the
// buttons, the score display and the extra characters reach the panel's
// surroundings. TALVIX_SHOTS=<folder> keeps the pictures of the row and the
// column.
#include "exercisewindow/windows/UCControlPanel.h"

#include "core/clsBasicData.h"
#include "exercisewindow/tests/PanelWorldDouble.h"
#include "platform/Twips.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <gtest/gtest.h>

namespace talvix {
namespace {

using panellayout::Item;
namespace twips = platform::twips;

class PanelWidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        the::basicData().set(12000, 9000, 800, 600);
        world.facts.maxPoints = 10;
        world.facts.help = true;
        world.facts.textBased = true;
        world.facts.backColor = 0xC0FFFF;
        world.teckenMode = 3;
        panel = std::make_unique<UCControlPanel>(nullptr, world);
        panel->BookDefault(21845, true);
        panel->SetKontroll();
        for (auto set : {&UCControlPanel::setIsNext, &UCControlPanel::setIsPrevious,
                         &UCControlPanel::setIsMultimode, &UCControlPanel::setIsLink})
            (panel.get()->*set)(3);
    }
    template <typename W = QWidget> W* part(const char* name) const {
        return panel->findChild<W*>(QString::fromUtf8(name));
    }
    void shot(const QString& name) const {
        const QString folder = qEnvironmentVariable("TALVIX_SHOTS");
        if (!folder.isEmpty()) panel->grab().save(QDir(folder).filePath(name + ".png"));
    }
    // Every control where the rules put it, shown as they say.
    void mirrorsTheRules() const {
        const panellayout::Panel& rules = panel->rules().panel();
        for (const char* name :
             {"cmdOther", "cmdBiglink", "cmdNext_0", "cmdNext_1", "cmdMenu", "cmdAvsluta",
              "PictMixer", "Cmdhelp", "cmdChk", "PictStat", "FraPoäng", "FrameTecken"}) {
            QWidget* w = part(name);
            ASSERT_NE(w, nullptr) << name;
            const auto index = static_cast<size_t>(
                std::find_if(std::begin(names), std::end(names),
                             [&](const char* n) { return std::string(n) == name; }) -
                std::begin(names));
            const panellayout::Box& b = rules.items[index];
            EXPECT_EQ(w->isVisibleTo(panel.get()), b.shown) << name;
            if (b.shown) {
                EXPECT_EQ(w->geometry(), QRect(twips::toPixels(b.left), twips::toPixels(b.top),
                                               twips::toPixels(b.width), twips::toPixels(b.height)))
                    << name;
            }
        }
        EXPECT_EQ(panel->size(),
                  QSize(twips::toPixels(rules.width), twips::toPixels(rules.height)));
    }
    static constexpr const char* names[] = {"cmdOther", "cmdBiglink", "cmdNext_0", "cmdNext_1",
                                            "cmdMenu",  "cmdAvsluta", "PictMixer", "Cmdhelp",
                                            "cmdChk",   "PictStat",   "FraPoäng",  "FrameTecken"};

    test::PanelWorldDouble world;
    std::unique_ptr<UCControlPanel> panel;
};

TEST_F(PanelWidgetTest, ARowAndAColumn) {
    panel->Makepanel(false);
    panel->show();
    mirrorsTheRules();
    EXPECT_EQ(panel->height(), twips::toPixels(600)); // the buttons' height
    EXPECT_LT(part("cmdAvsluta")->x(), part("PictMixer")->x());
    EXPECT_EQ(part("cmdAvsluta")->y(), 0);
    EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0xC0));
    shot(QStringLiteral("panel-row"));

    panel->Makepanel(true);
    mirrorsTheRules();
    EXPECT_EQ(part("cmdNext_0")->y(), part("cmdNext_1")->y());
    EXPECT_GT(part("cmdMenu")->y(), part("cmdNext_0")->y());
    EXPECT_GT(panel->height(), panel->width());
    shot(QStringLiteral("panel-column"));

    // The page label moves the row left; the panel stays at the screen's
    // bottom right.
    panel->Makepanel(false);
    panel->Positionpanel();
    EXPECT_EQ(panel->pos(), QPoint(twips::toPixels(12000 - 50 - panel->rules().panel().width),
                                   twips::toPixels(9000 - 310 - 600)));
}

TEST_F(PanelWidgetTest, ThePieIsPaintedWhereItsSlicesGo) {
    panel->Makepanel(false);
    int16_t max = 4, total = 1, facit = 1;
    panel->DisplayInit(max, total, facit);
    EXPECT_EQ(part<QLabel>("Lblpoints")->text(), QStringLiteral("1(4)"));
    const QImage& pie = panel->pieImage();
    const QPointF centre(panel->rules().pie().PieX / twips::PerPixel,
                         panel->rules().pie().PieY / twips::PerPixel);
    const double r = panel->rules().pie().PieRadius / twips::PerPixel / 2;
    // 45 degrees up: a right answer (red); 45 degrees down: one from the key
    // (green); 135 degrees up: nothing yet.
    const auto at = [&](double degrees) {
        const double a = degrees * ScorePie::Pi / 180;
        return pie.pixelColor(
            QPointF(centre.x() + r * std::cos(a), centre.y() - r * std::sin(a)).toPoint());
    };
    EXPECT_EQ(at(45), QColor(Qt::red));
    EXPECT_EQ(at(-45), QColor(0, 255, 0));
    EXPECT_EQ(at(135).alpha(), 0);
    int16_t help = 1;
    total = 1;
    panel->UpDate(QStringLiteral("HELP"), max, total, help, facit);
    EXPECT_EQ(part<QLabel>("Lblpoints")->text(), QStringLiteral("2(4)"));
    EXPECT_EQ(at(45), QColor(Qt::blue)); // the help slice comes first
    EXPECT_EQ(at(135), QColor(Qt::red));
}

TEST_F(PanelWidgetTest, ButtonsReachTheSurroundings) {
    panel->Makepanel(false);
    part<QPushButton>("cmdMenu")->click();
    EXPECT_EQ(panel->avsluta(), -1);
    part<QPushButton>("cmdNext_1")->click();
    EXPECT_EQ(world.calls.last(), QStringLiteral("GoToNext on"));
    world.leaveBook = false;
    panel->hide();
    part<QPushButton>("cmdAvsluta")->click();
    EXPECT_TRUE(panel->isVisible()); // the pupil stays: shown again
    part<QPushButton>("cmdChk")->click();
    part<QPushButton>("Cmdhelp")->click();
    EXPECT_EQ(world.calls.mid(world.calls.size() - 2),
              (QStringList{QStringLiteral("CheckHelp"), QStringLiteral("DisplayHelp 0")}));

    world.calls.clear();
    world.bigshow = {1};
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(part("Lblpoints"), &release);
    EXPECT_EQ(world.bigshowOptions.size(), 1u);
    EXPECT_EQ(world.calls.last(), QStringLiteral("DisplayHelp 1"));

    auto* questionMark = part<QPushButton>("cmdTecken_0");
    ASSERT_TRUE(questionMark->isVisibleTo(panel.get()));
    EXPECT_EQ(questionMark->text(), QStringLiteral("¿"));
    EXPECT_FALSE(part("cmdTecken_2")->isVisibleTo(panel.get()));
    questionMark->pressed();
    EXPECT_EQ(world.calls.last(), QStringLiteral("Form_KeyPress 191"));
}

TEST_F(PanelWidgetTest, TheStopButtonFollowsTheSound) {
    panel->Makepanel(false);
    auto* stop = part<QPushButton>("cmdBreak_1");
    EXPECT_FALSE(stop->isVisibleTo(panel.get()));
    panel->ButtVisible(1, true);
    EXPECT_TRUE(stop->isVisibleTo(panel.get()));
    stop->click();
    EXPECT_EQ(world.calls.last(), QStringLiteral("stop sound"));
    panel->ButtVisible(0, false);
    EXPECT_FALSE(part("PictStat")->isVisibleTo(panel.get()));
    panel->Makepanel(false); // a new exercise: no sound plays
    EXPECT_FALSE(stop->isVisibleTo(panel.get()));
}

} // namespace
} // namespace talvix

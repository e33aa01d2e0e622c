// The exercise window offscreen: its controls by name after loading, the
// controls moved, shown, sized and styled through the exercise model's
// interface, arrays loaded and unloaded, the empty window and the title
// screen drawn on its page surface, and its own buttons ending the waits
// that watch them (the intro page's go-on button, the sound button's Tag,
// the title screen's start button) with what they pass on.
#include "exercisewindow/windows/frmRecord.h"

#include "books/TitleScreen.h"
#include "books/tests/BookFixture.h"
#include "core/clsBasicData.h"
#include "core/clsDLLObject.h"
#include "exercise/run/ExerciseSeams.h"
#include "exercisewindow/RecordLayout.h"
#include "exercisewindow/windows/PageCanvas.h"
#include "exercisewindow/windows/UCControlPanel.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace talvix {
namespace {

using recordwindow::Ctl;
namespace twips = platform::twips;

constexpr int32_t Red = 0x0000FF; // 0x00BBGGRR

// The window events a test sees.
struct EventLog : IRecordWindowEvents {
    void playPageSound(bool closing) override { log << (closing ? "play closing" : "play intro"); }
    void stopPageSound() override { log << "stop"; }
    void pageButtonClicked(int button) override { log << QString("button %1").arg(button); }
    void linkButtonClicked(int index) override { log << QString("link %1").arg(index); }
    QStringList log;
};

class RecordWindowTest : public test::ChoosingTest {
protected:
    void SetUp() override {
        ChoosingTest::SetUp();
        the::basicData().set(12000, 9000, 800, 600);
        the::recordWindowParts().window.connect(window());
        the::recordWindowParts().events = &events;
        window().Load();
    }
    static frmRecord& window() { return frmRecord::instance(); }
    template <typename W = QWidget> static W* child(const QString& name) {
        return window().findChild<W*>(name, Qt::FindDirectChildrenOnly);
    }
    static QPushButton* button(Ctl ctl, int index = 0) {
        return qobject_cast<QPushButton*>(window().widget(ctl, index));
    }
    static QColor pixel(int x, int y) {
        return window().canvas().picture().toImage().pixelColor(x, y);
    }
    QString picture(const QString& name, QColor colour, int size = 4) {
        QImage image(size, size, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = home.path() + name;
        EXPECT_TRUE(image.save(path, "BMP")) << path;
        return path;
    }
    // Lets window events run until done() or 5 seconds have passed.
    static bool runEventsUntil(const std::function<bool()>& done) {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        return done();
    }

    EventLog events;
};

TEST_F(RecordWindowTest, LoadsItsControlsByNameMaximisedAllHidden) {
    for (int c = 0; c < recordwindow::CtlCount; ++c) {
        const Ctl ctl = static_cast<Ctl>(c);
        const QString name = recordwindow::objectName(ctl);
        // The choice panel's options lie inside it.
        const bool inPanel = ctl == Ctl::OptMChoice || ctl == Ctl::lblMChoice;
        QWidget* widget =
            inPanel ? child(QStringLiteral("SSPanel1"))->findChild<QWidget*>(name) : child(name);
        ASSERT_NE(widget, nullptr) << name;
        EXPECT_EQ(widget, window().widget(ctl)) << name;
        // The control panel too, until an exercise shows it.
        EXPECT_FALSE(window().control(ctl).Visible()) << name;
        // Both pane frames and both link buttons are there from the start.
        const bool pair = ctl == Ctl::BrowsPicture || ctl == Ctl::cmdLink;
        EXPECT_EQ(window().count(ctl), pair ? 2 : 1) << name;
    }
    EXPECT_EQ(recordwindow::objectName(Ctl::PlayB, 0), "PlayB_0");
    // The sound panels are their owner's, given to the window.
    EXPECT_EQ(child("Ljudpanel_0"), nullptr);
    EXPECT_NE(child<PageCanvas>("PageCanvas"), nullptr);
    EXPECT_EQ(window().WindowState(), recordwindow::WindowState::Maximized);
    EXPECT_EQ(window().ButtonTextBox(), Ctl::rtfBox2);
    EXPECT_EQ(button(Ctl::cmdGoOn)->text(), the::texts().tx(2644));
    // The same window is the program's exercise window and the model's.
    IExerciseWindow& program = window();
    program.setAvsluta(1);
    EXPECT_EQ(window().ControlPanel().avsluta(), 1);
    program.setControlPanelVisible(false);
    EXPECT_FALSE(window().control(Ctl::ControlPanel1).Visible());
}

TEST_F(RecordWindowTest, MovesAndShowsControlsInTwips) {
    window().Show();
    IRecordControl& intro = window()(Ctl::cmdIntro);
    intro.Move(1507, 3000, 1215, 382);
    intro.setVisible(true);
    QWidget* widget = window().widget(Ctl::cmdIntro);
    EXPECT_EQ(widget->geometry(), QRect(twips::toPixels(1507), 200, 81, twips::toPixels(382)));
    EXPECT_TRUE(widget->isVisible());
    // Twips read back as set, so that placing one control by another adds up.
    EXPECT_EQ(intro.Left(), 1507);
    EXPECT_EQ(intro.Height(), 382);
    widget->move(10, 20); // moved by something else
    EXPECT_EQ(intro.Left(), 150);
    EXPECT_EQ(intro.Top(), 300);

    intro.setTag("S");
    EXPECT_EQ(widget->property("Tag").toString(), "S");
    recordwindow::ControlFont font = intro.Font();
    font.bold = true;
    intro.setFont(font);
    EXPECT_TRUE(widget->font().bold());
    EXPECT_TRUE(intro.Font().bold);

    IRecordControl& label = window()(Ctl::lblIntro);
    label.setForeColor(Red);
    label.setBackColor(0x00FF00);
    label.setBackStyle(recordwindow::BackStyle::Opaque);
    EXPECT_EQ(label.ForeColor(), Red);
    EXPECT_EQ(label.BackColor(), 0x00FF00);
    EXPECT_TRUE(window().widget(Ctl::lblIntro)->autoFillBackground());
    window().setEnabled(false);
    EXPECT_FALSE(window().Enabled());
    EXPECT_FALSE(widget->isEnabled());
}

TEST_F(RecordWindowTest, SelfSizingLabelsFollowTheirCaption) {
    IRecordControl& copy = window()(Ctl::lblCopy);
    copy.setAutoSize(true);
    copy.setCaption("A");
    const int shortWidth = copy.Width();
    copy.setCaption("A much longer page label");
    EXPECT_GT(copy.Width(), shortWidth);

    // A wrapping label keeps its width and grows in height.
    IRecordControl& intro = window()(Ctl::lblIntro);
    intro.setWordWrap(true);
    intro.setWidth(2000);
    intro.setAutoSize(true);
    intro.setCaption("One line");
    const int oneLine = intro.Height();
    intro.setCaption("Many words that cannot all stand on one line of a label this narrow");
    EXPECT_EQ(intro.Width(), 2000);
    EXPECT_GT(intro.Height(), oneLine);
}

TEST_F(RecordWindowTest, ArraysLoadOnDemandAndUnloadFromAnIndex) {
    IRecordControl& first = window()(Ctl::PlayB, 0);
    first.Move(600, 900);
    window()(Ctl::PlayB, 3).setCaption("Four");
    EXPECT_EQ(window().count(Ctl::PlayB), 4);
    for (int i = 1; i <= 3; ++i) {
        ASSERT_NE(child(QString("PlayB_%1").arg(i)), nullptr) << i;
        EXPECT_FALSE(window()(Ctl::PlayB, i).Visible()) << i;
        EXPECT_EQ(window()(Ctl::PlayB, i).Left(), 600) << i;
    }
    EXPECT_EQ(window().wordLabels().count(), 1);
    window()(Ctl::Label1, 2).setVisible(true);
    window().wordLabels().hide(2);
    window().wordLabels().hide(9); // beyond the array: nothing
    EXPECT_FALSE(window()(Ctl::Label1, 2).Visible());

    window().Unload(Ctl::PlayB, 1);
    EXPECT_EQ(window().count(Ctl::PlayB), 1);
    EXPECT_EQ(child("PlayB_3"), nullptr);
    window().Unload(Ctl::PlayB, 0); // element 0 stays
    EXPECT_NE(child("PlayB_0"), nullptr);
    // A single control is never an array.
    EXPECT_EQ(&window()(Ctl::cmdGoOn, 5), &window()(Ctl::cmdGoOn));
}

TEST_F(RecordWindowTest, RichTextBoxesTakeRichText) {
    IRecordControl& box = window()(Ctl::rtfBox2);
    box.setTextRTF("{\\rtf1\\ansi Hello {\\b world}\\par}");
    EXPECT_EQ(box.Caption(), "Hello world");
    ASSERT_NE(box.document(), nullptr);
    EXPECT_TRUE(box.TextRTF().startsWith("{\\rtf1"));
    EXPECT_EQ(window()(Ctl::lblIntro).document(), nullptr);
    window().setButtonTextBox(Ctl::Label1); // not a text window
    EXPECT_EQ(window().ButtonTextBox(), Ctl::rtfBox2);
}

// The control panel before an exercise laid it out has no size: shown, it
// leaves the page under it as it is instead of an empty box over it.
TEST_F(RecordWindowTest, TheControlPanelWithNothingToShowLeavesThePageSeen) {
    window().setBackColor(Red);
    window().Cls();
    window().Show();
    window().setControlPanelVisible(true);
    ASSERT_TRUE(window().control(Ctl::ControlPanel1).Visible());
    const QImage shown = window().grab().toImage();
    const QRect panel = window().widget(Ctl::ControlPanel1)->geometry();
    EXPECT_EQ(shown.pixelColor(panel.center()), pixel(panel.center().x(), panel.center().y()));
    EXPECT_EQ(shown.pixelColor(panel.topLeft() + QPoint(1, 1)), QColor(Qt::red));
}

TEST_F(RecordWindowTest, ResetShowsTheEmptyPage) {
    window().setBackColor(Red);
    window().Cls();
    window().Reset();
    EXPECT_EQ(pixel(0, 0), QColor(0x7F, 0x9F, 0xFF));
    EXPECT_EQ(window().canvas().BackColor(), recordlayout::ResetColour);
    // The pane frames are hidden again.
    window()(Ctl::BrowsPicture, 0).setVisible(true);
    window()(Ctl::BrowsPicture, 1).setVisible(true);
    window().Reset();
    EXPECT_FALSE(window()(Ctl::BrowsPicture, 0).Visible());
    EXPECT_FALSE(window()(Ctl::BrowsPicture, 1).Visible());
    window().canvas().picture().save(home.path() + QStringLiteral("reset.png"));
}

TEST_F(RecordWindowTest, PicturesLandOnThePageSurface) {
    IPageSurface& page = window().surface();
    page.setBackColor(0xFFFFFF);
    page.Cls();
    // Opaque at its own size, at pixel (10, 10).
    EXPECT_TRUE(window().DrawTransparent(picture("red.bmp", Qt::red), 10, 10, 1, 1, false));
    EXPECT_EQ(pixel(10, 10), QColor(Qt::red));
    EXPECT_EQ(pixel(13, 13), QColor(Qt::red));
    EXPECT_EQ(pixel(14, 14), QColor(Qt::white));
    // Transparent: its white is left out.
    page.setBackColor(0x00FF00);
    page.Cls();
    EXPECT_TRUE(window().DrawTransparent(picture("white.bmp", Qt::white), 0, 0, 1, 1, true));
    EXPECT_EQ(pixel(1, 1), QColor(Qt::green));
    // At a place in twips, stretched to a size in twips.
    EXPECT_TRUE(page.PaintPicture(picture("blue.bmp", Qt::blue), 300, 150, 600, 300));
    EXPECT_EQ(pixel(20, 10), QColor(Qt::blue));
    EXPECT_EQ(pixel(59, 29), QColor(Qt::blue));
    EXPECT_EQ(pixel(60, 30), QColor(Qt::green));
    EXPECT_EQ(page.grab(QRect(20, 10, 2, 2)).pixelColor(1, 1), QColor(Qt::blue));
    EXPECT_FALSE(page.PaintPicture(home.path() + "none.bmp", 0, 0, 600, 300));
    EXPECT_FALSE(window().DrawTransparent(home.path() + "none.bmp", 0, 0, 1, 1, false));
}

// The clock of a wait that lets window events run for real.
struct EventClock : test::TestClock {
    void sleep(double seconds, bool doEvents) override {
        TestClock::sleep(seconds, doEvents);
        if (doEvents) QApplication::processEvents();
        if (onSleep) onSleep();
    }
    std::function<void()> onSleep;
};

struct QuietSound : ISound {
    void MMControl1(const QString&, const QString&, const QString&) override {}
    void sClose(int) override {}
    void StartPlaying(const QString&) override {}
    void StopPlaying() override {}
};

struct NoTitleWindow : ITitleWindow {
    void OnTop(bool) override {}
    bool ShowPicture(const QString&, int, int) override { return false; }
    void Refresh() override {}
    void Unload() override {}
};

TEST_F(RecordWindowTest, TitlePictureShowsOnThePageUntilItsStartButtonIsPressed) {
    openBook();
    QDir().mkpath(folder("ex"));
    QImage title(4, 4, QImage::Format_RGB32);
    title.fill(Qt::red);
    ASSERT_TRUE(title.save(folder("ex") + "title.bmp", "BMP"));
    window().Show();
    EventClock clock;
    QuietSound sound;
    NoTitleWindow titleWindow;
    int redPixels = -1;
    bool startShown = false;
    int waits = 0;
    clock.onSleep = [&] {
        if (++waits > 1000) { // the wait would hang: end it and fail below
            button(Ctl::cmdaux)->hide();
            return;
        }
        QPushButton* start = button(Ctl::cmdaux);
        if (!start->isVisible()) return;
        startShown = true;
        const QImage page = window().canvas().picture().toImage();
        redPixels = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                redPixels += page.pixelColor(x, y) == QColor(Qt::red);
        start->click();
    };
    QString pictRef;
    bool pages = false;
    TitleScreen(book(), {window(), exercise, sound, titleWindow, clock})
        .GetTitleIni(pictRef, pages);
    EXPECT_TRUE(startShown);
    EXPECT_EQ(redPixels, 16); // 4 x 4 at the screen's picture factors of 1
    EXPECT_FALSE(button(Ctl::cmdaux)->isVisible());
    EXPECT_LE(waits, 1000);
    EXPECT_EQ(button(Ctl::cmdaux)->property("Tag").toString(), "START");
}

TEST_F(RecordWindowTest, GoOnEndsTheWaitOfAPage) {
    window().Show();
    window()(Ctl::lblIntro).setVisible(true);
    window()(Ctl::cmdGoOn).setVisible(true);
    QTimer::singleShot(10, [] { button(Ctl::cmdGoOn)->click(); });
    EXPECT_TRUE(runEventsUntil([] { return !window()(Ctl::cmdGoOn).Visible(); }));
    EXPECT_FALSE(window()(Ctl::lblIntro).Visible());
}

TEST_F(RecordWindowTest, SoundButtonStepsItsTagAndAsksForTheSound) {
    window().Show();
    IRecordControl& intro = window()(Ctl::cmdIntro);
    intro.setVisible(true);
    intro.setTag("S");
    // The intro page waits while the Tag is "S".
    QTimer::singleShot(10, [] { button(Ctl::cmdIntro)->click(); });
    EXPECT_TRUE(runEventsUntil([&] { return intro.Tag() != "S"; }));
    EXPECT_EQ(intro.Tag(), "G");
    button(Ctl::cmdIntro)->click();
    EXPECT_EQ(intro.Tag(), "S");
    recordwindow::ControlFont bold = intro.Font();
    bold.bold = true;
    intro.setFont(bold);
    button(Ctl::cmdIntro)->click();
    EXPECT_EQ(events.log, QStringList({"play intro", "stop", "play closing"}));

    // Without an events object the button only steps its Tag.
    the::recordWindowParts().events = nullptr;
    button(Ctl::cmdIntro)->click();
    EXPECT_EQ(intro.Tag(), "S");
    EXPECT_EQ(events.log.size(), 3);
}

TEST_F(RecordWindowTest, ButtonClicksGoToThePageButtonsAndLinks) {
    window().Show();
    window()(Ctl::PlayB, 2).setTag("P3");
    // A word-sound face whose rest is no hexadecimal number names no word.
    window()(Ctl::PlayB, 1).setTag("bluZZ");
    window()(Ctl::PlayB, 0).setTag("START");
    window()(Ctl::PlayB, 0).setVisible(true);
    button(Ctl::PlayB, 2)->click();
    button(Ctl::PlayB, 1)->click(); // a word sound: not a page button
    button(Ctl::PlayB, 0)->click(); // START hides itself
    EXPECT_FALSE(window()(Ctl::PlayB, 0).Visible());
    window()(Ctl::KnappPict, 4).setVisible(true);
    QWidget* picture = window().widget(Ctl::KnappPict, 4);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), picture->mapToGlobal(QPointF(2, 2)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2),
                        picture->mapToGlobal(QPointF(2, 2)), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(picture, &press);
    QApplication::sendEvent(picture, &release);
    window()(Ctl::cmdLink, 1).setVisible(true);
    button(Ctl::cmdLink, 1)->click();
    EXPECT_EQ(events.log, QStringList({"button 3", "button 5", "link 1"}));
}

TEST_F(RecordWindowTest, TheControlPanelFollowsAResizeOnlyInTheNormalState) {
    IRecordControl& panel = window()(Ctl::ControlPanel1);
    const int left = panel.Left();
    window().resize(800, 600); // maximised: it stays
    QApplication::processEvents();
    EXPECT_EQ(panel.Left(), left);
    window().setWindowState(recordwindow::WindowState::Normal);
    window().Show();
    window().resize(600, 450);
    QApplication::processEvents();
    ASSERT_EQ(window().WindowState(), recordwindow::WindowState::Normal);
    const auto expected = recordlayout::controlPanelOnResize(
        recordwindow::WindowState::Normal, window().Width(), window().Height(),
        {panel.Left(), panel.Top(), panel.Width(), panel.Height()});
    EXPECT_EQ(panel.Left(), expected->left);
    EXPECT_EQ(panel.Top(), expected->top);
}

struct LanguageRow {
    const char* language;
    const char* from;
    const char* goOn;
};

TEST_F(RecordWindowTest, CaptionsAndTooltipsFollowTheLanguageSizesScaleOnce) {
    IRecordControl& intro = window()(Ctl::cmdIntro);
    const int introWidth = intro.Width();
    const int copyTop = window()(Ctl::lblCopy).Top();
    clsDLLObject loader;
    std::unique_ptr<QObject> library =
        loader.createUnregistered(loader.rowOf("talvhelp700.clsanvis"));
    auto* real = qobject_cast<ITexts*>(library.get());
    ASSERT_NE(real, nullptr);
    the::setTexts(real);
    for (const LanguageRow& row :
         {LanguageRow{"Svenska", "från", "Gå vidare"}, LanguageRow{"Deutsch", "von", "Weiter"},
          LanguageRow{"Norsk", "fra", "Gå videre"}, LanguageRow{"English", "from", "Go on"}}) {
        ASSERT_TRUE(real->LoadLanguage(QString::fromUtf8(row.language))) << row.language;
        window().InitFrmRecord();
        EXPECT_EQ(window().Caption(), QStringLiteral("Talvix ") + QString::fromUtf8(row.from) +
                                          QStringLiteral(" Brackwell "));
        EXPECT_EQ(button(Ctl::cmdGoOn)->text(), QString::fromUtf8(row.goOn));
        EXPECT_EQ(intro.ToolTip(), the::texts().tx(2625));
        EXPECT_EQ(window()(Ctl::cmdLink, 0).ToolTip(), the::texts().tx(2626));
        EXPECT_EQ(window()(Ctl::cmdLink, 1).ToolTip(), the::texts().tx(2626));
        EXPECT_EQ(window()(Ctl::cmdGoOn).ToolTip(), the::texts().tx(2623));
        EXPECT_EQ(window().controlPanel().toolTip(), the::texts().tx(2670));
        // A language change gives new words, not sizes scaled again.
        EXPECT_EQ(intro.Width(), introWidth);
        EXPECT_EQ(window()(Ctl::lblCopy).Top(), copyTop);
    }
    EXPECT_EQ(window().DragIndex(), -1);
    EXPECT_EQ(window().RichTextBox1(), Ctl::rtfBox2);
    the::setTexts(&texts);
}

TEST_F(RecordWindowTest, TheAnswerBoxTipAddsHowToGoOnOnceSomethingIsTyped) {
    const QString write = the::texts().tx(2676);
    EXPECT_EQ(frmRecord::answerBoxTip(QString()), write);
    EXPECT_EQ(frmRecord::answerBoxTip(QStringLiteral("  ")), write);
    EXPECT_EQ(frmRecord::answerBoxTip(QStringLiteral(" a")), write + the::texts().tx(2675));
}

TEST_F(RecordWindowTest, TheCloseBoxAsksThePanelAndTheWindowStays) {
    // The pupil stays on the exercise: the panel's quit shows it again.
    ExerciseSeams& seams = the::exerciseSeams();
    const auto avsluta = seams.avsluta;
    int asked = 0;
    seams.avsluta = [&asked](bool& Stay) {
        ++asked;
        Stay = true;
    };
    window().Show();
    window().setControlPanelVisible(false);
    QCloseEvent close;
    QApplication::sendEvent(&window(), &close);
    seams.avsluta = avsluta;
    EXPECT_FALSE(close.isAccepted());
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(window()(Ctl::ControlPanel1).Visible());
}

TEST_F(RecordWindowTest, DoubleClickMaximisesOnlyInTheNormalState) {
    window().setWindowState(recordwindow::WindowState::Normal);
    QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window(), &click);
    EXPECT_EQ(window().WindowState(), recordwindow::WindowState::Maximized);
    window().setWindowState(recordwindow::WindowState::Minimized);
    QApplication::sendEvent(&window(), &click);
    EXPECT_EQ(window().WindowState(), recordwindow::WindowState::Minimized);
}

// The keys as the key map receives them: the window's codes.
struct KeyCalls : IRecordKeyWorld {
    bool boxVisible() const override { return true; }
    Kind kind() const override { return Kind::Text; }
    bool keepsOrder() const override { return false; }
    int16_t EdOrdNr() const override { return 1; }
    int16_t OpenGap() const override { return 1; }
    int16_t lineCount() const override { return 1; }
    int16_t FirstOrd(int) const override { return 2; }
    QString labelTag(int) const override { return QStringLiteral("S"); }
    bool answered(int) const override { return true; }
    QString boxText() const override { return {}; }
    void PlayLine(int line) override { log << QStringLiteral("line %1").arg(line); }
    void PlayPreWord(int n) override { log << QStringLiteral("pre %1").arg(n); }
    void showWordList(const QString&) override { log << QStringLiteral("list"); }
    bool browserOn() const override { return true; }
    void navigateHome() override { log << QStringLiteral("home"); }
    void exitProgram() override { log << QStringLiteral("exit"); }
    bool directTyping() const override { return false; }
    bool panelVisible() const override { return false; }
    bool windowVisible() const override { return true; }
    int16_t AntalOrd() const override { return 1; }
    bool opensBox(int) const override { return false; }
    int16_t NextGap() const override { return 0; }
    void setNextGap(int16_t) override {}
    void openBox(int) override {}
    void Text_KeyPress(int16_t k) override { log << QStringLiteral("key %1").arg(k); }
    void caretAfterFirst() override {}
    void focusBox() override {}
    QStringList log;
};

TEST_F(RecordWindowTest, KeysReachTheKeyMapOncePerPressBeforeTheAnswerBox) {
    KeyCalls keys;
    window().setKeyWorld(&keys);
    QWidget* box = window().widget(Ctl::Text1);
    const auto press = [&](QWidget* to, int key, Qt::KeyboardModifiers modifiers,
                           const QString& text = {}) {
        QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(to, &down);
        QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(to, &up);
        return down.isAccepted();
    };
    press(box, Qt::Key_Down, Qt::NoModifier);
    press(&window(), Qt::Key_Up, Qt::NoModifier);
    press(box, Qt::Key_F1, Qt::NoModifier);
    press(box, Qt::Key_Home, Qt::NoModifier);
    press(box, Qt::Key_F5, Qt::AltModifier);
    press(box, Qt::Key_Asterisk, Qt::NoModifier, QStringLiteral("*"));
    press(&window(), Qt::Key_F4, Qt::AltModifier);
    window().setKeyWorld(nullptr);
    EXPECT_EQ(keys.log, QStringList({QStringLiteral("line 0"), QStringLiteral("pre 0"),
                                     QStringLiteral("list"), QStringLiteral("home"),
                                     QStringLiteral("line 0"), QStringLiteral("exit")}));
    EXPECT_EQ(window().Text1().Text(), QString()) << "the star is not typed";
}

TEST_F(RecordWindowTest, TheWindowsCodesForKeysAndShift) {
    EXPECT_EQ(frmRecord::windowShift(Qt::ShiftModifier | Qt::AltModifier), 5);
    EXPECT_EQ(frmRecord::windowShift(Qt::ControlModifier), 2);
    QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    EXPECT_EQ(frmRecord::windowKeyCode(a), 0);
    QKeyEvent f4(QEvent::KeyPress, Qt::Key_F4, Qt::AltModifier);
    EXPECT_EQ(frmRecord::windowKeyCode(f4), 115);
}

struct Player : IMediaPlayerStop {
    double position = 0;
    int stops = 0;
    double currentPosition() const override { return position; }
    double StopPosition() const override { return 2.5; }
    void Stop() override { ++stops; }
};

TEST_F(RecordWindowTest, TheMediaTimerStopsThePlayerAtItsStopPosition) {
    Player player;
    window().setMPlayerCtl(&player);
    QTimer& timer = window().Timer1();
    window().setTimer1Tag(paneevents::MediaPlayerTag);
    timer.start(20);
    player.position = 1;
    QElapsedTimer ticking;
    ticking.start();
    while (ticking.elapsed() < 200) // a few ticks before the stop position
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(player.stops, 0);
    player.position = 3;
    EXPECT_TRUE(runEventsUntil([&] { return !timer.isActive(); }));
    EXPECT_EQ(player.stops, 1);
    // Another Tag: the timer stops itself at once, the player plays on.
    window().setTimer1Tag(QStringLiteral("Other"));
    timer.start(20);
    EXPECT_TRUE(runEventsUntil([&] { return !timer.isActive(); }));
    EXPECT_EQ(player.stops, 1);
    window().setMPlayerCtl(nullptr);
}

} // namespace
} // namespace talvix

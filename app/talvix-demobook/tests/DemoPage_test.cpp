// The demo book's first exercise as the built generator writes it into a
// fresh home: the book opened from the home's talvix.ini, the exercise read
// back by the program's own readers (header, background texts and picture,
// buttons), and its page drawn on the exercise window offscreen with a text
// window open, saved under the build folder for a person to look at.
#include "app/talvix-demobook/DemoDrag.h"
#include "app/talvix-demobook/DemoPage.h"
#include "app/talvix-demobook/DemoPanes.h"
#include "core/clsSystem.h"
#include "exercise/needs/ExerciseNeeds.h"
#include "exercise/page/clsBackGround.h"
#include "exercise/page/clsKnappar.h"
#include "exercise/run/ExerciseSeams.h"
#include "exercise/tests/ReadDataFixture.h"
#include "exercise/windows/TextPageTools.h"
#include "exercisewindow/FlervalControl.h"
#include "exercisewindow/tests/ChoiceDoubles.h"
#include "exercisewindow/windows/PageCanvas.h"
#include "exercisewindow/windows/RecordPanes.h"
#include "exercisewindow/windows/frmRecord.h"
#include "platform/Rtf.h"
#include "sound/ExerciseSoundFiles.h"
#include "sound/Mp3Convert.h"
#include "sound/WaveFile.h"
#include "sound/clsBrowser.h"
#include "sound/clsMediaPlayer.h"
#include "sound/windows/MediaPane.h"
#include "sound/windows/WebPane.h"
#include "tests/support/NullSink.h"
#include "words/WordList.h"
#include "words/frmRtfScale.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace talvix {
namespace {

using recordwindow::Ctl;

constexpr int32_t FirstExercise = 0x10101;

QColor colour(int32_t c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

class DemoPageTest : public test::ReadDataTest {
protected:
    void SetUp() override {
        ReadDataTest::SetUp();
        the::basicData().set(12000, 9000, 800, 600);
        // The page's own buttons and background, the rest recorded.
        the::exerciseSeams().page = &exercise().pageParts();
    }
    // The generator run on the home folder, the demo book opened and its
    // first exercise chosen, working in its own folder; the page it should
    // hold made for that exercise's name and creation stamp.
    void openDemo() {
        writeBooks();
        ASSERT_TRUE(the::book().SetSection("Demo"));
        choose(FirstExercise);
        exercise().setWorkdir(exercise().Xdir2() + "/");
        page = demobook::demoPage(exercise().Name(), title().StatID);
    }
    void writeBooks() {
        QProcess tool;
        tool.start(qEnvironmentVariable("TALVIX_BINARY_DIR") + "/bin/talvix-demobook",
                   {home.path()});
        ASSERT_TRUE(tool.waitForFinished(60000));
        ASSERT_EQ(tool.exitStatus(), QProcess::NormalExit);
        ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
        platform::ini::clearCache();
    }
    static QImage bitmap(const QString& path) {
        return QImage(path).convertToFormat(QImage::Format_RGB32);
    }

    demobook::DemoPage page;
};

TEST_F(DemoPageTest, ReadsBackAsWritten) {
    openDemo();
    ASSERT_TRUE(exercise().ReadData());
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_TRUE(exercise().FileExisted());
    EXPECT_EQ(exercise().Name(), "Listen and repeat");

    // Read as current: no upgrade, no rescale, the marking word kept.
    const ExerciseHeaderRecord& h = exercise().header();
    EXPECT_EQ(h.Version, clsSystem::ProgramVersion);
    EXPECT_EQ(h.BackgroundVersion, clsSystem::ProgramVersion);
    EXPECT_EQ(h.BackColor, page.header.BackColor);
    EXPECT_EQ(h.antalknappar, 3);
    // As stored: the fixed texts come back blank-padded.
    EXPECT_TRUE(h == ExerciseHeaderRecord::fromBytes(page.header.toBytes()));
    EXPECT_EQ(title().markingWord(), page.header.Kontroll);

    clsBackGround& bg = exercise().Background();
    ASSERT_EQ(bg.Antaltexter(), 3);
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const demobook::PageText& written = page.texts[static_cast<size_t>(i - 1)];
        const clsText& t = *bg.btx(i);
        if (i < 3) {
            EXPECT_TRUE(t.element() == written.element);
            EXPECT_TRUE(t.format() == written.format);
        }
        EXPECT_EQ(t.tx(), written.rtf);
        EXPECT_EQ(platform::rtf::plainText(platform::toCp1252(t.tx())), written.plain);
    }
    // The last was written on a 9600 x 7200 twips screen: read 1.25 times
    // larger, to be printed at that scale.
    const clsText& small = *bg.btx(3);
    EXPECT_FLOAT_EQ(small.RatioX(), 1.25f);
    EXPECT_FLOAT_EQ(small.RatioY(), 1.25f);
    EXPECT_EQ(QRect(small.xpos(), small.ypos(), small.Width(), small.height()),
              QRect(900, 6400, 6600, 1000));
    EXPECT_TRUE(bg.btx(1)->backstyle() && bg.btx(1)->borderstyle()); // the welcome in a box
    EXPECT_TRUE(page.texts[0].plain.startsWith("Welcome to the demo book\n"));

    ASSERT_EQ(bg.AntalBilder(), 1);
    const clsBild& picture = *bg.Bild(1);
    EXPECT_TRUE(picture.record() == page.pictures[0].record);
    EXPECT_EQ(picture.FileName(), exercise().Workdir() + "demopage.bmp");
    EXPECT_EQ(bitmap(picture.FileName()), page.bitmaps[0].image);

    clsKnappar& buttons = exercise().Knappar();
    ASSERT_EQ(buttons.antalknappar(), 3);
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        const demobook::PageButton& written = page.buttons[static_cast<size_t>(k - 1)];
        const clsKnapp& b = *buttons.PKnapp(k);
        EXPECT_TRUE(b.record() == written.record);
        EXPECT_EQ(b.Caption(), written.caption);
        EXPECT_EQ(b.HelpText(), "");
        EXPECT_EQ(b.DisplayText(), written.display);
    }
    EXPECT_EQ(buttons.PKnapp(1)->Typ(), 0); // rich text
    EXPECT_TRUE(platform::rtf::isRtf(platform::toCp1252(buttons.PKnapp(1)->DisplayText())));
    EXPECT_EQ(buttons.PKnapp(2)->Typ(), 1); // plain text
    EXPECT_EQ(buttons.PKnapp(3)->Caption(), "#$demoface.bmp");
    EXPECT_EQ(bitmap(exercise().Workdir() + "demoface.bmp"), page.bitmaps[1].image);

    // The page's sound and the two faces' sounds, under the names the sound
    // service gives them: MP3 files of sounds in the program's wave format.
    EXPECT_TRUE(exercise().state().header.Finns & 2) << "the page has a sound";
    sound::ExerciseSoundFiles names;
    names.workdir = exercise().Workdir();
    names.InitExc();
    EXPECT_TRUE(names.mp3);
    EXPECT_EQ(buttons.PKnapp(1)->LinkB().trimmed(), "buttonA");
    EXPECT_EQ(buttons.PKnapp(2)->LinkB().trimmed(), "buttonB");
    test::TempDir decoded;
    for (const QString& file : {names.Intro(), names.SpecialFile(1), names.SpecialFile(2)}) {
        SCOPED_TRACE(file.toStdString());
        const QString wavePath = decoded.file("s.wav");
        ASSERT_TRUE(sound::decodeMp3(file, wavePath));
        QFile wave(wavePath);
        ASSERT_TRUE(wave.open(QIODevice::ReadOnly));
        const auto layout = sound::readWaveLayout(wave);
        ASSERT_TRUE(layout);
        EXPECT_TRUE(layout->isProgramFormat());
        EXPECT_GT(layout->dataSize, sound::SampleRate / 4);
    }

    // Nothing else in the folder, and the next topic's exercise stays empty.
    EXPECT_EQ(QDir(exercise().Workdir()).entryList(QDir::Files, QDir::Name),
              (QStringList{"ButtA.mp3", "ButtB.mp3", "Buttons.tvx", "background.tvx", "data.tqx",
                           "demoface.bmp", "demopage.bmp", "intro.mp3", "main.wav"}));
    EXPECT_TRUE(QDir(exercise().Xdir2().chopped(3) + "201").isEmpty());

    // A pronunciation text of three lines, a line a second of its main sound.
    EXPECT_EQ(h.Typ, 0);
    EXPECT_EQ(h.UnderTyp, 1);
    EXPECT_EQ(h.AntalRader, 3);
    EXPECT_EQ(h.Source, 0);
    EXPECT_FLOAT_EQ(h.StartTid[3], 2.0f);
    QFile mainSound(exercise().Workdir() + "main.wav");
    ASSERT_TRUE(mainSound.open(QIODevice::ReadOnly));
    const auto layout = sound::readWaveLayout(mainSound);
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->dataSize, 3u * sound::SampleRate * 2);
}

// The topic's gap text and dictation read back with their words and lines.
TEST_F(DemoPageTest, TextExercisesHaveTheirWords) {
    openDemo();
    struct Row {
        int32_t regNr;
        demobook::TextKind kind;
        int16_t underTyp;
    };
    for (const Row& r : {Row{0x10102, demobook::TextKind::GapText, 3},
                         Row{0x10103, demobook::TextKind::Dictation, 2}}) {
        SCOPED_TRACE(r.regNr);
        choose(r.regNr);
        exercise().setWorkdir(exercise().Xdir2() + "/");
        ASSERT_TRUE(exercise().ReadData());
        const demobook::DemoPage text =
            demobook::demoText(exercise().Name(), title().StatID, r.kind);
        const ExerciseHeaderRecord& h = exercise().header();
        EXPECT_EQ(h.Typ, 0);
        EXPECT_EQ(h.UnderTyp, r.underTyp);
        EXPECT_EQ(h.AntalRader, 2);
        ASSERT_EQ(h.AntalOrd, text.words.size());
        for (int w = 1; w <= h.AntalOrd; ++w)
            EXPECT_EQ(exercise().pOrd(w), text.words[w - 1]);
        EXPECT_EQ(h.RadStart[3], h.AntalOrd + 1);
        EXPECT_EQ(title().markingWord(), text.header.Kontroll);
    }
}

// The demo book's drag exercises read back: the pairing exercise and the
// gap text whose words are moved into the gaps, both checking each drop.
TEST_F(DemoPageTest, DragExercisesHaveTheirWords) {
    openDemo();
    struct Row {
        int32_t regNr;
        const char* name;
        demobook::DemoPage (*make)(const QString&, double);
        int16_t typ, underTyp;
        bool luckFlytt;
        int16_t lines;
    };
    for (const Row& r :
         {Row{0x20102, "Pair the words", demobook::demoPairing, 6, 0, false, 4},
          Row{0x20103, "Drag the words into the gaps", demobook::demoGapMoving, 0, 3, true, 2}}) {
        SCOPED_TRACE(r.name);
        choose(r.regNr);
        exercise().setWorkdir(exercise().Xdir2() + "/");
        ASSERT_TRUE(exercise().ReadData());
        EXPECT_EQ(exercise().Name(), r.name);
        const demobook::DemoPage text = r.make(exercise().Name(), title().StatID);
        const ExerciseHeaderRecord& h = exercise().header();
        EXPECT_EQ(h.Typ, r.typ);
        EXPECT_EQ(h.UnderTyp, r.underTyp);
        EXPECT_EQ(exercise().IsLuckFlytt(), r.luckFlytt);
        EXPECT_TRUE(exercise().Rättning().Hjälp());
        EXPECT_EQ(h.AntalRader, r.lines);
        ASSERT_EQ(h.AntalOrd, text.words.size());
        for (int w = 1; w <= h.AntalOrd; ++w)
            EXPECT_EQ(exercise().pOrd(w), text.words[w - 1]);
        EXPECT_EQ(h.StartLuckY, text.header.StartLuckY);
        EXPECT_EQ(h.Upper, text.header.Upper);
        EXPECT_EQ(title().markingWord(), text.header.Kontroll);
    }
}

// The travel book's "Choose the answer": three questions read back, the
// last a hotspot on the train of its picture, answered right through the
// multiple-choice control and counted.
TEST_F(DemoPageTest, ChoiceExerciseIsAnswered) {
    writeBooks();
    ASSERT_TRUE(the::book().SetSection("Travel"));
    choose(0x10102);
    exercise().setWorkdir(exercise().Xdir2() + "/");
    ASSERT_TRUE(exercise().ReadData());
    const ExerciseHeaderRecord& h = exercise().header();
    EXPECT_EQ(h.Typ, 4);
    ASSERT_EQ(h.AntalRader, 3);
    EXPECT_EQ(title().markingWord(),
              demobook::demoChoice(exercise().Name(), title().StatID).header.Kontroll);
    const demobook::HotSpotArea area = demobook::demoChoiceArea();
    EXPECT_EQ(h.textX[0], area.left);
    EXPECT_EQ(h.TextY[1], area.height);
    EXPECT_EQ(exercise().Background().AntalBilder(), 1);

    test::ChoiceExerciseDouble choice;
    for (int n = 1; n <= h.AntalRader; ++n) {
        QStringList words;
        for (int w = h.RadStart[n]; w < h.RadStart[n + 1]; ++w)
            words << exercise().pOrd(w);
        choice.lines.push_back(words);
    }
    std::copy(h.textX.begin(), h.textX.end(), choice.areasX.begin());
    std::copy(h.TextY.begin(), h.TextY.end(), choice.areasY.begin());
    choice.x = h.posX;
    choice.y = h.posY;
    choice.tabb = h.tabb[0];
    choice.hjälp = exercise().Rättning().Hjälp();
    EXPECT_TRUE(choice.hjälp);
    test::ChoiceResults results;
    test::ChoiceScores scores;
    test::ChoiceSoundsDouble sounds;
    test::PictureDouble picture;
    the::exerciseNeeds().results.connect(results);
    the::exerciseNeeds().scoreDisplay.connect(scores);
    the::choiceNeeds().exercise.connect(choice);
    the::choiceNeeds().sounds.connect(sounds);
    the::choiceNeeds().picture.connect(picture);

    FlervalControl control;
    control.Init();
    EXPECT_EQ(control.part(FlervalControl::lblQTitel).Caption(), "Travel");
    control.SelClick(control.RightPlace - 1);
    control.SelClick(control.RightPlace - 1);
    ASSERT_EQ(control.HotSpotNr, 1);
    EXPECT_TRUE(control.pagePressed(area.left + area.width / 2, area.top + area.height / 2));
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(results.points(n), IExerciseResults::Klar) << n;
    EXPECT_EQ(scores.totals, 3);
    EXPECT_EQ(results.items, 3);
}

TEST_F(DemoPageTest, DrawsOnTheExerciseWindow) {
    frmRecord& window = frmRecord::instance();
    the::recordWindowParts().window.connect(window);
    TextPageTools tools;
    frmRtfScale scaled;
    the::exerciseNeeds().pageTools.connect(tools);
    the::exerciseNeeds().scaledText.connect(scaled);
    window.Load();
    window.Show();
    openDemo();
    ASSERT_TRUE(exercise().ReadData());

    exercise().DrawPictures();
    exercise().PrintButtons();
    const QImage drawn = window.canvas().picture().toImage();
    // Pixels, at 15 twips a pixel: the page between the texts and the
    // buttons, the picture's sky, the welcome box's right margin.
    EXPECT_EQ(drawn.pixelColor(30, 220), colour(page.header.BackColor));
    EXPECT_EQ(drawn.pixelColor(565, 45), page.bitmaps[0].image.pixelColor(5, 5));
    EXPECT_EQ(drawn.pixelColor(505, 60), QColor(Qt::white));
    // The text of the smaller screen, printed in its scaled place (pixels
    // (60, 427) on, 440 x 66) and nowhere below it.
    int inked = 0;
    for (int y = 427; y < 493; ++y)
        for (int x = 60; x < 500; ++x)
            if (drawn.pixelColor(x, y) != colour(page.header.BackColor)) ++inked;
    EXPECT_GT(inked, 200);
    for (int x = 60; x < 500; ++x)
        ASSERT_EQ(drawn.pixelColor(x, 520), colour(page.header.BackColor)) << x;
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(window.control(Ctl::PlayB, k).Visible());
        EXPECT_EQ(window.control(Ctl::PlayB, k).Tag(), QString("P%1").arg(k + 1));
    }

    exercise().Knappar().PKnapp(1)->ShowWindow();
    IRecordControl& box = window.control(window.ButtonTextBox());
    EXPECT_TRUE(box.Visible());
    ASSERT_NE(box.document(), nullptr);
    EXPECT_TRUE(box.document()->toPlainText().startsWith("About the demo book"));

    const QString folder = qEnvironmentVariable("TALVIX_BINARY_DIR") + "/screenshots";
    QDir().mkpath(folder);
    EXPECT_TRUE(window.grab().save(folder + "/DemoPage.png"));

    exercise().Knappar().PKnapp(2)->ShowWindow();
    EXPECT_FALSE(box.Visible());
    EXPECT_TRUE(window.control(Ctl::Picture4).Visible());
    EXPECT_TRUE(window.grab().save(folder + "/DemoPage_plain.png"));
}

// The demo book names its word list in its resource folder; the list is in
// the order of its keys, so that every word of it finds its own entry, and
// the words of the book's texts have their translations.
TEST_F(DemoPageTest, DemoBookHasAWordListOfItsWords) {
    writeBooks();
    ASSERT_TRUE(the::book().SetSection("Demo"));
    const QString path = the::book().ordlista();
    ASSERT_FALSE(path.isEmpty());
    WordList list;
    ASSERT_EQ(list.read(path), WordList::Read::Ok);
    ASSERT_GT(list.EntryCount(), 10);
    for (int k = 1; k <= list.EntryCount(); ++k) {
        SCOPED_TRACE(list.Keys(k).toStdString());
        EXPECT_EQ(list.GetTranslation(list.Keys(k)), list.entry(k - 1).second);
    }
    EXPECT_EQ(list.GetTranslation("Good"), QString::fromUtf8("god"));
    EXPECT_EQ(list.GetTranslation("morning"), QString::fromUtf8("morgon"));
    EXPECT_EQ(list.GetTranslation("near"), QString::fromUtf8("nära"));
    EXPECT_TRUE(the::book().SetSection("Travel"));
    EXPECT_EQ(the::book().ordlista(), "");
}

// The pane flags of the exercise read.
struct HeaderFlags : IPaneExercise {
    explicit HeaderFlags(clsExercise& e) : exercise(e) {}
    QString Workdir() const override { return exercise.state().workdir; }
    int16_t browserFlag() const override { return exercise.header().Browser; }
    void setBrowserFlag(int16_t f) override { exercise.header().Browser = f; }
    int16_t mediaFlag() const override { return exercise.header().MediaActive; }
    void setMediaFlag(int16_t f) override { exercise.header().MediaActive = f; }
    clsExercise& exercise;
};

// The travel book's second chapter opens with the two panes: the hotel's
// page in the browser pane, whose network link is refused, and the tune
// in the media-player pane.
TEST_F(DemoPageTest, PaneExercisesShowTheirPanes) {
    if (!test::NullSink::start().running()) GTEST_SKIP() << "no sound server";
    frmRecord& window = frmRecord::instance();
    window.Load();
    RecordPanes panes(window);
    HeaderFlags flags(exercise());
    the::paneNeeds().exercise.connect(flags);
    the::paneNeeds().window.connect(panes);
    writeBooks();
    ASSERT_TRUE(the::book().SetSection("Travel"));

    choose(0x20101);
    exercise().setWorkdir(exercise().Xdir2() + "/");
    ASSERT_TRUE(exercise().ReadData());
    EXPECT_EQ(exercise().Name(), "The hotel's web page");
    the::browser().Setup();
    the::browser().Show(true);
    ASSERT_NE(panes.webPane(), nullptr);
    EXPECT_TRUE(window.control(Ctl::BrowsPicture, 0).Visible());
    EXPECT_TRUE(panes.webPane()->toPlainText().contains("Hotel Bellevue"));
    emit panes.webPane()->anchorClicked(QUrl("https://www.example.com/"));
    EXPECT_EQ(dialogs.textNumbers(), std::vector<int>({4800}));
    emit panes.webPane()->anchorClicked(QUrl("rooms.html"));
    EXPECT_TRUE(panes.webPane()->toPlainText().contains("Our rooms"));

    choose(0x20201);
    exercise().setWorkdir(exercise().Xdir2() + "/");
    ASSERT_TRUE(exercise().ReadData());
    the::browser().Setup();
    the::browser().Show(true);
    EXPECT_FALSE(window.control(Ctl::BrowsPicture, 0).Visible());
    the::mediaPlayer().Setup();
    the::mediaPlayer().Show(true);
    ASSERT_NE(panes.mediaPane(), nullptr);
    EXPECT_TRUE(window.control(Ctl::BrowsPicture, 1).Visible());
    EXPECT_TRUE(panes.mediaPane()->URL().endsWith("/tone.wav"));
    EXPECT_EQ(panes.mediaPane()->uiMode(), IMediaControl::UiMode::Full);
}

} // namespace
} // namespace talvix

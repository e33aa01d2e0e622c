// The title screen with doubles of the exercise window, the exercise, the
// sound and the title window, on the test clock: where the title comes
// from, title pages in hexadecimal folders that wait or move on by
// themselves, the single picture with its companions at its position, and
// no wait when nobody is at the screen.
#include "books/TitleScreen.h"

#include "books/tests/BookFixture.h"
#include "core/clsBasicData.h"

#include <QImage>
#include <QRegularExpression>
#include <map>

namespace talvix {
namespace {

using Button = ITitleSurface::Button;

const char* name(Button b) {
    return b == Button::cmdaux0 ? "cmdaux0" : "PlayB0";
}

// Notes what is drawn and shown; a watched start button is pressed the
// first time the wait looks at it.
struct PageWindow : test::ExerciseWindowDouble {
    explicit PageWindow(QStringList& log, const test::TestClock& clock) : log(log), clock(clock) {}
    void BookDefault(int32_t word, bool info) override {
        log << QString("BookDefault %1 %2").arg(word, 0, 16).arg(info);
    }
    void Maximize() override { log << "Maximize"; }
    void setBackColor(int32_t colour) override { log << QString("Back %1").arg(colour, 0, 16); }
    void Cls() override { log << "Cls"; }
    bool DrawTransparent(const QString& picture, int x, int y, float sx, float sy,
                         bool transparent) override {
        log << QString("Draw %1 %2,%3 %4x%5 %6")
                   .arg(QFileInfo(picture).fileName())
                   .arg(x)
                   .arg(y)
                   .arg(sx)
                   .arg(sy)
                   .arg(transparent ? "transparent" : "opaque");
        return true;
    }
    float ScreenColourCount() const override { return colours; }
    void setupCmdaux0(const QString& tag, const QString& caption, const QString& icon, int left,
                      int top) override {
        log << QString("cmdaux0 %1 '%2' %3 %4,%5").arg(tag, caption, icon).arg(left).arg(top);
    }
    void setButtonTag(Button b, const QString& tag) override {
        log << QString("Tag %1 %2").arg(name(b), tag);
    }
    void setButtonVisible(Button b, bool on) override { visible[b] = on; }
    bool buttonVisible(Button b) const override {
        if (!visible[b]) return false;
        log << QString("pressed %1 at %2").arg(name(b)).arg(clock.slept(), 0, 'f', 2);
        visible[b] = false;
        return true;
    }

    QStringList& log;
    const test::TestClock& clock;
    float colours = 16777216.0f;
    mutable std::map<Button, bool> visible;
};

// A title page: what ReadData finds in its folder.
struct Page {
    int version = 3;
    QStringList words;
    int buttons = 0;
    bool readable = true;
};

// The exercise model as the title screen reaches it: its marking folder
// (KORRDIR), when it has one, stands in for the work folder's files.
struct PageExercise : test::BookExercise {
    explicit PageExercise(QStringList& log) : log(log) {}
    QString Workdir() const override { return workdir; }
    void setWorkdir(const QString& folder) override { workdir = folder; }
    bool ReadData() override {
        const QString page = QDir(workdir).dirName();
        const QString marking = KORRDIR();
        log << "Read " + page + (marking.isEmpty() ? "" : " from " + QDir(marking).dirName());
        current = pages.count(page) ? pages[page] : Page{0, {}, 0, false};
        return current.readable;
    }
    void ResetLastLoaded() override { ++resets; }
    int Version() const override { return current.version; }
    int AntalOrd() const override { return current.words.size(); }
    QString pOrd(int n) const override { return current.words.value(n - 1); }
    int antalknappar() const override { return current.buttons; }
    void DrawPictures() override { log << "Background"; }
    void PrintButtons() override {
        log << "Buttons";
        if (onPrint) onPrint();
    }

    QStringList& log;
    std::map<QString, Page> pages;
    Page current;
    QString workdir = "/work/before/";
    int resets = 0;
    std::function<void()> onPrint;
};

struct SoundLog : ISound {
    explicit SoundLog(QStringList& log) : log(log) {}
    void MMControl1(const QString& file, const QString& device, const QString& command) override {
        log << QString("MM %1 %2 %3").arg(QFileInfo(file).fileName(), device, command);
    }
    void sClose(int flags) override { log << QString("sClose %1").arg(flags); }
    void StartPlaying(const QString& file) override { log << "Play " + QFileInfo(file).fileName(); }
    void StopPlaying() override { log << "Stop"; }
    QStringList& log;
};

struct TitleLog : ITitleWindow {
    explicit TitleLog(QStringList& log) : log(log) {}
    void OnTop(bool on) override { log << QString("OnTop %1").arg(on); }
    bool ShowPicture(const QString& picture, int x, int y) override {
        log << QString("Title %1 %2,%3").arg(QFileInfo(picture).fileName()).arg(x).arg(y);
        return true;
    }
    void Refresh() override { log << "Refresh"; }
    void Unload() override { log << "Unload"; }
    QStringList& log;
};

class TitleTest : public test::ChoosingTest {
protected:
    void SetUp() override {
        ChoosingTest::SetUp();
        the::setTexts(&titleTexts);
        the::basicData().set(12000, 9000, 800, 600);
        exercise.onPrint = [this] { window.visible[Button::PlayB0] = true; };
    }
    // The book Verbs with its resource folder and these keys.
    void open(const QString& keys = {}) {
        openBook("Resourcedir=" + folder("res") + "\n" + keys);
        QDir().mkpath(folder("res"));
    }
    QString picture(const QString& path) {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        QDir().mkpath(QFileInfo(path).path());
        EXPECT_TRUE(image.save(path, "BMP")) << path;
        return path;
    }
    void garbage(const QString& path) { home.write(path.mid(home.path().size()), "not a picture"); }
    void page(const QString& hex, const Page& p = {}) {
        QDir().mkpath(folder("res") + hex);
        exercise.pages[hex] = p;
    }
    // Runs the title screen; the book's Titelbild afterwards.
    QString run(bool* pages = nullptr) {
        QString pictRef;
        bool pageFolders = false;
        TitleScreen(book(), {window, exercise, sound, title, clock})
            .GetTitleIni(pictRef, pageFolders);
        EXPECT_EQ(pictRef, "#101");
        if (pages) *pages = pageFolders;
        return book().Titelbild();
    }
    QStringList filtered(const QString& prefix) const {
        return log.filter(QRegularExpression("^" + prefix));
    }

    struct TitleTexts : test::FewTexts {
        QString tx(int n) override { return n == 2700 ? QString("Go on") : FewTexts::tx(n); }
    } titleTexts;
    QStringList log;
    PageWindow window{log, clock};
    PageExercise exercise{log};
    SoundLog sound{log};
    TitleLog title{log};
};

// ---- where the title comes from -------------------------------------------------

// Files below the exercise folder.
struct Disk {
    QString ex;
    void picture(const QString& name) const {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        QDir().mkpath(QFileInfo(ex + name).path());
        EXPECT_TRUE(image.save(ex + name, "BMP")) << name;
    }
    void write(const QString& name, const QByteArray& bytes) const {
        QDir().mkpath(QFileInfo(ex + name).path());
        QFile f(ex + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    void folder(const QString& name) const { QDir().mkpath(ex + name); }
    // A data file whose control-panel word is 0x5545.
    void resourceData() const {
        QByteArray header(1017, '\0');
        header[663] = '\x45';
        header[664] = '\x55';
        write("Resource/data.tqx", header);
    }
};

struct ChoiceRow {
    const char* name;
    std::function<void(const Disk&)> files;
    QString key;      // TitlePicture ("" none), below the exercise folder
    QString expected; // the title chosen, below the exercise folder
    bool pages;
    bool bookDefault; // the resource data file set the control panel
};

class TitleChoice : public TitleTest, public ::testing::WithParamInterface<ChoiceRow> {};

TEST_P(TitleChoice, TakesTheFirstTitleThatIsThere) {
    const ChoiceRow& row = GetParam();
    open(row.key.isEmpty() ? QString() : "TitlePicture=" + folder("ex") + row.key);
    row.files(Disk{folder("ex")});
    bool pages = false;
    QString chosen = run(&pages);
    EXPECT_EQ(chosen.isEmpty() ? QString() : chosen.mid(folder("ex").size()), row.expected);
    EXPECT_EQ(pages, row.pages);
    EXPECT_EQ(filtered("BookDefault"),
              row.bookDefault ? QStringList{"BookDefault 5545 0"} : QStringList{});
}

INSTANTIATE_TEST_SUITE_P(
    Order, TitleChoice,
    ::testing::Values(ChoiceRow{"Nothing", [](const Disk&) {}, "", "", false, false},
                      ChoiceRow{"KeyBeforeResource",
                                [](const Disk& d) {
                                    d.picture("mine.bmp");
                                    d.resourceData();
                                    d.folder("Resource/1");
                                },
                                "mine.bmp", "mine.bmp", false, false},
                      ChoiceRow{"MissingKeyIsClearedAndResourceNotAsked",
                                [](const Disk& d) {
                                    d.resourceData();
                                    d.folder("Resource/1");
                                },
                                "gone.bmp", "", false, false},
                      ChoiceRow{"UnreadableKeyPictureIsMissing",
                                [](const Disk& d) { d.write("broken.bmp", "not a picture"); },
                                "broken.bmp", "", false, false},
                      ChoiceRow{"TitleBmpOfTheExerciseFolder",
                                [](const Disk& d) {
                                    d.picture("title.bmp");
                                    d.resourceData();
                                },
                                "", "title.bmp", false, false},
                      ChoiceRow{"ResourcePagesAfterItsDataFile",
                                [](const Disk& d) {
                                    d.resourceData();
                                    d.folder("Resource/1");
                                    d.picture("Resource/title.bmp");
                                },
                                "", "resource/1", true, true},
                      ChoiceRow{"ResourceTitleBmp",
                                [](const Disk& d) { d.picture("Resource/title.bmp"); }, "",
                                "resource/title.bmp", false, false}),
    test::RowName());

TEST_F(TitleTest, SiteModeOnFewColoursTakesTitletOfTheResourceFolder) {
    the::siteConfig().SiteConfiguredMode = true;
    window.colours = 256;
    open();
    picture(folder("ex") + "title.bmp");
    EXPECT_EQ(run(), ""); // no "titlet.bmp": no title picture
    picture(folder("res") + "titlet.bmp");
    EXPECT_EQ(run(), folder("res") + "titlet.bmp");
    window.colours = 65536;
    EXPECT_EQ(run(), folder("ex") + "title.bmp");
}

TEST_F(TitleTest, TheTitleSoundPlaysWithOrWithoutATitle) {
    open();
    run();
    EXPECT_EQ(log.first(), "sClose 1");
    EXPECT_EQ(log.filter("Draw").size(), 0);
    home.write("talv.wav", "RIFF");
    log.clear();
    run();
    EXPECT_EQ(log.mid(0, 2),
              (QStringList{"MM talv.wav WaveAudio Open", "MM talv.wav WaveAudio Play"}));
}

// ---- title pages ------------------------------------------------------------------

TEST_F(TitleTest, PagesInHexadecimalFoldersWaitOrMoveOnByThemselves) {
    open();
    QDir().mkpath(folder("ex") + "Resource/1");
    page("1", {3, {"5"}});       // moves on after 5 s
    page("2", {3, {"Welcome"}}); // waits for cmdaux(0)
    page("3", {3, {"5"}, 2});    // has buttons: waits for PlayB(0)
    for (const char* hex : {"4", "5", "6", "7", "8", "9"})
        page(hex, {2, {"7"}});                                          // too old a file to move on
    page("A", {3, {QString::number(TitleScreen::MaxPageSeconds + 1)}}); // too long: waits
    home.write("verbs/res/2/intro.mp3", "ID3");
    const QString cwd = QDir::currentPath();
    bool pages = false;
    run(&pages);
    EXPECT_TRUE(pages);

    EXPECT_EQ(filtered("Read"), (QStringList{"Read 1", "Read 2", "Read 3", "Read 4", "Read 5",
                                             "Read 6", "Read 7", "Read 8", "Read 9", "Read A"}));
    EXPECT_EQ(exercise.resets, 10);
    // Page 1 held 5 s without window events and without its start button.
    const QStringList presses = filtered("pressed");
    ASSERT_EQ(presses.size(), 9);
    EXPECT_EQ(presses[0], "pressed cmdaux0 at 5.00");
    EXPECT_EQ(presses[1], "pressed PlayB0 at 5.05");
    EXPECT_TRUE(presses[8].startsWith("pressed cmdaux0"));
    EXPECT_TRUE(log.contains("Tag PlayB0 START"));
    EXPECT_EQ(filtered("Buttons").size(), 1);
    EXPECT_EQ(filtered("cmdaux0 START").first(), "cmdaux0 START '' GoOn 10200,8100");
    // The title window goes after the first page.
    EXPECT_EQ(log.filter("Maximize").size(), 1);
    EXPECT_EQ(log.indexOf("Unload"), log.indexOf("Maximize") + 2);
    // Page 2's intro sound played and stopped.
    EXPECT_EQ(log.indexOf("Stop"), log.indexOf("Play intro.mp3") + 4);
    // The program's picture at half scale after the last page; then the end.
    EXPECT_EQ(log.mid(log.size() - 5),
              (QStringList{"Back ff9f7f", "Cls", "Draw #101 20,20 0.5x0.5 transparent", "Refresh",
                           "OnTop 0"}));
    EXPECT_EQ(exercise.workdir, "/work/before/");
    EXPECT_EQ(QDir::currentPath(), cwd);
}

TEST_F(TitleTest, PagesAreReadWithoutTheMarkingFolderOfTheExercisePreparedLast) {
    open();
    QDir().mkpath(folder("ex") + "Resource/1");
    page("1", {3, {"1"}});
    page("2", {3, {"Welcome"}, 1});
    const QString marking = folder("corr") + "k10101/";
    exercise.setKORRDIR(marking);
    run();
    EXPECT_EQ(filtered("Read"), (QStringList{"Read 1", "Read 2"}));
    EXPECT_EQ(exercise.KORRDIR(), marking);
    EXPECT_EQ(exercise.workdir, "/work/before/");
}

TEST_F(TitleTest, AnUnreadablePageEndsThePagesAsAMissingOneWould) {
    open();
    QDir().mkpath(folder("ex") + "Resource/1");
    page("1", {3, {"1"}});
    page("2", {3, {}, 0, false});
    home.write("verbs/res/2/intro.wav", "RIFF");
    run();
    EXPECT_EQ(filtered("Read"), (QStringList{"Read 1", "Read 2"}));
    EXPECT_EQ(log.indexOf("Stop"), log.indexOf("Play intro.wav") + 2);
    EXPECT_TRUE(log.contains("Draw #101 20,20 0.5x0.5 transparent"));
    EXPECT_EQ(log.last(), "OnTop 0");
    EXPECT_EQ(exercise.workdir, "/work/before/");
}

TEST_F(TitleTest, SiteModeOpensThePagesWithTitle0OnTheTitleWindow) {
    the::siteConfig().SiteConfiguredMode = true;
    the::siteConfig().SiteTitleX = 10;
    the::siteConfig().SiteTitleY = 20;
    open();
    QDir().mkpath(folder("ex") + "Resource/1");
    picture(folder("res") + "title0.bmp");
    page("1", {3, {"0"}});
    run();
    EXPECT_TRUE(log.contains("Title title0.bmp 80,120"));
    EXPECT_DOUBLE_EQ(clock.slept(), 4.0);
}

TEST(TitlePageSeconds, ANumberWithinTheBoundMovesThePageOn) {
    struct Row {
        int version, words;
        const char* first;
        double seconds;
    };
    for (const Row& r :
         {Row{3, 1, "5", 5}, Row{3, 1, " 2.5 ", 2.5}, Row{3, 1, "300", 300}, Row{3, 1, "0", 0},
          Row{2, 1, "5", -1}, Row{3, 0, "5", -1}, Row{3, 1, "301", -1}, Row{3, 1, "1e9", -1},
          Row{3, 1, "-2", -1}, Row{3, 1, "inf", -1}, Row{3, 1, "five", -1}})
        EXPECT_EQ(TitleScreen::pageSeconds(r.version, r.words, r.first), r.seconds) << r.first;
}

// ---- the single title picture ------------------------------------------------------

TEST_F(TitleTest, SinglePictureWithItsCompanionsAtItsPosition) {
    open("TitleX=50\nTitleY=25");
    picture(folder("ex") + "title.bmp");
    picture(folder("ex") + "title0.bmp"); // found as "title0.BMP"
    picture(folder("ex") + "title1.bmp");
    run();
    const int start = log.indexOf("Back ffffff");
    ASSERT_GE(start, 0);
    EXPECT_EQ(log.mid(start),
              (QStringList{"Back ffffff", "cmdaux0 START 'Go on'  10200,8100", "Cls",
                           "Draw title0.BMP 400,150 1x1 opaque", "Cls",
                           "Draw title.bmp 400,150 1x1 opaque", "pressed cmdaux0 at 2.50", "Cls",
                           "Draw title1.bmp 400,150 1x1 transparent", "pressed cmdaux0 at 2.55",
                           "Refresh", "OnTop 0"}));
}

TEST_F(TitleTest, UnreadableCompanionsAreLeftOut) {
    open();
    picture(folder("ex") + "title.bmp");
    garbage(folder("ex") + "title0.bmp");
    garbage(folder("ex") + "title1.bmp");
    run();
    EXPECT_EQ(log.filter("Draw"), QStringList{"Draw title.bmp 0,0 1x1 opaque"});
    EXPECT_EQ(filtered("pressed").size(), 1);
    EXPECT_LT(clock.slept(), 1); // no opening picture held
}

TEST_F(TitleTest, NobodyAtTheScreenMeansNoWaitForTheStartButton) {
    open();
    picture(folder("ex") + "title.bmp");
    picture(folder("ex") + "title1.bmp");
    platform::UserDialogs::install(&platform::UserDialogs::unattended());
    run();
    platform::UserDialogs::install(&dialogs);
    EXPECT_EQ(log.filter("Draw").size(), 2);
    EXPECT_EQ(filtered("pressed").size(), 0);
    EXPECT_FALSE(window.visible[Button::cmdaux0]);
}

TEST(TitlePosition, PerCentOfTheScreenRoundedHalfToEven) {
    test::freshStart();
    the::basicData().set(750, 9000, 800, 600); // 0.5 pixel per per cent across
    EXPECT_EQ(TitleScreen::position(1, 0).x(), 0);
    EXPECT_EQ(TitleScreen::position(3, 0).x(), 2);
    EXPECT_EQ(TitleScreen::position(50, 50), QPoint(25, 300));
    test::freshStart();
}

} // namespace
} // namespace talvix

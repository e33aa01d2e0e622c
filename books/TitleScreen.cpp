#include "books/TitleScreen.h"

#include "core/GenPurp.h"
#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/SiteConfig.h"
#include "core/clsBasicData.h"
#include "core/clsGeneral.h"
#include "core/clsSystem.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/Vb.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLocale>
#include <cmath>

namespace talvix {

namespace paths = platform::paths;
using Button = ITitleSurface::Button;

namespace {

constexpr int TextGoOn = 2700;                    // "Go on"
constexpr int32_t White = 0xFFFFFF;               // 0x00BBGGRR
constexpr int32_t ClosingColour = 0xFF9F7F;       // behind the program's picture
constexpr float FewColours = 32000;               // 256 colours or fewer below this
constexpr qint64 ControlPanelWordOffset = 663;    // in the header of data.tqx
constexpr double OpeningPictureSeconds = 2.5;     // the single picture's opening picture
constexpr double SiteOpeningSeconds = 4.0;        // "title0.bmp" before the title pages
constexpr double WaitSlice = 0.05;                // seconds between event runs in a wait
constexpr int FirstVersionWithSeconds = 3;        // data files that can move on by themselves
constexpr int ProgramPictureAt = 20;              // pixels from the top left
const QString StartTag = QStringLiteral("START"); // the Tag of a start button

void log(const QString& line) {
    the::system().Log(QStringLiteral("Title: ") + line);
}

bool fileThere(const QString& name) {
    return the::general().existfile(name);
}

bool folderThere(const QString& name) {
    return !name.isEmpty() && the::general().Existdir(name);
}

// A picture file that exists and can be read as a picture.
bool readablePicture(const QString& name) {
    if (!fileThere(name)) return false;
    if (QImageReader(paths::resolve(name)).canRead()) return true;
    log(QStringLiteral("not a readable picture, taken as missing: ") + name);
    return false;
}

// The control-panel word of a data file's header (a 16-bit Integer, little
// endian); nullopt when the file is too short to hold it.
std::optional<int32_t> controlPanelWord(const QString& dataFile) {
    QFile file(paths::resolve(dataFile));
    if (!file.open(QIODevice::ReadOnly) || !file.seek(ControlPanelWordOffset)) return {};
    const QByteArray bytes = file.read(2);
    if (bytes.size() != 2) return {};
    const auto low = static_cast<uint8_t>(bytes[0]);
    const auto high = static_cast<uint8_t>(bytes[1]);
    return static_cast<int32_t>(static_cast<int16_t>(low | (high << 8)));
}

int twipsOf(double fraction, int16_t size) {
    return static_cast<int>(platform::vb::roundHalfEven(fraction * size));
}

// A title page is read from its own folder: it is no exercise of the book
// and has no marking folder, so the marking folder of the exercise prepared
// last must not stand in for its files. The exercise's marking folder is
// empty while the pages are read and back afterwards.
class OwnFoldersOnly {
public:
    explicit OwnFoldersOnly(IExercise& exercise)
        : exercise_(exercise), before_(exercise.KORRDIR()) {
        exercise_.setKORRDIR(QString());
    }
    ~OwnFoldersOnly() { exercise_.setKORRDIR(before_); }
    OwnFoldersOnly(const OwnFoldersOnly&) = delete;
    OwnFoldersOnly& operator=(const OwnFoldersOnly&) = delete;

private:
    IExercise& exercise_;
    QString before_;
};

} // namespace

TitleScreen::TitleScreen(ITitleBook& book, const Parts& parts) : book_(book), parts_(parts) {}

QPoint TitleScreen::position(int percentX, int percentY) {
    const clsBasicData& s = the::basicData();
    const double x = percentX * double(s.sw) / s.TwipsPerPixelX / 100.0;
    const double y = percentY * double(s.sh) / s.TwipsPerPixelY / 100.0;
    return QPoint(static_cast<int>(platform::vb::roundHalfEven(x)),
                  static_cast<int>(platform::vb::roundHalfEven(y)));
}

double TitleScreen::pageSeconds(int version, int words, const QString& firstWord) {
    if (version < FirstVersionWithSeconds || words < 1) return -1;
    bool ok = false;
    const double seconds = QLocale::c().toDouble(firstWord.trimmed(), &ok);
    if (!ok || !std::isfinite(seconds) || seconds < 0) return -1;
    if (seconds > MaxPageSeconds) {
        log(QStringLiteral("a page of %1 seconds waits for its start button").arg(firstWord));
        return -1;
    }
    return seconds;
}

QPoint TitleScreen::titlePosition() const {
    return position(book_.TitleX(), book_.TitleY());
}

void TitleScreen::GetTitleIni(QString& pictRef, bool& pageFolders) {
    playTitleSound();
    pictRef = ProgramPicture;
    chooseTitle(pageFolders);
    const QString title = book_.Titelbild();
    if (!title.isEmpty()) {
        log(QStringLiteral("title ") + title);
        if (pageFolders) {
            if (folderThere(title)) return showPages();
        } else if (fileThere(title)) {
            showPicture();
        }
    }
    parts_.title.Refresh();
    parts_.title.OnTop(false);
}

void TitleScreen::playTitleSound() {
    const QString sound = the::system().CHomedir() + QStringLiteral("talv.wav");
    ISound& s = parts_.sound;
    if (fileThere(sound)) {
        s.MMControl1(sound, QStringLiteral("WaveAudio"), QStringLiteral("Open"));
        s.MMControl1(sound, QStringLiteral("WaveAudio"), QStringLiteral("Play"));
    } else {
        s.sClose(1);
    }
}

void TitleScreen::chooseTitle(bool& pageFolders) {
    const QString exercises = book_.Xprefix2();
    const QString fallback =
        folderThere(exercises) && fileThere(exercises + QStringLiteral("title.bmp"))
            ? exercises + QStringLiteral("title.bmp")
            : QString();
    QString title =
        GenPurp::GetIni(book_.section(), QStringLiteral("TitlePicture"), fallback, true);
    const QString resource = exercises + QStringLiteral("Resource");
    if (!title.isEmpty()) {
        if (!readablePicture(title)) title.clear();
    } else if (!exercises.isEmpty() && folderThere(resource)) {
        if (fileThere(resource + QStringLiteral("/data.tqx"))) {
            if (const auto word = controlPanelWord(resource + QStringLiteral("/data.tqx")))
                parts_.window.BookDefault(*word, (*word & 16) != 0);
        }
        if (folderThere(resource + QStringLiteral("/1"))) {
            title = exercises + QStringLiteral("resource/1");
            pageFolders = true;
        } else if (readablePicture(resource + QStringLiteral("/title.bmp"))) {
            title = exercises + QStringLiteral("resource/title.bmp");
        }
    }
    if (the::siteConfig().SiteConfiguredMode && parts_.window.ScreenColourCount() < FewColours) {
        const QString few = book_.ResourcePrefix() + QStringLiteral("titlet.bmp");
        title = !book_.ResourcePrefix().isEmpty() && readablePicture(few) ? few : QString();
    }
    book_.setTitelbild(title);
}

void TitleScreen::showPages() {
    ITitleSurface& window = parts_.window;
    IExercise& exercise = parts_.exercise;
    const clsBasicData& screen = the::basicData();
    const QString resource = book_.ResourcePrefix();
    const QString opening = resource + QStringLiteral("title0.bmp");
    if (the::siteConfig().SiteConfiguredMode && !resource.isEmpty() && fileThere(opening)) {
        parts_.title.OnTop(false);
        const SiteConfig& site = the::siteConfig();
        if (parts_.title.ShowPicture(opening, position(site.SiteTitleX, site.SiteTitleY).x(),
                                     position(site.SiteTitleX, site.SiteTitleY).y()))
            parts_.clock.sleep(SiteOpeningSeconds, true);
    }
    const QString folderBefore = QDir::currentPath();
    const QString workdirBefore = exercise.Workdir();
    const OwnFoldersOnly ownFolders(exercise);
    window.setupCmdaux0(StartTag, QString(), QStringLiteral("GoOn"), twipsOf(0.85, screen.sw),
                        twipsOf(0.9, screen.sh));
    for (int i = 1;; ++i) {
        const QString page = resource.isEmpty() ? QString() : resource + platform::vb::Hex(i);
        if (!folderThere(page)) break;
        const bool sound = fileThere(page + QStringLiteral("/intro.wav")) ||
                           fileThere(page + QStringLiteral("/intro.mp3"));
        if (sound) {
            const QString wav = page + QStringLiteral("/intro.wav");
            parts_.sound.StartPlaying(fileThere(wav) ? wav : page + QStringLiteral("/intro.mp3"));
        }
        exercise.setWorkdir(page + u'/');
        if (!exercise.ReadData()) {
            log(QStringLiteral("page %1 cannot be read, taken as the end").arg(page));
            if (sound) parts_.sound.StopPlaying();
            break;
        }
        exercise.ResetLastLoaded();
        exercise.DrawPictures();
        if (i == 1) {
            parts_.title.OnTop(true);
            window.Maximize();
            parts_.title.OnTop(false);
            parts_.title.Unload();
        }
        Button start = Button::cmdaux0;
        double seconds = -1;
        if (exercise.antalknappar() > 0) {
            exercise.PrintButtons();
            start = Button::PlayB0;
            window.setButtonTag(start, StartTag);
            window.setButtonVisible(Button::cmdaux0, false);
        } else {
            seconds = pageSeconds(exercise.Version(), exercise.AntalOrd(), exercise.pOrd(1));
            if (seconds >= 0) parts_.clock.sleep(seconds, false);
            window.setButtonVisible(Button::cmdaux0, seconds < 0);
        }
        window.SetFocus();
        if (seconds < 0) waitForStart(start);
        if (sound) parts_.sound.StopPlaying();
    }
    exercise.setWorkdir(workdirBefore);
    closingPicture();
    QDir::setCurrent(folderBefore);
    parts_.title.Refresh();
    parts_.title.OnTop(false);
}

void TitleScreen::closingPicture() {
    ITitleSurface& window = parts_.window;
    const clsBasicData& screen = the::basicData();
    window.setBackColor(ClosingColour);
    window.Cls();
    window.DrawTransparent(ProgramPicture, ProgramPictureAt, ProgramPictureAt, screen.wspix / 2,
                           screen.hspix / 2, true);
}

void TitleScreen::showPicture() {
    ITitleSurface& window = parts_.window;
    const clsBasicData& screen = the::basicData();
    const QString title = book_.Titelbild();
    parts_.title.OnTop(false);
    window.setBackColor(White);
    window.setupCmdaux0(StartTag, the::texts().tx(TextGoOn), QString(), twipsOf(0.85, screen.sw),
                        twipsOf(0.9, screen.sh));
    window.Cls();
    const QString base = title.left(title.size() - 4);
    const QString opening = base + QStringLiteral("0.BMP");
    const QString second = base + QStringLiteral("1.bmp");
    const QPoint at = titlePosition();
    if (readablePicture(opening) &&
        window.DrawTransparent(opening, at.x(), at.y(), screen.wspix, screen.hspix, false))
        parts_.clock.sleep(OpeningPictureSeconds, true);
    window.Cls();
    if (!window.DrawTransparent(title, at.x(), at.y(), screen.wspix, screen.hspix, false)) return;
    window.setButtonVisible(Button::cmdaux0, true);
    waitForStart(Button::cmdaux0);
    if (!readablePicture(second)) return;
    window.Cls();
    if (!window.DrawTransparent(second, at.x(), at.y(), screen.wspix, screen.hspix, true)) return;
    window.setButtonVisible(Button::cmdaux0, true);
    waitForStart(Button::cmdaux0);
}

void TitleScreen::waitForStart(Button button) {
    ITitleSurface& window = parts_.window;
    if (platform::UserDialogs::answersUnattended()) {
        // Nobody can press it.
        window.setButtonVisible(button, false);
        return;
    }
    while (window.buttonVisible(button))
        parts_.clock.sleep(WaitSlice, true);
}

} // namespace talvix

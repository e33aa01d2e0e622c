#include "app/talvix-demobook/DemoPage.h"

#include "core/clsBasicData.h"
#include "core/clsSystem.h"
#include "exercise/file/ExerciseUpgrade.h"
#include "exercise/file/Words.h"
#include "exercise/run/clsRattning.h"
#include "platform/FileOps.h"
#include "platform/RecordFile.h"
#include "registertree/RegisterListRecord.h"
#include "sound/Mp3Convert.h"
#include "sound/WaveFile.h"
#include "words/WordAttributes.h"

#include <QDir>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <QtEndian>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <tuple>
#include <utility>

namespace talvix::demobook {

namespace {

constexpr int16_t Version = clsSystem::ProgramVersion;
constexpr int16_t LayoutWidth = clsBasicData::DesignWidthTwips;
constexpr int16_t LayoutHeight = clsBasicData::DesignHeightTwips;
// The smaller screen the page's last text was written on (640 x 480 pixels).
constexpr int16_t SmallWidth = 9600;
constexpr int16_t SmallHeight = 7200;
constexpr int TwipsPerPixel = 15;

// Colours are 0x00BBGGRR.
constexpr int32_t rgb(int r, int g, int b) {
    return r | (g << 8) | (b << 16);
}
const int32_t PageColour = rgb(255, 244, 214);
const int32_t White = rgb(255, 255, 255);
const int32_t Ink = rgb(32, 32, 32);
const int32_t FaceColour = rgb(214, 228, 246);
const int32_t WindowColour = rgb(255, 255, 240);

const QString PictureFile = QStringLiteral("demopage.bmp");
const QString FaceFile = QStringLiteral("demoface.bmp");
const QString DataFile = QStringLiteral("data.tqx");
const QString BackgroundFile = QStringLiteral("background.tvx");
const QString ButtonsFile = QStringLiteral("Buttons.tvx");
constexpr int16_t HasIntroSound = 2; // the header's Finns: the page has a sound

bool fail(const QString& why) {
    std::fprintf(stderr, "talvix-demobook: %s\n", qUtf8Printable(why));
    return false;
}

// One paragraph of a rich text: its words, size in half points, boldness
// and colour (1 the heading's dark blue, 2 the body's ink).
struct Paragraph {
    QString words;
    int halfPoints;
    bool bold;
    int colour;
};

QString escaped(QString words) {
    words.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    words.replace(QLatin1Char('{'), QStringLiteral("\\{"));
    words.replace(QLatin1Char('}'), QStringLiteral("\\}"));
    return words;
}

// The rich text of the paragraphs, in Arial, and the words it shows.
std::pair<QString, QString> richText(const std::vector<Paragraph>& paragraphs) {
    QString rtf = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
                                 "{\\colortbl;\\red0\\green51\\blue102;\\red32\\green32\\blue32;}");
    QStringList plain;
    for (size_t i = 0; i < paragraphs.size(); ++i) {
        const Paragraph& p = paragraphs[i];
        rtf += QStringLiteral("\\pard\\f0\\fs%1%2\\cf%3 ")
                   .arg(p.halfPoints)
                   .arg(p.bold ? QStringLiteral("\\b") : QStringLiteral("\\b0"))
                   .arg(p.colour);
        rtf += escaped(p.words);
        if (i + 1 < paragraphs.size()) rtf += QStringLiteral("\\par\r\n");
        plain << p.words;
    }
    return {rtf + QLatin1Char('}'), plain.join(QLatin1Char('\n'))};
}

ExerciseHeaderRecord header(const QString& name, double stamp, int16_t buttons) {
    // The look of a new exercise, as the program gives the first one of a
    // run on the layout screen.
    ExerciseHeaderRecord h;
    RegisterListRecord title;
    clsRättning marking(h, title);
    const clsBasicData screen;
    setNewExercise(h, marking, title, screen, Version, true);
    h.Version = Version;
    h.TextVersion = Version;
    h.BackgroundVersion = Version;
    h.BackColor = PageColour;
    h.antalknappar = buttons;
    h.SaveStamp = stamp;
    h.NameStart = name.left(ExerciseHeaderRecord::NameStartLength)
                      .leftJustified(ExerciseHeaderRecord::NameStartLength, QLatin1Char(' '));
    return h;
}

PageText text(int16_t x, int16_t y, int16_t width, int16_t height, bool boxed,
              const std::vector<Paragraph>& paragraphs) {
    PageText t;
    std::tie(t.rtf, t.plain) = richText(paragraphs);
    TextElementRecord& e = t.element;
    e.xpos = x;
    e.ypos = y;
    e.Width = width;
    e.height = height;
    e.BackColor = White;
    e.backstyle = boxed ? 1 : 0;
    e.borderstyle = boxed ? 1 : 0;
    e.TextLength = static_cast<int32_t>(platform::toCp1252(t.rtf).size());
    e.Version = Version;
    TextFormatRecord& f = t.format;
    f.SavedHeight = LayoutHeight;
    f.SavedWidth = LayoutWidth;
    f.RatioX = f.RatioY = 1.0f;
    if (boxed) {
        f.SelLeftIndent = f.SelRightIndent = 120;
        f.TopIndent = 60;
    }
    return t;
}

// A text written on a smaller screen: it is read scaled to the screen it is
// shown on and printed character by character at that scale, under the
// buttons' text windows (6400 twips down on the 12000 x 9000 layout).
PageText smallScreenText() {
    PageText t = text(720, 5120, 5280, 800, false,
                      {{QStringLiteral("Written on a smaller screen"), 24, true, 1},
                       {QStringLiteral("This text was written on a screen of 640 x 480 "
                                       "pixels and is printed at this screen's scale."),
                        20, false, 2}});
    t.format.SavedWidth = SmallWidth;
    t.format.SavedHeight = SmallHeight;
    return t;
}

PagePicture picture(const Bitmap& bitmap, int16_t x, int16_t y) {
    PictureRecord r;
    r.xpos = x;
    r.ypos = y;
    r.Width = static_cast<int16_t>(bitmap.image.width());
    r.height = static_cast<int16_t>(bitmap.image.height());
    r.borderstyle = 1;
    r.Version = Version;
    r.Scaling = 1.0f;
    r.ShortFileName = bitmap.name.leftJustified(PictureRecord::FileNameLength, QLatin1Char(' '));
    r.SavedHeight = LayoutHeight;
    r.SavedWidth = LayoutWidth;
    return {r};
}

// A face at (x, y) of width x height twips whose text window, of the given
// kind (0 rich text, 1 plain text), opens below the buttons.
PageButton button(int16_t x, int16_t y, int16_t width, int16_t height, const QString& caption,
                  int16_t typ, const QString& display) {
    PageButton b{{}, caption, {}, display};
    ButtonRecord& r = b.record;
    r.Left = x;
    r.Top = y;
    r.Width = width;
    r.height = height;
    r.Left2 = 900;
    r.Top2 = 4300;
    r.Width2 = 6600;
    r.Height2 = 1800;
    r.Fontname = QStringLiteral("Arial").leftJustified(ButtonRecord::FontnameLength);
    r.Fontsize = 10;
    r.Forecolor = Ink;
    r.BackColor = FaceColour;
    r.Fontsize2 = 12;
    r.Forecolor2 = Ink;
    r.BackColor2 = WindowColour;
    r.CaptionLength = static_cast<int16_t>(platform::toCp1252(caption).size());
    r.HelpTextLength = 0;
    r.DisplayTextLengthL = static_cast<int32_t>(platform::toCp1252(display).size());
    r.Version = Version;
    r.Typ = typ;
    r.DesignHeight = LayoutHeight;
    r.DesignWidth = LayoutWidth;
    r.ScaleY = r.ScaleX = 1.0f;
    return b;
}

// A landscape: sky, sun, two hills and a path.
QImage landscape() {
    QImage image(160, 120, QImage::Format_RGB32);
    image.fill(QColor(150, 200, 240));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 210, 60));
    p.drawEllipse(QPointF(122, 30), 16, 16);
    p.setBrush(QColor(90, 160, 70));
    p.drawEllipse(QPointF(40, 130), 90, 50);
    p.setBrush(QColor(60, 130, 50));
    p.drawEllipse(QPointF(140, 135), 80, 45);
    QPainterPath path;
    path.moveTo(70, 120);
    path.cubicTo(80, 105, 60, 95, 78, 84);
    path.lineTo(84, 84);
    path.cubicTo(72, 95, 96, 105, 92, 120);
    path.closeSubpath();
    p.setBrush(QColor(220, 200, 150));
    p.drawPath(path);
    return image;
}

// An "i" in a blue disc on white (white is left out of a face).
QImage infoFace() {
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 90, 170));
    p.drawEllipse(QRectF(1, 1, 30, 30));
    p.setBrush(QColor(250, 250, 250));
    p.drawEllipse(QPointF(16, 9), 2.5, 2.5);
    p.drawRoundedRect(QRectF(13.5, 13, 5, 13), 1.5, 1.5);
    return image;
}

// Notes of a tune, each a frequency in Hz (0 a rest) and a length in
// seconds, as a wave file: soft sines with a short rise and fall, so that
// no note clicks.
QByteArray tune(std::initializer_list<std::pair<double, double>> notes) {
    constexpr double Amplitude = 9000;
    constexpr double Edge = 0.01;
    QByteArray samples;
    for (const auto& [hz, seconds] : notes) {
        const int count = static_cast<int>(seconds * sound::SampleRate);
        for (int i = 0; i < count; ++i) {
            const double t = i / double(sound::SampleRate);
            const double envelope = std::min({1.0, t / Edge, (seconds - t) / Edge});
            const double value =
                hz > 0 ? Amplitude * envelope * std::sin(2 * std::numbers::pi * hz * t) : 0;
            char bytes[2];
            qToLittleEndian(static_cast<int16_t>(std::lround(value)), bytes);
            samples.append(bytes, 2);
        }
    }
    return sound::waveHeader(static_cast<uint32_t>(samples.size())) + samples;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    return platform::writeWholeFile(path, bytes) ||
           fail(QStringLiteral("%1 cannot be written").arg(path));
}

// A sound named ".mp3" is encoded from its wave form.
bool writeSound(const QString& folder, const SoundFile& f) {
    if (!f.name.endsWith(QLatin1String(".mp3"))) return writeFile(folder + f.name, f.wave);
    const QString wave = folder + QStringLiteral(".tune.wav");
    const bool ok = writeFile(wave, f.wave) &&
                    (sound::encodeWave(wave, folder + f.name) ||
                     fail(QStringLiteral("%1 cannot be encoded").arg(folder + f.name)));
    QFile::remove(wave);
    return ok;
}

QByteArray wordRecord();

// The text's lines: each a run of words separated by blanks.
template <size_t N> void setLines(DemoPage& page, const QString (&lines)[N]) {
    QList<QStringList> split;
    for (const QString& words : lines)
        split << words.split(QLatin1Char(' '));
    setLines(page, split);
}

// The lines to listen to and repeat, and their sound: one tune a line.
const QString RepeatLines[] = {
    QStringLiteral("Good morning *!"),
    QStringLiteral("How are you *?"),
    QStringLiteral("I am fine *, thank you *."),
};

} // namespace

DemoPage demoPage(const QString& name, double stamp) {
    DemoPage page;
    page.bitmaps = {{PictureFile, landscape()}, {FaceFile, infoFace()}};
    page.pictures = {picture(page.bitmaps[0], 8400, 600)};
    page.texts = {
        text(900, 600, 6600, 1500, true,
             {{QStringLiteral("Welcome to the demo book"), 36, true, 1},
              {QStringLiteral("This page shows what an exercise page can hold: a colour of its "
                              "own, texts, a picture and buttons."),
               22, false, 2}}),
        text(900, 2400, 6600, 800, false,
             {{QStringLiteral("Click a button to open its text window, and click it again to "
                              "close the window."),
               22, false, 2}}),
        smallScreenText(),
    };
    const QString about = richText({{QStringLiteral("About the demo book"), 28, true, 1},
                                    {QStringLiteral("The demo book has two chapters of two topics "
                                                    "each. Only this first exercise has a page of "
                                                    "its own; the others open empty."),
                                     24, false, 2}})
                              .first;
    const int16_t faceTop = 3500;
    const int16_t faceHeight = 480;
    page.buttons = {
        button(900, faceTop, 2100, faceHeight, QStringLiteral("About the book"), 0, about),
        button(3200, faceTop, 2100, faceHeight, QStringLiteral("How to go on"), 1,
               QStringLiteral("Use the control panel to go on to the next exercise,\r\n"
                              "or close the exercise to choose another one.")),
        button(5500, faceTop, static_cast<int16_t>(32 * TwipsPerPixel), faceHeight,
               QStringLiteral("#$") + FaceFile, 1,
               QStringLiteral("This button has a picture as its face.")),
    };
    page.buttons[0].record.LinkB =
        QStringLiteral("buttonA").leftJustified(ButtonRecord::LinkLength);
    page.buttons[1].record.LinkB =
        QStringLiteral("buttonB").leftJustified(ButtonRecord::LinkLength);
    page.sounds = {
        {QStringLiteral("intro.mp3"),
         tune({{523.25, 0.25}, {659.25, 0.25}, {783.99, 0.25}, {1046.5, 0.5}})},
        {QStringLiteral("ButtA.mp3"), tune({{880, 0.12}, {0, 0.04}, {1318.5, 0.2}})},
        {QStringLiteral("ButtB.mp3"), tune({{659.25, 0.12}, {0, 0.04}, {493.88, 0.2}})},
    };
    // The main sound: each line's tune and a short pause, the line times
    // at their starts.
    const double lineSeconds = 1.0;
    page.sounds.push_back({QStringLiteral("main.wav"), tune({{392, 0.3},
                                                             {523.25, 0.5},
                                                             {0, 0.2},
                                                             {440, 0.3},
                                                             {587.33, 0.5},
                                                             {0, 0.2},
                                                             {493.88, 0.3},
                                                             {659.25, 0.5},
                                                             {0, 0.2}})});
    ExerciseHeaderRecord& h = page.header =
        header(name, stamp, static_cast<int16_t>(page.buttons.size()));
    h.Finns = static_cast<int16_t>(h.Finns | HasIntroSound);
    // A pronunciation text under the buttons, its lines in one main sound.
    h.Typ = 0;
    h.UnderTyp = 1;
    h.posX = 2400;
    h.posY = 4500;
    h.Fontname = QStringLiteral("Arial").leftJustified(ExerciseHeaderRecord::FontnameLength);
    h.Fontsize = 14;
    h.Textcolor = Ink;
    h.Source = 0;
    setLines(page, RepeatLines);
    for (int k = 1; k <= h.AntalRader + 1; ++k)
        h.StartTid[static_cast<size_t>(k)] = static_cast<float>((k - 1) * lineSeconds);
    return page;
}

namespace {

// The words of a text exercise, a line each, separated by blanks; "*" marks
// a word shown as it is, not to be written.
const QString GapLines[] = {
    QStringLiteral("*Good *morning *! *My name *is *Anna *."),
    QStringLiteral("*I *live *in *a small house\\home *near *the sea *."),
};
const QString DictationLines[] = {
    QStringLiteral("Hello *, how are you *?"),
    QStringLiteral("I am fine *, thank you *."),
};

QByteArray wordRecord() {
    WordAttributes a;
    a.Fontname = QStringLiteral("Arial").leftJustified(WordAttributes::FontnameLength);
    a.Fontsize = 14;
    a.Forecolor = Ink;
    return a.toBytes();
}

} // namespace

void setLines(DemoPage& page, const QList<QStringList>& lines) {
    ExerciseHeaderRecord& h = page.header;
    int16_t line = 0;
    for (const QStringList& words : lines) {
        h.RadStart[static_cast<size_t>(++line)] = static_cast<int16_t>(page.words.size() + 1);
        for (const QString& w : words) {
            page.words << w;
            page.wordAttributes.push_back(wordRecord());
        }
    }
    h.AntalRader = line;
    h.RadStart[static_cast<size_t>(line + 1)] = static_cast<int16_t>(page.words.size() + 1);
    h.AntalOrd = static_cast<int16_t>(page.words.size());
}

void setWords(DemoPage& page, const QStringList& lines) {
    page.words.clear();
    page.wordAttributes.clear();
    QList<QStringList> split;
    for (const QString& words : lines)
        split << words.split(QLatin1Char(' '));
    setLines(page, split);
}

DemoPage demoText(const QString& name, double stamp, TextKind kind) {
    DemoPage page;
    ExerciseHeaderRecord& h = page.header = header(name, stamp, 0);
    h.Typ = 0;
    h.UnderTyp = kind == TextKind::GapText ? 3 : 2;
    h.BackColor = PageColour;
    h.posX = 1500;
    h.posY = 2400;
    h.Fontname = QStringLiteral("Arial").leftJustified(ExerciseHeaderRecord::FontnameLength);
    h.Fontsize = 14;
    h.Fontbold = false;
    h.Spacing = 200;
    h.Textcolor = Ink;
    h.TextBackColor = White;
    h.backstyle = 3; // opaque boxes with a border
    h.RamBak = 1;    // for the empty gaps
    if (kind == TextKind::GapText)
        setLines(page, GapLines);
    else
        setLines(page, DictationLines);
    return page;
}

namespace {

const QString TrainFile = QStringLiteral("train.bmp");
constexpr HotSpotArea TrainArea{7200, 1800, 2400, 1500};

// A red train on its rails under a blue sky (160 x 100 pixels).
QImage train() {
    QImage image(160, 100, QImage::Format_RGB32);
    image.fill(QColor(150, 200, 240));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 90, 90));
    p.drawRect(0, 86, 160, 4);
    p.setBrush(QColor(200, 40, 40));
    p.drawRect(20, 40, 110, 40);
    p.drawRect(100, 22, 30, 20);
    p.setBrush(QColor(230, 240, 255));
    for (int x : {30, 55, 80})
        p.drawRect(x, 48, 16, 14);
    p.setBrush(QColor(30, 30, 30));
    for (int x : {38, 70, 112})
        p.drawEllipse(QPointF(x, 82), 8, 8);
    return image;
}

} // namespace

HotSpotArea demoChoiceArea() {
    return TrainArea;
}

DemoPage demoChoice(const QString& name, double stamp) {
    static const QList<QStringList> Questions = {
        {QStringLiteral("Travel|Where do you buy a train #ticket?"),
         QStringLiteral("At the ticket office"),
         QStringLiteral("At the bakery|No, the bakery sells bread."),
         QStringLiteral("On the platform|Not there: buy it before you go to the platform.")},
        {QStringLiteral("Which sign shows the #way out?"), QStringLiteral("Exit"),
         QStringLiteral("Entrance|No, the entrance is the way in."), QStringLiteral("Toilets")},
        {QStringLiteral("Click the #train in the picture."), QStringLiteral("Hotspot 1")},
    };
    DemoPage page;
    ExerciseHeaderRecord& h = page.header = header(name, stamp, 0);
    h.Typ = 4;
    // Help on: every choice is marked at once.
    RegisterListRecord title;
    clsRättning(h, title).setHjälp(true);
    h.posX = 600;
    h.posY = 1200;
    h.tabb[0] = 50;
    h.ChoiceLook = 3;
    h.Fontname = QStringLiteral("Arial").leftJustified(ExerciseHeaderRecord::FontnameLength);
    h.Fontsize = 12;
    h.Fontbold = false;
    h.Textcolor = Ink;
    h.BackColor = PageColour;
    h.TextBackColor = PageColour;
    h.backstyle = 0;
    h.RamBak = 0;
    h.textX[0] = TrainArea.left;
    h.textX[1] = TrainArea.width;
    h.TextY[0] = TrainArea.top;
    h.TextY[1] = TrainArea.height;
    setLines(page, Questions);
    // Drawn at its own size, 15 twips a pixel: the area is the picture.
    page.bitmaps = {{TrainFile, train()}};
    page.pictures = {picture(page.bitmaps[0], TrainArea.left, TrainArea.top)};
    return page;
}

bool writeDemoPage(const QString& folder, const DemoPage& page) {
    QDir dir(folder);
    if (!dir.mkpath(QStringLiteral(".")))
        return fail(QStringLiteral("%1 cannot be made").arg(folder));
    for (const QString& old : dir.entryList(QDir::Files | QDir::Hidden))
        if (!dir.remove(old)) return fail(QStringLiteral("%1 cannot be removed").arg(folder + old));

    // The header, the gap to the words block and the words.
    QByteArray data = page.header.toBytes();
    WordsBlock words;
    words.setWords(page.words);
    for (size_t i = 0; i < page.wordAttributes.size(); ++i)
        words.setAttributes(static_cast<int>(i), page.wordAttributes[i]);
    words.save(data);

    platform::RecordBuffer counts(4);
    counts.setI16(0, static_cast<int16_t>(page.texts.size()));
    counts.setI16(2, static_cast<int16_t>(page.pictures.size()));
    QByteArray background = counts.bytes();
    for (const PagePicture& p : page.pictures)
        background += p.record.toBytes();
    for (const PageText& t : page.texts)
        background += t.element.toBytes() + t.format.toBytes() + platform::toCp1252(t.rtf);

    QByteArray buttons;
    for (const PageButton& b : page.buttons)
        buttons += b.record.toBytes() + platform::toCp1252(b.caption) + platform::toCp1252(b.help) +
                   platform::toCp1252(b.display);

    for (const Bitmap& b : page.bitmaps)
        if (!b.image.save(folder + b.name, "BMP"))
            return fail(QStringLiteral("%1 cannot be written").arg(folder + b.name));
    for (const SoundFile& f : page.sounds)
        if (!writeSound(folder, f)) return false;
    for (const auto& [name, bytes] : page.files)
        if (!writeFile(folder + name, bytes)) return false;
    return writeFile(folder + DataFile, data) && writeFile(folder + BackgroundFile, background) &&
           writeFile(folder + ButtonsFile, buttons);
}

} // namespace talvix::demobook

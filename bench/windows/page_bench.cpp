// Drawing an exercise page in the exercise window, offscreen, on a screen
// of 800 x 600 pixels (the offscreen screen's): the window's size and page
// colour, two pictures tiled over the whole page (a BMP of 64 x 48 pixels
// with its white left out and an opaque JPEG of 200 x 150 pixels), the page
// label, and ten rich texts over them; and the same page without its texts.
// "tiles" counts the pictures painted per drawing.
#include "bench/NoQuestions.h"
#include "core/Globals.h"
#include "core/clsBasicData.h"
#include "exercise/needs/ExerciseNeeds.h"
#include "exercise/page/PageGeometry.h"
#include "exercise/page/clsBackGround.h"
#include "exercise/run/clsExercise.h"
#include "exercise/windows/TextPageTools.h"
#include "exercisewindow/windows/frmRecord.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace talvix;

constexpr int Texts = clsBackGround::Slots;

QString richText(int element) {
    QString text = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}"
                                  "{\\colortbl;\\red255\\green0\\blue0;}\\f0\\fs24 ");
    for (int p = 0; p < 5; ++p)
        text += QStringLiteral("\\b Text %1\\b0  \\cf1 stycke %2\\cf0 : sm\\'f6rg\\'e5sbord, "
                               "\\i kursiv\\i0  text med lite mer text.\\par ")
                    .arg(element)
                    .arg(p);
    return text + QLatin1Char('}');
}

QString writePicture(const QString& path, int width, int height, const char* format) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setBrush(QColor(40, 120, 200));
    painter.drawEllipse(2, 2, width - 4, height - 4);
    painter.end();
    image.save(path, format);
    return path;
}

// The word model's scaled printing, used only for texts written on older
// versions: none here.
struct NoScaledPrinting : IScaledTextPrinter {
    void PrintText(IRecordWindow&, const QString&, int32_t, int32_t, int32_t, int32_t, float,
                   float) override {}
};

struct Page {
    Page() {
        platform::UserDialogs::install(&dialogs);
        the::exerciseNeeds().pageTools.connect(tools);
        the::exerciseNeeds().scaledText.connect(scaled);
        the::basicData().set(12000, 9000, 800, 600);
        the::recordWindowParts().window.connect(frmRecord::instance());
        frmRecord::instance().Load();
        frmRecord::instance().Show();
        clsExercise& e = the::exercise();
        e.setWorkdir(dir.path() + QStringLiteral("/"));
        e.header().Version = 235;
        e.header().BackgroundVersion = 235;
        e.header().BackColor = 0xE0F0FF;
        e.setPageLabel(QStringLiteral("(c) The authors, 2026\r\n"));
        page.setEx(&e);
        writePicture(dir.filePath(QStringLiteral("tile.bmp")), 64, 48, "BMP");
        writePicture(dir.filePath(QStringLiteral("tile.jpg")), 200, 150, "JPEG");
        const QString names[] = {QStringLiteral("tile.bmp"), QStringLiteral("tile.jpg")};
        for (int i = 1; i <= 2; ++i) {
            clsBild& p = *page.Bild(i);
            p.setShortFileName(names[i - 1]);
            p.setXpos(static_cast<int16_t>(700 * i));
            p.setYpos(static_cast<int16_t>(500 * i));
            p.setScaling(1.0f);
            p.ScaleY = 1.0f;
            p.setBackstyle(i == 1 ? 1 : 0);
            p.setTileX(255);
            p.setTileY(255);
        }
        for (int i = 1; i <= Texts; ++i) {
            clsText& t = *page.btx(i);
            t.Reset();
            t.setTx(richText(i));
            t.setXpos(static_cast<int16_t>(600 + 1300 * ((i - 1) % 5)));
            t.setYpos(static_cast<int16_t>(800 + 4000 * ((i - 1) / 5)));
            t.setWidth(1200);
            t.setHeight(3000);
            t.setBackstyle(i % 2);
            t.setBorderstyle(1);
        }
        page.setAntalBilder(2);
        page.setAntaltexter(Texts);
    }
    ~Page() {
        the::reset();
        platform::UserDialogs::install(nullptr);
    }

    bench::NoQuestions dialogs;
    TextPageTools tools;
    NoScaledPrinting scaled;
    QTemporaryDir dir;
    clsBackGround page;
};

// The tiles of a picture drawn: its places as the drawing works them out.
int tilesOf(clsBild& p) {
    const clsBasicData& s = the::basicData();
    const page::PictureLayout layout{
        p.xpos(),         p.ypos(),         p.Scaling(),      p.ScaleY,       p.record().TileX,
        p.record().TileY, s.TwipsPerPixelX, s.TwipsPerPixelY, s.LayoutHeight, s.ScreenWidthTwips};
    int16_t width = p.Width();
    int16_t height = p.height();
    int tiles = 0;
    page::paintPicture(layout, width, height, [&](int, int, int16_t& w, int16_t& h) {
        w = p.Width();
        h = p.height();
        return ++tiles > 0;
    });
    return tiles;
}

// Argument: the number of texts (0 shows what the pictures take alone).
void BM_DrawPage(benchmark::State& state) {
    Page p;
    p.page.setAntaltexter(static_cast<int16_t>(state.range(0)));
    for (auto _ : state) {
        p.page.DrawPictures(frmRecord::instance());
        QApplication::processEvents();
    }
    state.counters["tiles"] = tilesOf(*p.page.Bild(1)) + tilesOf(*p.page.Bild(2));
}
BENCHMARK(BM_DrawPage)->Arg(Texts)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

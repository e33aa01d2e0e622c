// The buttons file of a full exercise page: 20 buttons, each with a rich
// display text of about 60 KB (some 1.2 MB in all). The read takes the whole
// file, every record and text, and scales every button from the 12000 x 9000
// screen it was saved on to a 15360 x 11520 one; the save sets the lengths
// and writes the file anew as a whole.
#include "bench/NoQuestions.h"
#include "core/Globals.h"
#include "core/clsBasicData.h"
#include "exercise/page/clsKnappar.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace talvix;

constexpr int Buttons = 20;
constexpr int Paragraphs = 600; // of about 100 bytes each

struct Page : IButtonsOwner {
    int16_t& antalknappar() override { return count; }
    int16_t dataVersion() const override { return 235; }
    QString Workdir() const override { return dir.path() + QStringLiteral("/"); }
    QString KORRDIR() const override { return {}; }

    int16_t count = Buttons;
    QTemporaryDir dir;
};

QString richText(int button) {
    QString text = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}"
                                  "{\\colortbl;\\red255\\green0\\blue0;}\\f0\\fs24 ");
    for (int p = 0; p < Paragraphs; ++p)
        text += QStringLiteral("\\b Knapp %1\\b0  \\cf1 stycke %2\\cf0 : smörgåsbord, "
                               "\\i kursiv\\i0  text med åäö och lite mer text.\\par ")
                    .arg(button)
                    .arg(p);
    return text + QLatin1Char('}');
}

// The page with its buttons made and saved on the design screen.
struct ButtonsOnDisk {
    ButtonsOnDisk() {
        platform::UserDialogs::install(&dialogs);
        the::basicData().set(12000, 9000, 800, 600);
        buttons.setOwner(&page);
        for (int i = 1; i <= Buttons; ++i) {
            clsKnapp& b = *buttons.PKnapp(i);
            b.setCaption(QStringLiteral("Knapp %1").arg(i));
            b.setHelpText(QStringLiteral("http://example.org/sida%1").arg(i));
            b.setDisplayText(richText(i));
            b.setTop(static_cast<int16_t>(300 * i));
            b.setLeft(600);
            b.setHeight(400);
            b.setWidth(1500);
            b.setTop2(1000);
            b.setLeft2(2000);
            b.setHeight2(5000);
            b.setWidth2(7000);
            b.setFontsize(10);
            b.setFontsize2(12);
            b.setLinkB(QStringLiteral("http"));
        }
        saved = buttons.save();
        the::basicData().set(15360, 11520, 1024, 768);
    }
    ~ButtonsOnDisk() {
        the::reset();
        platform::UserDialogs::install(nullptr);
    }
    qint64 fileSize() const { return QFile(page.Workdir() + QStringLiteral("Buttons.tvx")).size(); }

    bench::NoQuestions dialogs;
    Page page;
    clsKnappar buttons;
    bool saved = false;
};

void BM_ReadButtons(benchmark::State& state) {
    ButtonsOnDisk disk;
    if (!disk.saved) state.SkipWithError("save failed");
    clsKnappar read;
    read.setOwner(&disk.page);
    for (auto _ : state)
        if (!read.ReadData()) state.SkipWithError("read failed");
    state.counters["bytes"] = static_cast<double>(disk.fileSize());
}
BENCHMARK(BM_ReadButtons)->Unit(benchmark::kMillisecond);

void BM_SaveButtons(benchmark::State& state) {
    ButtonsOnDisk disk;
    for (auto _ : state)
        if (!disk.buttons.save()) state.SkipWithError("save failed");
    state.counters["bytes"] = static_cast<double>(disk.fileSize());
}
BENCHMARK(BM_SaveButtons)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

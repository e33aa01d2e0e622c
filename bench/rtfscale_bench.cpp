// Printing a rich text of 10,000 characters at a scale of 1.25 the way a
// page text written on a smaller screen is printed: laid out in the hidden
// box at its written size (8000 twips wide), every character measured on
// the measuring surface and printed on an 800 x 600 picture at its scaled
// place with its scaled font. Beside it, in the same iterations, the same
// rich text read into a QTextDocument, laid out at the same width and
// drawn once with QTextDocument::drawContents through a painter scaled by
// 1.25. "ratio" is our time over that of drawContents.
#include "core/Globals.h"
#include "exercise/needs/ExerciseNeeds.h"
#include "exercise/page/PrintSurface.h"
#include "exercise/windows/TextPageTools.h"
#include "platform/Rtf.h"
#include "words/frmRtfScale.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextDocument>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

using namespace talvix;
using Clock = std::chrono::steady_clock;

constexpr int Width = 8000; // twips, as written
constexpr int Height = 6000;
constexpr float Scale = 1.25f;

// Paragraphs in two sizes with bold, italic and coloured words and a tab,
// up to 10,000 characters.
QByteArray richText() {
    QByteArray text = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}{\\f1 Times New Roman;}}"
                      "{\\colortbl;\\red200\\green0\\blue0;}\\f0\\fs24 ";
    int characters = 0;
    for (int p = 0; characters < frmRtfScale::MaxCharacters; ++p) {
        const QByteArray words = "\\b Stycke " + QByteArray::number(p) +
                                 "\\b0\\tab \\cf1 sm\\'f6rg\\'e5sbord\\cf0 , {\\f1\\fs20\\i kursiv "
                                 "text} med lite mer text och n\\'e5gra ord till.\\par ";
        text += words;
        characters += 70;
    }
    return text + "}";
}

double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void BM_PrintScaledRichText(benchmark::State& state) {
    TextPageTools tools;
    the::exerciseNeeds().pageTools.connect(tools);
    const QByteArray rtf = richText();
    frmRtfScale form;
    QImage target(800, 600, QImage::Format_RGB32);
    Clock::duration ours{}, peer{};
    size_t characters = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        form.RT1().setHeight(Height);
        form.RT1().setWidth(Width);
        form.RT1().setTextRTF(rtf);
        std::vector<int32_t> X, Y;
        form.GetCharPos(X, Y);
        {
            target.fill(Qt::white);
            QPainter painter(&target);
            const std::unique_ptr<PrintSurface> page = tools.printSurface(painter, 15, 15);
            form.PrintChars(*page, X, Y, 0, 0, Scale, Scale);
        }
        const auto middle = Clock::now();
        characters = X.size();

        state.PauseTiming();
        const auto peerStart = Clock::now();
        {
            QTextDocument doc;
            doc.setDocumentMargin(0);
            platform::rtf::read(rtf, doc);
            doc.setTextWidth(Width / 15.0);
            target.fill(Qt::white);
            QPainter painter(&target);
            painter.scale(Scale, Scale);
            doc.drawContents(&painter);
        }
        peer += Clock::now() - peerStart;
        ours += middle - start;
        state.ResumeTiming();
    }
    if (characters != size_t(frmRtfScale::MaxCharacters))
        state.SkipWithError("the text was not measured to its cap");
    state.counters["characters"] = double(characters);
    state.counters["drawContents_ms"] = 1000 * seconds(peer) / double(state.iterations());
    state.counters["ratio"] = seconds(ours) / seconds(peer);
    the::reset();
}
BENCHMARK(BM_PrintScaledRichText)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The main text on a dictation of 2,000 words in 100 lines: building the
// word labels (FillLabels: fonts, box looks, captions measured in their
// fonts), laying them out filled in (the text layout's Position; print mode
// 2, whose punctuation needs no item status, so all 2,000 words are placed)
// and the marking pass over every box filled, half of them wrong
// (CheckHelp; it marks the 400 items the result counters hold). Beside them, the
// peer: measuring each caption once with QFontMetrics, the least any label
// building must do. The labels are the label models the window mirrors;
// the ratios are printed after the table.
#include "core/Globals.h"
#include "platform/Vb.h"
#include "words/clsDiktutX.h"
#include "words/tests/MainTextDoubles.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <optional>
#include <string>

namespace {

using namespace talvix;

constexpr int Words = 2000;
constexpr int PerLine = 20;

QString dictation() {
    static const char* forms[] = {"house", "garden", "*the", "a",    "tree\\trees",
                                  "*,",    "walked", "*.",   "Anna", "sea"};
    QStringList lines;
    QStringList line;
    for (int i = 0; i < Words; ++i) {
        line << QString::fromUtf8(forms[i % 10]);
        if (line.size() == PerLine) {
            lines << line.join(QLatin1Char(' '));
            line.clear();
        }
    }
    return lines.join(QLatin1Char('|'));
}

struct Text {
    Text() {
        doubles.emplace();
        doubles->header().Typ = 0;
        doubles->header().UnderTyp = 2;
        doubles->header().backstyle = 3;
        doubles->header().RamBak = 1;
        doubles->setText(dictation());
        doubles->fill(2);
    }
    ~Text() {
        doubles.reset();
        the::reset();
    }
    std::optional<test::MainTextDoubles> doubles;
};

void BM_FillLabels(benchmark::State& state) {
    Text text;
    for (auto _ : state) {
        text.doubles->text->FillLabels();
        benchmark::DoNotOptimize(text.doubles->window.label(Words).Width());
    }
}
BENCHMARK(BM_FillLabels)->Unit(benchmark::kMillisecond);

void BM_Position(benchmark::State& state) {
    Text text;
    for (auto _ : state) {
        text.doubles->text->DiktUtX().Position();
        benchmark::DoNotOptimize(text.doubles->window.label(Words).Top());
    }
    if (text.doubles->window.label(Words).Top() == 0) state.SkipWithError("not all placed");
}
BENCHMARK(BM_Position)->Unit(benchmark::kMillisecond);

void BM_MarkingPass(benchmark::State& state) {
    Text text;
    test::MainTextDoubles& d = *text.doubles;
    for (int16_t i = 1; i <= Words; ++i) {
        const QString key = d.words->kOrd(i).section(QLatin1Char('\\'), 0, 0);
        d.window.label(i).setCaption(i % 2 ? key : key + QStringLiteral("x"));
    }
    for (auto _ : state) {
        int16_t wrong = 0;
        d.text->DiktUtX().CheckHelp(wrong);
        benchmark::DoNotOptimize(wrong);
    }
}
BENCHMARK(BM_MarkingPass)->Unit(benchmark::kMillisecond);

void BM_MeasureEachCaptionOnce(benchmark::State& state) {
    Text text;
    test::MainTextDoubles& d = *text.doubles;
    const QFont font = QtTextMeasure::qfont(d.window.label(1).Font());
    QStringList captions;
    for (int16_t i = 1; i <= Words; ++i)
        captions << d.words->kOrd(i);
    for (auto _ : state) {
        const QFontMetricsF metrics(font);
        double width = 0;
        for (const QString& caption : captions)
            width += metrics.horizontalAdvance(caption);
        benchmark::DoNotOptimize(width);
    }
}
BENCHMARK(BM_MeasureEachCaptionOnce)->Unit(benchmark::kMillisecond);

class Ratios : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                time_[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    void print() const {
        for (const char* ours : {"BM_FillLabels", "BM_Position", "BM_MarkingPass"})
            ratio(ours, "BM_MeasureEachCaptionOnce");
    }

private:
    void ratio(const std::string& ours, const std::string& peer) const {
        const auto a = time_.find(ours), b = time_.find(peer);
        if (a == time_.end() || b == time_.end() || b->second <= 0) return;
        std::printf("%s / %s: %.3g\n", ours.c_str(), peer.c_str(), a->second / b->second);
    }
    std::map<std::string, double> time_;
};

} // namespace

int main(int argc, char** argv) {
    // A home of its own, and no display needed.
    QTemporaryDir home;
    qputenv("TALVIX_HOME", home.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Ratios reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.print();
    benchmark::Shutdown();
    return 0;
}

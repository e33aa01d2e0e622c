// The word model on a text of 2,000 words with markup: reading the words
// block with its attribute records and splitting the markup, beside the
// framing alone (WordsBlock, the lengths, bytes and records as the exercise
// model reads them without a word model); and a wrong answer compared with
// every word's key with its hint (CheckIfCorrectN, then CompareStrings2),
// beside a plain equality loop over the same keys. The ratios are printed
// after the table.
#include "core/Globals.h"
#include "exercise/file/ExerciseHeaderRecord.h"
#include "exercise/file/Words.h"
#include "exercise/run/ExerciseState.h"
#include "exercise/run/clsRattning.h"
#include "registertree/RegisterListRecord.h"
#include "words/WordsNeeds.h"
#include "words/clsWords.h"

#include <QStringList>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>

namespace {

using namespace talvix;

constexpr int Words = 2000;

struct Window : IWordsWindow {
    clsWords* current = nullptr;
    void setW(clsWords* words) override { current = words; }
    clsWords* w() const override { return current; }
    void setMaintext(IMainText*) override {}
    bool NoLabelToolTip() const override { return false; }
    void setNoLabelToolTip(bool) override {}
};

// Stored words with the markers of real texts: colours, sizes, alternatives,
// given words, tabs, click words and punctuation.
QStringList storedWords() {
    static const char* forms[] = {"[[r]]14hus%1", "}}given%1", "¬word%1", "bil%1\\auto%1",
                                  "[]click%1",    "*name%1",   ",",       "plain%1"};
    QStringList words;
    for (int i = 0; i < Words; ++i) {
        const QString form = QString::fromUtf8(forms[i % 8]);
        words << (form.contains(QLatin1Char('%')) ? form.arg(i) : form);
    }
    return words;
}

struct Text {
    Text() {
        the::wordsNeeds().window.connect(window);
        header.Version = header.TextVersion = 230;
        header.AntalOrd = Words;
        WordsBlock block;
        block.setWords(storedWords());
        bytes = header.toBytes() + QByteArray(7, '\0');
        block.save(bytes);
        words = std::make_unique<clsWords>(state, marking);
        words->read(bytes, header);
        words->SplitW();
    }
    ~Text() {
        words.reset();
        the::reset();
    }
    Window window;
    ExerciseHeaderRecord header;
    ExerciseState state{header};
    RegisterListRecord title;
    clsRättning marking{header, title};
    QByteArray bytes;
    std::unique_ptr<clsWords> words;
};

void BM_ReadAndSplit(benchmark::State& state) {
    Text text;
    for (auto _ : state) {
        if (!text.words->read(text.bytes, text.header)) state.SkipWithError("read failed");
        text.words->SplitW();
        benchmark::DoNotOptimize(text.words->kOrd(Words));
    }
}
BENCHMARK(BM_ReadAndSplit)->Unit(benchmark::kMicrosecond);

void BM_FramingAlone(benchmark::State& state) {
    Text text;
    WordsBlock block;
    for (auto _ : state) {
        if (!block.read(text.bytes, text.header)) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(block.count());
    }
}
BENCHMARK(BM_FramingAlone)->Unit(benchmark::kMicrosecond);

void BM_WrongAnswerWithHint(benchmark::State& state) {
    Text text;
    clsWords& w = *text.words;
    for (auto _ : state) {
        int hints = 0;
        for (int16_t i = 1; i <= Words; ++i) {
            const QString key = w.kOrd(i);
            QString typed = key.left(2) + QStringLiteral("xq");
            QString cmp = key;
            int16_t nAlt = 0, k = 0;
            QStringList alts;
            if (w.CheckIfCorrectN(typed, cmp, key, i, nAlt, alts)) continue;
            hints += static_cast<int>(w.CompareStrings2(typed, nAlt, alts, k).size());
        }
        benchmark::DoNotOptimize(hints);
    }
}
BENCHMARK(BM_WrongAnswerWithHint)->Unit(benchmark::kMicrosecond);

void BM_PlainEquality(benchmark::State& state) {
    Text text;
    clsWords& w = *text.words;
    for (auto _ : state) {
        int equal = 0;
        for (int16_t i = 1; i <= Words; ++i) {
            const QString key = w.kOrd(i);
            const QString typed = key.left(2) + QStringLiteral("xq");
            equal += typed == key;
        }
        benchmark::DoNotOptimize(equal);
    }
}
BENCHMARK(BM_PlainEquality)->Unit(benchmark::kMicrosecond);

// The console table, and the real time of each benchmark kept for the
// ratios.
class Ratios : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                time_[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    void print() const {
        ratio("BM_ReadAndSplit", "BM_FramingAlone");
        ratio("BM_WrongAnswerWithHint", "BM_PlainEquality");
    }

private:
    void ratio(const std::string& ours, const std::string& peer) const {
        const auto a = time_.find(ours), b = time_.find(peer);
        if (a == time_.end() || b == time_.end() || b->second <= 0) return;
        std::printf("%s / %s: %.1f\n", ours.c_str(), peer.c_str(), a->second / b->second);
    }
    std::map<std::string, double> time_;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Ratios reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.print();
    benchmark::Shutdown();
    return 0;
}

// The drag layouts on the exercise window, offscreen, with its word labels
// as widgets: the layout of a move exercise of 41 words (the column of the
// open words, the hooks drawn, the given words on their places) and a drop
// on a word-order text of 29 lines (the line re-ranked and laid out
// again), each shown at once (events processed). Beside each, a 16 ms
// frame and the peer: the same label widgets moved once each with a bare
// QWidget::move loop. Prints the medians and the ratios.
#include "core/Globals.h"
#include "exercisewindow/clsFlytt.h"
#include "exercisewindow/clsSequence.h"
#include "exercisewindow/windows/frmRecord.h"
#include "words/AnswerBox.h"
#include "words/tests/AnswerBoxDoubles.h"
#include "words/tests/MainTextDoubles.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

using namespace talvix;
using recordwindow::Ctl;

constexpr int MoveWords = 41;
constexpr int OrderLines = 29;
constexpr int WordsPerLine = 6; // five to order and a full stop
constexpr int Rounds = 41;
constexpr double FrameMs = 16.0;

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

template <typename F> double timed(F&& f) {
    QElapsedTimer clock;
    clock.start();
    f();
    QApplication::processEvents();
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

QString moveText() {
    QStringList words;
    for (int i = 1; i <= MoveWords; ++i)
        words << (i % 5 == 0 ? QStringLiteral("*given%1") : QStringLiteral("word%1")).arg(i);
    return words.join(u' ');
}

QString orderText() {
    QStringList lines;
    for (int l = 1; l <= OrderLines; ++l)
        lines << QStringLiteral("*the *small *dog *ran *home .");
    return lines.join(u'|');
}

// The bare peer: the same label widgets of the window moved once each with
// QWidget::move, shown at once.
double bareMoves(frmRecord& window, int first, int count, int round) {
    std::vector<QWidget*> labels;
    for (int i = first; i < first + count; ++i)
        labels.push_back(window.widget(Ctl::Label1, i));
    return timed([&] {
        for (size_t i = 0; i < labels.size(); ++i)
            labels[i]->move(static_cast<int>((i * 37 + round * 11) % 700),
                            static_cast<int>((i * 13 + round * 7) % 500));
    });
}

// The word labels shown, as the printed text shows them.
void showLabels(frmRecord& window, int words) {
    for (int i = 0; i < words; ++i)
        window.control(Ctl::Label1, i).setVisible(true);
    QApplication::processEvents();
}

void report(const char* what, double ours, double peer) {
    std::printf("%s: median %.3f ms | 16 ms frame: %.3g of it | bare QWidget::move of the same "
                "labels %.3f ms | ratio %.3g\n",
                what, ours, ours / FrameMs, peer, peer > 0 ? ours / peer : 0.0);
}

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    qputenv("TALVIX_HOME", home.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::vector<double> moveOurs, moveDrawn, orderOurs, movePeer, orderPeer;
    {
        std::optional<test::MainTextDoubles> d;
        d.emplace();
        test::AnswerBoxDoubles sounds;
        sounds.connect();
        frmRecord& window = frmRecord::instance();
        the::recordWindowParts().window.connect(window);
        the::wordsNeeds().window.connect(window);
        window.setW(d->words.get());
        window.Load();
        window.Show();

        // The move exercise: every word a place, the hooks on.
        ExerciseHeaderRecord& h = d->header();
        h.Typ = 5;
        h.RamBak = 4;
        h.posX = 300;
        h.posY = 300;
        d->setText(moveText());
        for (int w = 1; w <= MoveWords; ++w) {
            h.textX[static_cast<size_t>(w)] = static_cast<int16_t>(3000 + (w % 6) * 1400);
            h.TextY[static_cast<size_t>(w)] = static_cast<int16_t>(600 + (w / 6) * 900);
        }
        d->fill(1);
        showLabels(window, MoveWords);
        clsFlytt flytt;
        flytt.setMTx(d->text.get());
        for (int r = 0; r < Rounds; ++r)
            moveOurs.push_back(timed([&] { flytt.Position(); }));
        // Half the words placed: the layout with hooks and colours.
        for (int w = 1; w <= MoveWords; w += 2)
            d->items.SetKlar(w);
        for (int r = 0; r < Rounds; ++r)
            moveDrawn.push_back(timed([&] { flytt.Position(); }));
        for (int r = 0; r < Rounds; ++r)
            movePeer.push_back(bareMoves(window, 0, MoveWords, r));

        // The word-order text: one drop in each line, the first word to
        // the far right.
        h = ExerciseHeaderRecord{};
        h.Version = 230;
        h.TextVersion = 230;
        h.OrdFöljd = true;
        d->items.Reset();
        d->setText(orderText());
        d->fill(1);
        showLabels(window, OrderLines * WordsPerLine);
        d->text->DiktUtX().Position();
        clsSequence sequence;
        sequence.setMTx(d->text.get());
        sequence.Position();
        AnswerValues& drag = the::answerValues();
        for (int r = 0; r < Rounds; ++r) {
            const int line = r % OrderLines + 1;
            const int first = *sequence.FirstOfLine(line);
            IRecordControl& label = window.control(Ctl::Label1, first - 1);
            drag.DragStartLeft = static_cast<int16_t>(label.Left());
            drag.DragStartTop = static_cast<int16_t>(label.Top());
            label.setLeft(11000);
            int16_t index = static_cast<int16_t>(first - 1);
            orderOurs.push_back(timed([&] { sequence.CheckDrag(index); }));
            orderPeer.push_back(bareMoves(window, first - 1, WordsPerLine - 1, r));
        }
        std::printf("word labels %d\n", window.count(Ctl::Label1));
        d.reset();
    }
    const double mp = median(movePeer), op = median(orderPeer);
    report("Position, 41-word move exercise, all in the column", median(moveOurs), mp);
    report("Position, 41-word move exercise, half placed with hooks", median(moveDrawn), mp);
    report("CheckDrag, one drop in a 29-line word-order text", median(orderOurs), op);
    return 0;
}

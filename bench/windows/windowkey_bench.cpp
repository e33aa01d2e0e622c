// A typed character on the exercise window, offscreen: a gap text of 400
// words (400 word labels) with its answer box open, each key sent as a
// key event to the box's widget, from where the window's key preview
// takes it through the key map to the answer box's CheckInput. Beside it,
// the peer: the same key events sent to a bare QTextEdit. Prints the median
// and the worst time per key of each and their ratio.
#include "core/Globals.h"
#include "exercise/run/clsRattning.h"
#include "exercisewindow/windows/frmRecord.h"
#include "words/AnswerBox.h"
#include "words/tests/AnswerBoxDoubles.h"
#include "words/tests/MainTextDoubles.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTextEdit>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

using namespace talvix;
using recordwindow::Ctl;

constexpr int Words = 400;
constexpr int Keys = 2000;

struct Times {
    std::vector<qint64> ns;
    double median() {
        std::sort(ns.begin(), ns.end());
        return ns.empty() ? 0 : static_cast<double>(ns[ns.size() / 2]);
    }
    double worst() const {
        return ns.empty() ? 0 : static_cast<double>(*std::max_element(ns.begin(), ns.end()));
    }
};

// Nothing to answer is ever missing, so the box never closes.
struct Scores : test::ScoresDouble {
    bool Fullpott() const override { return false; }
};

QString gapText() {
    QStringList words;
    for (int i = 0; i < Words; ++i)
        words << (i % 2 ? QStringLiteral("*house") : QStringLiteral("garden"));
    return words.join(QLatin1Char(' '));
}

// One key of a letter: the window's key preview, then back to an empty box.
qint64 sendKey(QWidget* to, QChar c) {
    QKeyEvent down(QEvent::KeyPress, Qt::Key_A + (c.unicode() - u'a'), Qt::NoModifier, QString(c));
    QElapsedTimer clock;
    clock.start();
    QApplication::sendEvent(to, &down);
    return clock.nsecsElapsed();
}

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    qputenv("TALVIX_HOME", home.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Times ours, peer;
    {
        std::optional<test::MainTextDoubles> d;
        d.emplace();
        test::AnswerBoxDoubles parts;
        Scores scores;
        frmRecord& window = frmRecord::instance();
        the::recordWindowParts().window.connect(window);
        the::wordsNeeds().window.connect(window);
        window.setW(d->words.get());
        window.Load();
        window.Show(); // typing reaches the box while the window shows
        window.Unload(Ctl::Label1, 1);
        parts.connect();
        the::answerBoxNeeds().box.connect(window);
        the::exerciseNeeds().scoreDisplay.connect(scores);
        d->header().Typ = 0;
        d->header().UnderTyp = 3;
        d->setText(gapText());
        d->text->setPrintmode(1);
        d->text->PrintText();
        window.setAvsluta(1);
        // A character typed on the window opens the box on the first gap.
        sendKey(&window, QChar(u'h'));
        QWidget* box = window.widget(Ctl::Text1);
        std::printf("word labels %d, box open %s\n", window.count(Ctl::Label1),
                    window.Text1().Visible() ? "yes" : "no");
        for (int i = 0; i < Keys; ++i) {
            ours.ns.push_back(sendKey(box, QChar(u'a' + i % 26)));
            if (i % 20 == 19) window.Text1().setText(QString());
        }
        d.reset();
    }
    QTextEdit bare;
    for (int i = 0; i < Keys; ++i) {
        peer.ns.push_back(sendKey(&bare, QChar(u'a' + i % 26)));
        if (i % 20 == 19) bare.clear();
    }
    const double om = ours.median(), pm = peer.median();
    std::printf("keys %d  window to CheckInput median %.0f ns worst %.0f ns | bare QTextEdit "
                "median %.0f ns worst %.0f ns | median ratio %.3g\n",
                Keys, om, ours.worst(), pm, peer.worst(), pm > 0 ? om / pm : 0.0);
    return 0;
}

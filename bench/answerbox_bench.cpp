// The answer box on a dictation of 2,000 words in 100 lines and on one of
// 200 words: every answer is typed key by key through CheckInput (deferred
// marking, so each Enter stores the answer and moves the box on), and the
// time of each key is taken. Beside it, the peer: the same characters
// inserted straight into the box's document. Prints the median and the
// worst time per key of each, their ratio, and the ratio of the long
// text's median to the short one's (the cost of a key must not grow with
// the text).
#include "core/Globals.h"
#include "exercise/run/clsRattning.h"
#include "platform/CodePage.h"
#include "words/AnswerBox.h"
#include "words/tests/AnswerBoxDoubles.h"
#include "words/tests/MainTextDoubles.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextCursor>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

using namespace talvix;

constexpr int PerLine = 20;

QString dictation(int words) {
    static const char* forms[] = {"house", "garden", "the",    "a",    "tree\\trees",
                                  "went",  "walked", "slowly", "Anna", "sea"};
    QStringList lines, line;
    for (int i = 0; i < words; ++i) {
        line << QString::fromUtf8(forms[i % 10]);
        if (line.size() == PerLine) {
            lines << line.join(QLatin1Char(' '));
            line.clear();
        }
    }
    return lines.join(QLatin1Char('|'));
}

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

struct Run {
    Times ours, peer;
};

Run typeAll(int words) {
    Run run;
    std::optional<test::MainTextDoubles> d;
    d.emplace();
    test::AnswerBoxDoubles parts;
    parts.connect();
    d->header().Typ = 0;
    d->header().UnderTyp = 0;
    d->setText(dictation(words));
    the::exercise().Rättning().setHjälp(false);
    d->fill(1);
    AnswerBox& road = d->text->answerBox();
    the::answerValues().EdOrdNr = road.openTextRuta(0);
    QElapsedTimer clock;
    for (int16_t w = 1; w <= words; ++w) {
        QString keys = d->words->kOrd(w).section(QLatin1Char('\\'), 0, 0);
        keys += QChar(AnswerBox::Enter);
        for (QChar c : keys) {
            int k = c.unicode();
            clock.start();
            road.Text_KeyPress(k);
            run.ours.ns.push_back(clock.nsecsElapsed());
        }
    }
    // The peer: the same characters straight into the box.
    QTextDocument& doc = *parts.box.document();
    for (int16_t w = 1; w <= words; ++w) {
        doc.clear();
        for (QChar c : d->words->kOrd(w).section(QLatin1Char('\\'), 0, 0)) {
            clock.start();
            QTextCursor cursor(&doc);
            cursor.movePosition(QTextCursor::End);
            cursor.insertText(QString(c));
            run.peer.ns.push_back(clock.nsecsElapsed());
        }
    }
    if (d->window.label(words - 1).Caption().isEmpty())
        std::printf("warning: not every answer was stored\n");
    d.reset();
    the::reset();
    return run;
}

void print(const char* name, Run& run) {
    const double om = run.ours.median(), pm = run.peer.median();
    std::printf("%-12s keys %zu  CheckInput median %.0f ns worst %.0f ns | straight insert "
                "median %.0f ns worst %.0f ns | median ratio %.3g\n",
                name, run.ours.ns.size(), om, run.ours.worst(), pm, run.peer.worst(),
                pm > 0 ? om / pm : 0.0);
}

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    qputenv("TALVIX_HOME", home.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Run longText = typeAll(2000);
    Run shortText = typeAll(200);
    print("2,000 words", longText);
    print("200 words", shortText);
    const double s = shortText.ours.median();
    std::printf("median per key, 2,000 / 200 words: %.3g\n",
                s > 0 ? longText.ours.median() / s : 0.0);
    return 0;
}

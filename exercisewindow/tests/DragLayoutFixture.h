#pragma once
// The move and word-order layouts over the main text's doubles: a window
// of label models whose page surface is a picture (what a layout paints
// lands as pixels), a score display that keeps its counters and whether
// every item is settled, sounds that log what plays, word sounds for the
// words a test names, and a scripted random source.

#include "core/GenPurp.h"
#include "exercise/needs/ExerciseNeeds.h"
#include "words/AnswerBox.h"
#include "words/tests/AnswerBoxDoubles.h"
#include "words/tests/MainTextFixture.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTemporaryDir>
#include <deque>
#include <memory>

namespace talvix::test {

struct PaintedWindow : ModelWindow {
    QImage page = blank();
    static QImage blank() {
        QImage image(800, 600, QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    }
    void paint(const std::function<void(QPainter&)>& draw) override {
        QPainter p(&page);
        draw(p);
    }
    // The pixels of this colour (0x00BBGGRR) inside rect, and in all.
    int pixels(int32_t colour, const QRect& rect) const {
        const QRgb want = qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
        int n = 0;
        const QRect r = rect.intersected(page.rect());
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (page.pixel(x, y) == want) ++n;
        return n;
    }
    int pixels(int32_t colour) const { return pixels(colour, page.rect()); }
};

struct DragScores : ScoresDouble {
    bool full = false;
    QStringList updates;
    bool Fullpott() const override { return full; }
    void UpDate(const QString& kind) override { updates << kind; }
};

// The words named in own have a sound of their own.
struct WordSounds : SoundDouble {
    QTemporaryDir folder;
    QSet<int> own;
    bool FinnsOrd() const override { return true; }
    QString PreWord(int index) const override {
        return folder.filePath(QStringLiteral("w%1.wav").arg(index));
    }
    void give(int word) {
        own.insert(word);
        QFile f(PreWord(word - 1));
        (void)f.open(QIODevice::WriteOnly);
    }
};

class DragLayoutTest : public MainTextTest {
protected:
    void SetUp() override {
        MainTextTest::SetUp();
        useScreen(12000, 9000);
        sounds.connect();
        the::exerciseNeeds().scoreDisplay.connect(scores);
        the::exerciseNeeds().sound.connect(wordSounds);
        the::recordWindowParts().window.connect(window);
    }
    void TearDown() override {
        GenPurp::setRandomSource(nullptr);
        MainTextTest::TearDown();
    }

    // The random source answers these in turn, then 0.
    void script(std::deque<double> draws) {
        auto left = std::make_shared<std::deque<double>>(std::move(draws));
        GenPurp::setRandomSource([left] {
            if (left->empty()) return 0.0;
            const double v = left->front();
            left->pop_front();
            return v;
        });
    }
    // A drag of word w's label from where it stands, dropped at (x, y).
    void drop(int w, int x, int y) {
        AnswerValues& drag = the::answerValues();
        drag.DragStartLeft = static_cast<int16_t>(label(w).Left());
        drag.DragStartTop = static_cast<int16_t>(label(w).Top());
        label(w).Move(x, y);
    }

    IRecordControl& label(int w) { return window.label(w); }
    // The width label w takes with this caption in its own font.
    int widthIn(int w, const QString& caption) {
        WordLabel probe;
        probe.setFont(label(w).Font());
        probe.setBorderStyle(label(w).BorderStyle());
        probe.setAutoSize(true);
        probe.setCaption(caption);
        return probe.Width();
    }
    int status(int item) const { return doubles->items.status.at(static_cast<size_t>(item)); }
    void setStatus(int item, int s) { doubles->items.status.at(static_cast<size_t>(item)) = s; }
    int16_t helpOf(int item) const { return doubles->items.helps.at(static_cast<size_t>(item)); }

    PaintedWindow window;
    DragScores scores;
    AnswerBoxDoubles sounds;
    WordSounds wordSounds;
};

} // namespace talvix::test

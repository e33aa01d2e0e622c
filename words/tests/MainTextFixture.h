#pragma once
// The main text of the current exercise in a fresh home, with the doubles
// of MainTextDoubles.h.

#include "tests/support/FreshHome.h"
#include "words/tests/MainTextDoubles.h"

#include <memory>
#include <optional>

namespace talvix::test {

class MainTextTest : public FreshHome {
protected:
    void SetUp() override {
        FreshHome::SetUp();
        doubles.emplace();
    }
    void TearDown() override {
        doubles.reset();
        FreshHome::TearDown();
    }

    ExerciseHeaderRecord& header() { return doubles->header(); }
    void setText(const QString& lines) { doubles->setText(lines); }
    void fill(int mode) { doubles->fill(mode); }
    // The width a self-sizing label of this text takes in label w's font.
    int widthOf(const QString& caption, int16_t w = 1) {
        WordLabel probe;
        probe.setFont(d().window.label(w).Font());
        probe.setBorderStyle(d().window.label(w).BorderStyle());
        probe.setAutoSize(true);
        probe.setCaption(caption);
        return probe.Width();
    }
    // The height a self-sizing label of label w's font and border takes.
    int heightOf(int16_t w = 1) {
        WordLabel probe;
        probe.setFont(d().window.label(w).Font());
        probe.setBorderStyle(d().window.label(w).BorderStyle());
        probe.setAutoSize(true);
        probe.setCaption(QStringLiteral("x"));
        return probe.Height();
    }
    void useScreen(int widthTwips, int heightTwips) {
        the::basicData().set(widthTwips, heightTwips, widthTwips / 15, heightTwips / 15);
    }

    MainTextDoubles& d() { return *doubles; }

    std::optional<MainTextDoubles> doubles;
};

} // namespace talvix::test

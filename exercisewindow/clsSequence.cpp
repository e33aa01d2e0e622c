#include "exercisewindow/clsSequence.h"

#include "core/GenPurp.h"
#include "core/clsBasicData.h"
#include "exercise/needs/ExerciseNeeds.h"
#include "exercise/page/RecordWindow.h"
#include "exercise/page/clsLine.h"
#include "exercise/run/ExerciseModel.h"
#include "exercise/run/clsRattning.h"
#include "platform/Vb.h"
#include "words/AnswerBox.h"
#include "words/clsMainTx.h"
#include "words/clsWords.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace talvix {

namespace {

// A wrong line's text colour with the key allowed: dark red.
constexpr int32_t WrongColour = 0xC0;
// Draws of a scramble before it takes the text order turned by one: a
// random source that keeps giving the text order cannot hold the layout.
constexpr int ScrambleDraws = 1000;

int R(double v) {
    return static_cast<int>(platform::vb::roundHalfEven(v));
}

bool inTables(int L) {
    return L >= 1 && L <= clsSequence::Lines;
}

} // namespace

clsMainTx& clsSequence::m() const {
    if (!mtx_) wiring::unconnected("the word-order layout's main text (clsSequence::setMTx)");
    return *mtx_;
}

std::optional<int16_t> clsSequence::FirstOfLine(int L) const {
    if (!inTables(L)) return std::nullopt;
    return firstOfLine_[static_cast<size_t>(L - 1)];
}

std::optional<int16_t> clsSequence::LastOfLine(int L) const {
    if (!inTables(L)) return std::nullopt;
    return lastOfLine_[static_cast<size_t>(L - 1)];
}

bool clsSequence::fixed(int16_t w) const {
    const clsWords& words = m().Words();
    return !words.kOrd(w).isEmpty() && !words.Starred(w);
}

std::optional<std::pair<int16_t, int16_t>> clsSequence::lineWords(int L) const {
    const clsLine& lines = m().Line();
    const std::optional<int16_t> first = lines.FirstOrd(L);
    const std::optional<int16_t> last = lines.LastOrd(L);
    if (!first || !last) return std::nullopt;
    return std::pair{*first, *last};
}

// ---- the layout -------------------------------------------------------------------

void clsSequence::Position() {
    clsMainTx& text = m();
    const clsWords& words = text.Words();
    for (int16_t w = 1; w <= text.AntalOrd(); ++w)
        text.label(w).setAutoSize(true);
    const int lines = std::min<int>(text.AntalStrofer(), Lines);
    for (int L = 1; L <= lines; ++L) {
        const std::optional<std::pair<int16_t, int16_t>> line = lineWords(L);
        if (!line) continue;
        auto [first, last] = *line;
        if (last - first <= 0) continue;
        while (fixed(last) && last > first)
            --last;
        while ((fixed(first) || words.Speaker(first)) && first < last)
            ++first;
        firstOfLine_[static_cast<size_t>(L - 1)] = first;
        lastOfLine_[static_cast<size_t>(L - 1)] = last;
        if (text.isStart(L))
            scramble(first, last, line->second);
        else
            restore(L, first, last);
    }
}

// An untouched line: its stretch in a random order that is never the text
// order, from the stretch's left end; the fixed words after it one gap
// further right.
void clsSequence::scramble(int16_t first, int16_t last, int16_t lineLast) {
    clsMainTx& text = m();
    const int gap = the::basicData().space;
    const int n = last - first + 1;
    std::vector<int16_t> order(static_cast<size_t>(n) + 1);
    for (int i = 1; i <= n; ++i)
        order[static_cast<size_t>(i)] = static_cast<int16_t>(i);
    if (n >= 2) {
        auto textOrder = [&] {
            for (int i = 1; i <= n; ++i)
                if (order[static_cast<size_t>(i)] != i) return false;
            return true;
        };
        int draws = 0;
        do {
            GenPurp::RandomOrder(order, n);
        } while (textOrder() && ++draws < ScrambleDraws);
        if (textOrder()) std::rotate(order.begin() + 1, order.begin() + 2, order.end());
    }
    int x = R(text.label(first).Left());
    for (int j = first; j <= last; ++j) {
        IRecordControl& lbl = text.label(order[static_cast<size_t>(j - first + 1)] + first - 1);
        lbl.setLeft(x);
        x = R(x + lbl.Width() + gap);
    }
    for (int w = last + 1; w <= lineLast; ++w) {
        IRecordControl& lbl = text.label(w);
        lbl.setLeft(lbl.Left() + gap);
    }
}

// A line judged before: the capital of its first word and the colours of
// its stretch back.
void clsSequence::restore(int L, int16_t first, int16_t last) {
    clsMainTx& text = m();
    int d = 0;
    if (!text.Line().NoShiftChange(L).value_or(false)) {
        const QString key = text.kOrd(first);
        IRecordControl& lbl = text.label(first);
        const int w0 = R(lbl.Width());
        lbl.setAutoSize(true);
        lbl.setCaption(platform::vb::UCase(key.left(1)) + key.mid(1));
        d = R(lbl.Width() - w0);
        lbl.setAutoSize(false);
    }
    const bool shown = text.scores().points(L) == IExerciseResults::Facit;
    for (int j = first; j <= last; ++j) {
        IRecordControl& lbl = text.label(j);
        lbl.setForeColor(shown ? text.FacitFore() : text.LjudFore());
        if (j > first) lbl.setLeft(lbl.Left() + d);
    }
    if (last < text.AntalOrd()) text.label(last + 1).setVisible(true);
}

// ---- the drop ------------------------------------------------------------------------

void clsSequence::putBack(IRecordControl& lbl) const {
    const AnswerValues& drag = the::answerValues();
    lbl.setLeft(drag.DragStartLeft);
    lbl.setTop(drag.DragStartTop);
}

void clsSequence::CheckDrag(int16_t& index) {
    clsMainTx& text = m();
    if (index < 0 || index >= text.AntalOrd()) return;
    const clsWords& words = text.Words();
    const AnswerValues& drag = the::answerValues();
    const int gap = the::basicData().space;
    auto firstChar = [](const QString& s) { return s.left(1); };
    auto label = [&](int m) -> IRecordControl& { return text.label(m + 1); };
    auto keyOf = [&](int m) { return text.kOrd(static_cast<int16_t>(m + 1)); };

    IRecordControl& lbl = label(index);
    if (firstChar(lbl.Caption()) != firstChar(keyOf(index))) lbl.setCaption(keyOf(index));
    lbl.setTop(drag.DragStartTop);

    const std::optional<int16_t> line = text.Line().RadNr(index + 1);
    const int L = line.value_or(0);
    const int first = FirstOfLine(L).value_or(0);
    const int last = LastOfLine(L).value_or(0);
    if (first < 1 || index + 1 < first || index + 1 > last) {
        putBack(lbl);
        return;
    }
    const int xr = R(gap + lbl.Width());
    if (drag.DragStartLeft <= lbl.Left() && lbl.Left() <= drag.DragStartLeft + xr)
        lbl.setLeft(drag.DragStartLeft);
    const int f = first - 1;
    const int t = last - 1;
    const int dropX = R(lbl.Left());
    lbl.setLeft(drag.DragStartLeft);

    // The order places of the stretch, by left edge; equal edges share one.
    std::vector<int> pos(static_cast<size_t>(t - f + 1));
    auto place = [&](int m) -> int& { return pos[static_cast<size_t>(m - f)]; };
    for (int k = f; k <= t; ++k) {
        int before = 0;
        for (int j = f; j <= t; ++j)
            if (label(j).Left() < label(k).Left()) ++before;
        place(k) = f + before;
    }
    const int r = place(index);
    int newPlace = f;
    int minLeft = the::basicData().sw;
    int lm = f;
    for (int j = f; j <= t; ++j) {
        const int left = label(j).Left();
        if (left < dropX) ++newPlace;
        if (left < minLeft) {
            minLeft = R(left);
            lm = j;
        }
    }
    if (firstChar(label(lm).Caption()) != firstChar(keyOf(lm))) label(lm).setCaption(keyOf(lm));

    for (int& p : pos)
        if (p > r) --p;
    for (int& p : pos)
        if (p >= newPlace) ++p;
    place(index) = newPlace;

    if (!text.Line().NoShiftChange(L).value_or(false)) {
        for (int j = f; j <= t; ++j) {
            if (place(j) != f) continue;
            bool changed = false;
            const QString cap = GenPurp::SetFirstLetterCase(keyOf(j), QStringLiteral("U"), changed);
            if (changed && label(j).Caption() != cap) label(j).setCaption(cap);
            break;
        }
    }
    if (newPlace > t) place(index) = t;

    int x = minLeft;
    for (int q = f; q <= t; ++q) {
        for (int j = f; j <= t; ++j) {
            if (place(j) != q) continue;
            label(j).setLeft(x);
            x = R(x + label(j).Width() + gap);
            break;
        }
    }
    if (t + 2 <= text.AntalOrd() && words.Skiljetecken(static_cast<int16_t>(t + 2))) {
        IRecordControl& mark = label(t + 1);
        mark.setLeft(x - gap);
        mark.setVisible(true);
    }
}

// ---- the check ---------------------------------------------------------------------------

// Words f to t stand in text order: no label right of the next one's
// (equal edges count as in order).
bool clsSequence::inOrder(int16_t f, int16_t t) const {
    for (int j = f; j < t; ++j)
        if (m().label(j).Left() > m().label(j + 1).Left()) return false;
    return true;
}

int16_t clsSequence::CheckHelp() {
    clsMainTx& text = m();
    IExerciseResults& scores = text.scores();
    IScoreDisplay& display = the::exerciseNeeds().scoreDisplay.get();
    const bool showKey = text.ex().Rättning().facit();
    int16_t count = 0;
    display.setTotal(0);
    display.setFacit(0);
    const int lines = std::min<int>(text.AntalStrofer(), clsMainTx::LastItem);
    for (int L = 1; L <= lines; ++L) {
        const int status = scores.points(L);
        if (status == IExerciseResults::Facit) {
            display.FacitPlus();
            continue;
        }
        if (status == IExerciseResults::Givet) continue;
        if (status == IExerciseResults::Klar) scores.SetStart(L);
        // A line beyond the tables was never reordered: judged over its
        // own words.
        int16_t f = 0, t = 0;
        if (inTables(L)) {
            f = *FirstOfLine(L);
            t = *LastOfLine(L);
        } else if (const auto line = lineWords(L)) {
            std::tie(f, t) = *line;
        }
        const bool right = inOrder(std::max<int16_t>(f, 1), t);
        if (showKey && f >= 1)
            for (int j = f; j <= t; ++j) {
                IRecordControl& lbl = text.label(j);
                lbl.setForeColor(right ? text.LjudFore() : WrongColour);
                lbl.setBackColor(right ? text.LjudBack() : text.FacitBack());
            }
        if (right) {
            scores.SetKlar(L);
            display.TotalPlus();
        } else {
            ++count;
            scores.SetFel(L);
        }
    }
    return count;
}

} // namespace talvix

#include "words/clsLuckFlytt.h"

#include "core/GenPurp.h"
#include "core/clsBasicData.h"
#include "exercise/needs/ExerciseNeeds.h"
#include "exercise/page/RecordWindow.h"
#include "exercise/run/ExerciseModel.h"
#include "exercise/run/clsRattning.h"
#include "platform/Vb.h"
#include "words/AnswerBox.h"
#include "words/AnswerBoxNeeds.h"
#include "words/clsMainTx.h"
#include "words/clsWords.h"

#include <cmath>

namespace talvix {

namespace {

constexpr int WordGap = 50;         // twips (scaled) between a gap and its neighbour
constexpr double ToleranceX = 50.0; // W / 50 for a word
constexpr double ToleranceXGiven = 200.0;
constexpr double ToleranceY = 50.0; // H / 50
constexpr int PraiseSound = 0;

int16_t R(double v) {
    return static_cast<int16_t>(platform::vb::roundHalfEven(v));
}

} // namespace

clsMainTx& clsLuckFlytt::MTx() const {
    if (!mtx_) wiring::unconnected("the gap-move object's main text (clsLuckFlytt::setMTx)");
    return *mtx_;
}

// ---- header properties ------------------------------------------------------------

int16_t clsLuckFlytt::DrawWidth() const {
    ExerciseHeaderRecord& h = MTx().header();
    if (h.DrawWidth == 0) h.DrawWidth = 1;
    return h.DrawWidth;
}
void clsLuckFlytt::setDrawWidth(int16_t v) {
    MTx().header().DrawWidth = v;
}
int32_t clsLuckFlytt::HookColor() const {
    return MTx().header().HookColor();
}
void clsLuckFlytt::setHookColor(int32_t v) {
    MTx().header().OldTextColors[0] = v;
}
int16_t clsLuckFlytt::StartLuckX() const {
    return MTx().header().StartLuckX;
}
void clsLuckFlytt::setStartLuckX(int16_t v) {
    MTx().header().StartLuckX = v;
}
int16_t clsLuckFlytt::StartLuckY() const {
    return MTx().header().StartLuckY;
}
void clsLuckFlytt::setStartLuckY(int16_t v) {
    MTx().header().StartLuckY = v;
}

// ---- the column ----------------------------------------------------------------------

void clsLuckFlytt::Position() {
    clsMainTx& m = MTx();
    const ExerciseHeaderRecord& h = m.header();
    const int n = h.AntalOrd;
    home_.assign(static_cast<size_t>(std::max(n, 0)) + 1, {});
    for (int w = 1; w <= n; ++w) {
        const IRecordControl& l = m.label(w);
        home_[static_cast<size_t>(w)] = {l.Left(), l.Top()};
    }
    if (n < 1) return;
    std::vector<int16_t> order;
    GenPurp::RandomOrder(order, n);
    const int gap = h.Version >= SpacingFromVersion ? m.Spacing() : OldColumnGap;
    int y = h.StartLuckY;
    for (int k = 1; k <= n; ++k) {
        const int w = order[static_cast<size_t>(k)];
        if (!m.isStart(w)) continue;
        IRecordControl& l = m.label(w);
        l.setLeft(h.StartLuckX);
        y += m.labelHeight() + gap;
        l.setTop(y);
    }
}

// ---- the gap test ----------------------------------------------------------------------

bool clsLuckFlytt::firstOfLine(int16_t i) const {
    if (i == 1) return true;
    const clsLine& lines = MTx().Line();
    const std::optional<int16_t> line = lines.RadNr(i);
    const std::optional<int16_t> first = line ? lines.FirstOrd(*line) : std::nullopt;
    return first && *first == i;
}

bool clsLuckFlytt::ChkPos(int16_t i, const IRecordControl& lbl, int16_t& x, int16_t& y,
                          bool given) const {
    clsMainTx& m = MTx();
    const clsBasicData& s = the::basicData();
    const int n = m.AntalOrd();
    if (i < 1 || i > n) return false;
    if (!firstOfLine(i)) {
        // The gap starts a word gap after the word before it.
        const IRecordControl& before = m.label(i - 1);
        x = R(before.Left() + before.Width() + WordGap * s.ws);
        y = R(before.Top());
    } else if (i < n) {
        // A line-starting gap ends a word gap before the word after it.
        const IRecordControl& after = m.label(i + 1);
        x = R(after.Left() - lbl.Width() - WordGap * s.ws);
        y = R(after.Top());
    } else {
        // The text's last word alone on its line: its gap is where the text
        // layout started that line.
        if (static_cast<size_t>(i) >= home_.size()) return false;
        x = R(home_[static_cast<size_t>(i)].left);
        y = R(home_[static_cast<size_t>(i)].top);
    }
    const double t = given ? ToleranceXGiven : ToleranceX;
    const bool inX = x < 0 || std::abs(lbl.Left() - x) < s.sw / t;
    const bool inY = y < 0 || std::abs(lbl.Top() - y) < s.sh / ToleranceY;
    return inX && inY;
}

// The group letter of word w: the character after the first "{" of its
// trimmed attribute text (its first character when it has none); the gaps
// of the group are the words whose attribute text holds "{", the letter
// and a blank.
int16_t clsLuckFlytt::groupGap(int16_t w, const IRecordControl& lbl, int16_t& x, int16_t& y,
                               bool given, bool free) const {
    clsMainTx& m = MTx();
    const clsWords& words = m.Words();
    const QString s = words.attr(w).trimmed();
    const qsizetype q = s.indexOf(u'{') + 1;
    if (s.size() < q + 1) return 0;
    const QString mark = u'{' + s.mid(q, 1) + u' ';
    for (int16_t j = 1; j <= m.AntalOrd(); ++j) {
        if (!words.attr(j).contains(mark)) continue;
        if (free && !m.isStart(j)) continue;
        if (ChkPos(j, lbl, x, y, given)) return j;
    }
    return 0;
}

// ---- the drop ------------------------------------------------------------------------------

void clsLuckFlytt::CheckDrag(int16_t& Index) {
    clsMainTx& m = MTx();
    if (Index < 0 || Index >= m.AntalOrd()) return;
    const clsWords& words = m.Words();
    IRecordControl& L = m.label(Index + 1);
    const int16_t k = Index;
    const bool given = words.Given(static_cast<int16_t>(Index + 1));
    int16_t x = 0, y = 0;
    bool placed = false;
    if (!words.FlerAlt(static_cast<int16_t>(Index + 1))) {
        placed = ChkPos(static_cast<int16_t>(Index + 1), L, x, y, given);
    } else if (const int16_t j = groupGap(static_cast<int16_t>(Index + 1), L, x, y, given, true)) {
        placed = true;
        Index = static_cast<int16_t>(j - 1);
    }
    if (!placed) {
        const AnswerValues& drag = the::answerValues();
        L.setLeft(drag.DragStartLeft);
        L.setTop(drag.DragStartTop);
        return;
    }
    const int16_t w = static_cast<int16_t>(Index + 1);
    if (!m.ex().Rättning().Klickreaktion()) {
        if (!words.OrdLjud(w)) {
            L.setForeColor(m.LjudFore());
            L.setBackColor(m.LjudBack());
        } else {
            L.setForeColor(m.Textcolor());
            L.setBackColor(m.BackColor());
        }
    }
    IAnswerSounds& sounds = the::answerBoxNeeds().sounds.get();
    sounds.PlayPostWord(k);
    if (x > 0) L.setLeft(x);
    if (y > 0) L.setTop(y);
    const int width = L.Width();
    L.setAutoSize(true);
    IExerciseWindowParts& window = the::exerciseNeeds().window.get();
    if (Index == k) {
        window.reposita(w, width);
    } else {
        // The label stands in another word's gap: that word's line closes
        // up by this label's change of width, not by its own label's.
        const int change = L.Width() - width;
        L.setAutoSize(false);
        window.reposita(w, m.label(w).Width() - change);
    }
    IScoreDisplay& display = the::exerciseNeeds().scoreDisplay.get();
    if (m.isStart(w)) {
        m.scores().SetKlar(w);
        display.TotalPlus();
        display.UpDate(QStringLiteral("TOTAL"));
    }
    if (display.Fullpott()) sounds.PlaySpecial(PraiseSound);
}

// ---- the marking pass and the snap ------------------------------------------------------

int16_t clsLuckFlytt::CheckHelp() {
    clsMainTx& m = MTx();
    const clsWords& words = m.Words();
    const clsRättning& marking = m.ex().Rättning();
    IExerciseResults& r = m.scores();
    IScoreDisplay& display = the::exerciseNeeds().scoreDisplay.get();
    display.setTotal(0);
    int16_t notPlaced = 0;
    const int n = std::min<int>(m.AntalOrd(), clsMainTx::LastItem);
    for (int16_t i = 1; i <= n; ++i) {
        if (m.isGiven(i)) continue;
        IRecordControl& L = m.label(i);
        int16_t x = 0, y = 0;
        const bool given = words.Given(i);
        const bool placed =
            words.FlerAlt(i) ? groupGap(i, L, x, y, given, false) != 0 : ChkPos(i, L, x, y, given);
        const bool keyShown = r.points(i) == IExerciseResults::Facit;
        if (!placed) {
            ++notPlaced;
            if (!keyShown) r.SetStart(i);
            continue;
        }
        if (x > 0) L.setLeft(x);
        if (y > 0) L.setTop(y);
        if (keyShown) continue;
        if (marking.facit()) {
            L.setForeColor(m.LjudFore());
            L.setBackColor(m.LjudBack());
        }
        r.SetKlar(i);
        display.TotalPlus();
    }
    return notPlaced;
}

void clsLuckFlytt::FixPos(int16_t& Index) {
    clsMainTx& m = MTx();
    if (Index < 0 || Index >= m.AntalOrd()) return;
    IRecordControl& L = m.label(Index + 1);
    const bool given = m.Words().Given(static_cast<int16_t>(Index + 1));
    for (int16_t i = 1; i <= m.AntalOrd(); ++i) {
        int16_t x = 0, y = 0;
        if (ChkPos(i, L, x, y, given)) {
            L.Move(x, y);
            return;
        }
    }
}

} // namespace talvix

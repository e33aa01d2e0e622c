#include "exercisewindow/clsKombi.h"

#include "core/GenPurp.h"
#include "core/clsBasicData.h"
#include "exercise/needs/ExerciseNeeds.h"
#include "exercise/page/RecordWindow.h"
#include "exercise/run/ExerciseModel.h"
#include "exercise/run/clsRattning.h"
#include "platform/Vb.h"
#include "words/AnswerBoxNeeds.h"
#include "words/clsMainTx.h"

#include <algorithm>
#include <cmath>

namespace talvix {

namespace {

constexpr double ToleranceX = 50.0;  // W / 50
constexpr double ToleranceY = 100.0; // H / 100
constexpr double BandLeft = 0.1;
constexpr double BandWidth = 0.7;
constexpr double RowsBelowPanel = 550.0; // scaled by hs
constexpr int RowGap = 50;
const QString OwnSound = QStringLiteral("S");

int R(double v) {
    return static_cast<int>(platform::vb::roundHalfEven(v));
}

bool hasOwnSound(const IRecordControl& l) {
    return l.Tag().contains(OwnSound);
}

} // namespace

clsMainTx& clsKombi::MTx() const {
    if (!mtx_) wiring::unconnected("the pairing layout's main text (clsKombi::setMTx)");
    return *mtx_;
}

IRecordControl& clsKombi::at(int k) const {
    return MTx().label(k + 1);
}

int16_t clsKombi::Upper() const {
    return MTx().header().Upper;
}
void clsKombi::setUpper(int16_t v) {
    MTx().header().Upper = v;
}
int16_t clsKombi::Lower() const {
    return MTx().header().Lower;
}
void clsKombi::setLower(int16_t v) {
    MTx().header().Lower = v;
}

// ---- the test --------------------------------------------------------------------

bool clsKombi::ChkPos(int16_t i) const {
    clsMainTx& m = MTx();
    if (i < 1 || i >= m.AntalOrd()) return false;
    const clsBasicData& s = the::basicData();
    const IRecordControl& A = at(i);
    const IRecordControl& B = at(i - 1);
    const double d1 = std::abs(B.Left() + B.Width() - A.Left());
    const double d2 = std::abs(A.Left() + A.Width() - B.Left());
    const double most = s.sw / ToleranceX;
    const bool inLine = d1 < most || (d2 < most && !m.ex().Rättning().Ordning());
    return inLine && std::abs(B.Top() - A.Top()) < s.sh / ToleranceY;
}

// ---- the layout --------------------------------------------------------------------

void clsKombi::place(IRecordControl& l) const {
    const clsBasicData& s = the::basicData();
    const ExerciseHeaderRecord& h = MTx().header();
    const double r = GenPurp::random01();
    l.setLeft(R((BandLeft + BandWidth * r) * s.sw));
    const double r2 = GenPurp::random01();
    l.setTop(R((h.Upper + std::abs(h.Lower - h.Upper) * r2) * s.sh * 0.001));
}

// Word i scattered over the band, drawn again (five times at most) while
// it overlaps a word before it.
void clsKombi::scatter(int i) {
    if (i == 1) GenPurp::Randomize();
    IRecordControl& l = MTx().label(i);
    place(l);
    const int w = l.Width(), h = l.Height();
    int cx = l.Left(), cy = l.Top();
    int retries = 0;
    for (int j = 0; j <= i - 2; ++j) {
        const IRecordControl& other = at(j);
        if (std::abs(other.Top() - cy) >= h ||
            std::abs(other.Left() - cx) >= std::max(other.Width(), w))
            continue;
        place(l);
        cx = l.Left();
        cy = l.Top();
        if (++retries == OverlapRetries) break;
        j = -1;
    }
}

// Word i in its pair's row under sound panel 0; the pair's first word gets
// its left with the second.
void clsKombi::row(int i) {
    clsMainTx& m = MTx();
    const clsBasicData& s = the::basicData();
    const ISoundPanelPlace* panel = m.Panel(0);
    const int p = (i + 1) / 2;
    IRecordControl& l = m.label(i);
    const int panelTop = panel ? panel->Top() : 0;
    l.setTop(R(panelTop + RowsBelowPanel * s.hs + p * (m.labelHeight() + RowGap)));
    const int x0 = panel ? R(panel->Left() + panel->Width() + s.space) : s.space;
    if (i % 2 == 0) {
        IRecordControl& first = m.label(i - 1);
        first.setLeft(x0);
        l.setLeft(R(x0 + first.Width() + RowGap));
    }
    const bool right = p <= clsMainTx::LastItem && m.scores().points(p) == IExerciseResults::Klar;
    l.setForeColor(right ? m.LjudFore() : m.FacitFore());
    l.setBackColor(right ? m.LjudBack() : m.FacitBack());
}

void clsKombi::Position() {
    clsMainTx& m = MTx();
    const auto back = static_cast<recordwindow::BackStyle>(m.FylldBack());
    const auto border = static_cast<recordwindow::BorderStyle>(m.FylldBorder());
    for (int i = 1; i <= m.AntalOrd(); ++i) {
        const int p = (i + 1) / 2;
        if (!m.PrintFilled() && m.isStart(p))
            scatter(i);
        else
            row(i);
        IRecordControl& l = m.label(i);
        l.setBackStyle(back);
        l.setBorderStyle(border);
    }
}

// ---- the drop --------------------------------------------------------------------

// A plain word takes the sound colours, a word with its own sound loses its
// sound back colour.
void clsKombi::pairedLook(IRecordControl& l) const {
    clsMainTx& m = MTx();
    if (!hasOwnSound(l)) {
        if (l.ForeColor() == m.Textcolor()) l.setForeColor(m.LjudFore());
        l.setBackColor(m.LjudBack());
    } else {
        l.setBackColor(m.BackColor());
    }
}

void clsKombi::CheckDrag(int16_t& Index) {
    clsMainTx& m = MTx();
    if (Index < 0) return;
    const int i1 = (Index / 2) * 2 + 1;
    const int p = Index / 2 + 1;
    if (i1 >= m.AntalOrd()) return;
    IRecordControl& first = at(i1 - 1);
    IRecordControl& second = at(i1);
    IExerciseResults& r = m.scores();
    IScoreDisplay& display = the::exerciseNeeds().scoreDisplay.get();
    const bool item = p <= clsMainTx::LastItem;
    if (ChkPos(static_cast<int16_t>(i1))) {
        IRecordControl& dropped = at(Index);
        IRecordControl& partner = at(Index == i1 ? Index - 1 : Index + 1);
        pairedLook(first);
        pairedLook(second);
        the::answerBoxNeeds().sounds->PlayPostWord(i1 - 1);
        if (item && m.isStart(p)) {
            r.SetKlar(p);
            display.TotalPlus();
            display.UpDate(QStringLiteral("TOTAL"));
        }
        if (partner.Left() > dropped.Left())
            partner.setLeft(dropped.Left() + dropped.Width() + PairGap);
        else
            partner.setLeft(dropped.Left() - partner.Width() - PairGap);
        partner.setTop(dropped.Top());
        return;
    }
    // The plain look: the inverse of the paired one.
    if (!hasOwnSound(first)) {
        first.setBackColor(m.BackColor());
    } else {
        if (first.ForeColor() == m.Textcolor()) first.setForeColor(m.LjudFore());
        first.setBackColor(m.LjudBack());
    }
    if (!hasOwnSound(second)) {
        second.setBackColor(m.BackColor());
    } else {
        second.setForeColor(m.LjudFore());
        second.setBackColor(m.LjudBack());
    }
    if (item && r.points(p) == IExerciseResults::Klar) {
        r.SetStart(p);
        display.setTotal(static_cast<int16_t>(display.Total() - 1));
        display.DisplayInit();
    }
}

// ---- the marking pass --------------------------------------------------------------

int16_t clsKombi::CheckHelp() {
    clsMainTx& m = MTx();
    const clsBasicData& s = the::basicData();
    const bool keyAllowed = m.ex().Rättning().facit();
    IExerciseResults& r = m.scores();
    IScoreDisplay& display = the::exerciseNeeds().scoreDisplay.get();
    display.setTotal(0);
    int16_t apart = 0;
    const int last = (m.AntalOrd() / 2) * 2;
    for (int i = 1; i <= last; i += 2) {
        IRecordControl& A = at(i - 1);
        IRecordControl& B = at(i);
        const int p = (i + 1) / 2;
        if (!ChkPos(static_cast<int16_t>(i))) {
            ++apart;
            if (keyAllowed) {
                A.setForeColor(m.FacitFore());
                A.setBackColor(m.FacitBack());
                B.setForeColor(m.FacitFore());
                B.setBackColor(m.FacitBack());
            }
            continue;
        }
        B.setLeft(A.Left() + A.Width() + PairGap);
        if (B.Left() + B.Width() > s.sw) {
            B.setLeft(s.sw - B.Width() - PairGap);
            A.setLeft(B.Left() - A.Width() - PairGap);
        }
        B.setTop(A.Top());
        if (p > clsMainTx::LastItem || r.points(p) == IExerciseResults::Facit) continue;
        if (keyAllowed) {
            A.setForeColor(m.LjudFore());
            A.setBackColor(m.LjudBack());
            B.setForeColor(m.LjudFore());
            B.setBackColor(m.LjudBack());
        }
        r.SetKlar(p);
        display.TotalPlus();
    }
    return apart;
}

} // namespace talvix

#include "exercisewindow/clsFlytt.h"

#include "core/GenPurp.h"
#include "core/clsBasicData.h"
#include "exercise/needs/ExerciseNeeds.h"
#include "exercise/page/RecordWindow.h"
#include "exercise/page/clsKnappar.h"
#include "exercise/run/ExerciseModel.h"
#include "exercise/run/clsRattning.h"
#include "platform/BgrColour.h"
#include "platform/Vb.h"
#include "words/AnswerBox.h"
#include "words/AnswerBoxNeeds.h"
#include "words/InTextButtons.h"
#include "words/clsMainTx.h"
#include "words/clsWords.h"

#include <QPainter>
#include <QPen>
#include <cmath>

namespace talvix {

namespace {

using recordwindow::Ctl;
using Place = ExerciseHeaderRecord::Place;

constexpr int16_t HooksBit = 4;
// From this file version the column steps by the text's line spacing;
// before it by a fixed step.
constexpr int16_t SpacingFromVersion = 185;
constexpr int16_t OldRowStep = 50;
// From this file version given words may take the sound colours.
constexpr int16_t GivenColoursFromVersion = 2;
const QString InTextTag = QStringLiteral("{}blu");

bool isItem(int i) {
    return i >= 1 && i <= clsMainTx::LastItem;
}

} // namespace

clsMainTx& clsFlytt::m() const {
    if (!mtx_) wiring::unconnected("the move layout's main text (clsFlytt::setMTx)");
    return *mtx_;
}

ExerciseHeaderRecord& clsFlytt::header() const {
    return m().header();
}

int16_t clsFlytt::DrawWidth() {
    ExerciseHeaderRecord& h = header();
    if (h.DrawWidth == 0) h.DrawWidth = 1;
    return h.DrawWidth;
}

void clsFlytt::setDrawWidth(int16_t width) {
    header().DrawWidth = width;
}

int32_t clsFlytt::HookColor() const {
    return header().HookColor();
}

void clsFlytt::setHookColor(int32_t colour) {
    header().OldTextColors[0] = colour;
}

void clsFlytt::ChkPos(int16_t i, const IRecordControl& lbl, int16_t& X, int16_t& Y, bool fine,
                      bool& ok) const {
    const std::optional<Place> place = header().WordPlace(i);
    X = place ? place->left : 0;
    Y = place ? place->top : 0;
    if (!place) return;
    const clsBasicData& s = the::basicData();
    const double tx = fine ? s.sw / 200.0 : s.sw / 50.0;
    const double ty = s.sh / 50.0;
    if ((X < 0 || std::abs(lbl.Left() - X) < tx) && (Y < 0 || std::abs(lbl.Top() - Y) < ty))
        ok = true;
}

// ---- the layout -----------------------------------------------------------------

// The untouched words go in the column in this order: the words that are
// not given, shuffled unless the exercise keeps the text order; then the
// given words that have no place to stand on. With the given words at the
// end of the text this is the shuffle of words 1 to MaxPoints.
std::vector<int16_t> clsFlytt::columnOrder() const {
    const clsMainTx& text = m();
    const int16_t words = text.AntalOrd();
    std::vector<int16_t> open, placeless;
    for (int16_t i = 1; i <= words; ++i) {
        if (!text.isGiven(i))
            open.push_back(i);
        else if (!header().WordPlace(i))
            placeless.push_back(i);
    }
    std::vector<int16_t> order;
    if (header().Ordning || open.empty()) {
        order = open;
    } else {
        std::vector<int16_t> draw;
        GenPurp::RandomOrder(draw, static_cast<int>(open.size()));
        for (size_t j = 1; j <= open.size(); ++j)
            order.push_back(open[static_cast<size_t>(draw[j]) - 1]);
    }
    order.insert(order.end(), placeless.begin(), placeless.end());
    return order;
}

void clsFlytt::hook(int left, double top, int h) {
    const QPointF corner(left, top + h / 3.0);
    hooks_.emplace_back(QPointF(left, top), corner);
    hooks_.emplace_back(corner, corner + QPointF(h, 0));
}

// The hooks of this layout, in the hook colour with the pen width; the
// window shows them at its next refresh.
void clsFlytt::drawHooks() {
    if (hooks_.empty()) return;
    const clsBasicData& s = the::basicData();
    QPen pen(platform::fromBgr(HookColor()));
    pen.setWidth(penWidth_);
    pen.setCapStyle(Qt::FlatCap);
    const std::vector<QLineF> lines = std::move(hooks_);
    hooks_.clear();
    m().window().surface().paint([&](QPainter& p) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(pen);
        for (const QLineF& l : lines)
            p.drawLine(QLineF(l.x1() / s.TwipsPerPixelX, l.y1() / s.TwipsPerPixelY,
                              l.x2() / s.TwipsPerPixelX, l.y2() / s.TwipsPerPixelY));
        p.restore();
    });
}

// A word placed, given or shown from the key: on its place, with its hook,
// its colours as a given word and, for a word-sound word, its play button.
void clsFlytt::placeWord(int16_t i, IRecordControl& lbl, int h, int& nextButton) {
    clsMainTx& text = m();
    const ExerciseHeaderRecord& hd = header();
    const clsWords& w = text.Words();
    const Place place = *hd.WordPlace(i);
    if (isItem(i)) text.scores().setHelp(i, -1);
    if ((hd.RamBak & HooksBit) && place.left > 0 && place.top > 0 && !text.isGiven(i))
        hook(place.left, place.top + h / 2.0, h);
    if (text.isGiven(i) && hd.Version >= GivenColoursFromVersion && hd.Klickreaktion == 0 &&
        w.Forecolor(i) == text.Textcolor()) {
        if (w.OrdLjud(i)) {
            lbl.setForeColor(text.LjudFore());
            lbl.setBackColor(text.LjudBack());
        } else if (w.Forecolor(i) == text.LjudFore()) {
            lbl.setForeColor(text.Textcolor());
            lbl.setBackColor(text.BackColor());
        }
    }
    lbl.setLeft(place.left > 0 ? place.left : text.posX());
    if (place.top <= 0) return;
    lbl.setTop(place.top);
    ISoundPanelPlace* panel = text.Panel(0);
    if (!w.Speaker(i) || !panel) return;
    IRecordWindow& frm = text.window();
    lbl.setTag(InTextTag);
    const int k = nextButton++;
    IRecordControl& button = frm.control(Ctl::PlayB, k);
    button.setTag(QStringLiteral("blu") + QString::number(i - 1, 16).toUpper());
    panel->GetPlayPicture(button);
    clsKnappar& buttons = text.ex().Knappar();
    buttons.setNrIhuvudtexten(static_cast<int16_t>(buttons.NrIhuvudtexten() + 1));
    button.setWidth(panel->KnappWidth());
    button.setTop(place.top);
    button.setLeft(place.left);
    lbl.setWidth(panel->KnappWidth());
}

void clsFlytt::Position() {
    clsMainTx& text = m();
    const ExerciseHeaderRecord& hd = header();
    const int16_t words = text.AntalOrd();
    penWidth_ = 1;
    hooks_.clear();
    const std::vector<int16_t> order = words > 0 ? columnOrder() : std::vector<int16_t>{};

    const int firstButton = intextbuttons::begin(text);
    int nextButton = firstButton;
    penWidth_ = DrawWidth();
    const int h = text.labelHeight();
    const bool filled = text.PrintFilled();
    for (int16_t i = 1; i <= words; ++i) {
        IRecordControl& lbl = text.label(i);
        const std::optional<Place> place = hd.WordPlace(i);
        if (!place) continue; // the column's
        if (filled)
            lbl.Move(place->left, place->top);
        else if (!text.isStart(i))
            placeWord(i, lbl, h, nextButton);
    }

    const int step = hd.Version >= SpacingFromVersion ? text.Spacing() : OldRowStep;
    int y = text.posY();
    for (int16_t w : order) {
        const std::optional<Place> place = hd.WordPlace(w);
        // With filled printing only the words without a place are left.
        if (place && (filled || !text.isStart(w))) continue;
        IRecordControl& lbl = text.label(w);
        if (place && (hd.RamBak & HooksBit) && place->top > 0 && place->left > 0)
            hook(place->left, place->top + lbl.Height() - h / 2.0, h);
        lbl.setLeft(text.posX());
        y += h + step;
        lbl.setTop(y);
    }
    drawHooks();
    penWidth_ = 1;
    intextbuttons::show(text, firstButton);
}

// ---- the drop checks ---------------------------------------------------------------

int16_t clsFlytt::groupPlace(const QString& attrText, const IRecordControl& lbl, bool fine,
                             int16_t& X, int16_t& Y, const std::vector<bool>* taken) const {
    const clsMainTx& text = m();
    const clsWords& w = text.Words();
    const QString a = attrText.trimmed();
    const qsizetype p = a.indexOf(u'{') + 1; // 0: none
    if (a.size() < p + 1) return 0;
    const QString group = u'{' + a.mid(p, 1) + u' ';
    for (int16_t j = 1; j <= text.AntalOrd(); ++j) {
        if (!w.attr(j).contains(group)) continue;
        const bool free =
            taken ? !text.isGiven(j) && !(*taken)[static_cast<size_t>(j)] : text.isStart(j);
        if (!free) continue;
        bool ok = false;
        ChkPos(j, lbl, X, Y, fine, ok);
        if (ok) return j;
    }
    return 0;
}

void clsFlytt::CheckDrag(int16_t& index) {
    clsMainTx& text = m();
    if (index < 0 || index >= text.AntalOrd()) return;
    const clsWords& w = text.Words();
    IRecordControl& lbl = text.label(index + 1);
    const int16_t orig = index;
    const bool fine = w.Given(static_cast<int16_t>(index + 1));
    bool ok = false;
    int16_t X = 0, Y = 0;
    if (!w.FlerAlt(static_cast<int16_t>(index + 1))) {
        ChkPos(static_cast<int16_t>(index + 1), lbl, X, Y, fine, ok);
        if (ok && isItem(index + 1)) text.scores().setHelp(index + 1, -1);
    } else if (const int16_t j =
                   groupPlace(w.attr(static_cast<int16_t>(index + 1)), lbl, fine, X, Y, nullptr)) {
        ok = true;
        if (isItem(orig + 1)) text.scores().setHelp(orig + 1, -1);
        index = static_cast<int16_t>(j - 1);
    }
    if (!ok) {
        const AnswerValues& drag = the::answerValues();
        lbl.setLeft(drag.DragStartLeft);
        lbl.setTop(drag.DragStartTop);
        return;
    }
    if (!text.ex().Rättning().Klickreaktion()) {
        const bool ownSound = w.OrdLjud(static_cast<int16_t>(index + 1));
        lbl.setForeColor(ownSound ? text.Textcolor() : text.LjudFore());
        lbl.setBackColor(ownSound ? text.BackColor() : text.LjudBack());
    }
    IAnswerSounds& sounds = the::answerBoxNeeds().sounds.get();
    sounds.PlayPostWord(orig);
    if (X > 0) lbl.setLeft(X);
    if (Y > 0) lbl.setTop(Y);
    IScoreDisplay& display = the::exerciseNeeds().scoreDisplay.get();
    if (text.isStart(index + 1)) {
        text.scores().SetKlar(index + 1);
        display.TotalPlus();
        display.UpDate(QStringLiteral("TOTAL"));
    }
    if (display.Fullpott()) sounds.PlaySpecial(0);
}

int16_t clsFlytt::CheckHelp() {
    clsMainTx& text = m();
    const clsWords& w = text.Words();
    IExerciseResults& scores = text.scores();
    IScoreDisplay& display = the::exerciseNeeds().scoreDisplay.get();
    const bool showKey = text.ex().Rättning().facit();
    const int16_t words = text.AntalOrd();
    // The places taken in this pass, so that two words of a group never
    // count on one place.
    std::vector<bool> taken(static_cast<size_t>(std::max<int16_t>(words, 0)) + 1, false);
    int16_t count = 0;
    display.setTotal(0);
    for (int16_t i = 1; i <= words; ++i) {
        if (text.isGiven(i)) continue;
        IRecordControl& lbl = text.label(i);
        const bool fine = w.Given(i);
        int16_t X = 0, Y = 0, place = 0;
        if (!w.FlerAlt(i)) {
            bool ok = false;
            ChkPos(i, lbl, X, Y, fine, ok);
            if (ok) place = i;
        } else {
            place = groupPlace(w.attr(i), lbl, fine, X, Y, &taken);
        }
        if (!place) {
            ++count;
            continue;
        }
        taken[static_cast<size_t>(place)] = true;
        if (X > 0) lbl.setLeft(X);
        if (Y > 0) lbl.setTop(Y);
        if (isItem(place) && scores.points(place) == IExerciseResults::Facit) continue;
        if (showKey) {
            lbl.setForeColor(text.LjudFore());
            lbl.setBackColor(text.LjudBack());
        }
        if (isItem(place)) scores.SetKlar(place);
        display.TotalPlus();
    }
    return count;
}

void clsFlytt::FixPos(int16_t& index) {
    clsMainTx& text = m();
    if (index < 0 || index >= text.AntalOrd()) return;
    IRecordControl& lbl = text.label(index + 1);
    const bool fine = text.Words().Given(static_cast<int16_t>(index + 1));
    for (int16_t i = 1; i <= text.AntalOrd(); ++i) {
        bool ok = false;
        int16_t X = 0, Y = 0;
        ChkPos(i, lbl, X, Y, fine, ok);
        if (!ok) continue;
        if (X > 0) lbl.setLeft(X);
        if (Y > 0) lbl.setTop(Y);
        return;
    }
}

} // namespace talvix

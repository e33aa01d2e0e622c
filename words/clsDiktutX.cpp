#include "words/clsDiktutX.h"

#include "books/clsBook.h"
#include "core/clsBasicData.h"
#include "exercise/needs/ExerciseNeeds.h"
#include "exercise/page/RecordWindow.h"
#include "exercise/page/clsKnapp.h"
#include "exercise/page/clsKnappar.h"
#include "exercise/run/ExerciseModel.h"
#include "exercise/run/ExerciseState.h"
#include "exercise/run/clsRattning.h"
#include "platform/Paths.h"
#include "platform/Vb.h"
#include "words/InTextButtons.h"
#include "words/clsMainTx.h"
#include "words/clsWords.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace talvix {

namespace {

using recordwindow::Ctl;

constexpr int ExtraPanelsMax = 2;
constexpr int TabCount = 5;
constexpr int PictureNameShort = 4;
constexpr int OwnButtons = 10;       // button words 0 to 9 stand for the page's buttons
constexpr int TagByButtonFrom = 195; // versions whose speaker tags count the buttons
constexpr int TagByButtonUntil = 199;
constexpr int32_t White = 0xFFFFFF;
const QString PictureMarker = QStringLiteral("{}");
const QString InTextTag = QStringLiteral("{}blu");
const QString Opening = QStringLiteral("[(¡¿«-");

int R(double v) {
    return static_cast<int>(platform::vb::roundHalfEven(v));
}

} // namespace

// One run of Position: the running place and the panel that serves the
// line.
struct clsDiktutX::Layout {
    clsMainTx& m;
    const ExerciseHeaderRecord& h;
    const clsWords& w;
    const clsBasicData& s;
    IRecordWindow& frm;
    clsKnappar& buttons;
    ISoundPanelPlace* panel = nullptr;
    int p = 0, a = 0, t = 0, kn = 0;
    int x0 = 0;
    int32_t x = 0, y = 0;

    // Panel p's line start; false when x0 leaves 16 bits.
    bool startX() {
        const int v = R(panel->Left() + panel->Width() + s.space + h.PanelSpacing * 0.001 * s.sw);
        if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max())
            return false;
        x0 = v;
        return true;
    }
    int32_t startY() const {
        const double top = panel->Top() + 100.0 * s.hs;
        return R(panel->Reduced() ? top : top + panel->refradvis());
    }
    bool beginLine(int16_t word);
    void wrap(IRecordControl& l);
    void layoutBits(int16_t word, IRecordControl& l);
    bool pullBack(int16_t word);
    void objects(int16_t word, IRecordControl& l);
    void picture(int16_t word, IRecordControl& l);
    void speaker(int16_t word, IRecordControl& l);
    void buttonWord(int16_t word, IRecordControl& l);
};

// A new line starts at this word (one at most): the next panel when the
// line is the first of an extra panel, else one line step down.
bool clsDiktutX::Layout::beginLine(int16_t word) {
    const std::optional<int16_t> first = m.Line().FirstOrd(a + 1);
    if (!first) return false;
    if (word != *first) return true;
    t = 0;
    const int extra = h.Extrapanels;
    if (extra > 0 && p < extra && p + 1 <= ExtraPanelsMax &&
        a + 1 == h.PanFirstLine[static_cast<size_t>(p)]) {
        ++p;
        panel = m.Panel(p);
        if (!panel || !startX()) return false;
        y = startY();
    } else if (extra > 0 && p < extra && p + 1 > ExtraPanelsMax) {
        return false;
    } else {
        y += m.RadPosDiff();
    }
    x = x0;
    ++a;
    return true;
}

void clsDiktutX::Layout::wrap(IRecordControl& l) {
    if (!m.state().SubLuck() || h.Maxwidth <= 0) return;
    const double most = 0.001 * h.Maxwidth * s.sw;
    if (l.Width() + (x - x0) + s.space > most && l.Width() < most) {
        y += m.RadPosDiff();
        x = x0;
    }
}

void clsDiktutX::Layout::layoutBits(int16_t word, IRecordControl& l) {
    if (!w.location(word)) return;
    if (w.TabNoll(word)) {
        x = R((h.tabb[0] & 127) / 100.0 * s.sw);
        t = 0;
    }
    if (w.LeftOfPanel(word)) x = R(h.posX - l.Width() - s.space);
    if (w.tabs(word) > 0) {
        t += w.tabs(word);
        if (t < TabCount) {
            const int16_t stop = h.tabb[static_cast<size_t>(t)];
            if (stop > 0)
                x = R((stop & 127) / 100.0 * s.sw);
            else
                x = R(((-stop) & 127) / 100.0 * s.sw - l.Width());
        }
    }
    if (w.MoveClose(word) && word > 1) {
        const IRecordControl& before = m.label(word - 1);
        x = before.Left() + before.Width();
    }
}

// Punctuation drawn back to the word before it: less when the boxes show a
// background or a border. False when the item before is past the counters.
bool clsDiktutX::Layout::pullBack(int16_t word) {
    if (!w.Skiljetecken(word) || word <= 1) return true;
    const QString key = w.kOrd(word);
    int d1 = 0, d2 = 0;
    if (key == u'?') {
        d1 = R(0.7 * s.space);
        d2 = R(1.4 * d1);
    } else if (key.size() != 1 || !Opening.contains(key)) {
        d1 = R(0.8 * s.space);
        d2 = R(1.6 * d1);
    }
    const bool filledPlain = m.FylldBack() == 0 && m.FylldBorder() == 0;
    const int before = word - 1;
    if (m.PrintFilled()) {
        if (filledPlain) x -= d2;
    } else if (h.OrdFöljd) {
        x -= d2;
    } else if (before > clsMainTx::LastItem) {
        return false;
    } else if (m.isStart(before)) {
        x -= m.TomBack() == 0 && m.TomBorder() == 0 ? d2 : d1;
    } else if (m.isGiven(before) || m.ex().Rättning().Hjälp() || m.ex().Rättning().facit()) {
        if (filledPlain) x -= d2;
    }
    return true;
}

void clsDiktutX::Layout::objects(int16_t word, IRecordControl& l) {
    if (w.Pict(word))
        picture(word, l);
    else if (w.Speaker(word))
        speaker(word, l);
    else if (w.Knapp(word))
        buttonWord(word, l);
}

// The picture is drawn on the window under its label, which lets it show
// through. A name of three characters or less is a picture of the book's
// resource folder, a longer one a file of its exercise folders; a name
// that would leave its folder is no picture.
void clsDiktutX::Layout::picture(int16_t word, IRecordControl& l) {
    const QString attr = w.attr(word);
    const qsizetype at = attr.indexOf(PictureMarker);
    const QString name = at < 0 ? QString() : attr.mid(at + PictureMarker.size()).trimmed();
    l.setTag(InTextTag);
    const clsBook& book = the::book();
    const std::optional<QString> file =
        name.isEmpty() ? std::nullopt
        : name.size() < PictureNameShort
            ? platform::paths::inside(book.ResourcePrefix(), name + QStringLiteral(".bmp"))
            : platform::paths::inside(book.Xprefix2(), name);
    int16_t width = 0, height = 0;
    if (file && platform::paths::exists(*file) &&
        frm.surface().DrawTransparent(*file, R(x / s.TwipsPerPixelX), R(y / s.TwipsPerPixelY),
                                      White, s.wspix, s.hspix, false, false, width, height))
        l.setWidth(R(width * s.TwipsPerPixelX));
    l.setBackStyle(recordwindow::BackStyle::Transparent);
    l.setBorderStyle(recordwindow::BorderStyle::None);
}

void clsDiktutX::Layout::speaker(int16_t word, IRecordControl& l) {
    l.setTag(InTextTag);
    const int k = kn;
    if (frm.count(Ctl::PlayB) < k + 1) frm.control(Ctl::PlayB, frm.count(Ctl::PlayB));
    ++kn;
    ISoundPanelPlace& first = *m.Panel(0);
    IRecordControl& button = frm.control(Ctl::PlayB, k);
    const bool byButton = h.Version >= TagByButtonFrom && h.Version <= TagByButtonUntil;
    button.setTag(QStringLiteral("blu") + QString::number(byButton ? k : word - 1, 16).toUpper());
    first.GetPlayPicture(button);
    buttons.setNrIhuvudtexten(static_cast<int16_t>(buttons.NrIhuvudtexten() + 1));
    button.setWidth(first.KnappWidth());
    l.setWidth(first.KnappWidth());
    if (k < frm.count(Ctl::PlayB))
        button.Move(x, R(y - m.RadPosDiff() / 5.0), first.KnappWidth(), first.KnappHeight());
}

void clsDiktutX::Layout::buttonWord(int16_t word, IRecordControl& l) {
    const int k = w.knappnr(word);
    l.setTag(QStringLiteral("{} ") + QString::number(k));
    if (k < OwnButtons)
        if (clsKnapp* own = buttons.PKnapp(k + 1)) {
            own->setPartOfText(-1);
            l.setWidth(own->Width());
        }
    if (k < frm.count(Ctl::PlayB))
        frm.control(Ctl::PlayB, k)
            .Move(x, R(y - m.RadPosDiff() / 5.0), l.Width(), m.Panel(0)->KnappHeight());
}

std::unique_ptr<ITextLayout> makeTextLayout(clsMainTx& text) {
    return std::make_unique<clsDiktutX>(text);
}

void clsDiktutX::Position() {
    clsMainTx& m = MTx();
    const ExerciseHeaderRecord& h = m.header();
    Layout run{m, h, m.Words(), the::basicData(), m.window(), m.ex().Knappar()};
    run.panel = m.Panel(0);
    if (!run.panel || !run.startX()) return;
    run.x = run.x0;
    run.y = run.startY() - m.RadPosDiff();

    const int own = intextbuttons::begin(m);
    run.kn = own;

    for (int16_t word = 1; word <= h.AntalOrd; ++word) {
        IRecordControl& l = m.label(word);
        if (!run.beginLine(word)) return;
        run.wrap(l);
        run.layoutBits(word, l);
        if (!run.pullBack(word)) return;
        l.Move(run.x, run.y);
        run.objects(word, l);
        run.x = m.Words().LeftOfPanel(word) ? run.x0 : R(run.x + l.Width() + run.s.space);
    }

    if (m.state().IsLuckFlytt()) {
        m.LuckFlytt().setMTx(&m);
        m.LuckFlytt().Position();
    }
    intextbuttons::show(m, own);
}

// ---- the marking pass -----------------------------------------------------------

void clsDiktutX::CheckHelp(int16_t& nWrong) {
    clsMainTx& m = MTx();
    const clsWords& w = m.Words();
    const clsRättning& marking = m.ex().Rättning();
    const clsLine& lines = m.Line();
    IExerciseResults& r = m.scores();
    const int words = m.AntalOrd();
    const int items = std::min(words, clsMainTx::LastItem);
    nWrong = 0;

    std::vector<bool> given(static_cast<size_t>(items) + 1, false);
    for (int i = 1; i <= items; ++i) {
        const int status = r.points(i);
        given[static_cast<size_t>(i)] = status == IExerciseResults::Givet;
        if (status == IExerciseResults::Facit) continue;
        r.SetStart(i);
        r.setHelp(i, 0);
    }
    auto untouched = [&](int i) { return i <= items && r.points(i) == IExerciseResults::Start; };
    auto firstOfLine = [&](int i) {
        const std::optional<int16_t> line = lines.RadNr(i);
        const std::optional<int16_t> first = line ? lines.FirstOrd(*line) : std::nullopt;
        return first && *first == i;
    };

    int first = 1;
    for (int i = 1; i <= items; ++i) {
        IRecordControl& l = m.label(i);
        QString s = l.Caption().trimmed();
        s.replace(QStringLiteral("&&"), QStringLiteral("&"));
        if (s.isEmpty()) continue;
        if (marking.facit() || firstOfLine(i)) first = i;
        const int last = marking.facit() || firstOfLine(i + 1) || i == words ? i : first + 1;
        const int j0 = first;
        bool ok = false;
        while (first <= items && untouched(first)) {
            const QString key = w.kOrd(static_cast<int16_t>(first));
            QString cmp = key.trimmed();
            if (marking.CaseNoSense()) {
                s = s.toUpper();
                cmp = cmp.toUpper();
            }
            if (w.Flerval(static_cast<int16_t>(first))) {
                ok = s.compare(cmp.section(u'\\', 0, 0), Qt::CaseInsensitive) == 0;
            } else {
                int16_t nAlt = 0;
                QStringList alts;
                ok = w.CheckIfCorrect(s, cmp, key, static_cast<int16_t>(first), nAlt, alts);
            }
            if (ok) {
                r.SetKlar(first);
                ++first;
                break;
            }
            if (first >= last || !untouched(first + 1)) break;
            ++first;
        }
        if (ok || j0 > items || r.points(j0) == IExerciseResults::Facit) continue;
        first = j0 + 1;
        if (given[static_cast<size_t>(j0)]) continue;
        r.SetKlar(j0);
        r.setHelp(j0, -1);
        recordwindow::ControlFont font = l.Font();
        font.strikethru = true;
        l.setFont(font);
        ++nWrong;
    }

    for (int i = 1; i <= items; ++i)
        if (given[static_cast<size_t>(i)]) r.SetGivet(i);
    IScoreDisplay& display = the::exerciseNeeds().scoreDisplay.get();
    display.setTotal(0);
    display.setFacit(0);
    display.setHelp(0);
    for (int i = 1; i <= items; ++i) {
        const int status = r.points(i);
        if (status == IExerciseResults::Klar && r.help(i) != -1) display.TotalPlus();
        if (status == IExerciseResults::Facit) display.FacitPlus();
    }
}

} // namespace talvix

// The main text: the printing driver, the count of given items, the layout
// by type and the header's text properties. FillLabels is in FillLabels.cpp.

#include "words/clsMainTx.h"

#include "core/Globals.h"
#include "core/Logging.h"
#include "core/ProgramParts.h"
#include "core/clsBasicData.h"
#include "core/clsUser.h"
#include "exercise/needs/ExerciseNeeds.h"
#include "exercise/page/RecordWindow.h"
#include "exercise/page/clsIntroAv.h"
#include "exercise/page/clsKnappar.h"
#include "exercise/run/ExerciseModel.h"
#include "exercise/run/ExerciseSeams.h"
#include "exercise/run/ExerciseState.h"
#include "exercise/run/clsRattning.h"
#include "platform/Vb.h"
#include "words/clsWords.h"

#include <QCoreApplication>
#include <algorithm>

namespace talvix {

namespace {

using recordwindow::Ctl;

constexpr int IntroHeight = 435;
constexpr int IntroAbovePanel = 350;
constexpr int IntroFromVersion = 185;
constexpr int FontsizeBits = 0x3F;

int16_t R(double v) {
    return static_cast<int16_t>(platform::vb::roundHalfEven(v));
}

template <size_t N> std::optional<int16_t> entry(const std::array<int16_t, N>& table, int i) {
    if (i < 0 || i >= static_cast<int>(N)) return std::nullopt;
    return table[static_cast<size_t>(i)];
}

} // namespace

clsMainTx::clsMainTx(IExerciseModel& exercise) : exercise_(exercise) {
    const ILineWords& lineWords = *this;
    const ILineScores& lineScores = *this;
    const ILineExercise& lineExercise = *this;
    line_ = std::make_unique<clsLine>(exercise.state().header, lineWords, lineScores, lineExercise);
}

clsMainTx::~clsMainTx() = default;

void clsMainTx::setWords(clsWords& words) {
    words_ = &words;
    words.setExmain(this);
}

clsWords& clsMainTx::Words() const {
    if (!words_) wiring::unconnected("the main text's word model (clsMainTx::setWords)");
    return *words_;
}

ExerciseState& clsMainTx::state() const {
    return exercise_.state();
}

ExerciseHeaderRecord& clsMainTx::header() const {
    return exercise_.state().header;
}

IRecordWindow& clsMainTx::window() const {
    return the::recordWindow();
}

IRecordControl& clsMainTx::label(int w) const {
    return window().control(Ctl::Label1, w - 1);
}

IExerciseResults& clsMainTx::scores() const {
    return the::exerciseNeeds().results.get();
}

bool clsMainTx::isStart(int i) const {
    return i >= 1 && i <= LastItem && scores().points(i) == IExerciseResults::Start;
}

bool clsMainTx::isGiven(int i) const {
    return i >= 1 && i <= LastItem && scores().points(i) == IExerciseResults::Givet;
}

std::optional<bool> clsMainTx::start(int w) const {
    if (w < 1 || w > LastItem) return std::nullopt;
    return isStart(w);
}

bool clsMainTx::NoMic(int16_t w) const {
    return words_ && words_->NoMic(w);
}
bool clsMainTx::ShiftRight(int16_t w) const {
    return words_ && words_->ShiftRight(w);
}
bool clsMainTx::NoShiftChange(int16_t w) const {
    return words_ && words_->NoShiftChange(w);
}

bool clsMainTx::ModeIsUttal() const {
    return state().ModeIsUttal();
}

// ---- printing ------------------------------------------------------------------

void clsMainTx::PrintText() {
    ExerciseState& st = state();
    ExerciseHeaderRecord& h = header();
    IRecordWindow& frm = window();
    IWordsWindow& words = the::wordsNeeds().window.get();
    if (!registered_) {
        words.setMaintext(this);
        words.setAnswerBox(&answerBox());
        registered_ = true;
    }
    frm.control(Ctl::Text1).setCaption(QString());
    words.setNoLabelToolTip(false);
    for (int i = 0; i < frm.count(Ctl::Label1); ++i) {
        IRecordControl& l = frm.control(Ctl::Label1, i);
        l.setVisible(false);
        recordwindow::ControlFont font = l.Font();
        if (font.strikethru) {
            font.strikethru = false;
            l.setFont(font);
        }
    }
    if (PrintHide()) {
        hideAll();
        return;
    }
    placeIntroButton();
    if (h.NoCheck) scores().Reset();
    lastWordIndex_ = static_cast<int16_t>(h.AntalOrd - 1);
    if (!st.IsMulti()) {
        the::wordsNeeds().choice->setVisible(false);
        Words().SplitW();
        FinnGivna();
    }
    the::exerciseNeeds().scoreDisplay->DisplayScores();
    earlierAnswers();
    if (st.IsDiktut() && st.ModeIsUttal())
        for (int i = std::max(1, h.AntalOrd + 1); i <= LastItem; ++i)
            scores().SetStart(i);
    if (st.IsMulti())
        the::wordsNeeds().choice->Init();
    else
        FillLabels();
    if (!st.IsMulti()) {
        ISoundPanelPlaces& panels = the::wordsNeeds().panels.get();
        for (int p = 0; p < panels.count(); ++p)
            panels.Panel(p).Setup();
        PositionLabels();
    }
    exercise_.Knappar().PrintButtons();
    if (!st.IsMulti()) showLabels();
    IControlPanelLayout& panel = the::wordsNeeds().controlPanel.get();
    panel.Makepanel(h.PanelPos != 0);
    panel.Positionpanel();
}

// Mode 0: the text and everything around it hidden.
void clsMainTx::hideAll() {
    IRecordWindow& frm = window();
    ISoundPanelPlaces& panels = the::wordsNeeds().panels.get();
    for (int p = 0; p < panels.count(); ++p)
        panels.Panel(p).setVisible(false);
    the::parts().exerciseWindow->setControlPanelVisible(false);
    frm.control(Ctl::cmdIntro).setVisible(false);
    for (int i = 0; i < frm.count(Ctl::PlayB); ++i)
        frm.control(Ctl::PlayB, i).setVisible(false);
    the::wordsNeeds().choice->setVisible(false);
}

void clsMainTx::placeIntroButton() {
    const ExerciseState& st = state();
    const ExerciseHeaderRecord& h = header();
    IRecordControl& intro = window().control(Ctl::cmdIntro);
    intro.setHeight(R(IntroHeight * the::basicData().hs));
    const bool stored = (exercise_.IntroAv().Intro().isEmpty() && st.IsLuck()) ||
                        (h.Version >= IntroFromVersion && !st.IsDiktut());
    if (stored)
        intro.Move(h.Intro.IntroX, h.Intro.IntroY);
    else
        intro.Move(h.posX, h.posY - IntroAbovePanel - intro.Height());
    QCoreApplication::processEvents();
}

// Every item not given untouched again.
void clsMainTx::restartItems() {
    for (int i = 1; i <= LastItem; ++i)
        if (!isGiven(i)) scores().SetStart(i);
}

// A pupil who has answered items of this exercise before (not in a test,
// not in pronunciation) is shown the results window, unless the exercise
// gives no points (then the items start again) or the book hides its
// statistics; erasing them there starts the items again.
void clsMainTx::earlierAnswers() {
    const ExerciseState& st = state();
    const ExerciseHeaderRecord& h = header();
    IScoreDisplay& display = the::exerciseNeeds().scoreDisplay.get();
    if (the::user().Teacher() || h.NoCheck) return;
    if (display.Total() <= 0 && display.facit() <= 0) return;
    if (exercise_.Rättning().prov() || (st.IsDiktut() && st.ModeIsUttal())) return;
    if (h.NoPoints) {
        restartItems();
        return;
    }
    if (the::exerciseSeams().dontShowStat()) return;
    const int16_t answer = display.Bigshow(ResultsMode);
    if (answer & Erased) {
        restartItems();
        display.DisplayScores();
        the::state().ScoresChanged = true;
        scores().save();
        the::state().ScoresChanged = false;
        if (!st.IsMulti()) {
            Words().SplitW();
            FinnGivna();
        }
    }
}

// The labels of words with a key or a picture are shown, unless a pupil is
// to write a text exercise shown filled in; a word-order line still open
// hides its closing punctuation word.
void clsMainTx::showLabels() {
    const ExerciseState& st = state();
    const ExerciseHeaderRecord& h = header();
    IRecordControl& box = window().control(Ctl::Text1);
    recordwindow::ControlFont font = box.Font();
    font.bold = h.Fontbold;
    font.italic = h.Fontitalic;
    box.setFont(font);
    if (h.backstyle & 1) box.setBackColor(BackColor());
    const clsUser& user = the::user();
    if (st.IsDiktut() && PrintFilled() && !exercise_.Rättning().TextVisaFöre() && !user.Teacher() &&
        !user.Supervisor)
        return;
    clsWords& w = Words();
    for (int i = 1; i <= h.AntalOrd; ++i)
        if (!w.kOrd(static_cast<int16_t>(i)).isEmpty() || w.Pict(static_cast<int16_t>(i)))
            label(i).setVisible(true);
    if (!h.OrdFöljd) return;
    for (int l = 1; l <= std::min<int>(h.AntalRader, clsLine::LastIndex - 1); ++l) {
        const std::optional<int16_t> last = line_->LastOrd(l);
        if (!isStart(l) || !last || *last < 1 || *last > h.AntalOrd) continue;
        if (w.Skiljetecken(*last)) label(*last).setVisible(false);
    }
}

void clsMainTx::FinnGivna() {
    const ExerciseState& st = state();
    const ExerciseHeaderRecord& h = header();
    const clsWords& w = Words();
    IExerciseResults& r = scores();
    int16_t clicks = 0, choices = 0;
    int items = h.AntalOrd;
    the::exerciseNeeds().scoreDisplay->setTotal(0);
    auto give = [&](int i) {
        if (i >= 1 && i <= LastItem) r.SetGivet(i);
        --items;
    };
    if (h.Typ != 0) {
        for (int16_t i = 1; i <= h.AntalOrd; ++i)
            if (w.Starred(i)) give(i);
    } else if (h.OrdFöljd) {
        items = h.AntalRader;
        for (int l = 1; l <= std::min<int>(h.AntalRader, LastItem); ++l) {
            if (r.points(l) == IExerciseResults::Givet) r.SetStart(l);
            const std::optional<int16_t> first = line_->FirstOrd(l);
            const std::optional<int16_t> last = line_->LastOrd(l);
            int k = 0;
            if (first && last)
                for (int16_t i = *first; i <= *last; ++i)
                    if (w.Starred(i) && !w.kOrd(i).isEmpty()) ++k;
            if (k < 2) give(l);
            if (r.points(l) == IExerciseResults::Fel) r.SetStart(l);
        }
    } else if (st.ModeIsUttal()) {
        for (int16_t i = 1; i <= h.AntalOrd; ++i) {
            if (!w.Klicka(i))
                give(i);
            else
                ++clicks;
        }
        items = clicks;
    } else {
        const bool punctuationGiven = exercise_.Rättning().Skiljetecken();
        for (int16_t i = 1; i <= h.AntalOrd; ++i) {
            if (w.Starred(i) && !w.Klicka(i))
                give(i);
            else if (punctuationGiven && !w.Starred(i) && w.Skiljetecken(i))
                give(i);
            if (w.Flerval(i)) ++choices;
            if (w.Klicka(i)) ++clicks;
        }
    }
    r.setItemCounts(static_cast<int16_t>(std::clamp(items, -32768, 32767)), clicks, choices);
}

void clsMainTx::PositionLabels() {
    const ExerciseHeaderRecord& h = header();
    switch (h.Typ) {
    case 3:
        for (int i = 1; i <= h.AntalOrd && i < ExerciseHeaderRecord::TextLines; ++i)
            label(i).Move(h.textX[static_cast<size_t>(i)], h.TextY[static_cast<size_t>(i)]);
        break;
    case 5:
        FlyttX().Position();
        break;
    case 6:
        KombiX().Position();
        break;
    default:
        DiktUtX().Position();
        if (PrintEmpty() && h.OrdFöljd) OrdföljdX().Position();
    }
    window().Refresh();
}

void clsMainTx::UnLoadNoNeed() {
    IRecordWindow& frm = window();
    if (frm.count(Ctl::Label1) > header().AntalOrd)
        frm.Unload(Ctl::Label1, std::max<int>(header().AntalOrd, 1));
}

// ---- layouts -----------------------------------------------------------------

ITextLayout& clsMainTx::DiktUtX() {
    if (!diktUtX_) diktUtX_ = makeTextLayout(*this);
    return *diktUtX_;
}

namespace {
IDragLayout& made(std::unique_ptr<IDragLayout>& layout, IDragLayouts::Kind kind, clsMainTx* text) {
    if (!layout) {
        layout = the::wordsNeeds().layouts->make(kind);
        layout->setMTx(text);
    }
    return *layout;
}
} // namespace

IDragLayout& clsMainTx::KombiX() {
    return made(kombiX_, IDragLayouts::Kind::Kombi, this);
}
IDragLayout& clsMainTx::FlyttX() {
    return made(flyttX_, IDragLayouts::Kind::Flytt, this);
}
IDragLayout& clsMainTx::OrdföljdX() {
    return made(ordföljdX_, IDragLayouts::Kind::Ordföljd, this);
}
IDragLayout& clsMainTx::LuckFlytt() {
    return made(luckFlytt_, IDragLayouts::Kind::LuckFlytt, this);
}

int16_t clsMainTx::CheckHelp(Layout layout) {
    switch (layout) {
    case Layout::Flytt:
        return FlyttX().CheckHelp();
    case Layout::Kombi:
        return KombiX().CheckHelp();
    case Layout::Ordföljd:
        return OrdföljdX().CheckHelp();
    case Layout::LuckFlytt:
        return LuckFlytt().CheckHelp();
    }
    return 0;
}

int16_t clsMainTx::DiktUtCheckHelp() {
    int16_t wrong = 0;
    DiktUtX().CheckHelp(wrong);
    return wrong;
}

ISoundPanelPlace* clsMainTx::Panel(int i) const {
    ISoundPanelPlaces& panels = the::wordsNeeds().panels.get();
    return i >= 0 && i < panels.count() ? &panels.Panel(i) : nullptr;
}

// ---- the words ----------------------------------------------------------------

const clsLine& clsMainTx::Line() const {
    return *line_;
}
bool clsMainTx::Starred(int16_t w) const {
    return words_ && words_->Starred(w);
}
bool clsMainTx::Skiljetecken(int16_t w) const {
    return words_ && words_->Skiljetecken(w);
}
QString clsMainTx::kOrd(int16_t w) const {
    return words_ ? words_->kOrd(w) : QString();
}
QString clsMainTx::pOrd(int16_t w) const {
    return words_ ? words_->pOrd(w) : QString();
}

// ---- header properties ----------------------------------------------------------

int16_t clsMainTx::AntalOrd() const {
    return header().AntalOrd;
}
void clsMainTx::setAntalOrd(int16_t v) {
    header().AntalOrd = v;
}
int16_t clsMainTx::AntalStrofer() const {
    return header().AntalRader;
}
void clsMainTx::setAntalStrofer(int16_t v) {
    header().AntalRader = v;
}
int16_t clsMainTx::posX() const {
    return header().posX;
}
void clsMainTx::setPosX(int16_t v) {
    header().posX = v;
}
int16_t clsMainTx::posY() const {
    return header().posY;
}
void clsMainTx::setPosY(int16_t v) {
    header().posY = v;
}
QString clsMainTx::Fontname() const {
    return header().Fontname.trimmed();
}
void clsMainTx::setFontname(const QString& name) {
    header().Fontname = name;
}
int16_t clsMainTx::Fontsize() const {
    return header().Fontsize & FontsizeBits;
}
void clsMainTx::setFontsize(int16_t v) {
    header().Fontsize =
        static_cast<uint8_t>((header().Fontsize & ~FontsizeBits) | (v & FontsizeBits));
}
bool clsMainTx::Fontbold() const {
    return header().Fontbold;
}
void clsMainTx::setFontbold(bool on) {
    header().Fontbold = on;
}
int32_t clsMainTx::Textcolor() const {
    return header().Textcolor;
}
void clsMainTx::setTextcolor(int32_t v) {
    header().Textcolor = v;
}
int32_t clsMainTx::BackColor() const {
    return header().TextBackColor;
}
void clsMainTx::setBackColor(int32_t v) {
    header().TextBackColor = v;
}
int32_t clsMainTx::FacitFore() const {
    return header().FacitFore;
}
void clsMainTx::setFacitFore(int32_t v) {
    header().FacitFore = v;
}
int32_t clsMainTx::FacitBack() const {
    return header().FacitBack;
}
void clsMainTx::setFacitBack(int32_t v) {
    header().FacitBack = v;
}
int32_t clsMainTx::LjudFore() const {
    return header().LjudFore;
}
void clsMainTx::setLjudFore(int32_t v) {
    header().LjudFore = v;
}
int32_t clsMainTx::LjudBack() const {
    return header().LjudBack;
}
void clsMainTx::setLjudBack(int32_t v) {
    header().LjudBack = v;
}
int16_t clsMainTx::backstyle() const {
    return header().backstyle;
}
void clsMainTx::setBackstyle(int16_t v) {
    header().backstyle = v;
}
int16_t clsMainTx::RamBak() const {
    return header().RamBak;
}
void clsMainTx::setRamBak(int16_t v) {
    header().RamBak = v;
}
int16_t clsMainTx::Maxwidth() const {
    return header().Maxwidth;
}
void clsMainTx::setMaxwidth(int16_t v) {
    header().Maxwidth = v;
}
std::optional<int16_t> clsMainTx::tabb(int i) const {
    return entry(header().tabb, i);
}
std::optional<int16_t> clsMainTx::textX(int i) const {
    return entry(header().textX, i);
}
std::optional<int16_t> clsMainTx::TextY(int i) const {
    return entry(header().TextY, i);
}
int16_t clsMainTx::Spacing() const {
    return header().Spacing;
}
void clsMainTx::SetSpacing(int16_t& value) {
    value = std::min<int16_t>(value, 255);
    header().Spacing = static_cast<uint8_t>(std::max<int16_t>(value, 0));
}
int16_t clsMainTx::charset() const {
    if (words_) return static_cast<int16_t>(words_->charset());
    return header().charset;
}
void clsMainTx::setCharset(int16_t v) {
    header().charset = v;
}
int16_t clsMainTx::GrammowKod() const {
    return header().GrammowKod;
}
void clsMainTx::setGrammowKod(int16_t v) {
    header().GrammowKod = v;
}

} // namespace talvix

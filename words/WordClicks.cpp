// The main text's presses and hover on its word labels: label i shows word
// w = i + 1, whose item in the result counters is w. The sounds of single
// words are named by the label index, so they are played by i.

#include "books/clsBook.h"
#include "core/Globals.h"
#include "core/ITexts.h"
#include "exercise/needs/ExerciseNeeds.h"
#include "exercise/needs/Results.h"
#include "exercise/page/RecordWindow.h"
#include "exercise/run/ExerciseModel.h"
#include "exercise/run/ExerciseState.h"
#include "exercise/run/clsRattning.h"
#include "platform/Clock.h"
#include "sound/SoundPanelNeeds.h"
#include "words/AnswerBox.h"
#include "words/AnswerBoxModel.h"
#include "words/clsMainTx.h"
#include "words/clsWords.h"

#include <algorithm>

namespace talvix {

namespace {

using recordwindow::Ctl;

// The keyboard state of a press.
enum Shift : int16_t { None = 0, ShiftKey = 1, Ctrl = 2, Alt = 4 };
// The speech-analysis links' kind of item: a word label.
constexpr int WordItem = 1;
constexpr int StopButton = 1;
constexpr int SingleSoundPlayer = 2;

constexpr int TextTooManyLetters = 2653;
constexpr int TextNotQuiteRight = 2654;
constexpr int TextClickToRewrite = 2655;
constexpr int TextClickTheChoice = 2656;
constexpr int TextBoxToFill = 2657;
constexpr int TextClickToListen = 2658;
constexpr int TextLeftButtonListens = 2659;
constexpr int TextNumberTwo = 2660;
constexpr int TextAltClick = 2661;
constexpr int TextLeftButtonPlays = 2662;
constexpr int TextMoveTheBox = 2663;
constexpr int TextPlaceInOrder = 2664;

int16_t int16(int v) {
    return static_cast<int16_t>(std::clamp(v, -32768, 32767));
}

IAnswerSounds& sounds() {
    return the::answerBoxNeeds().sounds.get();
}

AnswerBoxModel& box() {
    return the::answerBoxNeeds().box->Text1();
}

QString tx(int n) {
    return the::texts().tx(n);
}

} // namespace

void clsMainTx::Label1_MouseDown(int16_t index, int16_t, int16_t shift, float, float) {
    const int16_t i = index;
    const int16_t w = static_cast<int16_t>(i + 1);
    if (i < 0 || w > AntalOrd()) return;
    const ExerciseState& st = state();
    const ExerciseHeaderRecord& h = header();
    const QString wordList = the::book().ordlista();
    if (shift == Alt || (shift == ShiftKey && wordList.isEmpty())) {
        the::soundPanelNeeds().kerrowin->start(i, WordItem);
        return;
    }
    if (shift == Ctrl) {
        the::soundPanelNeeds().oxmere->start(i, WordItem);
        return;
    }
    if (!(st.IsDiktut() && h.OrdFöljd) && !the::state().KeyInProgress && !markPending(w)) return;
    // Picture words answered in order: the word before must be settled.
    if (st.IsBild() && exercise_.Rättning().Ordning() && i > 0 && i <= LastItem &&
        scores().points(i) < IExerciseResults::Klar)
        return;
    clsWords& words = Words();
    if (!st.IsDiktut() && !st.IsFlytt() && words.OrdLjud(w)) sounds().PlayPreWord(i);
    bool open = true;
    if (h.Typ == 0) {
        open = opensAfterTextPress(i);
    } else if (h.Typ == 5 || h.Typ == 6) {
        open = false;
        afterMovePress(i);
    }
    if (open) the::answerValues().EdOrdNr = answerBox().openTextRuta(i);
    if (shift == ShiftKey)
        showWordList(i);
    else if (shift == None)
        startDrag(i);
}

// Text typed into the open box of an untouched word is marked as if Enter
// had been pressed; the in-text choice panel is closed and its box emptied.
// False: the pupil chose to try again, and has the box back.
bool clsMainTx::markPending(int16_t w) {
    IRecordControl& panel = window().control(Ctl::SSPanel1);
    AnswerBoxModel& b = box();
    if (panel.Visible()) {
        panel.setVisible(false);
        b.setText(QString());
        return true;
    }
    if (b.Text().isEmpty() || !isStart(w)) return true;
    int enter = AnswerBox::Enter;
    if (answerBox().CheckInput(enter) != Reaction::TryAgain) return true;
    b.SetFocus();
    return false;
}

// A press in a text exercise: the after-sound of an answered word, a click
// word found, or the word's own sound; true when the answer box is to open.
bool clsMainTx::opensAfterTextPress(int16_t i) {
    const ExerciseState& st = state();
    const ExerciseHeaderRecord& h = header();
    const clsWords& words = Words();
    const int16_t w = static_cast<int16_t>(i + 1);
    bool open = !h.OrdFöljd && !st.IsLuckFlytt();
    bool post = false;
    if (st.ModeIsUttal()) {
        open = false;
        if (words.Klicka(w) && !words.kOrd(w).contains(u'\\')) {
            the::state().ScoresChanged = true;
            markFound(i);
        }
        post = sounds().PlayPostWord(i);
    } else if (!isStart(w)) {
        open = false;
        if (!h.OrdFöljd) post = sounds().PlayPostWord(i);
        if (post) the::wordsNeeds().controlPanel->ButtVisible(StopButton, true);
    }
    if (isStart(w) && words.Klicka(w)) {
        the::state().ScoresChanged = true;
        markFound(i);
        scores().SetKlar(w);
        the::exerciseNeeds().scoreDisplay->TotalPlus();
        open = false;
    }
    if (!post && words.OrdLjud(w)) restartOwnSound(i);
    return open;
}

// A press in a move or pairing exercise: a touched pairing word, or a
// helped move word, plays its after-sound, any other its own sound.
void clsMainTx::afterMovePress(int16_t i) {
    const int16_t w = static_cast<int16_t>(i + 1);
    const bool untouched = isStart(w);
    const bool move = state().IsFlytt();
    bool post = false;
    if (!move && !untouched)
        post = sounds().PlayPostWord(i);
    else if (move && w <= LastItem && scores().help(w) != 0)
        post = sounds().PlayPostWord(i);
    if (post)
        the::wordsNeeds().controlPanel->ButtVisible(StopButton, true);
    else if (Words().OrdLjud(w))
        restartOwnSound(i);
}

void clsMainTx::restartOwnSound(int16_t i) {
    sounds().Stopp(SingleSoundPlayer);
    platform::Clock::current().processEvents();
    sounds().PlayPreWord(i);
}

// A found click word takes the key's colours, or is underlined.
void clsMainTx::markFound(int16_t i) {
    IRecordControl& l = window().control(Ctl::Label1, i);
    if (header().Klickreaktion == 0) {
        l.setForeColor(FacitFore());
        l.setBackColor(FacitBack());
        return;
    }
    recordwindow::ControlFont font = l.Font();
    font.underline = true;
    l.setFont(font);
}

// The book's word list, top-most beside the word (loaded again only when
// another list is in it).
void clsMainTx::showWordList(int16_t i) {
    if (wordList_ == nullptr) return;
    if (!wordList_->Toppad()) {
        wordList_->Show();
        wordList_->OnTop(true);
    }
    if (wordList_->listFile().compare(the::book().ordlista(), Qt::CaseInsensitive) != 0) {
        wordList_->setListFile(QString());
        wordList_->Init(true);
    }
    wordList_->SetLabelNr(i);
}

// A drag of the word in a word-order text, a gap-moving text, a pairing or
// a move exercise. The drag record holds where the label was, or in a
// pairing exercise whose pair is touched, the partner that moves with it
// and its offset.
void clsMainTx::startDrag(int16_t i) {
    const ExerciseState& st = state();
    const ExerciseHeaderRecord& h = header();
    const bool wordOrder = h.OrdFöljd && st.IsDiktut();
    if (!wordOrder && !st.IsLuckFlytt() && !st.IsKombi() && !st.IsFlytt()) return;
    const int16_t w = static_cast<int16_t>(i + 1);
    IRecordWindow& frm = window();
    IRecordControl& l = frm.control(Ctl::Label1, i);
    AnswerValues& drag = the::answerValues();
    drag.DragStartLeft = int16(l.Left());
    drag.DragStartTop = int16(l.Top());
    drag.OpenBoxWord = w;
    if (h.OrdFöljd) {
        if (!Words().Starred(w)) return;
        const std::optional<int16_t> line = Line().RadNr(w);
        if (!line || !isStart(*line)) return;
    } else if (st.IsFlytt()) {
        if (w <= LastItem && scores().help(w) != 0) return;
    } else if (st.IsLuckFlytt()) {
        if (!isStart(w)) return;
    } else {
        const int16_t pair = static_cast<int16_t>(i / 2 + 1);
        const int16_t partner = static_cast<int16_t>(i % 2 == 0 ? i + 1 : i - 1);
        // The last word of an odd count has no partner: it moves alone.
        if (isStart(pair) || partner >= AntalOrd()) {
            drag.OpenBoxWord = -1;
        } else {
            const IRecordControl& p = frm.control(Ctl::Label1, partner);
            drag.OpenBoxWord = partner;
            drag.DragStartLeft = int16(p.Left() - l.Left());
            drag.DragStartTop = int16(p.Top() - l.Top());
        }
    }
    l.Drag();
    the::state().ScoresChanged = true;
}

void clsMainTx::Label1_MouseMove(int16_t index, int16_t, int16_t, float, float) {
    const int16_t i = index;
    const int16_t w = static_cast<int16_t>(i + 1);
    if (i < 0 || w > AntalOrd()) return;
    const ExerciseState& st = state();
    const ExerciseHeaderRecord& h = header();
    IRecordControl& l = window().control(Ctl::Label1, i);
    if (box().Visible() && the::answerValues().EdOrdNr == w) {
        l.setToolTip(QString());
        return;
    }
    const bool settledBefore =
        i == 0 || (i <= LastItem && scores().points(i) >= IExerciseResults::Klar);
    const bool answerable =
        !h.OrdFöljd && ((st.IsDiktut() && (st.ModeIsDikt() || st.SubLuck())) ||
                        (st.IsBild() && (settledBefore || !exercise_.Rättning().Ordning())));
    if (answerable) {
        l.setToolTip(answerableTip(i));
    } else if (st.IsFlytt()) {
        l.setToolTip(dragTip(i, TextMoveTheBox));
    } else if (h.OrdFöljd) {
        if (the::wordsNeeds().window->NoLabelToolTip() || !l.Tag().contains(QStringLiteral(" # ")))
            l.setToolTip(dragTip(i, TextPlaceInOrder));
    } else {
        l.setToolTip(QString());
    }
}

QString clsMainTx::answerableTip(int16_t i) {
    const int16_t w = static_cast<int16_t>(i + 1);
    const IRecordControl& l = window().control(Ctl::Label1, i);
    QString tip;
    bool withSound = false;
    if (isStart(w)) {
        if (l.Font().strikethru)
            tip = tx(l.Caption().endsWith(u'*') ? TextTooManyLetters : TextNotQuiteRight) + u' ' +
                  tx(TextClickToRewrite);
        else
            tip = tx(Words().Flerval(w) ? TextClickTheChoice : TextBoxToFill);
    } else if (state().IsBild() && sounds().Exists(sounds().PostWord(i))) {
        tip = tx(TextClickToListen);
        withSound = true;
    }
    if (l.Tag().contains(u'S')) {
        tip += tx(TextLeftButtonListens);
        tip += withSound ? u' ' + tx(TextNumberTwo) : QStringLiteral(".");
        tip += u'\n' + tx(TextAltClick);
    }
    return tip;
}

// The tip of a word that is dragged: none right after a drop.
QString clsMainTx::dragTip(int16_t i, int text) {
    if (the::wordsNeeds().window->NoLabelToolTip()) return {};
    const IRecordControl& l = window().control(Ctl::Label1, i);
    const QString sound = l.Tag().contains(u'S') ? tx(TextLeftButtonPlays) : QString();
    return sound + u' ' + tx(text);
}

} // namespace talvix

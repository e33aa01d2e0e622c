// The Check/Help action and the answer key of the running exercise.
//
// CheckHelp does not mark answers itself: it picks the marking or help
// routine of the exercise's type, settles the score counters, offers the
// results window or the key, and resets what the pupil must do again:
//   A  multiple choice: the multiple-choice control's own closing;
//   B  move, combine, word order or a gap text whose words are moved into
//      the gaps: the layout's check, then (help not allowed) the results
//      window until the pupil goes on or back;
//   C  help allowed, any other type: the boxes answered with help are taken
//      back unless the pupil refuses;
//   D  help not allowed, a picture or dictation exercise: the dictation
//      check and, when the key is allowed, the key of the wrong words.
// Items run from 1 to 400 and word w shows in label w - 1: an item outside
// that range, or a word without a label, is left out of what is done, never
// an error.

#include "exercise/file/ExerciseHeaderRecord.h"
#include "exercise/needs/ExerciseNeeds.h"
#include "exercise/page/RecordWindow.h"
#include "exercise/page/clsLine.h"
#include "exercise/run/ExerciseSeams.h"
#include "exercise/run/clsExercise.h"
#include "exercise/run/clsRattning.h"

#include "core/Globals.h"
#include "core/IMessageDisplay.h"
#include "core/ITexts.h"
#include "core/clsGeneral.h"
#include "platform/Dialogs.h"

#include <QStringList>
#include <algorithm>
#include <optional>
#include <vector>

namespace talvix {

namespace {

using recordwindow::Ctl;

constexpr int LastItem = 400;
// The results window's modes: from the Check/Help button, from leaving,
// after the dictation check.
constexpr int16_t ModeFromButton = 1024 + 518;
constexpr int16_t ModeFromLeaving = 2048 + 518;
constexpr int16_t ModeDictation = 2048;
// The gap between the two words of a pair shown with the key (twips).
constexpr int PairGap = 50;

constexpr int TextHelpHad = 2604;
constexpr int TextHelpOneBox = 2605;
constexpr int TextHelpBoxes = 2606;
constexpr int TextHelpAccept = 2607;
constexpr int TextHelpRefuse = 2608;
constexpr int TextSeeKey = 2609;

bool isItem(int i) {
    return i >= 1 && i <= LastItem;
}

// The last of items 1 to count that exists.
int lastItem(int count) {
    return std::min(count, LastItem);
}

// The label of word w, or nullptr when the window has none for it.
IRecordControl* wordLabel(int w) {
    IRecordWindow& window = the::recordWindow();
    if (w < 1 || w > window.count(Ctl::Label1)) return nullptr;
    return &window.control(Ctl::Label1, w - 1);
}

void colour(IRecordControl& label, int32_t fore, int32_t back) {
    label.setForeColor(fore);
    label.setBackColor(back);
}

// The first alternative of a key ("a\b" gives "a", "\b" gives "").
QString firstAlternative(const QString& key) {
    return key.section(u'\\', 0, 0);
}

// The message display's instruction window, when there is a display.
void hideInstructions() {
    if (IMessageDisplay* display = the::display()) display->HideRTF(false);
}

void showInstructionsAgain() {
    if (IMessageDisplay* display = the::display()) display->ShowAgainRTF();
}

// Back to work in a word-order exercise: every line the pupil has not got
// as key or given is untouched again, its words in the text's colours.
void resetOpenLines(const ExerciseHeaderRecord& header) {
    ExerciseNeeds& parts = the::exerciseNeeds();
    const clsLine& lines = parts.mainText->Line();
    for (int i = 1; i <= lastItem(header.AntalRader); ++i) {
        const int status = parts.results->points(i);
        if (status == IExerciseResults::Facit || status == IExerciseResults::Givet) continue;
        const std::optional<int16_t> first = lines.FirstOrd(i);
        const std::optional<int16_t> last = lines.LastOrd(i);
        if (first && last)
            for (int w = *first; w <= *last; ++w)
                if (IRecordControl* label = wordLabel(w))
                    colour(*label, header.Textcolor, header.TextBackColor);
        parts.results->SetStart(i);
    }
}

// The text rebuilt after the pupil's statistics were erased, or after the
// key of a word-order exercise.
void redrawText() {
    IMainText& text = the::exerciseNeeds().mainText.get();
    text.FinnGivna();
    text.FillLabels();
    text.PositionLabels();
}

// Word i's label shows its key (the first alternative) in the key's
// colours, not struck through, its line laid out again for the new width.
void showKeyOf(IRecordControl& label, int i) {
    const ExerciseHeaderRecord& header = the::exercise().header();
    const int width = label.Width();
    label.setAutoSize(true);
    label.setCaption(the::general().doubleAmpersands(
        firstAlternative(the::exerciseNeeds().mainText->kOrd(static_cast<int16_t>(i)))));
    the::exerciseNeeds().window->reposita(static_cast<int16_t>(i), width);
    label.setAutoSize(false);
    recordwindow::ControlFont font = label.Font();
    font.strikethru = false;
    label.setFont(font);
    colour(label, header.FacitFore, header.FacitBack);
}

} // namespace

int16_t clsRättning::CheckHelp(bool& Done, bool& Visa) {
    clsExercise& exercise = the::exercise();
    if (exercise.IsMulti()) {
        the::exerciseNeeds().window->FlervalAvsluta();
        return 0;
    }
    if (exercise.IsFlytt() || exercise.IsKombi() || header_.OrdFöljd || exercise.IsLuckFlytt())
        return checkLayout(Done, Visa);
    if (Hjälp()) return takeBackHelp(Done);
    if (!exercise.IsBild() && !(exercise.IsDiktut() && exercise.ModeIsDikt())) return 0;
    return checkDictation();
}

// A move, combine, word-order or gap-moving exercise: marked by its
// layout, then the results window until the pupil goes on or back to work.
int16_t clsRättning::checkLayout(bool& Done, bool Visa) {
    clsExercise& exercise = the::exercise();
    ExerciseNeeds& parts = the::exerciseNeeds();
    using Layout = IMainText::Layout;
    parts.mainText->CheckHelp(exercise.IsFlytt()   ? Layout::Flytt
                              : exercise.IsKombi() ? Layout::Kombi
                              : header_.OrdFöljd   ? Layout::Ordföljd
                                                   : Layout::LuckFlytt);
    parts.results->save();
    Done = false;
    if (Hjälp()) return 0;
    parts.scoreDisplay->UpDate(QStringLiteral("Total"));
    if (!facit() || the::exerciseSeams().dontShowStat()) return 0;
    for (;;) {
        int16_t choice = parts.scoreDisplay->Bigshow(Visa ? ModeFromButton : ModeFromLeaving);
        if (choice & IScoreDisplay::StatisticsErased) redrawText();
        choice &= IScoreDisplay::GoOn | IScoreDisplay::BackToWork | IScoreDisplay::ShowKey;
        if (choice == IScoreDisplay::GoOn) return choice;
        if (choice == IScoreDisplay::ShowKey) {
            ShowFacit();
        } else if (choice == IScoreDisplay::BackToWork) {
            if (header_.OrdFöljd) resetOpenLines(header_);
            Done = false;
            the::exerciseValues().TestRunning = true;
            return choice;
        }
    }
}

// Help allowed: the boxes answered with help are taken back when the pupil
// agrees to redo them.
int16_t clsRättning::takeBackHelp(bool& Done) {
    ExerciseNeeds& parts = the::exerciseNeeds();
    const int words = lastItem(header_.AntalOrd);
    parts.scoreDisplay->UpDate(QStringLiteral("Total"));
    const int16_t helped = parts.scoreDisplay->help();
    if (helped <= 0) {
        Done = false;
        return 0;
    }
    parts.scoreDisplay->setTotal(static_cast<int16_t>(parts.scoreDisplay->Total() - helped));
    for (int i = 1; i <= words; ++i)
        if (parts.results->help(i) == 2) parts.results->SetStart(i);

    ITexts& texts = the::texts();
    const QString message = texts.tx(TextHelpHad) + u' ' + QString::number(helped) + u' ' +
                            texts.tx(helped == 1 ? TextHelpOneBox : TextHelpBoxes);
    hideInstructions();
    const QStringList buttons =
        the::exerciseSeams().okay()
            ? QStringList{texts.tx(TextHelpAccept), texts.tx(TextHelpRefuse)}
            : QStringList{texts.caption(QStringLiteral("Ja")),
                          texts.caption(QStringLiteral("Nej"))};
    if (platform::UserDialogs::current().message({message, TextHelpHad}, buttons) != 1) {
        parts.results->save();
        showInstructionsAgain();
        Done = false;
        return 0;
    }
    const auto back = static_cast<recordwindow::BackStyle>(parts.mainText->TomBack());
    const auto border = static_cast<recordwindow::BorderStyle>(parts.mainText->TomBorder());
    for (int i = 1; i <= words; ++i) {
        if (parts.results->help(i) != 2) continue;
        parts.results->setHelp(i, 0);
        if (IRecordControl* label = wordLabel(i)) {
            label->setCaption(QStringLiteral(" "));
            label->setBackStyle(back);
            label->setBorderStyle(border);
        }
    }
    parts.results->save();
    parts.scoreDisplay->DisplayScores();
    Done = true;
    parts.scoreDisplay->setHelp(0);
    the::recordWindow().control(Ctl::Text1).setCaption(QString());
    return 0;
}

// Help not allowed, a dictation or picture exercise: the dictation check,
// and the key of its wrong words when the pupil wants to see it.
int16_t clsRättning::checkDictation() {
    ExerciseNeeds& parts = the::exerciseNeeds();
    const int words = lastItem(header_.AntalOrd);
    the::recordWindow().control(Ctl::Text1).setVisible(false);
    const int16_t wrongCount = parts.mainText->DiktUtCheckHelp();
    if (!(prov() && !facit()) && !the::exerciseSeams().dontShowStat())
        parts.scoreDisplay->Bigshow(ModeDictation);
    // A word the check found wrong is right with a help value: the status
    // test gives all bits for true, so any help value but 0 counts.
    std::vector<int> wrong;
    for (int i = 1; i <= words; ++i)
        if (parts.results->points(i) == IExerciseResults::Klar && parts.results->help(i) != 0)
            wrong.push_back(i);

    if (facit() && wrongCount > 0) {
        ITexts& texts = the::texts();
        const bool showKey =
            platform::UserDialogs::current().message(
                {texts.tx(TextSeeKey), TextSeeKey},
                {texts.caption(QStringLiteral("Ja")), texts.caption(QStringLiteral("Nej"))}) == 1;
        for (int i : wrong) {
            if (!showKey) {
                parts.results->SetStart(i);
                continue;
            }
            if (IRecordControl* label = wordLabel(i)) showKeyOf(*label, i);
            parts.results->SetFacit(i);
        }
        parts.scoreDisplay->UpDate(QStringLiteral("Total"));
        parts.scoreDisplay->UpDate(QStringLiteral("Facit"));
        parts.results->save();
        return 0;
    }
    for (int i : wrong)
        parts.results->SetStart(i);
    parts.results->save();
    return 0;
}

bool clsRättning::Givet(int16_t& i) {
    if (i < 1 || i > header_.AntalOrd) return false;
    const IMainText& words = the::exerciseNeeds().mainText.get();
    return words.Starred(i) || (Skiljetecken() && words.Skiljetecken(i));
}

void clsRättning::ShowFacit() {
    clsExercise& exercise = the::exercise();
    ExerciseNeeds& parts = the::exerciseNeeds();
    IExerciseResults& scores = parts.results.get();
    IScoreDisplay& display = parts.scoreDisplay.get();
    display.setFacit(0);

    if (exercise.IsFlytt()) {
        // Each word to its stored place (a word past the position tables
        // keeps its own), the open ones in the key's colours.
        for (int w = 1; w <= header_.AntalOrd; ++w) {
            IRecordControl* label = wordLabel(w);
            const std::optional<ExerciseHeaderRecord::Place> place = header_.WordPlace(w);
            if (label && place) {
                if (place->left > 0) label->setLeft(place->left);
                if (place->top > 0) label->setTop(place->top);
            }
            if (!isItem(w)) continue;
            const int status = scores.points(w);
            if (status == IExerciseResults::Klar || status == IExerciseResults::Givet) continue;
            scores.SetFacit(w);
            display.FacitPlus();
            if (label) colour(*label, header_.FacitFore, header_.FacitBack);
        }
    } else if (exercise.IsKombi()) {
        // Every pair side by side; the open pairs are key-shown.
        for (int w = 1; w <= header_.AntalOrd; w += 2) {
            IRecordControl* first = wordLabel(w);
            IRecordControl* second = wordLabel(w + 1);
            if (first && second)
                second->Move(first->Left() + first->Width() + PairGap, first->Top());
            const int pair = (w + 1) / 2;
            if (!isItem(pair) || scores.points(pair) == IExerciseResults::Klar) continue;
            scores.SetFacit(pair);
            display.FacitPlus();
        }
    } else {
        // The lines not right or given yet are key-shown (in a gap text
        // whose words are moved into the gaps, the words: the new layout
        // leaves a key-shown word in its gap).
        const int items =
            exercise.IsLuckFlytt() && !header_.OrdFöljd ? header_.AntalOrd : header_.AntalRader;
        for (int i = 1; i <= lastItem(items); ++i) {
            const int status = scores.points(i);
            if (status != IExerciseResults::Start && status != IExerciseResults::Fel &&
                status != IExerciseResults::Facit)
                continue;
            scores.SetFacit(i);
            display.FacitPlus();
        }
        scores.save();
        redrawText();
        the::exerciseValues().TestRunning = false;
    }
    display.UpDate(QStringLiteral("FACIT"));
}

} // namespace talvix

#include "words/FeedbackRules.h"

#include "books/clsBook.h"
#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/clsBasicData.h"
#include "core/clsGeneral.h"
#include "core/clsSystem.h"
#include "exercise/needs/ExerciseNeeds.h"
#include "exercise/page/RecordWindow.h"
#include "exercise/run/ExerciseModel.h"
#include "exercise/run/ExerciseState.h"
#include "exercise/run/clsRattning.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Vb.h"
#include "words/AnswerBox.h"
#include "words/AnswerBoxModel.h"
#include "words/clsMainTx.h"
#include "words/clsWords.h"

#include <QDir>
#include <algorithm>

namespace talvix {

namespace {

using recordwindow::BackStyle;
using recordwindow::ControlFont;

struct Design {
    int left, top, width, height;
    int text; // 0: set when shown
    ControlFont font;
};

const ControlFont Arial975{QStringLiteral("Arial"), 9.75, true};
const ControlFont Arial825{QStringLiteral("Arial"), 8.25, true};
const ControlFont FormFont{QStringLiteral("MS Sans Serif"), 8.25, true};

// In the order of FeedbackRules::Control.
const Design designs[FeedbackRules::ControlCount] = {
    {135, 60, 4200, 240, FeedbackRules::TextSuggested, Arial975},
    {120, 705, 4200, 255, 0, Arial975},
    {135, 360, 540, 210, 0, Arial825},
    {135, 975, 4200, 255, 0, Arial975},
    {135, 1275, 540, 210, 0, Arial825},
    {135, 1650, 4200, 255, 0, Arial975},
    {80, 2040, 1200, 370, FeedbackRules::TextGoOn, FormFont},
    {2640, 2040, 1200, 370, FeedbackRules::TextKey, FormFont},
    {1440, 2040, 1440, 370, FeedbackRules::TextWordList, Arial825},
    {1320, 2040, 1270, 370, FeedbackRules::TextTryAgain, Arial825},
    {3850, 2040, 410, 370, 0, {}},
    {2640, 2040, 1200, 370, FeedbackRules::TextHelpMe, Arial825},
};

constexpr int32_t WindowColour = 0xFFFFFF;
constexpr int Esc = 27;
constexpr int Enter = 13;

QString doubled(const QString& text) {
    return the::general().doubleAmpersands(text);
}

int bottom(const IRecordControl& c) {
    return c.Top() + c.Height();
}

// The sum of the red, green and blue bytes of a colour 0x00BBGGRR.
int byteSum(int32_t colour) {
    return (colour & 0xFF) + ((colour >> 8) & 0xFF) + ((colour >> 16) & 0xFF);
}

// The grammar program's file in folder, found in any letter case; "" when
// there is none.
QString findProgram(const QString& folder) {
    const QString name = QStringLiteral("Fedrix.exe");
    const QDir dir(folder);
    for (const QString& entry : dir.entryList(QDir::Files))
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
    return {};
}

QStringList blankSplit(const QString& text) {
    return text.split(u' ', Qt::SkipEmptyParts);
}

} // namespace

FeedbackRules::FeedbackRules(clsMainTx& text, IFeedbackParts& parts) : text_(text), parts_(parts) {
    for (int c = 0; c < ControlCount; ++c) {
        const Design& d = designs[c];
        IRecordControl& ctl = controls_[static_cast<size_t>(c)];
        if (!d.font.name.isEmpty()) ctl.setFont(d.font);
        ctl.Move(d.left, d.top, d.width, d.height);
        ctl.setVisible(true);
        if (d.text != 0) ctl.setCaption(the::texts().tx(d.text));
    }
    for (Control c : {lblFörslag, lblHint}) {
        control(c).setBackStyle(BackStyle::Opaque);
        control(c).setBackColor(WindowColour);
        control(c).setAutoSize(true);
    }
}

int16_t FeedbackRules::word() const {
    return reaction_->ReactionWord;
}

bool FeedbackRules::guarded() const {
    return platform::Clock::current().monotonic() < lastActivated_ + GuardSeconds;
}

void FeedbackRules::hide() {
    shown_ = false;
    if (onShown) onShown(false);
}

void FeedbackRules::show(Reaction& reaction, int32_t backColor) {
    reaction_ = &reaction;
    backColor_ = backColor;
    shown_ = true;
    if (onShown) onShown(true);
    Activate();
}

void FeedbackRules::setRow(int top) {
    for (Control c : {cmdGåVidare, cmdFörsökIgen, Cmdhelp, cmdFacit, cmdOrdLista, Play})
        control(c).setTop(top);
}

void FeedbackRules::Activate() {
    Reaction& r = *reaction_;
    if (r.ReactionResult == Reaction::ShowKey) return;
    const int16_t i = word();
    const clsRättning& marking = text_.ex().Rättning();
    const ExerciseState& st = text_.state();
    IExerciseResults& scores = text_.scores();
    if (marking.FelNyFråga()) scores.setHelp(i, 1);
    if (scores.help(i) != 0) r.ReactionResult = Reaction::Help;

    const IRecordControl& l = text_.label(i);
    const clsBasicData& screen = the::basicData();
    if (l.Top() + l.Height() + 300 + height_ < screen.sh)
        top_ = l.Top() + l.Height() + 300;
    else
        top_ = l.Top() - height_ + 250;
    left_ = l.Left() + width_ < screen.sw ? l.Left() : screen.sw - width_;

    control(cmdFörsökIgen).setVisible(r.ReactionResult < Reaction::ShowKey);
    control(cmdOrdLista).setVisible(false);
    if (r.ReactionResult == Reaction::None) {
        const int16_t asked = the::answerValues().RequestedBoxWord;
        const bool soundWord = st.IsBild() && asked >= 1 && text_.label(asked).Tag().contains(u'S');
        control(Play).setVisible(soundWord || (st.IsDiktut() && !st.SubLuck()));
    }

    if (st.regNr != setUpFor_) {
        control(Label4).setAutoSize(true);
        const AnswerBoxModel& box = the::answerBoxNeeds().box->Text1();
        for (Control c : {lblFörslag, lblHint}) {
            ControlFont f = control(c).Font();
            f.size = box.Font().size;
            f.name = box.Font().name;
            f.charset = box.Font().charset;
            control(c).setFont(f);
            control(c).setHeight(box.Height());
            control(c).setBackStyle(l.BackStyle());
            control(c).setBorderStyle(l.BorderStyle());
        }
        control(Label2).setTop(bottom(control(lblFörslag)) + 100);
        control(Label4).setTop(bottom(control(Label2)) + 100);
        control(lblHint).setTop(bottom(control(Label4)) + 100);
        control(Label6).setTop(bottom(control(lblHint)) + 100);
        setUpFor_ = st.regNr;
        const int32_t fore = byteSum(backColor_) >= 350 ? 0x000000 : 0xFFFFFF;
        for (Control c : {Label1, Label2, Label4})
            control(c).setForeColor(fore);
        const bool rightWrongOnly = marking.ChkRättfel() || the::book().ChkRättfel();
        control(Label2).setCaption(the::texts().tx(rightWrongOnly ? TextWrong : TextNotQuite));
    }

    QString heading;
    QString tip;
    const int16_t h = scores.help(i);
    if (h == 0 && !marking.ChkRättfel()) {
        control(Cmdhelp).setVisible(true);
        control(cmdFacit).setVisible(true);
        control(lblHint).setVisible(false);
    } else {
        control(Cmdhelp).setVisible(false);
        control(cmdFacit).setVisible(marking.facit());
        if (marking.ChkRättfel()) {
            control(lblHint).setVisible(false);
            control(Label4).setVisible(false);
        } else {
            grammarFeedback();
            heading = the::texts().tx(r.ReactionHint.size() == 1 && r.ReactionTyped.size() == 1
                                          ? TextWrongCharacter
                                          : TextHintStars);
            control(lblHint).setCaption(doubled(r.ReactionHint));
            control(lblHint).setVisible(true);
            const int n = marking.AntalInit();
            if (n != 0) {
                const QString key = text_.Words().kOrd(i);
                const auto m = std::min<qsizetype>({n, r.ReactionHint.size(), key.size()});
                if (r.ReactionHint.left(m).contains(u'*'))
                    tip = the::texts().tx(TextInitials) + u' ' + key.left(n);
            }
        }
    }
    control(lblFörslag).setCaption(doubled(r.ReactionTyped));
    control(Label4).setCaption(heading);

    int b = bottom(control(lblHint));
    if (!tip.isEmpty()) {
        control(Label6).setCaption(tip);
        b = bottom(control(Label6)) + 100;
    }
    control(Label6).setVisible(!tip.isEmpty());
    const int row = control(cmdGåVidare).Top();
    if (b <= ButtonRow && row != ButtonRow) {
        setRow(ButtonRow);
        height_ = 2850;
    } else if (b > ButtonRow && row != b) {
        setRow(b);
        height_ = bottom(control(cmdGåVidare)) + 200;
    }
    lastActivated_ = platform::Clock::current().monotonic();
}

void FeedbackRules::grammarFeedback() {
    const int16_t i = word();
    const bool grammarWord = text_.Words().Grammow(i);
    if (!the::book().Grammow() || (text_.GrammowKod() == 0 && !grammarWord)) return;
    const QString program = findProgram(the::system().GrammowPath());
    if (program.isEmpty()) {
        platform::UserDialogs::current().msgBox(QStringLiteral("Cannot locate Fedrix.exe"),
                                                platform::mb::OKOnly, QString());
        return;
    }
    Reaction& r = *reaction_;
    hide();
    IRecordWindow& window = text_.window();
    window.setEnabled(false);
    const QString home = the::general().RemoveLastChar(the::system().CHomedir());
    // Each part goes to the program as one argument: nothing the pupil typed
    // can reach a shell or move the others.
    QStringList args{QString::number(text_.GrammowKod()),
                     grammarWord ? text_.Words().Gramkod(i) : QStringLiteral("000"),
                     text_.state().workdir + QStringLiteral("grammow.txt"), home};
    args += blankSplit(r.ReactionKey);
    args += blankSplit(r.ReactionTyped);
    the::general().ExecCmd(program, args);
    window.setEnabled(true);
    r.ReactionResult = Reaction::ShowKey;
}

void FeedbackRules::GoOn() {
    if (guarded()) return;
    if (reaction_->ReactionResult < Reaction::ShowKey) reaction_->ReactionResult = Reaction::GoOn;
    hide();
}

void FeedbackRules::TryAgain() {
    if (guarded()) return;
    reaction_->ReactionResult = Reaction::TryAgain;
    hide();
}

void FeedbackRules::Help() {
    if (guarded() || text_.ex().Rättning().ChkRättfel()) return;
    reaction_->ReactionResult = Reaction::Help;
    text_.scores().setHelp(word(), 1);
    Activate();
}

void FeedbackRules::ShowKey() {
    if (guarded()) return;
    Reaction& r = *reaction_;
    control(Label6).setVisible(false);
    r.ReactionResult = Reaction::ShowKey;
    const QString& key = r.ReactionKey;
    int heading = TextWord;
    if (key.size() == 1)
        heading = TextCharacter;
    else if (platform::vb::Val(key) != 0 || key.contains(u' '))
        heading = TextExpression;
    control(Label4).setCaption(the::texts().tx(heading));
    control(Label4).setVisible(true);
    control(lblHint).setCaption(doubled(key));
    control(lblHint).setVisible(true);
    text_.scores().setHelp(word(), 3);
    the::exerciseNeeds().scoreDisplay->FacitPlus();
    control(cmdOrdLista).setVisible(!the::book().ordlista().isEmpty());
    for (Control c : {cmdFacit, Cmdhelp, cmdFörsökIgen})
        control(c).setVisible(false);
}

void FeedbackRules::WordList() {
    parts_.showWordList(reaction_->ReactionKey);
}

void FeedbackRules::PlaySound() {
    if (guarded()) return;
    const ExerciseState& st = text_.state();
    const int16_t i = word();
    if (st.IsDiktut()) {
        const clsLine& lines = text_.Line();
        const int count = text_.header().AntalRader;
        for (int line = 1; line <= count + 1; ++line) {
            const std::optional<int16_t> next = lines.FirstOrd(line + 1);
            if (!next) return; // the end of the line table
            if (i < *next) {
                parts_.SetVolume();
                parts_.PlayMain(line - 1, 0);
                return;
            }
        }
    } else if (st.IsBild()) {
        parts_.PlayPreWord(the::answerValues().RequestedBoxWord - 1);
    }
}

bool FeedbackRules::KeyPress(int key) {
    if (key == Enter) return false;
    if (key == Esc) {
        GoOn();
        return true;
    }
    parts_.StartPlaying(the::system().CHomedir() + QStringLiteral("Whoops.wav"));
    return false;
}

} // namespace talvix

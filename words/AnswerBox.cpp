#include "words/AnswerBox.h"

#include "books/clsBook.h"
#include "core/GenPurp.h"
#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/Logging.h"
#include "core/clsBasicData.h"
#include "core/clsGeneral.h"
#include "exercise/needs/ExerciseNeeds.h"
#include "exercise/page/RecordWindow.h"
#include "exercise/run/ExerciseModel.h"
#include "exercise/run/ExerciseState.h"
#include "exercise/run/HistoryAndAnswers.h"
#include "exercise/run/clsRattning.h"
#include "platform/CodePage.h"
#include "platform/Dialogs.h"
#include "platform/Vb.h"
#include "words/AnswerBoxModel.h"
#include "words/WordLabel.h"
#include "words/clsMainTx.h"
#include "words/clsWords.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <algorithm>
#include <cstdlib>
#include <memory>

namespace talvix {

using recordwindow::BackStyle;
using recordwindow::BorderStyle;
using recordwindow::Ctl;

namespace {

constexpr int TextOr = 327;            // "or"
constexpr int TextMindCapitals = 2673; // "Mind capital letters"
constexpr int TextAllAnswered = 2679;  // "You have answered all questions"
constexpr int TextWrongChoice = 1304;  // "Not quite correct - try again."
constexpr int DialogBelowLabel = 300;
constexpr int PanelTop = 35;
constexpr int PanelBottom = 50;
constexpr int PanelRight = 100;
constexpr int LabelRight = 50;
// A label starting this little right of the current word's is on its row.
constexpr int WrapMargin = 50;
constexpr double ChoiceFontLimit = 10;
constexpr double ChoiceFontFactor = 0.9;
// Waits for a sound end after this at the latest.
constexpr int SoundWaitMs = 60000;
const QString OpeningMarks = QStringLiteral("\"[(¡¿«-");
constexpr char16_t RightSingleQuote = u'\u2019';

QString trimBlanks(const QString& s) {
    qsizetype from = 0, to = s.size();
    while (from < to && s[from] == u' ')
        ++from;
    while (to > from && s[to - 1] == u' ')
        --to;
    return s.mid(from, to - from);
}

QString trimLeadingBlanks(const QString& s) {
    qsizetype from = 0;
    while (from < s.size() && s[from] == u' ')
        ++from;
    return s.mid(from);
}

int blanks(const QString& s) {
    return static_cast<int>(s.count(u' '));
}

bool struck(const IRecordControl& label) {
    return label.Font().strikethru;
}

void setStruck(IRecordControl& label, bool on) {
    recordwindow::ControlFont font = label.Font();
    if (font.strikethru == on) return;
    font.strikethru = on;
    label.setFont(font);
}

void setCaption(IRecordControl& label, const QString& text) {
    label.setCaption(the::general().doubleAmpersands(text));
}

QString firstAlternative(const QString& key) {
    return key.section(u'\\', 0, 0);
}

} // namespace

AnswerValues& the::answerValues() {
    static std::unique_ptr<AnswerValues> made;
    return single(made);
}

AnswerBox::AnswerBox(clsMainTx& text) : text_(text) {}

AnswerBox& clsMainTx::answerBox() {
    if (!answerBox_) answerBox_.reset(new AnswerBox(*this));
    return *answerBox_;
}

void clsMainTx::DropAnswerBox::operator()(AnswerBox* box) const {
    delete box;
}

void clsMainTx::Text_KeyPress(int keyAscii) {
    answerBox().Text_KeyPress(keyAscii);
}

// ---- what the road reads ------------------------------------------------------------

AnswerBoxModel& AnswerBox::box() const {
    return the::answerBoxNeeds().box->Text1();
}
clsWords& AnswerBox::words() const {
    return text_.Words();
}
int16_t AnswerBox::N() const {
    return text_.AntalOrd();
}
IRecordControl& AnswerBox::label(int w) const {
    return text_.label(w);
}
int16_t& AnswerBox::ed() const {
    return the::answerValues().EdOrdNr;
}
bool AnswerBox::immediate() const {
    return text_.ex().Rättning().Hjälp();
}
int16_t AnswerBox::lineOf(int w) const {
    return text_.Line().RadNr(w).value_or(0);
}
int16_t AnswerBox::firstOf(int line) const {
    return text_.Line().FirstOrd(line).value_or(static_cast<int16_t>(N() + 1));
}
int16_t AnswerBox::lineCount() const {
    return text_.AntalStrofer();
}
int AnswerBox::backColour() const {
    return text_.window().surface().BackColor();
}

int AnswerBox::TextW(const QString& text) const {
    WordLabel probe;
    probe.setFont(box().Font());
    probe.setAutoSize(true);
    probe.setCaption(the::general().doubleAmpersands(text));
    return probe.Width();
}

int AnswerBox::backa(int16_t /*repos*/, int16_t scoreord) const {
    const int16_t w = ed();
    if (w >= N()) return 0;
    const auto n = static_cast<int16_t>(w + 1);
    const QString key = words().kOrd(n);
    if (key.size() != 1 || text_.isStart(scoreord + 1) || !words().Skiljetecken(n) ||
        OpeningMarks.contains(key[0]))
        return 0;
    if ((text_.FylldBack() | text_.FylldBorder()) != 0) return 0;
    if ((text_.TomBack() | text_.TomBorder()) != 1) return 0;
    return the::basicData().space;
}

void AnswerBox::reposita(int startWidth, int backExtra) {
    const int16_t w = ed();
    if (w < 1 || w > N()) return;
    IRecordControl& current = label(w);
    int delta = -backExtra;
    if (startWidth != 0) {
        current.setAutoSize(false);
        delta = current.Width() - startWidth;
    }
    const ExerciseState& exercise = text_.state();
    if (!exercise.IsDiktut()) return;
    // A change of a pixel or less moves nothing.
    if (std::abs(delta) <= the::basicData().TwipsPerPixelX) return;
    int16_t last = text_.Line().LastOrd(lineOf(w)).value_or(N());
    last = std::min(last, N());
    if (exercise.IsLuck() && text_.Maxwidth() != 0) {
        // A word left of the current one has wrapped to the next row.
        const int limit = current.Left() + WrapMargin;
        for (int i = w + 1; i <= last; ++i)
            if (label(i).Left() < limit) {
                last = static_cast<int16_t>(i - 1);
                break;
            }
    }
    for (int i = w + 1; i <= last; ++i) {
        // A word after tab steps keeps its place, and so do the rest.
        if (words().tabs(static_cast<int16_t>(i)) != 0) break;
        // Moved words not yet placed are not in the line.
        if (exercise.IsLuckFlytt() && text_.isStart(i)) continue;
        IRecordControl& next = label(i);
        next.setLeft(next.Left() + delta);
    }
}

// ---- the characters ----------------------------------------------------------------------

QChar AnswerBox::character(int code) const {
    const QString c = platform::CodePage::ofCharset(text_.charset())
                          .decode(QByteArray(1, static_cast<char>(code & 0xFF)));
    return c.isEmpty() ? QChar(u'?') : c[0];
}

int AnswerBox::code(QChar c) const {
    const QByteArray bytes = platform::CodePage::ofCharset(text_.charset()).encode(QString(c));
    return bytes.isEmpty() ? 0 : static_cast<uint8_t>(bytes[0]);
}

// ---- the keys ---------------------------------------------------------------------------------

void AnswerBox::Text_KeyPress(int k) {
    the::state().KeyInProgress = true;
    if (k == Tab) k = Enter;
    CheckInput(k);
}

void AnswerBox::log(int16_t w) {
    if (the::exerciseValues().CollectFile == 0 || text_.ex().Rättning().NoCheck()) return;
    const QString line = typedanswers::keyLine(w, box().Text());
    if (typedanswers::WriteCollectLine(line, text_.charset())) return;
    if (failedFile_ == the::exerciseValues().CollectFile) return;
    failedFile_ = the::exerciseValues().CollectFile;
    logging::log(QStringLiteral("typed answers: cannot write the line of word %1").arg(w));
}

int16_t AnswerBox::CheckInput(int& k) {
    const int16_t w = ed();
    AnswerBoxModel& b = box();
    int16_t result = 0;
    if (w < 1 || w > N()) {
        the::state().KeyInProgress = false;
        return 0;
    }
    if (k == Blank || k == Enter) log(w);
    // In an empty box a blank does nothing and Enter moves on unmarked.
    if (b.Text().isEmpty() && (k == Blank || k == Enter)) {
        // After a wrong choice its panel stays on the gap for another one.
        const bool choosing = words().Flerval(w) && text_.window().control(Ctl::SSPanel1).Visible();
        if (k == Enter && !choosing) MoveToNextGap(w);
        the::state().KeyInProgress = false;
        return 0;
    }
    if (k == Blank) {
        const bool oneWord =
            the::general().CountOccurrences(words().kOrd(w), QStringLiteral(" ")) == 0;
        if (oneWord && b.SelLength() == 0 && b.SelStart() < b.Text().size()) return split(w);
        if (blankIsEnter(w)) k = Enter;
    }
    if (k == Acute) {
        enter(w, Apostrophe);
    } else if (k == Enter) {
        if (trimBlanks(b.Text()).isEmpty())
            ed() = openTextRuta(w - 1);
        else
            result = immediate() ? markImmediate(w) : markDeferred(w);
    } else if (k == Esc) {
        b.setVisible(false);
        b.setText(QString());
    } else if (k > 0 && k < 20) {
        const QString extra = the::answerBoxNeeds().extraCharacters->spectecken();
        if (k <= extra.size()) enter(w, code(extra[k - 1]));
    } else if (k >= 20) {
        enter(w, k);
    }
    the::state().KeyInProgress = false;
    return result;
}

bool AnswerBox::blankIsEnter(int16_t w) {
    const QString key = words().kOrd(w);
    const int nb = the::general().CountOccurrences(key, QStringLiteral(" "));
    const QString trimmed = trimBlanks(box().Text());
    if (nb == 0) return true; // selected, or the caret at the end
    if (!words().FlerAlt(w)) return blanks(trimmed) >= nb;
    const QString t = trimmed.toUpper();
    QString c = key.toUpper();
    if (words().CheckIfCorrect(t, c, c, w, nAlt_, alts_)) return true;
    int16_t j = 0;
    QString typed = t;
    words().Comparestringstart(typed, nAlt_, alts_, j);
    if (j >= 1 && j <= alts_.size() && blanks(alts_[j - 1]) > blanks(trimmed)) return false;
    return true;
}

// The text after the caret goes on as the next word's answer.
int16_t AnswerBox::split(int16_t w) {
    AnswerBoxModel& b = box();
    const QString text = b.Text();
    const QString before = trimBlanks(text.left(b.SelStart()));
    const QString after = text.mid(b.SelStart());
    int enterKey = Enter;
    if (!immediate()) {
        // The last word has no label to take the rest: it stays in the box.
        if (w >= N()) {
            the::state().KeyInProgress = false;
            return 0;
        }
        int16_t last = std::min<int16_t>(N(), static_cast<int16_t>(firstOf(lineOf(w) + 1) - 1));
        QString carry = label(w + 1).Caption();
        bool empty = false;
        for (int16_t i = static_cast<int16_t>(w + 1); i <= last; ++i)
            if (label(i).Caption().isEmpty()) {
                carry.clear();
                last = i;
                empty = true;
                break;
            }
        if (!empty) last = static_cast<int16_t>(w + 1);
        for (int16_t i = last; i >= w + 2; --i)
            label(i).setCaption(label(i - 1).Caption());
        label(w + 1).setCaption(after + carry);
        label(w).setCaption(before);
        b.setText(before);
        return CheckInput(enterKey);
    }
    b.setText(before);
    const int16_t r = CheckInput(enterKey);
    if (r == Reaction::ShowKey || r == Right) {
        const qsizetype n = after.size();
        b.setText(after.left(n - 1));
        b.setSelStart(static_cast<int>(n));
        int last = code(after[n - 1]);
        CheckInput(last);
        return 0;
    }
    b.setSelStart(static_cast<int>(b.Text().size()));
    return r;
}

bool AnswerBox::givenLetterRefused(int16_t w, QChar c) {
    AnswerBoxModel& b = box();
    const QString given = b.Tag();
    const int n = static_cast<int>(given.size());
    if (n == 0) return false;
    if (b.SelStart() < n) {
        b.setSelStart(n);
        return true;
    }
    if (b.SelStart() != n) return false;
    const QString key = words().kOrd(w);
    const bool anyCase = text_.ex().Rättning().CaseNoSense();
    const auto same = [anyCase](QChar a, QChar x) {
        return anyCase ? a.toUpper() == x.toUpper() : a == x;
    };
    const QChar next = n < key.size() ? key[n] : QChar();
    if (!next.isNull() && same(c, next)) return false;
    return std::any_of(given.begin(), given.end(), [&](QChar g) { return same(c, g); });
}

void AnswerBox::enter(int16_t w, int k) {
    AnswerBoxModel& b = box();
    const QChar c = character(k);
    if (givenLetterRefused(w, c)) return;
    const int charset = text_.charset();
    if (!words().height(w) && !words().Flerval(w)) {
        // The box's text is what it shows, in any character set.
        const QString s = trimLeadingBlanks(b.Text());
        b.setWidth(std::max(TextW(s + c + u' '), MinWidth));
    }
    if (charset != 0) {
        QString rtf = words().richText();
        const qsizetype escape = rtf.indexOf(QStringLiteral("\\'"));
        if (escape >= 0 && escape + 4 <= rtf.size()) {
            rtf.replace(escape + 2, 2, QStringLiteral("%1").arg(k & 0xFF, 2, 16, QChar(u'0')));
            if (b.MaxLength() == 0 || b.Text().size() - b.SelLength() < b.MaxLength())
                b.setSelRTF(platform::toCp1252(rtf));
            return;
        }
    }
    b.setSelText(QString(c));
}

// ---- marking
// -------------------------------------------------------------------------------------

void AnswerBox::filledLook(IRecordControl& l) const {
    l.setBackStyle(static_cast<BackStyle>(text_.FylldBack() != 0));
    l.setBorderStyle(static_cast<BorderStyle>(text_.FylldBorder() != 0));
}

void AnswerBox::hideBox() {
    box().setText(QString());
    box().setVisible(false);
}

int16_t AnswerBox::markDeferred(int16_t w) {
    the::state().ScoresChanged = true;
    IRecordControl& l = label(w);
    QString answer = box().Text();
    answer.replace(u'\n', QStringLiteral("\r\n"));
    setCaption(l, answer);
    setStruck(l, false);
    filledLook(l);
    if (text_.state().IsBild()) {
        hideBox();
        return 0;
    }
    if (text_.ex().Rättning().NoCheck()) return 0;
    const int noted = l.Width();
    l.setAutoSize(true);
    reposita(noted, 0);
    return deferredMove();
}

int16_t AnswerBox::deferredMove() {
    int16_t w = ed();
    for (;;) {
        if (!text_.state().IsLuck())
            for (int16_t line = 1; line <= lineCount(); ++line)
                if (text_.Line().FirstOrd(line) == w + 1) {
                    the::answerBoxNeeds().sounds->PlayLine(line - 1);
                    break;
                }
        if (w < N() && !text_.isGiven(w + 1)) {
            ed() = openTextRuta(w);
            return 0;
        }
        if (w < N()) {
            ++w;
            ed() = w;
        }
        if (w >= N()) {
            box().setVisible(false);
            the::state().KeyInProgress = false;
            return 0;
        }
    }
}

// An exact match of t0 with the key or one of its alternatives, letter case
// counting; a final punctuation mark may differ when punctuation is lenient.
bool AnswerBox::caseMatches(const QString& key, const QString& t0) const {
    const bool lenient = text_.ex().Rättning().Skiljetecken();
    const QString& marks = the::state().Skiljetecken;
    const auto cut = [&marks](QString s) {
        if (!s.isEmpty() && marks.contains(s.back())) s.chop(1);
        return s;
    };
    if (nAlt_ == 0) return key == t0 || (lenient && cut(key) == cut(t0));
    QString typed = t0;
    for (int j = 0; j < nAlt_ && j < alts_.size(); ++j) {
        if (alts_[j] == t0) return true;
        if (lenient) {
            typed = cut(typed);
            if (cut(alts_[j]) == typed) return true;
        }
    }
    return false;
}

void AnswerBox::message(int number) {
    ITexts& texts = the::texts();
    platform::UserDialogs::current().message(platform::Prompt(texts.tx(number), number),
                                             {texts.caption(QStringLiteral("OK"))});
}

int16_t AnswerBox::markImmediate(int16_t w) {
    const clsRättning& marking = text_.ex().Rättning();
    AnswerBoxModel& b = box();
    // The words hold their keys decoded from the text's code page, so the
    // box's own text is compared, as typed (untrimmed) in a character set of
    // its own.
    const QString t0 = text_.charset() != 0 ? b.Text() : trimBlanks(b.Text());
    QString typed = marking.CaseNoSense() ? t0.toUpper() : t0;
    if (words().Capitals(w) && !typed.isEmpty()) typed[0] = t0[0];
    QString key = trimBlanks(words().kOrd(w));
    key.replace(RightSingleQuote, u'\'');
    QString cmp = marking.CaseNoSense() ? key.toUpper() : key;
    Reaction& reaction = the::answerValues().reaction;
    reaction.ReactionWord = w;
    nAlt_ = 0;
    alts_.clear();
    bool right = false;
    if (marking.NoCheck() || words().Flerval(w)) {
        cmp = t0;
        right = true;
    } else {
        right = words().CheckIfCorrectN(typed, cmp, key, w, nAlt_, alts_);
    }
    IRecordControl& l = label(w);
    IAnswerSounds& sounds = the::answerBoxNeeds().sounds.get();
    if (right) {
        if (marking.CaseWarning() && !marking.NoCheck() && !words().Flerval(w) &&
            !caseMatches(key, t0))
            message(TextMindCapitals);
        setStruck(l, false);
        afterSound_ = sounds.Version() > 222 && sounds.PlayPostWord(w - 1);
        return AcceptAnswer(w, cmp, Right);
    }
    int16_t j = 0;
    QString typedCopy = t0;
    QString hint = words().CompareStrings2(typedCopy, nAlt_, alts_, j);
    if (words().Capitals(w) && !hint.startsWith(u'*') && !t0.isEmpty() && !cmp.isEmpty() &&
        t0[0] != cmp[0]) {
        if (hint.isEmpty())
            hint = QStringLiteral("*");
        else
            hint[0] = u'*';
    }
    reaction.ReactionTyped = t0;
    reaction.ReactionHint = hint;
    reaction.ReactionKey = QString(key).replace(u'\\', u' ' + the::texts().tx(TextOr) + u' ');
    reaction.ReactionResult = Reaction::None;
    the::answerBoxNeeds().feedback->ShowModal(
        reaction, l.Left(), l.Top() + l.Height() + DialogBelowLabel, backColour());
    const int16_t outcome = reaction.ReactionResult;
    if (outcome == Reaction::GoOn) {
        const int16_t open = the::answerValues().OpenBoxWord;
        if (open >= 1 && open <= N()) setStruck(label(open), true);
        setCaption(l, b.Text());
        b.setText(QString());
        MoveToNextGap(w);
    } else if (outcome == Reaction::ShowKey) {
        sounds.PlayPostWord(w - 1);
        if (w <= clsMainTx::LastItem) text_.scores().SetFacit(w);
        l.setForeColor(text_.FacitFore());
        l.setBackColor(text_.FacitBack());
        setStruck(l, false);
        afterSound_ = sounds.PlayPostWord(w - 1);
        return AcceptAnswer(w, firstAlternative(words().kOrd(w)), Reaction::ShowKey);
    }
    return outcome;
}

int16_t AnswerBox::AcceptAnswer(int16_t w, const QString& shown, int16_t result) {
    the::state().ScoresChanged = true;
    const clsRättning& marking = text_.ex().Rättning();
    IRecordControl& l = label(w);
    bool widened = false;
    int noted = 0;
    if ((words().Flerval(w) || nAlt_ > 1 || words().ÄndraBredd() ||
         (words().RutBredd(w) && !marking.NoCheck())) &&
        w < N() && words().tabs(static_cast<int16_t>(w + 1)) == 0) {
        widened = true;
        noted = l.Width();
        l.setAutoSize(true);
    }
    const int p = backa(0, w);
    setCaption(l, shown);
    if (widened || p != 0) reposita(noted, p);
    filledLook(l);
    IExerciseResults& scores = text_.scores();
    const bool item = w <= clsMainTx::LastItem;
    if (item && scores.help(w) == 1) scores.setHelp(w, 2);
    if (text_.isStart(w)) {
        scores.SetKlar(w);
        IScoreDisplay& display = the::exerciseNeeds().scoreDisplay.get();
        if (scores.help(w) != 0)
            display.HelpPlus();
        else
            display.TotalPlus();
    }
    if (!the::exerciseNeeds().scoreDisplay->Fullpott()) {
        MoveToNextGap(w);
        return result;
    }
    hideBox();
    const ExerciseState& exercise = text_.state();
    if (exercise.IsBild() || (exercise.IsDiktut() && exercise.SubLuck())) waitWhilePlaying();
    the::answerBoxNeeds().sounds->PlaySpecial(0);
    message(TextAllAnswered);
    the::state().KeyInProgress = false;
    return result;
}

void AnswerBox::waitWhilePlaying() {
    IAnswerSounds& sounds = the::answerBoxNeeds().sounds.get();
    QElapsedTimer waited;
    waited.start();
    while (sounds.IsPlaying2() && waited.elapsed() < SoundWaitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
}

void AnswerBox::MoveToNextGap(int16_t r) {
    const int16_t w = ed();
    const ExerciseState& exercise = text_.state();
    if (w >= N() || exercise.IsBild() || the::exerciseValues().ClosingExercise ||
        !text_.ex().Rättning().Ordning()) {
        hideBox();
        return;
    }
    const int16_t oldLine = lineOf(w);
    int n = w + 1;
    for (int i = r + 1; n <= N(); ++n, ++i) {
        if (i > clsMainTx::LastItem) {
            n = N() + 1;
            break;
        }
        if (text_.isStart(i)) break;
    }
    the::answerValues().OpenBoxWord = static_cast<int16_t>(n);
    if (n > N()) {
        hideBox();
        return;
    }
    if (exercise.hasPanel()) {
        if (afterSound_) waitWhilePlaying();
        const int16_t line = lineOf(n);
        if (line != oldLine) the::answerBoxNeeds().sounds->PlayLine(line);
    }
    afterSound_ = false;
    ed() = openTextRuta(n - 1);
}

// ---- opening the box
// -------------------------------------------------------------------------------

int16_t AnswerBox::openTextRuta(int i) {
    const int16_t w = static_cast<int16_t>(i + 1);
    if (w < 1 || w > N()) return ed();
    clsWords& model = words();
    if (model.Flerval(w)) {
        choicePanel(i);
        return w;
    }
    AnswerValues& values = the::answerValues();
    values.RequestedBoxWord = w;
    const bool opens = text_.isStart(w) || (!immediate() && !text_.isGiven(w));
    if (!opens) {
        the::answerBoxNeeds().sounds->PlayPostWord(i);
        return ed();
    }
    IRecordControl& l = label(w);
    AnswerBoxModel& b = box();
    b.setVisible(false);
    b.setTop(l.Top());
    b.setLeft(l.Left());
    b.setBackColor(l.BackStyle() != BackStyle::Transparent ? l.BackColor() : backColour());
    b.setSelColor(l.ForeColor());
    b.setHeight(l.Height());
    const bool tall = model.height(w);
    b.setMaxLength(tall ? TallMax : ShortMax);
    const recordwindow::ControlFont lf = l.Font();
    recordwindow::ControlFont font;
    font.name = lf.name;
    font.size = lf.size;
    font.bold = lf.bold;
    font.charset = lf.charset;
    b.setFont(font);

    int n = 0;
    if (model.Given(w)) {
        const QString attr = trimBlanks(model.attr(w));
        const qsizetype first = attr.indexOf(u'}');
        if (first >= 0)
            while (first + n < attr.size() && attr[first + n] == u'}')
                ++n;
    }
    const QString key = model.kOrd(w);
    b.setTag(n > 0 ? key.left(n) : QString());

    bool emptyAfter = false;
    if (struck(l)) {
        QString t = l.Caption();
        t.replace(QStringLiteral("&&"), QStringLiteral("&"));
        b.setText(t);
        b.setWidth(TextW(t));
        b.setSelStart(n > 0 ? n : 0);
        b.setSelLength(static_cast<int>(t.size()) - (n > 0 ? n : 0));
    } else if (!immediate()) {
        QString t = trimBlanks(l.Caption());
        b.setWidth(tall ? l.Width() : TextW(t));
        if (t.contains(u'\r')) {
            t.remove(u'\n');
            t.replace(u'\r', u'\n'); // the box's own line break
        }
        b.setText(t);
        b.setSelStart(0);
        b.setSelLength(static_cast<int>(t.size()));
    } else {
        const QString s = n > 0 ? key.left(n) : QStringLiteral(" ");
        emptyAfter = n == 0;
        b.setWidth(tall ? l.Width() : TextW(s + u' '));
        b.setText(s);
        b.setSelStart(static_cast<int>(s.size()));
    }
    b.setVisible(true);
    b.SetFocus();
    if (emptyAfter) b.setText(QString());
    b.setSelColor(l.ForeColor());
    values.OpenBoxWord = w;
    return w;
}

void AnswerBox::choicePanel(int i) {
    const int16_t w = static_cast<int16_t>(i + 1);
    IRecordWindow& window = text_.window();
    IRecordControl& l = label(w);
    IRecordControl& panel = window.control(Ctl::SSPanel1);
    panel.Move(l.Left(), l.Top(), l.Width());
    QStringList alternatives = words().kOrd(w).split(u'\\');
    panel.setTag(alternatives.front());
    // The first alternative is the right one: it is always among those shown.
    if (alternatives.size() > ChoiceMax) alternatives = alternatives.mid(0, ChoiceMax);
    const int k = static_cast<int>(alternatives.size());
    std::vector<int16_t> order;
    GenPurp::RandomOrder(order, k);

    IRecordControl& first = window.control(Ctl::OptMChoice, 0);
    int m = std::max(1, static_cast<int>(platform::vb::Val(first.Tag())));
    const double f = platform::vb::roundHalfEven(l.Font().size);
    const QString fontName = l.Font().name;
    int y = PanelTop;
    int widest = 0;
    for (int j = 1; j <= k; ++j) {
        if (j > m) ++m;
        IRecordControl& option = window.control(Ctl::OptMChoice, j - 1);
        IRecordControl& text = window.control(Ctl::lblMChoice, j - 1);
        option.setVisible(true);
        option.setTop(y);
        if (f > ChoiceFontLimit) {
            for (IRecordControl* c : {&option, &text}) {
                recordwindow::ControlFont font = c->Font();
                font.name = fontName;
                font.size = ChoiceFontFactor * f;
                c->setFont(font);
            }
        }
        text.setAutoSize(true);
        text.setCaption(alternatives[order[static_cast<size_t>(j)] - 1]);
        text.setVisible(true);
        text.setTop(y);
        y += text.Height();
        widest = std::max(widest, text.Width());
    }
    const int needed = widest + window.control(Ctl::lblMChoice, 0).Left() + PanelRight;
    if (needed > panel.Width()) {
        panel.setWidth(needed);
    } else {
        for (int j = 0; j < k; ++j) {
            IRecordControl& text = window.control(Ctl::lblMChoice, j);
            text.setAutoSize(false);
            text.setWidth(panel.Width() - text.Left() - LabelRight);
        }
    }
    if (m > k) window.control(Ctl::lblMChoice, k).setVisible(false);
    panel.setHeight(y + PanelBottom);
    first.setTag(QString::number(m));
    box().setVisible(false);
    panel.setVisible(true);
}

void AnswerBox::OptMChoice_Click(int index, const MissPicture& missPicture) {
    IRecordWindow& window = text_.window();
    IRecordControl& panel = window.control(Ctl::SSPanel1);
    const QString chosen = window.control(Ctl::lblMChoice, index).Caption();
    const int16_t w = ed();
    if (w < 1 || w > N()) return;
    bool goOn = true;
    if (chosen == panel.Tag() || !immediate()) {
        setCaption(label(w), chosen);
        panel.setVisible(false);
        box().setText(chosen);
    } else {
        if (the::book().ChkRättfel() && missPicture) {
            const int top = panel.Top() + 2 * panel.Height();
            goOn = missPicture(top, panel.Left());
        } else {
            message(TextWrongChoice);
        }
        box().setText(QString());
        if (w <= clsMainTx::LastItem && text_.scores().help(w) == 0) text_.scores().setHelp(w, 1);
    }
    if (goOn) Text_KeyPress(Enter);
}

} // namespace talvix

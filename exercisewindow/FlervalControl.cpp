#include "exercisewindow/FlervalControl.h"

#include "core/GenPurp.h"
#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/clsBasicData.h"
#include "exercise/needs/ExerciseNeeds.h"
#include "exercisewindow/ChoiceNeeds.h"
#include "platform/Dialogs.h"
#include "platform/Vb.h"

#include <QCoreApplication>
#include <QThread>
#include <algorithm>
#include <cmath>

namespace talvix {

using recordwindow::BackStyle;
using recordwindow::BorderStyle;
using recordwindow::ControlFont;

namespace {

constexpr int TextQuestionNumber = 1601;
constexpr int TextNextQuestion = 1602;
constexpr int TextPreviousQuestion = 1603;
constexpr int TextWrong = 1605;
constexpr int TextRight = 1607;
constexpr int TextRightLater = 1608;
constexpr int TextQuestionSound = 1954;
constexpr int TextAnswerSound = 1955;
constexpr int LineGap = 50;
constexpr int RowGap = 360;

int R(double v) {
    return static_cast<int>(platform::vb::roundHalfEven(v));
}

int right(const WordLabel& l) {
    return l.Left() + l.Width();
}

int32_t low24(int32_t colour) {
    return colour & 0xFFFFFF;
}

IChoiceExercise& exercise() {
    return the::choiceNeeds().exercise.get();
}

IExerciseResults& results() {
    return the::exerciseNeeds().results.get();
}

IScoreDisplay& scores() {
    return the::exerciseNeeds().scoreDisplay.get();
}

IChoiceSounds& sounds() {
    return the::choiceNeeds().sounds.get();
}

void place(WordLabel& l, int left, int top, int width, int height) {
    l.Move(left, top, width, height);
}

} // namespace

FlervalControl::FlervalControl(const ITextMeasure& measure)
    : measure_(measure), parts_(PartCount, WordLabel(measure)), self_(measure) {
    const ControlFont header{QStringLiteral("MS Sans Serif"), 12, true};
    const ControlFont button{QStringLiteral("Arial"), 12, true};
    struct Designed {
        Part part;
        int left, top, width, height;
        const char* caption;
        int tip;
    };
    static constexpr Designed Table[] = {
        {lblQTitel, 0, 50, 1035, 300, "Fråga nr", TextQuestionNumber},
        {lblQNr, 1080, 45, 315, 300, "10", 0},
        {lblQAntal, 1680, 50, 570, 300, " (10)", 0},
        {lblMsg, 2355, 50, 780, 300, "lblMsg", 0},
        {pictFV3, 0, 720, 5055, 2925, "", 0},
        {pictFV2, 0, 1000, 10335, 3075, "", 0},
        {optFV2, 6000, 1920, 255, 255, "", 0},
        {cmdFVPlay, 120, 1860, 405, 420, "", TextQuestionSound},
        {cmdFVPlay2, 525, 1860, 410, 420, "", TextAnswerSound},
        {cmdLastQ, 955, 1860, 555, 405, "<", TextPreviousQuestion},
        {CmdNextQ, 1560, 1860, 555, 405, ">", TextNextQuestion},
    };
    for (const Designed& d : Table) {
        WordLabel& l = part(d.part);
        place(l, d.left, d.top, d.width, d.height);
        l.setCaption(QString::fromUtf8(d.caption));
        if (d.tip) l.setTag(QStringLiteral("0 %1").arg(d.tip));
        // The message shows only when there is one.
        l.setVisible(d.part != optFV2 && d.part != lblMsg);
    }
    for (Part p : {lblQTitel, lblQNr, lblQAntal, lblMsg}) {
        part(p).setFont(header);
        part(p).setAutoSize(true);
    }
    part(cmdLastQ).setFont(button);
    part(CmdNextQ).setFont(button);
    for (int i = 0; i < choice::MaxAlternatives; ++i) {
        place(opt(i), 0, 15 + RowGap * i, 195, 315);
        place(lbl(i), 240, 15 + RowGap * i, 9675, 195);
        lbl(i).setBackColor(0xC0C0C0);
        lbl(i).setWordWrap(true);
        lbl(i).setAutoSize(true);
        opt(i).setVisible(true);
        lbl(i).setVisible(true);
    }
    place(self_, 0, 0, DesignWidth, DesignHeight);
}

int FlervalControl::questionCount() const {
    const IChoiceExercise& ex = exercise();
    const int lines = ex.AntalStrofer();
    int n = 0;
    while (n < lines && ex.FirstOrd(n + 1) && ex.LastOrd(n + 1))
        ++n;
    return n;
}

void FlervalControl::changed() const {
    if (view_) view_();
}

void FlervalControl::letEventsRun() const {
    changed();
    QCoreApplication::processEvents();
}

void FlervalControl::setVisible(bool on) {
    self_.setVisible(on);
    changed();
}

void FlervalControl::Init() {
    const IChoiceExercise& ex = exercise();
    const clsBasicData& s = the::basicData();
    const int count = questionCount();
    AutoPlay = false;

    // Place and size: percent of the screen width, or at the page's right
    // edge for an old exercise (its designed width scaled each time).
    if (ex.Version() > OldPlacementVersion) {
        const int w = std::clamp<int>(ex.tabb0(), 33, 99);
        self_.Move(ex.posX(), ex.posY(), R(w * double(s.sw) / 100));
        part(pictFV3).setLeft(s.space);
        part(pictFV3).setWidth(self_.Width() - 2 * s.space);
        for (int i = 0; i < choice::MaxAlternatives; ++i)
            lbl(i).setWidth(self_.Width() - lbl(i).Left() - 500);
    } else {
        self_.setWidth(R(DesignWidth * double(s.ws)));
        self_.Move(s.sw - self_.Width(), ex.pageLabelTop() - self_.Height());
    }

    // Tooltips from the tags ("0" and a text number).
    for (WordLabel& l : parts_) {
        const QStringList tag = l.Tag().split(u' ');
        if (tag.size() == 2) l.setToolTip(the::texts().tx(tag[1].toInt()));
    }

    if (!HeaderDone) {
        MsgWrong = the::texts().tx(TextWrong);
        MsgRight = the::texts().tx(TextRight);
        MsgRightLater = the::texts().tx(TextRightLater);
        for (Part p : {lblQTitel, lblQNr, lblQAntal, lblMsg}) {
            ControlFont f = part(p).Font();
            f.size *= s.ws;
            part(p).setFont(f);
        }
        part(lblQNr).setCaption(QStringLiteral("100"));
        part(lblQAntal).setCaption(QStringLiteral("(100)"));
        part(lblQNr).setLeft(R(right(part(lblQTitel)) + s.space));
        part(lblQAntal).setLeft(R(right(part(lblQNr)) + s.space));
        part(lblMsg).setLeft(R(right(part(lblQAntal)) + s.space));
        HeaderDone = true;
    }
    if (count > 1) part(lblQAntal).setCaption(QStringLiteral("(%1)").arg(count));

    const int d = R(100 * s.ws);
    const int w = part(cmdLastQ).Width();
    part(cmdFVPlay).setLeft(2 * d);
    part(cmdFVPlay2).setLeft(right(part(cmdFVPlay)) + d);
    part(cmdLastQ).setLeft(right(part(cmdFVPlay2)) + d);
    part(CmdNextQ).setLeft(part(cmdLastQ).Left() + w + d);
    part(CmdNextQ).setWidth(w);

    const QString book = ex.bookMultipleChoice();
    if (book.isEmpty()) {
        MsgWrong = the::texts().tx(TextWrong);
        MsgRight = the::texts().tx(TextRight);
        MsgRightLater = the::texts().tx(TextRightLater);
    } else {
        const QStringList msgs = book.split(u'\\');
        MsgRight = msgs.value(0);
        if (msgs.size() > 1) MsgWrong = msgs[1];
        if (msgs.size() > 2) MsgRightLater = msgs[2];
    }

    if (count > 1) {
        for (Part p : {cmdLastQ, CmdNextQ}) {
            ControlFont f = part(p).Font();
            f.size = s.ws < 1 ? 8 * s.ws * 1.1 : 8 * s.ws;
            part(p).setFont(f);
        }
        part(CmdNextQ).setEnabled(true);
        part(cmdLastQ).setEnabled(false);
    }
    Design();
    for (Part p : {CmdNextQ, cmdLastQ, lblQTitel, lblQNr, lblQAntal})
        part(p).setVisible(count > 1);

    IExerciseResults& r = results();
    r.setItemCounts(static_cast<int16_t>(count), r.ClickCount(), r.ChoiceCount());
    QuestionNr = 1;
    if (count >= 1) SetNewQ(QuestionNr);
    changed();
}

// The header left to right after the title.
void FlervalControl::layoutHeader() {
    const int16_t space = the::basicData().space;
    const WordLabel& title = part(lblQTitel);
    part(lblQNr).setLeft(title.Caption().isEmpty() ? space : right(title) + space);
    placeAfterNumber();
}

void FlervalControl::placeAfterNumber() {
    const int16_t space = the::basicData().space;
    part(lblQAntal).setLeft(right(part(lblQNr)) + space);
    part(lblMsg).setLeft(right(part(lblQAntal)) + space);
}

void FlervalControl::fitHeight() {
    self_.setHeight(part(pictFV2).Top() + part(pictFV2).Height() + part(pictFV3).Top());
}

void FlervalControl::SetNewQ(int16_t n) {
    const IChoiceExercise& ex = exercise();
    const int count = questionCount();
    if (n < 1 || n > count) return;
    const int first = *ex.FirstOrd(n), last = *ex.LastOrd(n);

    const choice::QuestionWord q = choice::parseQuestionWord(ex.pOrd(first));
    if (q.hasTitle) {
        part(lblQNr).setVisible(!q.hideNumber);
        part(lblQAntal).setVisible(!q.hideNumber);
        part(lblQTitel).setCaption(q.title);
        layoutHeader();
    } else if (n == 1) {
        part(lblQTitel).setCaption(the::texts().tx(TextQuestionNumber));
        layoutHeader();
    }
    if (count <= 1) {
        part(lblQNr).setVisible(false);
        part(lblQAntal).setVisible(false);
    }

    questionText_ =
        choice::layoutQuestionText(q.text, measure_, part(pictFV3).Font(), part(pictFV3).Width());
    part(pictFV2).setTop(questionText_.endY);

    const qsizetype digits = part(lblQNr).Caption().size();
    part(lblQNr).setCaption(QString::number(n));
    if (part(lblQNr).Caption().size() != digits) placeAfterNumber();

    int k = choice::alternativeCount(first, last);
    AltCount = static_cast<int16_t>(k);
    HotSpotNr = 0;
    if (k == 1) {
        const int area = choice::hotSpotArea(ex.pOrd(first + 1));
        if (area > 0) {
            k = 0;
            HotSpotNr = static_cast<int16_t>(area);
        }
    }
    if (k > 0) GenPurp::RandomOrder(AltOrder, k);

    int y = lbl(0).Top();
    for (int i = 1; i <= k; ++i) {
        const int t = AltOrder[static_cast<size_t>(i)];
        WordLabel& label = lbl(i - 1);
        WordLabel& option = opt(i - 1);
        label.setVisible(true);
        label.setCaption(choice::parseAlternative(ex.pOrd(first + t)).shown);
        label.setTop(y);
        option.setVisible(true);
        option.setHeight(label.Height());
        option.setTop(y);
        option.setTag(QString::number(t));
        y += label.Height() + LineGap;
        if (t == 1) RightPlace = static_cast<int16_t>(i);
    }
    for (int i = k + 1; i <= choice::MaxAlternatives; ++i) {
        opt(i - 1).setVisible(false);
        lbl(i - 1).setVisible(false);
    }

    const int yb =
        k == 0 ? y + lbl(0).Height() + LineGap : opt(k - 1).Top() + 2 * opt(k - 1).Height();
    for (Part p : {cmdFVPlay, cmdFVPlay2, cmdLastQ, CmdNextQ})
        part(p).setTop(yb);
    part(cmdFVPlay).setVisible(sounds().Exists(sounds().PostWord(n - 1)));
    part(pictFV2).setHeight(yb + part(cmdLastQ).Height() + 100);

    Building = true;
    answerState(n, k);
    letEventsRun();
    Building = false;

    if (AutoPlay)
        PlayQuestionSound(static_cast<int16_t>(n - 1));
    else
        AutoPlay = true;
    changed();
}

// What the question shows of its earlier answer.
void FlervalControl::answerState(int16_t n, int k) {
    IExerciseResults& r = results();
    if (!exercise().Hjälp()) {
        part(cmdFVPlay2).setVisible(false);
        const int recorded = r.help(n);
        chosen_ = -1;
        for (int i = 0; recorded >= 1 && i < k; ++i)
            if (opt(i).Tag().toInt() == recorded) chosen_ = i;
        for (int i = 0; i < k; ++i)
            opt(i).setEnabled(true);
        fitHeight();
        return;
    }
    const int status = r.points(n);
    setMsgLbl(status);
    if (status == IExerciseResults::Klar || status == IExerciseResults::Facit) {
        part(cmdFVPlay2).setVisible(sounds().Exists(sounds().PreWord(n - 1)));
        for (int i = 0; i < k; ++i)
            opt(i).setEnabled(false);
        chosen_ = k >= 1 ? RightPlace - 1 : -1;
    } else if (status == IExerciseResults::Start || status == IExerciseResults::Fel) {
        chosen_ = -1;
        letEventsRun();
        for (int i = 0; i < k; ++i)
            opt(i).setEnabled(true);
        part(cmdFVPlay2).setVisible(false);
    }
}

void FlervalControl::setMsgLbl(int kind) {
    const ChoiceLookValues look = exercise().look();
    const clsBasicData& s = the::basicData();
    WordLabel& msg = part(lblMsg);
    switch (kind) {
    case NoMessage:
        msg.setVisible(false);
        msg.setCaption(QString());
        break;
    case Wrong:
        msg.setVisible(true);
        msg.setCaption(MsgWrong);
        msg.setForeColor(look.FacitFore);
        msg.setBackStyle(BackStyle::Opaque);
        msg.setBackColor(look.FacitBack);
        break;
    case Right:
        msg.setVisible(true);
        msg.setCaption(MsgRight);
        msg.setForeColor(look.Textcolor);
        msg.setBackStyle(BackStyle::Transparent);
        break;
    case RightLater:
        msg.setVisible(true);
        msg.setCaption(MsgRightLater);
        msg.setForeColor(look.LjudFore);
        msg.setBackStyle(BackStyle::Opaque);
        msg.setBackColor(look.LjudBack);
        break;
    default:
        break;
    }
    msg.setWordWrap(false);
    ControlFont f = msg.Font();
    f.size = 12 * s.ws;
    msg.setFont(f);
    if (right(msg) + s.space > self_.Width()) {
        f.size = 10 * s.ws;
        msg.setFont(f);
        msg.setWidth(self_.Width() - msg.Left() - s.space);
        msg.setWordWrap(true);
    }
    fitHeight();
    changed();
}

void FlervalControl::optionReleased(int index) {
    if (index < 0 || index >= choice::MaxAlternatives) return;
    if (!Building && opt(index).Enabled()) chosen_ = index;
    SelClick(index);
}

void FlervalControl::SelClick(int index) {
    if (Building || index < 0 || index >= choice::MaxAlternatives) return;
    IChoiceExercise& ex = exercise();
    IExerciseResults& r = results();
    const int count = questionCount();
    if (QuestionNr < 1 || QuestionNr > count) return;
    const bool hotspot = HotSpotNr > 0;
    const int p = hotspot ? 1 : opt(index).Tag().toInt();

    if (!hotspot) {
        const choice::Alternative a =
            choice::parseAlternative(ex.pOrd(*ex.FirstOrd(QuestionNr) + p));
        if (a.hasFeedback) {
            letEventsRun();
            platform::UserDialogs::current().message(platform::Prompt(a.feedback),
                                                     {the::texts().caption(QStringLiteral("OK"))});
        }
    }

    if (!ex.Hjälp()) {
        the::state().ScoresChanged = true;
        r.setHelp(QuestionNr, static_cast<int16_t>(p));
        if (!hotspot) chosen_ = index;
        changed();
        if (part(CmdNextQ).Enabled()) nextClicked();
        return;
    }

    if (index + 1 == RightPlace || hotspot) {
        the::state().ScoresChanged = true;
        int status = r.points(QuestionNr);
        if (status == IExerciseResults::Start) {
            r.SetKlar(QuestionNr);
            scores().TotalPlus();
            status = IExerciseResults::Klar;
        } else if (status != IExerciseResults::Klar && status != IExerciseResults::Facit) {
            r.SetFacit(QuestionNr);
            scores().FacitPlus();
            status = IExerciseResults::Facit;
        }
        setMsgLbl(status);
        int16_t sound = static_cast<int16_t>(QuestionNr - 1);
        PlayAnswerSound(sound);
        if (sound >= 0) part(cmdFVPlay2).setVisible(true);
        if (QuestionNr < count) {
            nextClicked();
        } else {
            setMsgLbl(status);
            for (int i = 0; i < choice::MaxAlternatives; ++i)
                opt(i).setEnabled(false);
        }
        changed();
        return;
    }

    if (r.points(QuestionNr) != IExerciseResults::Start) return;
    r.SetFel(QuestionNr);
    setMsgLbl(Wrong);
    if (ex.bookMsgError()) showMissPicture(self_.Top(), self_.Left() + self_.Width(), true);
}

void FlervalControl::showMissPicture(int top, int left, bool goOnToNext) {
    IPictureWindow& picture = the::choiceNeeds().picture.get();
    changed();
    picture.SetSource(exercise().missPicture(), top, left);
    const bool goOn = picture.GoOn();
    picture.Unload();
    if (goOn && goOnToNext) GoToNext();
}

void FlervalControl::GoToNext() {
    if (part(CmdNextQ).Enabled()) nextClicked();
}

void FlervalControl::previousClicked() {
    if (QuestionNr <= 1) return;
    --QuestionNr;
    SetNewQ(QuestionNr);
    part(cmdLastQ).setEnabled(QuestionNr != 1);
    part(CmdNextQ).setEnabled(true);
    changed();
}

void FlervalControl::nextClicked() {
    const int count = questionCount();
    if (QuestionNr >= count) return;
    ++QuestionNr;
    SetNewQ(QuestionNr);
    part(CmdNextQ).setEnabled(QuestionNr != count);
    part(cmdLastQ).setEnabled(true);
    changed();
}

void FlervalControl::avsluta() {
    if (exercise().Hjälp()) return;
    IExerciseResults& r = results();
    const int count = questionCount();
    for (int i = 1; i <= count; ++i) {
        if (r.help(i) == 1 && r.points(i) != IExerciseResults::Klar) {
            r.SetKlar(i);
            scores().TotalPlus();
        }
    }
}

bool FlervalControl::pagePressed(int x, int y) {
    // Without a hotspot question shown the page press is not asked about.
    if (HotSpotNr <= 0) return false;
    const IChoiceExercise& ex = exercise();
    if (!ex.IsMulti()) return false;
    bool inside = false;
    if (HotSpotNr <= choice::MaxHotSpotArea) {
        const int i = (HotSpotNr - 1) * 2;
        const int x0 = ex.textX(i).value_or(0), w = ex.textX(i + 1).value_or(0);
        const int y0 = ex.TextY(i).value_or(0), h = ex.TextY(i + 1).value_or(0);
        inside = x > x0 && x < x0 + w && y > y0 && y < y0 + h;
    }
    if (inside)
        SelClick(0);
    else if (ex.bookMsgError())
        showMissPicture(y, x, true);
    return true;
}

void FlervalControl::soundButtonReleased(bool answerButton, bool modifier) {
    if (modifier) {
        sounds().Stopp(2);
        return;
    }
    int16_t i = static_cast<int16_t>(QuestionNr - 1);
    if (answerButton)
        PlayAnswerSound(i);
    else
        PlayQuestionSound(i);
}

void FlervalControl::waitForSound() {
    changed();
    while (sounds().IsPlaying2()) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
}

void FlervalControl::PlayQuestionSound(int16_t i) {
    const bool played = sounds().PlayPostWord(i);
    part(cmdFVPlay).setVisible(played);
    waitForSound();
}

void FlervalControl::PlayAnswerSound(int16_t& i) {
    IChoiceSounds& s = sounds();
    if (!s.Exists(s.PreWord(i))) {
        i = -1;
        return;
    }
    s.PlayPreWord(i);
    waitForSound();
}

void FlervalControl::Design() {
    const ChoiceLookValues look = exercise().look();
    const clsBasicData& s = the::basicData();
    const bool known = measure_.hasFamily(look.Fontname);
    const int32_t back = low24(look.BackColor);

    WordLabel& area = part(pictFV3);
    ControlFont f = area.Font();
    f.size = look.Fontsize;
    f.bold = look.Fontbold;
    if (known) f.name = look.Fontname;
    area.setFont(f);
    area.setForeColor(look.Textcolor);
    area.setBackColor(back);
    area.setHeight(s.sh - self_.Top());

    appearance3D_ = FV3d();
    self_.setBackColor(back);
    self_.setBorderStyle(FVStyle() ? BorderStyle::FixedSingle : BorderStyle::None);

    for (int i = 0; i < choice::MaxAlternatives; ++i) {
        WordLabel& l = lbl(i);
        ControlFont lf = l.Font();
        lf.size = look.Fontsize;
        lf.bold = look.Fontbold;
        lf.charset = look.charset;
        if (known) lf.name = look.Fontname;
        l.setFont(lf);
        l.setForeColor(look.Textcolor);
        if (!(look.RamBak & 1)) {
            l.setBackStyle(look.backstyle & 1 ? BackStyle::Opaque : BackStyle::Transparent);
            l.setBorderStyle(look.backstyle & 2 ? BorderStyle::FixedSingle : BorderStyle::None);
        } else {
            l.setBackStyle(BackStyle::Transparent);
            l.setBorderStyle(BorderStyle::None);
        }
        l.setBackColor(back);
        opt(i).setBackColor(look.BackColor);
    }
    part(pictFV2).setBackColor(back);
    area.setBackColor(part(pictFV2).BackColor());
    self_.setVisible(true);
    changed();
}

bool FlervalControl::FV3d() const {
    return exercise().ChoiceLook() & 1;
}

void FlervalControl::setFV3d(bool on) {
    const uint8_t look = exercise().ChoiceLook();
    exercise().setChoiceLook(static_cast<uint8_t>(on ? look | 1 : look & ~1));
}

bool FlervalControl::FVStyle() const {
    return exercise().ChoiceLook() & 2;
}

void FlervalControl::setFVStyle(bool on) {
    const uint8_t look = exercise().ChoiceLook();
    exercise().setChoiceLook(static_cast<uint8_t>(on ? look | 2 : look & ~2));
}

} // namespace talvix

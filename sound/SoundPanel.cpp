#include "sound/SoundPanel.h"

#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/Instances.h"
#include "platform/Dialogs.h"

#include <algorithm>
#include <cmath>

namespace talvix {

namespace {

// The whole number nearest to x, a half to the even neighbour.
int16_t nearest(double x) {
    return static_cast<int16_t>(std::nearbyint(x));
}

const QString OK = QStringLiteral("OK");

enum Text : int {
    TextAllt2 = 2611,
    TextBreak = 2615,
    TextOwn = 2635,
    TextPlayAll = 2636,
    TextRecording = 2637,
    TextRec = 2638,
    TextPlay = 2671,
    TextAnalysis = 2688,
    TextOutsideAnalysis = 2684,
    TextShortTake = 2687,
    TextMainSound = 1907,
    TextRecordOrImport = 1935,
    TextMarkLine = 1927,
};

QString tx(int number) {
    return the::texts().tx(number);
}

// Text number followed by Str(n); empty when the text is.
QString followed(int number, int n) {
    const QString text = tx(number);
    if (text.isEmpty()) return text;
    return text + (n >= 0 ? QStringLiteral(" ") : QString()) + QString::number(n);
}

// The design of the panel, on a screen of 12000 x 9000 twips.
constexpr int ButtonWidth = 495, ButtonHeight = 375, LabelHeight = 225;
constexpr double LabelFont = 8;
constexpr int RadvisTop = 660, RowTop = 900;
constexpr int AboveText = 350;

SoundPanelNeeds& needs() {
    return the::soundPanelNeeds();
}

} // namespace

SoundPanel::SoundPanel(SoundPanelArray& array, int index)
    : PanIndex(static_cast<int16_t>(index)), array_(array) {
    lblHela = {0, 0, DesignWidth, LabelHeight, true, {}, {}, PanelPicture::None, LabelFont, 0};
    lblRadvis = {0,  RadvisTop, DesignWidth,        LabelHeight, true,
                 {}, {},        PanelPicture::None, LabelFont,   0};
    const int top = LabelHeight + 20;
    cmdPlayAll = {0, top, ButtonWidth, ButtonHeight, true, {}, {}, PanelPicture::Play};
    cmdBreak = {DesignWidth / 3, top, ButtonWidth, ButtonHeight, true, {}, {}, PanelPicture::Break};
    cmdAllt2 = {DesignWidth * 2 / 3, top, ButtonWidth, ButtonHeight, true, {}, {},
                PanelPicture::Own};
    PanelRow first;
    first.play = {0, RowTop, ButtonWidth, ButtonHeight, true, {}, {}, PanelPicture::Play};
    first.scope = {0, RowTop, ButtonWidth, ButtonHeight, false, {}, {}, PanelPicture::Scope};
    first.rec = {0, RowTop, ButtonWidth, ButtonHeight, true, {}, {}, PanelPicture::Mic};
    first.own = {0, RowTop, ButtonWidth, ButtonHeight, false, {}, {}, PanelPicture::Own};
    rows_.push_back(first);
}

// ---- layout -----------------------------------------------------------------------

int SoundPanel::panelWidth() const {
    return array_[PanIndex].frame.width;
}

SoundPanelHeader SoundPanel::header() const {
    return needs().exercise->panelHeader();
}

void SoundPanel::changeHeader(const std::function<void(SoundPanelHeader&)>& change) {
    SoundPanelHeader h = header();
    change(h);
    needs().exercise->setPanelHeader(h);
}

void SoundPanel::Init() {
    if (!initDone_) {
        const ISoundPanelWindow& window = needs().window.get();
        vFactor_ = window.ScreenScaleY() / 9000;
        hFactor_ = window.ScreenScaleX() / 12000;
        lblHela.fontSize *= vFactor_;
        lblRadvis.top = nearest(lblRadvis.top * vFactor_);
        lblRadvis.fontSize *= vFactor_;
        SetKnappwidth(nearest(cmdPlayAll.width * hFactor_));
        baseWidth_ = nearest(cmdPlayAll.width);
        cmdPlayAll.top = nearest(lblHela.top + lblHela.height + 20 * vFactor_);
        KnappHeight = nearest(cmdPlayAll.height * vFactor_);
        cmdPlayAll.height = KnappHeight;
        for (PanelControl* c : {&cmdBreak, &cmdAllt2}) {
            c->top = cmdPlayAll.top;
            c->height = cmdPlayAll.height;
        }
        // Each panel scales its own width: the others copy panel 0's at
        // their Setup.
        frame.width = nearest(frame.width * hFactor_);
        designWidth_ = static_cast<int16_t>(frame.width);
        refradvis_ = nearest(lblRadvis.top + lblRadvis.height);
        initDone_ = true;
    }
    cmdPlayAll.tip = tx(TextPlayAll);
    cmdBreak.tip = tx(TextBreak);
    cmdAllt2.tip = tx(TextAllt2);
    notify();
}

void SoundPanel::SetData(int16_t index) {
    PanIndex = index;
    const SoundPanelHeader h = header();
    uint8_t look = h.look;
    if (h.Version < 189) {
        reduced_ = ramad_ = smal_ = false;
        look &= ~7;
    } else if (h.Version < 192) {
        reduced_ = (look & 1) != 0;
        ramad_ = smal_ = false;
        look &= ~6;
    } else {
        reduced_ = (look & 1) != 0;
        ramad_ = (look & 2) != 0;
        if (h.Version >= 216) smal_ = (look & 4) != 0;
    }
    if (look != h.look) changeHeader([&](SoundPanelHeader& hh) { hh.look = look; });
    panelScale_ = dataScale_ = static_cast<float>(h.PanelScale) / 1000;
}

void SoundPanel::SetKnappwidth(int16_t w) {
    if (w == lastWidth_) return;
    for (PanelControl* c : {&cmdPlayAll, &cmdBreak, &cmdAllt2})
        c->width = w;
    KnappWidth = w;
    cmdBreak.left = panelWidth() / 3;
    cmdAllt2.left = panelWidth() * 2 / 3;
    lastWidth_ = w;
}

void SoundPanel::SetKnappLeft() {
    cmdBreak.left = panelWidth() / 3;
    cmdAllt2.left = panelWidth() * 2 / 3;
}

bool SoundPanel::addOneLine(int n) {
    if (n < rowsLoaded()) return true;
    if (n >= MaxRowsLoaded) return false;
    if (loadRow && !loadRow(n)) return false;
    rows_.resize(static_cast<size_t>(n) + 1, rows_.front());
    return true;
}

bool SoundPanel::analysisAvailable() const {
    return needs().kerrowin->Strof() != 0 || needs().oxmere->Strof() != 0;
}

void SoundPanel::showSplit() {
    if (imageKeys_.size() < 2) {
        savedBreak_ = cmdBreak.picture;
        imageKeys_.append(QStringLiteral("break"));
    }
    cmdBreak.picture = PanelPicture::Split;
    authoring_ = true;
}

void SoundPanel::restoreNormalLook() {
    cmdAllt2.picture = rows_[0].own.picture;
    authoring_ = false;
    cmdBreak.picture = imageKeys_.size() > 1 ? savedBreak_ : cmdBreak.picture;
}

void SoundPanel::Setup() {
    SoundPanelNeeds& n = needs();
    ISoundPanelSound& sound = n.sound.get();
    ISoundPanelExercise& exercise = n.exercise.get();
    ISoundPanelText& text = n.text.get();
    ISoundPanelWindow& window = n.window.get();
    const bool designer = sound.Designer();
    const uint8_t source = sound.Source();

    // 1-2: tooltips; the authoring look.
    cmdAllt2.tip = tx(TextAllt2);
    cmdBreak.tip = tx(TextBreak);
    bool savedSmal = smal_, savedReduced = reduced_;
    if (designer) {
        if (source == 0) {
            cmdAllt2.picture = GetMicPicture();
            cmdAllt2.tip = tx(TextMainSound) + QStringLiteral(": ") + tx(TextRecordOrImport);
            cmdBreak.tip = tx(TextMarkLine);
            showSplit();
        } else {
            const bool split = source == 1 && sound.Repeat();
            // The line-marking look of a Source 1 text stays while it is
            // authored, rather than flipping at each Setup.
            if (authoring_ && !split)
                restoreNormalLook();
            else if (split)
                showSplit();
        }
        smal_ = reduced_ = false;
        exercise.setPronunciationMode();
    } else if (authoring_) {
        restoreNormalLook();
    }

    // 3-4: analysis; the whole-text row.
    const bool analysis = analysisAvailable();
    if (designer) {
        cmdAllt2.visible = source == 0;
    } else {
        cmdAllt2.visible = exercise.IsDiktut() && text.PrintFilled() && !reduced_;
        cmdPlayAll.visible = exercise.IsDiktut() && !reduced_;
    }

    // 5-7: place, border, the recording indicator.
    const SoundPanelHeader h = header();
    if (PanIndex == 0) {
        frame.left = h.posX;
        frame.top = h.posY - AboveText;
    } else {
        frame.left = nearest(sound.PanLeft(PanIndex) / 255.0 * window.pageWidth());
        frame.top = nearest(sound.PanTop(PanIndex) / 255.0 * window.pageHeight());
    }
    setBorderstyle(ramad_ ? 1 : 0);
    if (reduced_)
        window.setRecordingTop(frame.top - window.recordingHeight());
    else
        window.setRecordingTop(window.introTop());

    // 8-9: widths.
    if (PanIndex == 0)
        frame.width = smal_ && reduced_ ? baseWidth_ : nearest(designWidth_ * panelScale_);
    else
        frame.width = array_[0].frame.width;
    SetKnappwidth(nearest(baseWidth_ * dataScale_));
    SetKnappLeft();

    // 10: rows and the first line, corrections written back.
    int rows = 0;
    if (exercise.IsDiktut() && !exercise.SubLuck()) {
        const int lines = h.lines;
        const int extra = sound.Extrapanels();
        if (extra == 0) {
            firstLine_ = 1;
            rows = lines;
        } else if (PanIndex == 0) {
            firstLine_ = 1;
            int first1 = sound.PanFirstLine(1);
            if (first1 < 2) first1 = 2;
            if (first1 > lines) first1 = lines;
            sound.setPanFirstLine(1, static_cast<uint8_t>(std::max(first1, 0)));
            rows = sound.PanFirstLine(1) - 1;
        } else if (PanIndex == 1) {
            firstLine_ = sound.PanFirstLine(1);
            if (extra == 2) {
                int first2 = sound.PanFirstLine(2);
                if (first2 < firstLine_ + 1) first2 = firstLine_ + 1;
                if (first2 > lines) first2 = lines;
                sound.setPanFirstLine(2, static_cast<uint8_t>(std::max(first2, 0)));
                rows = sound.PanFirstLine(2) - sound.PanFirstLine(1);
            } else {
                rows = lines - firstLine_ + 1;
            }
        } else {
            firstLine_ = sound.PanFirstLine(2);
            rows = lines - firstLine_ + 1;
        }
    }
    rows = std::clamp(rows, 0, static_cast<int>(MaxRowsLoaded));
    antalButtons_ = static_cast<int16_t>(rows);

    auto finish = [&] {
        if (designer) {
            smal_ = savedSmal;
            reduced_ = savedReduced;
        }
        notify();
    };
    if (rows == 0) {
        frame.visible = false;
        finish();
        return;
    }

    // 12-13: the header row, height and colours.
    int16_t rowTop = 0;
    for (PanelControl* c : {&cmdBreak, &lblHela, &lblRadvis, &cmdPlayAll})
        c->visible = !reduced_;
    rowTop = reduced_ ? nearest(70 * vFactor_) : nearest(refradvis_ + 70 * vFactor_);
    const int pitch = text.RadPosDiff();
    frame.height = nearest(pitch * rows + rowTop + 70 * vFactor_);
    frame.backColor = h.PanelColor;
    lblHela.foreColor = lblRadvis.foreColor = h.PanelFore;

    // 14: the whole sound.
    bool whole = true;
    if ((source == 0 && !sound.mainExists()) || (source == 1 && !sound.FinnsRad())) {
        whole = false;
        cmdPlayAll.visible = false;
    }
    if (whole && !reduced_) cmdPlayAll.visible = true;

    // 15: the rows; one retry after the text has let go of what it does
    // not need.
    for (int r = rowsLoaded(); r < rows; ++r) {
        if (!addOneLine(r)) {
            text.UnLoadNoNeed();
            if (!addOneLine(r)) {
                antalButtons_ = static_cast<int16_t>(rowsLoaded());
                rows = rowsLoaded();
                break;
            }
        }
    }

    // 16-18.
    if (h.words <= 0) {
        frame.visible = false;
        finish();
        return;
    }
    int label = firstLine_;
    QString analysisTip;
    if (n.kerrowin->Strof() != 0) {
        analysisTip = tx(TextAnalysis);
        if (n.oxmere->Strof() != 0) analysisTip += QStringLiteral(" ") + tx(TextOutsideAnalysis);
    }
    const bool narrow = smal_ && reduced_;
    const int16_t rowWidth = analysis && !narrow ? nearest(baseWidth_ * panelScale_ * 0.75)
                                                 : nearest(baseWidth_ * panelScale_);
    const bool empty = text.PrintEmpty();
    const bool uttal = exercise.ModeIsUttal();

    // 19: each row.
    for (int j = 0; j < rows; ++j) {
        PanelRow& r = rows_[static_cast<size_t>(j)];
        const int line = firstLine_ + j;
        const bool spoken = !exercise.StartWithSpace(line);
        if (spoken) ++label;
        bool canPlay = spoken && whole;
        if (source == 1) canPlay = canPlay && sound.lineFileExists(line - 1);
        const bool canRecord = designer ? source == 1 && spoken : spoken && !exercise.NoMic(line);
        const bool showAnalysis = analysis && (designer ? canPlay : canRecord || canPlay);
        const int y = j * pitch + rowTop;
        if (whole) {
            r.play.height = pitch;
            r.play.top = y;
            r.play.tag.clear();
            r.play.tip = followed(TextPlay, label);
            if (uttal) n.scores->addMaxPoint();
        } else {
            r.play.tag = OK;
        }
        r.play.width = rowWidth;
        r.play.left =
            exercise.ShiftRight(line) && !(canPlay && canRecord) ? panelWidth() - r.play.width : 0;
        int x = nearest(r.play.left + r.play.width);
        r.play.visible = canPlay;
        if (!empty) {
            if (showAnalysis) {
                r.scope.width = rowWidth;
                r.scope.left = x;
                x = nearest(x + rowWidth);
                r.scope.height = pitch;
                r.scope.top = y;
                r.scope.visible = true;
                r.scope.tip = analysisTip;
            } else {
                r.scope.visible = false;
            }
            r.rec.tag = canRecord ? QString() : OK;
            r.rec.height = pitch;
            r.rec.top = y;
            r.rec.tip =
                tx(TextRec).isEmpty()
                    ? QString()
                    : the::texts().FyllI(TextRec, QStringLiteral(" ") + QString::number(label));
            r.rec.left = x;
            r.rec.width = rowWidth;
            x = nearest(x + rowWidth);
            r.rec.visible = canRecord;
            r.own.height = pitch;
            r.own.top = y;
            r.own.width = rowWidth;
            r.own.left = x;
            r.own.visible = false;
            r.own.tag = canRecord ? QString() : OK;
            r.own.tip = followed(TextOwn, label);
        } else {
            r.play.left = 0;
            r.scope.visible = r.rec.visible = r.own.visible = false;
        }
        if (j == 0) {
            lblRadvis.top = refradvis_ - lblRadvis.height;
            if (!spoken) lblRadvis.top += r.play.height;
        }
    }

    // 20-21.
    for (int j = rows; j < rowsLoaded(); ++j) {
        PanelRow& r = rows_[static_cast<size_t>(j)];
        r.play.visible = r.rec.visible = r.own.visible = r.scope.visible = false;
    }
    frame.visible = true;
    finish();
}

// ---- properties -------------------------------------------------------------------

void SoundPanel::setLook(bool& flag, bool on, uint8_t bit) {
    if (on != flag) changeHeader([&](SoundPanelHeader& h) { h.look ^= bit; });
    flag = on;
}

int32_t SoundPanel::PanelColor() const {
    return header().PanelColor;
}
void SoundPanel::setPanelColor(int32_t colour) {
    changeHeader([&](SoundPanelHeader& h) { h.PanelColor = colour; });
}
int16_t SoundPanel::PanelSpacing() const {
    return header().PanelSpacing;
}
void SoundPanel::setPanelSpacing(int16_t spacing) {
    changeHeader([&](SoundPanelHeader& h) { h.PanelSpacing = spacing; });
}
int32_t SoundPanel::PanelFore() const {
    return header().PanelFore;
}
void SoundPanel::setPanelFore(int32_t colour) {
    changeHeader([&](SoundPanelHeader& h) { h.PanelFore = colour; });
}
void SoundPanel::setPanelScale(float scale) {
    panelScale_ = scale;
    changeHeader([&](SoundPanelHeader& h) { h.PanelScale = nearest(double(scale) * 1000); });
}

void SoundPanel::setBackColor(int32_t colour) {
    backColor_ = colour;
    if (PropertyChanged) PropertyChanged(QStringLiteral("BackColor"));
}
void SoundPanel::setBorderstyle(int16_t style) {
    borderStyle_ = style;
    if (PropertyChanged) PropertyChanged(QStringLiteral("BorderStyle"));
}
void SoundPanel::setBackstyle(int16_t style) {
    backStyle_ = style;
    if (PropertyChanged) PropertyChanged(QStringLiteral("BackStyle"));
}
void SoundPanel::setForecolor(int32_t colour) {
    foreColor_ = colour;
    if (PropertyChanged) PropertyChanged(QStringLiteral("ForeColor"));
}

namespace {
const QStringList PictureKeys = {QStringLiteral("Breakpicture"), QStringLiteral("BreakPicture"),
                                 QStringLiteral("PlayPicture")};
}

void SoundPanel::ReadProperties(const QVariantMap& bag) {
    backColor_ = bag.value(QStringLiteral("BackColor"), DefaultBackColor).toInt();
    borderStyle_ = static_cast<int16_t>(bag.value(QStringLiteral("BorderStyle"), 1).toInt());
    backStyle_ = static_cast<int16_t>(bag.value(QStringLiteral("BackStyle"), 1).toInt());
    foreColor_ = bag.value(QStringLiteral("ForeColor"), 0).toInt();
    // The three keys name one picture: the last one present wins.
    ownPicture_.clear();
    for (const QString& key : PictureKeys)
        if (bag.contains(key)) ownPicture_ = bag.value(key).toString();
}

QVariantMap SoundPanel::WriteProperties() const {
    QVariantMap bag;
    bag.insert(QStringLiteral("BackColor"), backColor_);
    bag.insert(QStringLiteral("BorderStyle"), borderStyle_);
    bag.insert(QStringLiteral("BackStyle"), backStyle_);
    bag.insert(QStringLiteral("ForeColor"), foreColor_);
    for (const QString& key : PictureKeys)
        bag.insert(key, ownPicture_);
    return bag;
}

PanelPicture SoundPanel::GetBreakPicture() const {
    return imageKeys_.size() > 1 ? savedBreak_ : cmdBreak.picture;
}

// ---- score ------------------------------------------------------------------------

int16_t SoundPanel::Score(int row) const {
    if (row < 0 || row >= rowsLoaded()) return 0;
    const PanelRow& r = rows_[static_cast<size_t>(row)];
    return static_cast<int16_t>((r.play.tag == OK ? 1 : 0) + (r.rec.tag == OK ? 2 : 0) +
                                (r.own.tag == OK ? 4 : 0));
}

void SoundPanel::setScore(int row, int16_t value) {
    if (row < 0 || row >= rowsLoaded()) return;
    PanelRow& r = rows_[static_cast<size_t>(row)];
    if (value & 1) r.play.tag = OK;
    if (value & 2) {
        r.rec.tag = OK;
        r.own.visible = true;
    }
    if (value & 4) r.own.tag = OK;
    if ((value & 7) == 7) UpdateStat(firstLine_ + row - 1);
    notify();
}

void SoundPanel::UpdateStat(int line) {
    const int item = line + 1 + header().words;
    ISoundPanelScores& scores = needs().scores.get();
    // An item beyond the counters is not scored.
    if (scores.start(item).value_or(false)) {
        needs().exercise->markChanged();
        scores.SetKlar(item);
        scores.TotalPlus();
        scores.UpDateTotal();
    }
}

// ---- the buttons ------------------------------------------------------------------

void SoundPanel::clearTips(PanelControl PanelRow::*button) {
    for (PanelRow& r : rows_)
        (r.*button).tip.clear();
}

void SoundPanel::designer(int16_t number, int16_t code) {
    needs().designer->BGDesign(0, 0, 0, number, code);
}

void SoundPanel::Play_GotFocus() {
    ISoundPanelWindow& window = needs().window.get();
    if (window.answerBoxVisible()) window.focusAnswerBox();
}

void SoundPanel::Play_MouseUp(int index, int, int shift, float, float) {
    if (index < 0 || index >= rowsLoaded()) return;
    SoundPanelNeeds& n = needs();
    Play_GotFocus();
    row(index).play.tag = OK;
    clearTips(&PanelRow::play);
    const int line = firstLine_ + index - 1;
    ISoundPanelSound& sound = n.sound.get();
    if (n.oxmere->Strof() != 0 && (shift & CtrlKey)) {
        sound.sClose(3);
        n.oxmere->start(line, 0);
        sound.openControl1();
    } else if (n.kerrowin->Strof() != 0 && (shift & (ShiftKey | CtrlKey | AltKey))) {
        sound.sClose(3);
        n.kerrowin->start(line, 0);
        sound.openControl1();
    } else {
        sound.SetVolume(0);
        sound.PlayMain(line);
        if (sound.Designer()) designer(static_cast<int16_t>(line + 1), 9);
    }
    if (row(index).own.tag == OK && n.exercise->ModeIsUttal()) UpdateStat(line);
    notify();
}

void SoundPanel::cmdRec_MouseDown(int index, int button) {
    if (button != LeftButton || index < 0 || index >= rowsLoaded()) return;
    SoundPanelNeeds& n = needs();
    const int line = firstLine_ + index - 1;
    n.window->setRecordingCaption(tx(TextRecording));
    if (n.sound->Designer()) {
        designer(static_cast<int16_t>(line), 3);
        return;
    }
    n.window->showRecording(true);
    n.sound->startrecording(n.sound->Elev(line));
    if (!n.exercise->IsDiktut() && n.scores->start(line + 1).value_or(false)) {
        n.exercise->markChanged();
        n.scores->SetKlar(line + 1);
        n.scores->TotalPlus();
    }
}

void SoundPanel::cmdRec_MouseUp(int index, int button) {
    SoundPanelNeeds& n = needs();
    n.window->showRecording(false);
    if (button != LeftButton || index < 0 || index >= rowsLoaded()) return;
    if (n.sound->Designer()) {
        designer(static_cast<int16_t>(index), 4);
        Setup();
        SoundPanel& first = array_[0];
        if (first.Reduced()) {
            first.frame.top -= first.refradvis();
            first.notify();
        }
        return;
    }
    n.window->doEvents();
    const float length = n.sound->StopRecording();
    if (length <= ShortTake) {
        platform::UserDialogs::current().message({tx(TextShortTake), TextShortTake},
                                                 {the::texts().caption(QStringLiteral("OK"))});
        clearTips(&PanelRow::rec);
        notify();
        return;
    }
    row(index).rec.tag = OK;
    clearTips(&PanelRow::rec);
    ISoundPanelExercise& exercise = n.exercise.get();
    if (exercise.TextVisaEfter() && !exercise.TextVisaFöre()) {
        const int line = firstLine_ + index;
        const auto first = exercise.FirstOrd(line);
        const auto last = exercise.LastOrd(line);
        if (first && last)
            for (int k = *first; k <= *last; ++k)
                n.window->showWord(k - 1);
    }
    row(index).own.visible = true;
    notify();
}

void SoundPanel::cmdPlay2_MouseUp(int index, int button, int shift, float x, float y) {
    if (index < 0 || index >= rowsLoaded()) return;
    SoundPanelNeeds& n = needs();
    const int line = firstLine_ + index - 1;
    if (row(index).rec.tag.isEmpty()) return;
    clearTips(&PanelRow::own);
    if (shift & (ShiftKey | CtrlKey | AltKey)) {
        Play_MouseUp(index, button, shift, x, y);
        return;
    }
    n.sound->setPlayAll(false);
    n.sound->SetVolume(n.sound->Micextra());
    n.sound->PlayElev(line);
    if (row(index).play.tag == OK && row(index).own.tag != OK) UpdateStat(line);
    row(index).own.tag = OK;
    notify();
}

void SoundPanel::cmdScope_MouseUp(int index, int shift) {
    SoundPanelNeeds& n = needs();
    const bool designerOn = n.sound->Designer();
    if (designerOn) designer(0, 7);
    const int line = firstLine_ + index - 1;
    if (n.oxmere->Strof() != 0 && (shift & CtrlKey)) {
        n.sound->sClose(3);
        n.oxmere->start(line, 0);
        n.sound->openControl1();
    } else if (n.kerrowin->Strof() != 0) {
        n.sound->sClose(3);
        n.kerrowin->start(line, 0);
        n.sound->openControl1();
    }
    if (designerOn) designer(0, 8);
}

void SoundPanel::cmdPlayAll_MouseUp() {
    SoundPanelNeeds& n = needs();
    if (prepareBreak) prepareBreak();
    n.sound->SetVolume(0);
    n.sound->PlayControl1();
    if (n.sound->Designer()) designer(0, 5);
}

void SoundPanel::cmdAllt2_MouseDown() {
    SoundPanelNeeds& n = needs();
    if (!n.sound->Designer()) return;
    n.window->setRecordingCaption(tx(TextRecording));
    designer(0, 1);
}

void SoundPanel::cmdAllt2_MouseUp() {
    SoundPanelNeeds& n = needs();
    if (n.sound->Designer()) {
        designer(0, 2);
        Setup();
        return;
    }
    if (prepareBreak) prepareBreak();
    n.sound->PlayAll2();
}

void SoundPanel::cmdBreak_MouseUp() {
    SoundPanelNeeds& n = needs();
    ISoundPanelSound& sound = n.sound.get();
    if (sound.Designer() && (sound.Source() == 0 || (sound.Source() == 1 && sound.Repeat()))) {
        designer(0, 6);
        return;
    }
    sound.Stopp(3);
    sound.setBreakout(true);
    sound.setPlayAll(false);
}

// ---- the array --------------------------------------------------------------------

SoundPanelArray::SoundPanelArray() {
    panels_.push_back(std::make_unique<SoundPanel>(*this, 0));
}

SoundPanelArray::~SoundPanelArray() = default;

SoundPanel& SoundPanelArray::load(int index) {
    index = std::clamp(index, 0, MaxPanels - 1);
    while (count() <= index) {
        panels_.push_back(std::make_unique<SoundPanel>(*this, count()));
        if (made) made(*panels_.back());
    }
    return *panels_[static_cast<size_t>(index)];
}

void SoundPanelArray::unload(int index) {
    index = std::max(index, 1);
    while (count() > index) {
        if (dropping) dropping(*panels_.back());
        panels_.pop_back();
    }
}

} // namespace talvix

namespace talvix::the {

SoundPanelNeeds& soundPanelNeeds() {
    static std::unique_ptr<SoundPanelNeeds> slot;
    return single(slot);
}

} // namespace talvix::the

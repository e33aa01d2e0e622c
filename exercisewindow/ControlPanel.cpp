#include "exercisewindow/ControlPanel.h"

#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/clsBasicData.h"
#include "exercisewindow/PanelWorld.h"
#include "platform/CodePage.h"
#include "platform/Twips.h"

namespace talvix {

using panellayout::Item;

namespace {

constexpr int TextQuitDesigner = 2612;
constexpr int TextLink = 2614;
constexpr int TextMarkPronunciation = 2616;
constexpr int TextMarkClicks = 2617;
constexpr int TextMarkOrder = 2618;
constexpr int TextMarkAnswers = 2619;
constexpr int TextMarkPlaces = 2620;
constexpr int TextCheck = 2622;
constexpr int TextUnfinished = 2601;
constexpr int TextAccepted = 2602;
constexpr int TextBackToExercise = 2633;
constexpr int TextOtherBook = 2677;
constexpr int TextOtherBookEnd = 2678;
constexpr int TextToDictation = 2680;
constexpr int TextToPronunciation = 2681;
constexpr int TextExitTalvix = 115;
constexpr int TextLeaveBook = 172;
constexpr int TextHistory = 5001;
constexpr int TabKey = 9;
constexpr int16_t ScoreOptions = 256 + 1024;
constexpr int16_t KeyOptions = 518;
constexpr int16_t Erased = 8;
constexpr int16_t ShowKey = 4;
constexpr int PanelTopMargin = 270;

QString tx(int n) {
    return the::texts().tx(n);
}

} // namespace

ControlPanel::ControlPanel(IPanelWorld& world) : world_(world) {
    ReadProperties();
}

void ControlPanel::ReadProperties(const QVariantMap& bag) {
    foreColor_ = bag.value(QStringLiteral("ForeColor"), 0).toInt();
    enabled_ = bag.value(QStringLiteral("Enabled"), false).toBool();
    backStyle_ = static_cast<int16_t>(bag.value(QStringLiteral("BackStyle"), 0).toInt());
    borderStyle_ = static_cast<int16_t>(bag.value(QStringLiteral("BorderStyle"), 0).toInt());
    backColor_ = bag.value(QStringLiteral("BackColor"), DefaultBackColor).toInt();
    const clsBasicData& screen = the::basicData();
    panel_ = panellayout::designed(screen.ws, screen.hs);
    bookBits_ = panelword::NothingSet;
}

void ControlPanel::InitProperties() {
    foreColor_ = 0;
    enabled_ = false;
    backStyle_ = 0;
    borderStyle_ = 0;
}

QVariantMap ControlPanel::WriteProperties() const {
    return {{QStringLiteral("ForeColor"), foreColor_},
            {QStringLiteral("Enabled"), enabled_},
            {QStringLiteral("BackStyle"), backStyle_},
            {QStringLiteral("BorderStyle"), borderStyle_},
            {QStringLiteral("BackColor"), backColor_}};
}

void ControlPanel::Init() {
    top_ = (the::basicData().sh - PanelTopMargin) - panel_.height;
    avsluta_ = Running;
}

void ControlPanel::BookDefault(int16_t word, bool infoIcon) {
    bookBits_ = panelword::BookDefault(word, infoIcon);
}

void ControlPanel::DefNoButton(int32_t bitnr) {
    bookBits_ = panelword::DefNoButton(bookBits_, bitnr);
}

void ControlPanel::bookSettings(int16_t word, bool infoIcon, bool fixed, bool noTokens) {
    // The word comes with the book's NoLink already applied: nothing here
    // puts the link field back.
    fixed_.FixedControls = fixed;
    fixed_.FixReady = false;
    BookDefault(word, infoIcon);
    fixed_.NoTokens = noTokens;
}

void ControlPanel::SetKontroll() {
    allowed_ =
        panelword::SetKontroll(world_.PanelBits(), world_.Version(), bookBits_, world_.NoContext());
    SetExtraTeckenSträng();
}

int ControlPanel::GetBits(int32_t bitnr) const {
    return panelword::GetBits(world_.PanelBits(), bitnr);
}

void ControlPanel::setField(int32_t bitnr, int value) {
    const bool on = panelword::SetBits(world_.PanelBits(), bitnr, value, bookBits_);
    switch (bitnr) {
    case panelword::Next:
        allowed_.NextOn = on;
        break;
    case panelword::Contents:
        allowed_.ContentOn = on;
        break;
    case panelword::Help:
        allowed_.InfoOn = on;
        break;
    case panelword::Link:
        allowed_.LinkOn = on;
        break;
    case panelword::Mixer:
        allowed_.MixerOn = on;
        break;
    case panelword::Quit:
        allowed_.DoneOn = on;
        break;
    case panelword::Previous:
        allowed_.PreviousOn = on;
        break;
    default:
        return;
    }
    Makepanel(panel_.vert);
}

int16_t ControlPanel::PanelPos() const {
    return world_.PanelPos();
}

void ControlPanel::setPanelPos(int16_t value) {
    world_.PanelPos() = value;
}

QString ControlPanel::markingText() const {
    const PanelExercise e = world_.exercise();
    if (e.textExercise) {
        if (e.pronunciation) return tx(TextMarkPronunciation);
        if (e.clicks > 0) return tx(TextMarkClicks);
        return tx(e.ordFöljd ? TextMarkOrder : TextMarkAnswers);
    }
    if (e.flytt || e.kombi) return tx(TextMarkPlaces);
    if (e.multi) return QStringLiteral(" ");
    return tx(TextMarkAnswers);
}

void ControlPanel::Makepanel(bool vert) {
    panel_.vert = vert;
    SetExtraTeckenSträng();
    if (teckenTag_.toInt() != tecken()) SetTeckenFrame();
    const PanelExercise e = world_.exercise();
    pointsTip_ = markingText();
    checkTip_ = tx(TextCheck) + QLatin1Char(' ') + pointsTip_;
    quitTip_ = quitText();
    otherTip_ = tx(e.pronunciation ? TextToDictation : TextToPronunciation);
    quitPictureMade_ = true;
    if (isMultimode_ != 0)
        otherPicture_ = e.pronunciation ? OtherPicture::Keys : OtherPicture::Microphone;
    backColor_ = e.backColor;
    stopShown_ = false;

    panellayout::Facts f;
    f.isNext = isNext_;
    f.isPrevious = isPrevious_;
    f.IsMultimode = isMultimode_;
    f.IsLink = isLink_;
    f.NextOn = allowed_.NextOn;
    f.ContentOn = allowed_.ContentOn;
    f.InfoOn = allowed_.InfoOn;
    f.LinkOn = allowed_.LinkOn;
    f.MixerOn = allowed_.MixerOn;
    f.DoneOn = allowed_.DoneOn;
    f.PreviousOn = allowed_.PreviousOn;
    f.designer = world_.Designer();
    f.maxPoints = e.maxPoints;
    f.noPoints = e.noPoints;
    f.pronunciation = e.pronunciation;
    f.help = e.help;
    f.teckenMode = tecken();
    f.textBased = e.textBased;
    f.textExercise = e.textExercise;
    panellayout::setVisibility(panel_, f);
    if (panel_[Item::cmdBiglink].shown) {
        const bool history = world_.linkCount() > 0;
        if (!history && !historyIcon_)
            historyIcon_ = true;
        else if (history && historyIcon_)
            historyIcon_ = false;
    }
    fixed_.bookLinkLow = (bookBits_ & panelword::Link) != 0;
    panellayout::layOut(panel_, vert, tecken(), fixed_);
}

void ControlPanel::Positionpanel() {
    const clsBasicData& screen = the::basicData();
    const PanelExercise e = world_.exercise();
    const panellayout::Place p =
        panellayout::position(world_.PanelPos(), screen.sw, screen.sh, panel_.width, panel_.height,
                              e.hasCopy, e.copyWidth, e.copyHeight);
    left_ = p.left;
    top_ = p.top;
}

void ControlPanel::ButtVisible(int kind, bool visible) {
    if (kind == 0)
        panel_[Item::PictStat].shown = visible;
    else if (kind == 1)
        stopShown_ = visible;
}

QString ControlPanel::linkTip() const {
    return historyIcon_ ? tx(TextHistory) : tx(TextLink);
}

QString ControlPanel::quitText() const {
    if (world_.Designer()) return tx(TextQuitDesigner);
    if (world_.NoOptions()) return tx(TextExitTalvix);
    return the::texts().FyllI(TextLeaveBook, world_.bookName());
}

bool ControlPanel::leaving(const char* what) {
    return !world_.waitRuns(what) && world_.FörsökAvsluta();
}

void ControlPanel::contents() {
    if (!leaving("leave for the contents")) return;
    if (!world_.LoggedIn()) return;
    if (world_.NoContext() && world_.Menu() == -1) return;
    clsLink& link = world_.startLink();
    link.Clear();
    link.section = world_.exerciseSection();
    avsluta_ = LeaveForLink;
}

void ControlPanel::step(bool back) {
    if (leaving(back ? "step to the previous exercise" : "step to the next exercise"))
        world_.GoToNext(back);
}

void ControlPanel::ExitReq() {
    if (!leaving("leave the book")) return;
    if (world_.ExitBook()) {
        // The results were saved when the exercise closed: the wait ends
        // whatever ScoresChanged says.
        world_.startLink().Clear();
        avsluta_ = BookLeft;
        world_.setScoresChanged(false);
        return;
    }
    world_.showButtonsAgain();
    showRequest_ = true;
    world_.setUpDateMode(true);
}

void ControlPanel::otherMode() {
    if (world_.waitRuns("switch the exercise's mode")) return;
    const bool started = world_.ScoresChanged();
    if (!world_.FörsökAvsluta()) return;
    if (started) {
        world_.setScoresChanged(true);
        const PanelExercise e = world_.exercise();
        int untouched = 0;
        const int words = world_.AntalOrd();
        if (world_.Total() < world_.Max() && e.textExercise && world_.mode() == 0) {
            for (int i = 1; i <= words && untouched == 0; ++i)
                if (world_.points(i) == 0) untouched = i;
        }
        if (untouched > 0 && world_.facit() && !world_.prov() && !world_.NoStat()) {
            const int answer =
                world_.message(tx(TextUnfinished), tx(TextAccepted), tx(TextBackToExercise));
            if (answer == 2) {
                showRequest_ = true;
                world_.setUpDateMode(true);
                return;
            }
            for (int i = 1; i <= words; ++i)
                if (world_.points(i) == 0) world_.SetFacit(i);
            world_.saveResults();
        }
    }
    world_.startup((world_.mode() + 1) & 1);
    otherFocus_ = true;
}

void ControlPanel::link() {
    if (world_.waitRuns("follow a link back")) return;
    if (world_.linkCount() > 0) {
        // Closes the exercise, takes the newest link and sets avsluta 3.
        world_.GoBack();
        return;
    }
    const PortfolioView folder = world_.portfolio();
    if (!folder.present) return;
    world_.goHistory();
    world_.DisplayHelp(true);
    const PortfolioView now = world_.portfolio();
    if (now.Linking && world_.Designer() &&
        now.link.section.compare(world_.bookSection(), Qt::CaseInsensitive) != 0) {
        world_.tell(tx(TextOtherBook) + now.link.section + tx(TextOtherBookEnd));
        return;
    }
    if (!now.Linking) return;
    if (!world_.FörsökAvsluta()) return;
    clsLink& start = world_.startLink();
    start.section = now.link.section;
    start.RegNr = now.link.RegNr;
    start.StatID = now.link.StatID;
    avsluta_ = LinkBack;
}

void ControlPanel::check() {
    world_.CheckHelp();
}

void ControlPanel::help() {
    world_.DisplayHelp(false);
}

void ControlPanel::helpFocused() {
    if (world_.answerBoxVisible() && !world_.KeyInProgress()) {
        world_.Text_KeyPress(TabKey);
        world_.focusAnswerBox();
    }
}

void ControlPanel::stopSound() {
    world_.stopAllSound();
}

void ControlPanel::mixer(bool shift) {
    world_.SetVolume(0);
    if (shift)
        stopSound();
    else
        world_.CallMixer();
}

void ControlPanel::scoreClicked() {
    if (world_.Max() < 1) return;
    world_.saveResults();
    const int16_t options = static_cast<int16_t>(ScoreOptions + (world_.facit() ? KeyOptions : 0));
    for (;;) {
        const int16_t choice = world_.Bigshow(options);
        if (choice & Erased) {
            world_.resetResults();
            if (world_.exercise().multi) {
                world_.choiceInit();
            } else {
                world_.relabel();
                world_.clearAnswerBox();
            }
            world_.recount();
            if (choice & ShowKey) world_.ShowFacit();
            break;
        }
        if (choice != ShowKey) break;
        world_.ShowFacit();
    }
    world_.DisplayHelp(true);
}

void ControlPanel::teckenPressed(int index) {
    if (index < 0 || index >= spectecken_.size()) return;
    world_.setKeyInProgress(false);
    const QByteArray ansi = platform::CodePage::ofCharset(0).encode(spectecken_.mid(index, 1));
    if (!ansi.isEmpty()) world_.Form_KeyPress(static_cast<unsigned char>(ansi.at(0)));
}

PieColours ControlPanel::colours() const {
    return {world_.Textcolor(), world_.FacitFore(), world_.LjudBack()};
}

void ControlPanel::DisplayInit(IPieSurface& surface, int16_t max, int16_t total, int16_t facit) {
    if (max <= 0) return; // the step divides by it
    const panellayout::Box& stat = panel_[Item::PictStat];
    points_ = pie_.DisplayInit(surface, stat.width, stat.height, platform::twips::PerPixel,
                               platform::twips::PerPixel, max, total, facit, colours());
}

void ControlPanel::UpDate(IPieSurface& surface, const QString& kind, int16_t max, int16_t total,
                          int16_t help, int16_t facit) {
    const QString text = pie_.UpDate(surface, kind, max, total, help, facit, colours());
    if (!text.isEmpty()) points_ = text;
}

void ControlPanel::SetExtraTeckenSträng() {
    spectecken_ = extratecken::characters(tecken(), world_.exercise().fontName);
}

int ControlPanel::tecken() const {
    return world_.tecken();
}

void ControlPanel::setTecken(int mode) {
    world_.tecken() = static_cast<int16_t>(mode);
    SetExtraTeckenSträng();
    SetTeckenFrame();
}

void ControlPanel::SetTeckenFrame() {
    const int mode = tecken();
    // An empty Tag counts as 0.
    if (teckenTag_.toInt() == mode) return;
    if (mode == 0 || mode == 4)
        panel_.width = panel_[Item::FraPoäng].left + panel_[Item::FraPoäng].width;
    const int n = (mode >= 1 && mode <= 3) ? static_cast<int>(spectecken_.size()) : 0;
    panellayout::setTecken(panel_, n);
    teckenTag_ = QString::number(mode);
}

} // namespace talvix

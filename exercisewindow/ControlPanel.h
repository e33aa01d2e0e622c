#pragma once
// ControlPanel: the control panel's rules (the window's ControlPanel1), one
// object for the run, mirrored by its widget (windows/UCControlPanel).
//
// It keeps the leave state avsluta (1 while an exercise runs, -1 leave for
// the start link or the contents, 2 the book was left, 3 follow a link
// back), the availability values the exercise sets before each layout (3
// available, 1 not), the book's default word and the allowed flags
// (PanelWord.h), the controls' places (PanelLayout.h), the score pie and the
// extra characters (ScorePie.h), and what each button does. The buttons
// reach everything around them through an IPanelWorld.
//
// No button leaves or starts an exercise while an exercise wait lets events
// run (exercisewait::refuses): the press is ignored.

#include "exercisewindow/PanelLayout.h"
#include "exercisewindow/PanelWord.h"
#include "exercisewindow/ScorePie.h"

#include <QString>
#include <QVariantMap>
#include <cstdint>
#include <utility>

namespace talvix {

class IPanelWorld;

class ControlPanel {
public:
    // Leave states.
    static constexpr int Running = 1;
    static constexpr int LeaveForLink = -1;
    static constexpr int BookLeft = 2;
    static constexpr int LinkBack = 3;
    static constexpr int Available = 3;

    // The picture of cmdOther.
    enum class OtherPicture { Other, Keys, Microphone };

    explicit ControlPanel(IPanelWorld& world);

    // Loading: the look properties from the property bag (defaults for
    // those it lacks), the design sizes scaled to the screen, BookBits -1.
    void ReadProperties(const QVariantMap& bag = {});
    // The four stored look properties to 0 (False).
    void InitProperties();
    // The five look properties, under their bag names.
    QVariantMap WriteProperties() const;
    static constexpr int32_t DefaultBackColor = static_cast<int32_t>(0x8000000F);
    // The look properties: only BackColor acts (the panel's background);
    // the other four are kept and saved.
    int32_t BackColor() const { return backColor_; }
    void setBackColor(int32_t colour) { backColor_ = colour; }
    int32_t Forecolor() const { return foreColor_; }
    void setForecolor(int32_t colour) { foreColor_ = colour; }
    bool Enabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }
    int16_t backstyle() const { return backStyle_; }
    void setBackstyle(int16_t style) { backStyle_ = style; }
    int16_t borderstyle() const { return borderStyle_; }
    void setBorderstyle(int16_t style) { borderStyle_ = style; }
    // Once per run: the panel's top, hidden; avsluta 1; the tooltips.
    void Init();

    // ---- the settings word
    int16_t BookBits() const { return bookBits_; }
    void BookDefault(int16_t word, bool infoIcon);
    void DefNoButton(int32_t bitnr);
    // What a book's settings give the panel.
    void bookSettings(int16_t word, bool infoIcon, bool fixed, bool noTokens);
    void SetKontroll();
    const panelword::Allowed& allowed() const { return allowed_; }
    int GetBits(int32_t bitnr) const;
    // A field property's let: the field set, its flag, the layout again.
    void setField(int32_t bitnr, int value);
    // The field properties of the seven buttons.
    int nextbits() const { return GetBits(panelword::Next); }
    void setNextbits(int v) { setField(panelword::Next, v); }
    int Contentbits() const { return GetBits(panelword::Contents); }
    void setContentbits(int v) { setField(panelword::Contents, v); }
    int infobits() const { return GetBits(panelword::Help); }
    void setInfobits(int v) { setField(panelword::Help, v); }
    int LinkBits() const { return GetBits(panelword::Link); }
    void setLinkBits(int v) { setField(panelword::Link, v); }
    int MixerBits() const { return GetBits(panelword::Mixer); }
    void setMixerBits(int v) { setField(panelword::Mixer, v); }
    int KlartBits() const { return GetBits(panelword::Quit); }
    void setKlartBits(int v) { setField(panelword::Quit, v); }
    int FörraBits() const { return GetBits(panelword::Previous); }
    void setFörraBits(int v) { setField(panelword::Previous, v); }
    // The exercise header's panel position: not 0 a column at the right.
    int16_t PanelPos() const;
    void setPanelPos(int16_t value);

    // ---- the layout
    void Makepanel(bool vert);
    void Positionpanel();
    void ButtVisible(int kind, bool visible);
    const panellayout::Panel& panel() const { return panel_; }
    panellayout::Fixed& fixed() { return fixed_; }
    int left() const { return left_; }
    int top() const { return top_; }
    // A button wants the panel shown again (the pupil stays in the
    // exercise); the widget takes the request.
    bool takeShowRequest() { return std::exchange(showRequest_, false); }
    bool stopShown() const { return stopShown_; }
    bool historyIcon() const { return historyIcon_; }
    bool quitPictureMade() const { return quitPictureMade_; }
    OtherPicture otherPicture() const { return otherPicture_; }
    QString checkTip() const { return checkTip_; }
    QString pointsTip() const { return pointsTip_; }
    QString linkTip() const;
    // The quit and other-mode tooltips as the last layout found them.
    QString quitTip() const { return quitTip_; }
    QString otherTip() const { return otherTip_; }

    // ---- the leave state and availability
    int avsluta() const { return avsluta_; }
    void setAvsluta(int value) { avsluta_ = value; }
    int isNext() const { return isNext_; }
    void setIsNext(int v) { isNext_ = v; }
    int isPrevious() const { return isPrevious_; }
    void setIsPrevious(int v) { isPrevious_ = v; }
    int IsMultimode() const { return isMultimode_; }
    void setIsMultimode(int v) { isMultimode_ = v; }
    int IsLink() const { return isLink_; }
    void setIsLink(int v) { isLink_ = v; }

    // ---- the buttons
    void contents();
    void step(bool back); // cmdNext(0) back, cmdNext(1) on
    void ExitReq();
    void otherMode();
    // After the mode switch the other-mode button takes the focus.
    bool takeOtherFocus() { return std::exchange(otherFocus_, false); }
    void link();
    void check();
    void help();
    // The help button got the focus (Tab out of the answer box): the Tab
    // goes to the answer box, and the focus with it.
    void helpFocused();
    void stopSound();
    void mixer(bool shift);
    void scoreClicked();
    void teckenPressed(int index);

    // ---- the score display and the extra characters
    void DisplayInit(IPieSurface& surface, int16_t max, int16_t total, int16_t facit);
    void UpDate(IPieSurface& surface, const QString& kind, int16_t max, int16_t total, int16_t help,
                int16_t facit);
    QString ScoresDisp() const { return points_; }
    void setScoresDisp(const QString& text) { points_ = text; }
    const ScorePie& pie() const { return pie_; }
    QString spectecken() const { return spectecken_; }
    void SetExtraTeckenSträng();
    int tecken() const;
    void setTecken(int mode);

private:
    bool leaving(const char* what);
    void SetTeckenFrame();
    PieColours colours() const;
    QString markingText() const;
    QString quitText() const;

    IPanelWorld& world_;
    panellayout::Panel panel_;
    panellayout::Fixed fixed_;
    panelword::Allowed allowed_;
    ScorePie pie_;
    int16_t bookBits_ = panelword::NothingSet;
    int avsluta_ = Running;
    int isNext_ = 1, isPrevious_ = 1, isMultimode_ = 1, isLink_ = 1;
    int left_ = 0, top_ = 0;
    bool showRequest_ = false;
    bool stopShown_ = false;
    bool historyIcon_ = false;
    bool quitPictureMade_ = false;
    bool otherFocus_ = false;
    OtherPicture otherPicture_ = OtherPicture::Other;
    int32_t backColor_ = DefaultBackColor;
    int32_t foreColor_ = 0;
    bool enabled_ = false;
    int16_t backStyle_ = 0;
    int16_t borderStyle_ = 0;
    QString checkTip_;
    QString pointsTip_;
    QString quitTip_;
    QString otherTip_;
    QString points_ = QStringLiteral("0");
    QString spectecken_;
    // The mode the extra-character buttons were set up for; -1 none yet
    // (an empty Tag, which reads as 0).
    QString teckenTag_;
};

} // namespace talvix

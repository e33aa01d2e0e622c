#pragma once
// A sound panel of the exercise window, as rules without a display: one
// row of buttons per text line (play the model, analyse, record, play the
// own recording) under a whole-text row (play the whole text, stop, play
// the pupil's recordings and the model alternately). The window's widget
// (sound/windows/UCLjudpanel.h) shows what the model holds and passes its
// presses back; tests drive the model alone.
//
// All places and sizes are twips. A text may be spread over three panels:
// panel 0 first, then panels 1 and 2 (the exercise's extra panels), which
// copy panel 0's width; SoundPanelArray holds them in index order.
//
// Rows: row j serves text line FirstLine + j (lines from 1). A row button's
// Tag is "" while the pupil still has to use it, "OK" once used or when it
// does not apply; the row's score (bits 1 model played, 2 recorded, 4 own
// recording played) is built from the tags. Rows are loaded by addOneLine
// and never unloaded; rows past the last layout are hidden.
//
// The buttons' actions call the sound service, the analysis links and,
// while the outside designer works on the exercise, the designer's
// BGDesign(0, 0, 0, number, code) with the codes 1 to 9.

#include "sound/SoundPanelNeeds.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace talvix {

// The pictures the panel's buttons carry.
enum class PanelPicture { None, Play, Scope, Mic, Own, Break, Split };

struct PanelControl {
    int left = 0, top = 0, width = 0, height = 0;
    bool visible = true;
    QString tag;
    QString tip;
    PanelPicture picture = PanelPicture::None;
    double fontSize = 0; // labels
    int32_t foreColor = 0;
};

struct PanelRow {
    PanelControl play, scope, rec, own;
};

class SoundPanelArray;

class SoundPanel {
public:
    // Mouse arguments: the left button, and the keys held.
    static constexpr int LeftButton = 1;
    static constexpr int ShiftKey = 1, CtrlKey = 2, AltKey = 4;
    // The design: a screen of 12000 x 9000 twips.
    static constexpr int DesignWidth = 1500;
    static constexpr int DesignHeight = 1400;
    static constexpr int ShortTake = 400; // ms: a take this short does not count
    static constexpr int MaxRowsLoaded = 121;

    explicit SoundPanel(SoundPanelArray& array, int index = 0);

    // ---- the public state
    int16_t KnappWidth = 0;
    int16_t KnappHeight = 0;
    int16_t PanIndex = 0;

    // ---- layout
    void Init();
    void SetData(int16_t index);
    void Setup();
    // Loads row n; false when the row cannot be loaded.
    bool addOneLine(int n);
    void SetKnappwidth(int16_t w);
    void SetKnappLeft();
    int16_t AntalButtons() const { return antalButtons_; }
    int FirstLine() const { return firstLine_; }

    // ---- properties
    bool Reduced() const { return reduced_; }
    void setReduced(bool on) { setLook(reduced_, on, 1); }
    bool Ramad() const { return ramad_; }
    void setRamad(bool on) { setLook(ramad_, on, 2); }
    bool smal() const { return smal_; }
    void setSmal(bool on) { setLook(smal_, on, 4); }
    int32_t PanelColor() const;
    void setPanelColor(int32_t colour);
    int16_t PanelSpacing() const;
    void setPanelSpacing(int16_t spacing);
    int32_t PanelFore() const;
    void setPanelFore(int32_t colour);
    float PanelScale() const { return panelScale_; }
    void setPanelScale(float scale);
    int16_t refradvis() const { return refradvis_; }
    void setRefradvis(int16_t y) { refradvis_ = y; }

    // The control's own look, kept in the container's property bag.
    static constexpr int32_t DefaultBackColor = static_cast<int32_t>(0x80000005u);
    int32_t BackColor() const { return backColor_; }
    void setBackColor(int32_t colour);
    int16_t borderstyle() const { return borderStyle_; }
    void setBorderstyle(int16_t style);
    int16_t backstyle() const { return backStyle_; }
    void setBackstyle(int16_t style);
    int32_t Forecolor() const { return foreColor_; }
    void setForecolor(int32_t colour);
    // Called with a key on each change of those four.
    std::function<void(const QString& key)> PropertyChanged;
    void InitProperties() { foreColor_ = 0; }
    void ReadProperties(const QVariantMap& bag);
    QVariantMap WriteProperties() const;
    QString ownPicture() const { return ownPicture_; }

    // ---- pictures lent to other buttons
    PanelPicture GetPlayPicture() const { return rows_[0].play.picture; }
    PanelPicture GetMicPicture() const { return rows_[0].rec.picture; }
    PanelPicture GetBreakPicture() const;
    QStringList imageKeys() const { return imageKeys_; }

    // ---- score
    int16_t Score(int row) const;
    void setScore(int row, int16_t value);
    void UpdateStat(int line);

    // ---- the buttons (Index is the row)
    void Play_MouseUp(int index, int button, int shift, float x, float y);
    void Play_GotFocus();
    void cmdRec_MouseDown(int index, int button);
    void cmdRec_MouseUp(int index, int button);
    void cmdPlay2_MouseUp(int index, int button, int shift, float x, float y);
    void cmdScope_MouseUp(int index, int shift);
    void cmdPlayAll_MouseUp();
    void cmdAllt2_MouseDown();
    void cmdAllt2_MouseUp();
    void cmdBreak_MouseUp();
    // The stop button's preparation before a whole playback (the widget
    // gives it the focus).
    std::function<void()> prepareBreak;

    // ---- what the widget shows
    struct Frame {
        int left = 0, top = 0, width = DesignWidth, height = DesignHeight;
        bool visible = false;
        int32_t backColor = DefaultBackColor;
    };
    Frame frame;
    PanelControl cmdPlayAll, cmdBreak, cmdAllt2, lblHela, lblRadvis;
    const std::vector<PanelRow>& rows() const { return rows_; }
    PanelRow& row(int j) { return rows_[static_cast<size_t>(j)]; }
    int rowsLoaded() const { return static_cast<int>(rows_.size()); }
    // Asked before row n is loaded (the widget makes its buttons); false
    // when it cannot be.
    std::function<bool(int n)> loadRow;
    // Called after each change the widget must show.
    std::function<void()> changed;
    bool authoringLook() const { return authoring_; }

private:
    void setLook(bool& flag, bool on, uint8_t bit);
    void restoreNormalLook();
    void showSplit();
    bool analysisAvailable() const;
    bool loadRowChecked(int n);
    void notify() {
        if (changed) changed();
    }
    void clearTips(PanelControl PanelRow::*button);
    void designer(int16_t number, int16_t code);
    int panelWidth() const;
    SoundPanelHeader header() const;
    void changeHeader(const std::function<void(SoundPanelHeader&)>& change);

    SoundPanelArray& array_;
    std::vector<PanelRow> rows_;
    int16_t designWidth_ = DesignWidth;
    float panelScale_ = 1, dataScale_ = 1;
    int16_t antalButtons_ = 0;
    bool reduced_ = false, ramad_ = false, smal_ = false;
    int16_t refradvis_ = 0;
    int32_t foreColor_ = 0;
    int16_t baseWidth_ = 0;
    int16_t firstLine_ = 1;
    float vFactor_ = 1, hFactor_ = 1;
    bool authoring_ = false;
    bool initDone_ = false;
    int16_t lastWidth_ = 0;

    int32_t backColor_ = DefaultBackColor;
    int16_t borderStyle_ = 1, backStyle_ = 1;
    QString ownPicture_;
    QStringList imageKeys_{QStringLiteral("split")};
    PanelPicture savedBreak_ = PanelPicture::Break;
};

// The window's panels Ljudpanel(0..2); panel 0 is always there.
class SoundPanelArray {
public:
    static constexpr int MaxPanels = 3;
    SoundPanelArray();
    ~SoundPanelArray();
    int count() const { return static_cast<int>(panels_.size()); }
    SoundPanel& operator[](int index) { return *panels_[static_cast<size_t>(index)]; }
    const SoundPanel& operator[](int index) const { return *panels_[static_cast<size_t>(index)]; }
    // Loads panels up to index (their Init called); unloads from index on.
    SoundPanel& load(int index);
    void unload(int index);
    // Called with each panel made and before each is dropped.
    std::function<void(SoundPanel&)> made, dropping;

private:
    std::vector<std::unique_ptr<SoundPanel>> panels_;
};

} // namespace talvix

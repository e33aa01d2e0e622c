#pragma once
// What the word model and the main text need of the parts above them: the
// exercise window (its current word model and main text, its hover-tip
// switch), the sound panels, the control panel's layout, the
// multiple-choice control and the layouts of the drag exercises. The
// program connects them (app/talvix700/Connect.cpp); tests connect doubles.
//
// Places and sizes are twips of the exercise window.

#include "core/Wiring.h"

#include <cstdint>
#include <memory>

namespace talvix {

class AnswerBox;
class clsWords;
class clsMainTx;
class IMainText;
class IRecordControl;

class IWordsWindow {
public:
    virtual ~IWordsWindow() = default;
    // The window's current word model (frmRecord.w); every new word model
    // sets it to itself. Not owned: the main text that owns the word model
    // outlives the window's use of it.
    virtual void setW(clsWords* words) = 0;
    virtual clsWords* w() const = 0;
    // The window's current main text (Maintext), set when it first prints.
    virtual void setMaintext(IMainText* text) = 0;
    // The answer box's road of that main text, which the window's keys and
    // choice panel reach (not owned).
    virtual void setAnswerBox(AnswerBox* box) { (void)box; }
    // True: the word labels give no hover tip (set after a drop, cleared
    // when the text is printed).
    virtual bool NoLabelToolTip() const = 0;
    virtual void setNoLabelToolTip(bool on) = 0;
};

// One sound panel of the exercise window as the main text lays it out:
// panel 0 is the window's Ljudpanel, 1 and 2 the extra panels. The same
// panel serves the sound service through ISoundPanel (sound/SoundNeeds.h),
// which cannot name the window's controls.
class ISoundPanelPlace {
public:
    virtual ~ISoundPanelPlace() = default;
    virtual int Left() const = 0;
    virtual int Top() const = 0;
    virtual int Width() const = 0;
    virtual bool Visible() const = 0;
    virtual void setVisible(bool on) = 0;
    // Prepares the panel for the current exercise.
    virtual void Setup() = 0;
    // A compact panel without its header row.
    virtual bool Reduced() const = 0;
    // The bottom of the header row, from the panel's top.
    virtual int refradvis() const = 0;
    // The size of the panel's buttons.
    virtual int KnappWidth() const = 0;
    virtual int KnappHeight() const = 0;
    // Gives button the panel's play picture.
    virtual void GetPlayPicture(IRecordControl& button) = 0;
    // Gives button the panel's stop picture.
    virtual void GetBreakPicture(IRecordControl& button) { (void)button; }
};

class ISoundPanelPlaces {
public:
    virtual ~ISoundPanelPlaces() = default;
    // The panels made: 1 + the exercise's extra panels.
    virtual int count() const = 0;
    // Panel i, 0 <= i < count().
    virtual ISoundPanelPlace& Panel(int i) = 0;
};

// The control panel as the main text lays it out.
class IControlPanelLayout {
public:
    virtual ~IControlPanelLayout() = default;
    // Builds the panel as a column (at the window's right edge) or a row.
    virtual void Makepanel(bool column) = 0;
    virtual void Positionpanel() = 0;
    // Shows or hides one of the panel's buttons (1: the stop-sound button).
    virtual void ButtVisible(int which, bool visible) = 0;
};

// The multiple-choice control (Flerval) as the main text shows it.
class IChoiceControl {
public:
    virtual ~IChoiceControl() = default;
    virtual void Init() = 0;
    virtual void setVisible(bool on) = 0;
};

// The layout of a drag exercise, given its main text (MTx).
class IDragLayout {
public:
    virtual ~IDragLayout() = default;
    virtual void setMTx(clsMainTx* text) = 0;
    // Places the word labels.
    virtual void Position() = 0;
    // The marking pass; the number of items not in place.
    virtual int16_t CheckHelp() = 0;
    // A word label was dropped (the window has moved it): checks it, with
    // help allowed. The index is the dropped label's; a layout may change
    // it (to the label of the place taken). -1: no word was dragged.
    virtual void CheckDrag(int16_t& index) = 0;
    // Snaps a dropped label onto its place without scoring (a move
    // exercise without help); the other layouts leave it where it lies.
    virtual void FixPos(int16_t& index) { (void)index; }
};

// Makes the drag layouts: pairing (KombiX), moving to fixed positions
// (FlyttX), word order (OrdföljdX) and the gap text whose words are moved
// into the gaps (the gap-move object).
class IDragLayouts {
public:
    enum class Kind { Kombi, Flytt, Ordföljd, LuckFlytt };
    virtual ~IDragLayouts() = default;
    virtual std::unique_ptr<IDragLayout> make(Kind kind) = 0;
};

struct WordsNeeds {
    wiring::Needed<IWordsWindow> window{"the exercise window's current word model (IWordsWindow)"};
    wiring::Needed<ISoundPanelPlaces> panels{
        "the exercise window's sound panels (ISoundPanelPlaces)"};
    wiring::Needed<IControlPanelLayout> controlPanel{
        "the control panel's layout (IControlPanelLayout)"};
    wiring::Needed<IChoiceControl> choice{"the multiple-choice control (IChoiceControl)"};
    wiring::Needed<IDragLayouts> layouts{"the layouts of the drag exercises (IDragLayouts)"};
};

namespace the {
// Made on first use; the::reset() disconnects its links.
WordsNeeds& wordsNeeds();
} // namespace the

} // namespace talvix

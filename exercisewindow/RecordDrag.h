#pragma once
// RecordDrag: the exercise window's drags and its layout editing, as rules
// over the window's controls (IRecordWindow) and what they reach beyond
// the window (IDragWorld). The window (exercisewindow/windows/) turns its
// mouse events into the calls below; tests drive them directly.
//
// A drag is the manual kind: a control is told to begin dragging (the word
// labels by the main text's press handler through IRecordControl::Drag, the
// control panel by its right button, a picture, a pane frame or the intro
// button by the editing below); while the button is held every move is a
// drag-over on the control under the mouse (the dragged one included), and
// the release is the drop on the control under it. X and Y are twips inside
// the control they come with (the window's client area for the
// background).
//
// What a drop does:
// - a word label is moved so that the point where it was grabbed lies under
//   the mouse and goes to the drop check (CheckDragByType): a word-order
//   exercise to its own check when its word-order field is -1, the other
//   drag exercises to their layout's check only when help is allowed, a
//   move exercise without help to the layout's snap;
// - the control panel is moved the same way, wherever it is let go (mostly
//   over itself, as it follows the mouse), and turns into a column past the
//   window's right edge, into a row past its bottom (its grab offsets
//   swapped as it turns); it is never checked;
// - on a pane frame, the intro button or another control nothing happens:
//   the control stays where the last drag-over put it.
// A drop while no word label is dragged (DragIndex -1) checks nothing.
//
// Design mode (the page's designer flag, IDragWorld::designMode) hands the
// window's own mouse events to the outside designer's BGDesign with their
// kind (0 move, 1 down, 2 drop or RtfBox1 up, 3 up) and never checks.
//
// Picture editing (Hotspot): a press in the right or bottom strip (100
// twips) of a picture sizes picture 0; elsewhere it drags the pressed
// picture. Pane-frame editing (a pane's Designer): the pointer over a frame
// shows whether a press moves it (15) or sizes it (9 width, 7 height, 8
// both, within the scale unit U of the edges), and a press on a size
// pointer sizes the frame with the mouse until the release.

#include "exercise/page/RecordWindow.h"
#include "words/WordsNeeds.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace talvix {

// One control of the window, or the window's background.
struct DragControl {
    recordwindow::Ctl ctl = recordwindow::Ctl::Label1;
    int index = 0;
    bool operator==(const DragControl&) const = default;
};

// What the drop check and the editing read of the exercise.
struct DragExercise {
    bool kombi = false;       // a pairing exercise (IsKombi)
    bool flytt = false;       // moving words to fixed places (IsFlytt)
    bool luckFlytt = false;   // a gap text whose words are moved (IsLuckFlytt)
    bool ordFöljd = false;    // a word-order exercise (OrdFöljd)
    int16_t ordFöljdWord = 0; // the stored word-order field
    bool hjälp = false;       // the marking allows help (Hjälp)
};

// What the drags reach beyond the window's controls.
class IDragWorld {
public:
    // The panes whose frames an author edits.
    enum class Pane { Browser = 0, MediaPlayer = 1 };

    virtual ~IDragWorld() = default;
    virtual DragExercise exercise() const = 0;
    // The current main text's layout of a drag exercise.
    virtual IDragLayout& layout(IDragLayouts::Kind kind) = 0;
    // The word labels' hover tips off until the text is printed again.
    virtual void setNoLabelToolTip(bool on) = 0;
    // The control panel laid out again as a column (true) or a row.
    virtual void Makepanel(bool column) = 0;
    // The page's designer flag, and the outside designer's member BGDesign
    // (kind, Button, Shift, X, Y; the last four as the designer may change
    // them).
    virtual bool designMode() const = 0;
    virtual void BGDesign(int16_t kind, int16_t& button, int16_t& shift, float& x, float& y) = 0;
    // A pane's Designer (its frame may be moved and sized) and ModificMode
    // (0 idle, 7, 8, 9 sizing; 1 ends a drag at the release).
    virtual bool paneDesigner(Pane pane) const = 0;
    virtual int16_t ModificMode(Pane pane) const = 0;
    virtual void setModificMode(Pane pane, int16_t mode) = 0;
    // The scale unit U (twips) of the frames' grip zones.
    virtual int16_t unit() const = 0;
};

class RecordDrag {
public:
    // The mouse pointers (the platform's numbers).
    static constexpr int16_t PointerDefault = 0;
    static constexpr int16_t PointerVertical = 7;
    static constexpr int16_t PointerDiagonal = 8;
    static constexpr int16_t PointerHorizontal = 9;
    static constexpr int16_t PointerMove = 15;
    // The strip of a picture's right and bottom edge that sizes it.
    static constexpr int PictureStrip = 100;
    // The caption of the window while a pane frame is edited.
    static inline const QString FrameCaption = QStringLiteral("Browser");
    // The mouse buttons and the Shift mask.
    static constexpr int16_t RightButton = 2;
    static constexpr int16_t ShiftKey = 1;

    // Not owned; without a world nothing beyond the window is reached: no
    // exercise to check, no design mode, no pane in editing.
    explicit RecordDrag(IRecordWindow& form, IDragWorld* world = nullptr);
    void setWorld(IDragWorld* world);
    // The page's designer flag (design mode).
    bool designMode() const { return world_->designMode(); }

    // The drag state of the window.
    int16_t dragposX = 0;
    int16_t dragposY = 0;
    int16_t DragIndex = -1;
    bool Hotspot = false;
    int16_t PictureSizing() const { return pictureSizing_; }

    // The control being dragged; none between drags.
    std::optional<DragControl> dragged() const { return dragged_; }
    // A control begins dragging (IRecordControl::Drag); a drag before it
    // ends without a drop. No word label is taken as dragged until the
    // label's first drag-over.
    void beginDrag(DragControl control);
    // The mouse moved with a drag under way, over a control (nullopt: the
    // window's background).
    void dragOver(std::optional<DragControl> over, int x, int y);
    // The button was let go there: the drop, and the drag's end.
    void drop(std::optional<DragControl> on, int x, int y);
    // The drag ends without a drop (released over a control with no drop
    // of its own).
    void endDrag() { dragged_.reset(); }
    // The drop check of the dragged word label index (-1: none).
    void CheckDragByType(int16_t index);

    // The control panel's own mouse-down (twips inside the panel).
    void panelMouseDown(int16_t button, int16_t shift, float x, float y);

    // Picture editing on Image1(i); true when the event was taken.
    bool pictureMouseDown(int i, float x, float y);
    bool pictureMouseMove(int i, float x, float y);
    void pictureMouseUp();

    // Pane-frame editing on BrowsPicture(i); true when the event was taken.
    bool frameMouseDown(int i, float x, float y);
    bool frameMouseMove(int i, float x, float y);
    bool frameMouseUp(int i);

    // The intro button's mouse-down: true when design mode began its drag.
    bool introMouseDown(int16_t shift, float x, float y);

    // The window's own mouse events (twips in its client area) and RtfBox1's
    // mouse-up: true when design mode took them (nothing else is done).
    bool windowMouseDown(int16_t button, int16_t shift, float x, float y);
    bool windowMouseMove(int16_t button, int16_t shift, float x, float y);
    bool windowMouseUp(int16_t button, int16_t shift, float x, float y);
    bool rtfBoxMouseUp(int16_t button, int16_t shift, float x, float y);

    // A control's mouse pointer as the editing set it (0 unless set).
    int16_t MousePointer(DragControl control) const;
    // Told each pointer the rules set.
    std::function<void(DragControl, int16_t)> pointerChanged;

private:
    IRecordControl& control(DragControl c) { return form_.control(c.ctl, c.index); }
    void moveDragged(int left, int top);
    void movePartner();
    void dropOnBackground(int x, int y);
    void dropPanel(int x, int y);
    void placePanel(int x, int y);
    bool draggedIs(recordwindow::Ctl ctl) const;
    void setPointer(DragControl control, int16_t pointer);
    std::optional<IDragWorld::Pane> editedPane() const;
    void design(int16_t kind, int16_t button, int16_t shift, float x, float y);

    IRecordWindow& form_;
    IDragWorld* world_;
    std::optional<DragControl> dragged_;
    int16_t pictureSizing_ = 0;
    int16_t picturePointer_ = 0;
    std::array<int16_t, 2> framePointer_{};
};

} // namespace talvix

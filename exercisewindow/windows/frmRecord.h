#pragma once
// frmRecord: the exercise window, in which every exercise runs. One
// instance (instance()), loaded once at start-up, maximised, and kept for
// the whole run: its close box never unloads it. It is what the start
// procedure uses (IExerciseWindow), what the title screen draws on
// (ITitleSurface) and what the
// exercise model uses (IRecordWindow, exercise/page/RecordWindow.h), and it
// gives the exercise model its word labels (wordLabels()).
//
// Controls by object name (recordwindow::objectName): Label1_0, Text1,
// cmdIntro, cmdGoOn, lblIntro, lblCopy, PlayB_0, KnappPict_0, RtfBox1,
// rtfBox2, Picture3, Picture4, cmdLink_0, cmdaux_0, SSPanel1,
// ControlPanel1 (the control panel UCControlPanel), OptMChoice_0 and
// lblMChoice_0 (inside SSPanel1), Flerval (the multiple-choice control,
// UCFlerval), further array elements as they are loaded, the sound panels
// given by addSoundPanel (Ljudpanel_0 to _2) and the drawing surface
// PageCanvas under them all.
//
// The answer box Text1 mirrors its model (Text1(), words/AnswerBoxModel.h).
//
// Every event of the window and of its controls goes through the routing
// table (exercisewindow/RecordRoutes.h) to its owner (setRoutes(); the
// window's own by default, frmRecordRoutes.h): the window sees every key
// before the answer box does (KeyDown to the key map RecordKeys, then
// KeyPress for a character: "*" as Down, direct typing into the answer
// box); the page buttons' tooltips and releases, the picture faces, the
// link buttons and the intro button go to RecordButtons (setButtonWorld());
// a press on the page shows the word list on a modifier, answers a
// hot-spot question of the multiple-choice control and closes the in-text
// choice panel; an option of that panel answers through the answer box's
// road. A double click in the normal state maximises the window; a resize
// in the normal state moves the control panel; the close box asks the
// control panel to quit (ExitReq) and the window stays; Timer1 stops the
// media-player pane at its stop position, and the panes' controls' events
// come to BrowsTalv_ObjectEvent and MPlayerCtl_ObjectEvent.
//
// Drags (frmRecordDrag.cpp) see the mouse events before the routing
// table does: a press and a move on a word label go to the
// main text (Label1_MouseDown, Label1_MouseMove); a control that begins
// dragging (IRecordControl::Drag, the control panel's right button, the
// editing of pictures, pane frames and the intro button) follows the mouse
// and is dropped where the button is let go, by the rules of RecordDrag.
// While the page's designer works, presses, moves and releases on the
// page go to it instead.

// moc reads no further than it must: the program's names are not all ASCII.
#ifndef Q_MOC_RUN
#include "core/ProgramParts.h"
#include "core/windows/SingleForm.h"
#include "exercise/needs/Window.h"
#include "exercise/page/RecordWindow.h"
#include "exercisewindow/PaneEvents.h"
#include "exercisewindow/RecordButtons.h"
#include "exercisewindow/RecordDrag.h"
#include "exercisewindow/RecordKeys.h"
#include "exercisewindow/RecordRoutes.h"
#include "words/AnswerBoxModel.h"
#include "words/AnswerBoxNeeds.h"
#include "words/WordsNeeds.h"
#endif

#include <QKeyEvent>
#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace talvix {

class MirroredAnswerBox;
class PageCanvas;
class RecordControl;
class UCControlPanel;
class UCFlerval;
class WList;

class frmRecord : public QWidget,
                  public SingleForm<frmRecord>,
                  public IRecordWindow,
                  public IExerciseWindow,
                  public ITitleSurface,
                  public IWordsWindow,
                  public IAnswerBoxWindow {
    Q_OBJECT

public:
    ~frmRecord() override;

    // The word labels (Label1) for the work folder's preparation.
    IWordLabels& wordLabels();
    PageCanvas& canvas() const { return *canvas_; }
    // The widget of a control element; nullptr when it is not loaded.
    QWidget* widget(recordwindow::Ctl ctl, int index = 0) const;
    // The sound panels, made on the window by their owner; HideSoundPanels
    // hides them. soundPanel(i) is nullptr for a panel not given.
    void addSoundPanel(QWidget* panel);
    QWidget* soundPanel(int index = 0) const;
    UCControlPanel& controlPanel() const { return *panel_; }
    // The multiple-choice control (Flerval).
    UCFlerval& flerval() const { return *flerval_; }
    // The current word model (w), which the key and answer-box handling
    // reach; not owned.
    void setW(clsWords* words) override { w_ = words; }
    clsWords* w() const override { return w_; }
    // The current main text (Maintext) and the labels' hover-tip switch.
    void setMaintext(IMainText* text) override { maintext_ = text; }
    IMainText* Maintext() const { return maintext_; }
    void setAnswerBox(AnswerBox* box) override { answerBox_ = box; }
    AnswerBoxModel& Text1() override { return text1_; }
    // The code a key has for the answer box (1 to 255 in the code page of
    // charset); 0 for a key the box edits with itself (arrows, Delete, ...)
    // or that has no code.
    static int keyCode(const QKeyEvent& event, int charset);
    bool NoLabelToolTip() const override { return noLabelToolTip_; }
    void setNoLabelToolTip(bool on) override { noLabelToolTip_ = on; }

    // The drag and answer-box state the other parts share (the rules of
    // the drags: RecordDrag, held by the window).
    int16_t dragposX() const;
    void setDragposX(int16_t value);
    int16_t dragposY() const;
    void setDragposY(int16_t value);
    // Word number - 1 of the word label being dragged; -1 none.
    int16_t DragIndex() const;
    void setDragIndex(int16_t value);
    // Picture layout mode.
    bool Hotspot() const;
    void setHotspot(bool on);
    // What the drags reach beyond the window (the exercise, its layouts,
    // the designer, the panes); nullptr: nothing beyond the window.
    void setDragWorld(IDragWorld* world);
    RecordDrag& drag() { return *drag_; }
    // The word the answer box serves (from 1).
    int16_t EdOrdNr() const;
    void setEdOrdNr(int16_t word);
    // The page buttons' text window (RtfBox1 or rtfBox2).
    recordwindow::Ctl RichTextBox1() const { return buttonTextBox_; }
    void setRichTextBox1(recordwindow::Ctl box) { setButtonTextBox(box); }

    // What the function and arrow keys and typed characters reach;
    // nullptr: the window's own (the answer box, the main text, the sound
    // service, the word list, the exit routine).
    void setKeyWorld(IRecordKeyWorld* world);
    // What the page's buttons reach; nullptr: the window's own (the events
    // object, the button set, the sound service, the intonation link).
    void setButtonWorld(IRecordButtonWorld* world);
    // The owners every event of the window and its controls is routed to
    // (RecordRoutes); nullptr: the window's own.
    void setRoutes(IRecordRoutes* routes);
    // Hands one event to its row of the routing table; false: it has none.
    bool route(int source, recordroutes::Event event, RecordEvent& args);
    // The word list that a modifier click on the page and F1 show; not
    // owned.
    void setWordList(WList* list) { wordList_ = list; }
    // The window's key press: "*" as the Down arrow, characters for the
    // answer box (RecordKeys::Form_KeyPress); true when it was taken.
    bool Form_KeyPress(int16_t& keyAscii);
    // The window's code for a key going down (RecordKeys::Code, 0 for a key
    // the key map has no row for) and its Shift mask.
    static int16_t windowKeyCode(const QKeyEvent& event);
    static int16_t windowShift(Qt::KeyboardModifiers modifiers);
    // The window's Button mask: 1 left, 2 right, 4 middle.
    static constexpr int16_t LeftButton = 1;
    static constexpr int16_t RightButton = 2;
    static constexpr int16_t MiddleButton = 4;
    static int16_t mouseButtons(Qt::MouseButtons buttons);
    // The answer box's tooltip for its text: how to answer, and how to go
    // on once something is typed.
    static QString answerBoxTip(const QString& text);
    // Tries to close the current exercise; true when it closed.
    bool FörsökAvsluta();

    // The timer that stops the media-player pane at the end of a line: the
    // sound service gives it its Tag ("MediaPlayer") and starts it.
    QTimer& Timer1() { return timer1_; }
    QString Timer1Tag() const { return timer1Tag_; }
    void setTimer1Tag(const QString& tag) { timer1Tag_ = tag; }
    // The panes' run-time controls (BrowsTalv, MPlayerCtl) as their events
    // need them; nullptr while a pane is not there.
    void setBrowsTalv(IBrowserRules* browser) { browsTalv_ = browser; }
    void setMPlayerCtl(IMediaPlayerStop* player) { mPlayerCtl_ = player; }
    // The controls' events, by name with their parameters.
    void BrowsTalv_ObjectEvent(const QString& name, QVariantMap& parameters);
    void MPlayerCtl_ObjectEvent(const QString& name, const QVariantList& parameters);

    // IRecordWindow
    QString Caption() const override;
    void setCaption(const QString& caption) override;
    recordwindow::WindowState WindowState() const override;
    void setWindowState(recordwindow::WindowState state) override;
    int Left() const override;
    int Width() const override;
    int Height() const override;
    void setSize(int widthTwips, int heightTwips) override;
    void SetFocus() override;
    bool Enabled() const override;
    void setEnabled(bool enabled) override;
    QString Tag() const override { return tag_; }
    void setTag(const QString& tag) override { tag_ = tag; }
    IPageSurface& surface() override;
    void Refresh() override;
    IRecordControl& control(recordwindow::Ctl ctl, int index = 0) override;
    int count(recordwindow::Ctl ctl) const override;
    void Unload(recordwindow::Ctl ctl, int fromIndex) override;
    recordwindow::Ctl ButtonTextBox() const override { return buttonTextBox_; }
    void setButtonTextBox(recordwindow::Ctl box) override;
    IRecordControlPanel& ControlPanel() override;

    // IExerciseWindow
    void Load() override;
    void Reset() override;
    int avsluta() const override;
    void setAvsluta(int value) override;
    void Show() override;
    void Hide() override;
    void InitFrmRecord() override;
    void HideSoundPanels() override;
    void setControlPanelVisible(bool visible) override;
    void setPanelBookSettings(int32_t word, bool infoIcon, bool fixed, bool noTokens) override;
    void BookDefault(int32_t word, bool infoFlag) override;
    void Maximize() override;
    void setBackColor(int32_t colour) override;
    void Cls() override;
    bool DrawTransparent(const QString& picture, int x, int y, float scaleX, float scaleY,
                         bool transparent) override;
    float ScreenColourCount() const override;
    void setupCmdaux0(const QString& tag, const QString& caption, const QString& icon,
                      int leftTwips, int topTwips) override;
    void setButtonTag(Button button, const QString& tag) override;
    void setButtonVisible(Button button, bool visible) override;
    bool buttonVisible(Button button) const override;

    // ---- drags and design mode: the drag controller's
    // (frmRecordDragHooks.cpp until it lands). The page is being laid out.
    bool designMode() const;
    // A press, move or release on the page in design mode; true: taken.
    bool designMouse(recordroutes::Event event, int16_t button, int16_t shift, int x, int y);
    void pageDrag(recordroutes::Event event, int x, int y);
    void labelPressed(int index, int16_t button, int16_t shift, int x, int y);
    void labelMoved(int index, int16_t button, int16_t shift, int x, int y);
    void labelDrag(recordroutes::Event event, int index, int x, int y);
    void pictureMouse(recordroutes::Event event, int index, int16_t button, int16_t shift, int x,
                      int y);
    void panelMouse(recordroutes::Event event, int16_t button, int16_t shift, int x, int y);
    void paneFrameMouse(recordroutes::Event event, int index, int16_t button, int16_t shift, int x,
                        int y);
    void rtfBoxReleased(int16_t button, int16_t shift, int x, int y);
    void introPressed(int16_t button, int16_t shift, int x, int y);

protected:
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class SingleForm<frmRecord>;
    class Labels;
    class Routes;
    class ButtonWorld;
    class KeyWorld;
    struct Element {
        std::unique_ptr<RecordControl> control;
        // A word label: the model its widget mirrors (MirroredLabel).
        std::unique_ptr<IRecordControl> label;
    };
    frmRecord();
    QWidget* makeWidget(recordwindow::Ctl ctl, int index);
    void wire(recordwindow::Ctl ctl, int index, QWidget* widget);
    void clicked(recordwindow::Ctl ctl, int index);
    void released(recordwindow::Ctl ctl, int index);
    bool routeMouse(QObject* watched, QEvent* event);
    bool pageMouseDown(int16_t shift, int x, int y);
    void placePanelOnResize();
    IRecordControl& buttonControl(Button button);
    // A key going down on the window or in the answer box, as its rows
    // (KeyDown, then KeyPress for a character); true when it was taken.
    bool routeKey(QKeyEvent* event, bool inAnswerBox);
    static RecordEvent windowMouse(const QMouseEvent& event);
    bool onPage(const QMouseEvent& event) const;
    void windowMouseEvent(recordroutes::Event kind, QMouseEvent* event);
    // The drags (frmRecordDrag.cpp): the events of the controls that take
    // part, the control under a point of the window and its place in it.
    void watchForDrag(recordwindow::Ctl ctl, int index, QWidget* widget);
    void watchPage();
    void dragBegun(recordwindow::Ctl ctl, int index);
    void firstDragOver();
    bool dragEvent(QObject* watched, QEvent* event);
    bool dragMouse(QMouseEvent* event);
    bool controlEvent(DragControl control, QMouseEvent* event);
    bool backgroundEvent(QMouseEvent* event);
    std::optional<DragControl> controlOf(const QWidget* widget) const;
    QWidget* controlUnder(QPoint windowPixels) const;
    void showPointer(DragControl control, int16_t pointer);

    PageCanvas* canvas_ = nullptr;
    UCControlPanel* panel_ = nullptr;
    std::vector<QPointer<QWidget>> soundPanels_;
    UCFlerval* flerval_ = nullptr;
    std::array<std::vector<Element>, recordwindow::CtlCount> elements_;
    std::unique_ptr<Labels> labels_;
    recordwindow::Ctl buttonTextBox_ = recordwindow::Ctl::rtfBox2;
    QString tag_;
    bool loaded_ = false;
    clsWords* w_ = nullptr;
    IMainText* maintext_ = nullptr;
    bool noLabelToolTip_ = false;
    AnswerBox* answerBox_ = nullptr;
    std::unique_ptr<RecordDrag> drag_;
    // Where the last press on a watched control was (global pixels): a drag
    // it begins is first dragged over that point.
    QPoint pressedAt_;
    bool inPress_ = false;
    bool firstDragOverDue_ = false;
    bool scaled_ = false;
    std::unique_ptr<KeyWorld> ownKeyWorld_;
    std::unique_ptr<RecordKeys> keys_;
    std::unique_ptr<ButtonWorld> ownButtonWorld_;
    std::unique_ptr<RecordButtons> buttons_;
    std::unique_ptr<Routes> ownRoutes_;
    IRecordRoutes* routes_ = nullptr;
    WList* wordList_ = nullptr;
    // The last release on PlayB or cmdIntro, for the button's released().
    RecordEvent release_;
    // The last mouse event a control had: the window does not take it
    // again when the control leaves it.
    std::pair<QEvent::Type, QPointF> controlMouse_{QEvent::None, {}};
    QTimer timer1_;
    // The key press the answer box has (until its release): the window
    // does not map it again when the box leaves it.
    const QKeyEvent* boxKey_ = nullptr;
    QString timer1Tag_;
    IBrowserRules* browsTalv_ = nullptr;
    IMediaPlayerStop* mPlayerCtl_ = nullptr;
    void Timer1_Timer();
    AnswerBoxModel text1_;
    std::unique_ptr<MirroredAnswerBox> text1Mirror_;
};

} // namespace talvix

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
// The window previews the keys (the answer box's road, setAnswerBox()):
// while the box shows, Backspace and the editing keys act on the box and
// every other key goes to the road and is then dropped, Tab as Enter; a
// character typed while the box is closed opens it. A click on an option
// of the choice panel goes to the road too.
//
// What the window does itself: cmdGoOn's click hides lblIntro and cmdGoOn;
// a cmdaux or PlayB button whose Tag is "START" hides itself when clicked;
// cmdIntro's release steps its Tag (recordlayout::pressIntro) and asks the
// events object (the::recordWindowParts().events) to play or stop the
// page's sound; the other clicks on PlayB, KnappPict and cmdLink go to the
// events object. A double click in the normal state maximises the window;
// a resize in the normal state moves the control panel
// (recordlayout::controlPanelOnResize); a press on the page goes to the
// multiple-choice control's hotspot question; the close box leaves the program
// through the exit routine.

// moc reads no further than it must: the program's names are not all ASCII.
#ifndef Q_MOC_RUN
#include "core/ProgramParts.h"
#include "core/windows/SingleForm.h"
#include "exercise/needs/Window.h"
#include "exercise/page/RecordWindow.h"
#include "words/AnswerBoxModel.h"
#include "words/AnswerBoxNeeds.h"
#include "words/WordsNeeds.h"
#endif

#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

namespace talvix {

class MirroredAnswerBox;
class PageCanvas;
class RecordControl;
class UCControlPanel;
class UCFlerval;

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

    // IRecordWindow
    QString Caption() const override;
    void setCaption(const QString& caption) override;
    recordwindow::WindowState WindowState() const override;
    void setWindowState(recordwindow::WindowState state) override;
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

protected:
    void closeEvent(QCloseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class SingleForm<frmRecord>;
    class Labels;
    struct Element {
        std::unique_ptr<RecordControl> control;
        // A word label: the model its widget mirrors (MirroredLabel).
        std::unique_ptr<IRecordControl> label;
    };
    frmRecord();
    QWidget* makeWidget(recordwindow::Ctl ctl, int index);
    void wire(recordwindow::Ctl ctl, int index, QWidget* widget);
    void clicked(recordwindow::Ctl ctl, int index);
    void introReleased();
    IRecordControl& buttonControl(Button button);
    // A key for the answer box's road; true when it took the key.
    bool answerKey(QKeyEvent* event);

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
    AnswerBoxModel text1_;
    std::unique_ptr<MirroredAnswerBox> text1Mirror_;
};

} // namespace talvix

#pragma once
// UCControlPanel: the exercise window's control panel ControlPanel1, the
// widget that mirrors the panel's rules (exercisewindow/ControlPanel.h):
// its buttons (cmdOther, cmdBiglink, cmdNext_0, cmdNext_1, cmdMenu,
// cmdAvsluta, the mixer picture PictMixer with cmdMixer and the stop button
// cmdBreak_1, Cmdhelp, cmdChk), the score pie PictStat, the points frame
// FraPoäng with Lblpoints and the extra characters FrameTecken with
// cmdTecken_0 to cmdTecken_5, placed in twips by the rules and shown in
// pixels. Its pictures are the program's own (33 x 33, by key).
//
// It is the panel every part reaches: the exercise model
// (IRecordControlPanel), the score counters (IScorePanel), the log-in
// (IPupilControlPanel), the main text (IControlPanelLayout). Mouse presses,
// moves and releases on its own surface are passed on (MouseDown,
// MouseMove, MouseUp; twips inside the panel).

#ifndef Q_MOC_RUN
#include "exercise/page/RecordWindow.h"
#include "exercisewindow/ControlPanel.h"
#include "exercisewindow/ProgramPanelWorld.h"
#include "exercisewindow/clsDisplayScores.h"
#include "pupils/PupilParts.h"
#include "words/WordsNeeds.h"
#endif

#include <QFrame>
#include <QImage>
#include <array>
#include <memory>

class QAbstractButton;
class QGroupBox;
class QLabel;
class QPushButton;

namespace talvix {

class UCControlPanel : public QFrame,
                       public IRecordControlPanel,
                       public IScorePanel,
                       public IPupilControlPanel,
                       public IControlPanelLayout {
    Q_OBJECT

public:
    // With the program's surroundings.
    explicit UCControlPanel(QWidget* parent);
    // With other surroundings (not owned).
    UCControlPanel(QWidget* parent, IPanelWorld& world);
    ~UCControlPanel() override;

    ControlPanel& rules() { return rules_; }
    // The program's surroundings; nullptr when others were given.
    ProgramPanelWorld* programWorld() { return ownWorld_.get(); }
    QWidget* part(const QString& objectName) const;
    // The pie as drawn (pixels of PictStat).
    const QImage& pieImage() const { return pie_; }

    // Once per run: placed above the screen's bottom, hidden, avsluta 1,
    // the tooltips.
    void Init();
    // The tooltips and captions in the current language.
    void translate();
    void BookDefault(int32_t word, bool infoIcon);
    void DefNoButton(int32_t bitnr) { rules_.DefNoButton(bitnr); }
    void bookSettings(int32_t word, bool infoIcon, bool fixed, bool noTokens);
    QString spectecken() const { return rules_.spectecken(); }
    // The quit path (also when the window is unloaded).
    void ExitReq();
    // c's picture: the image list's entry key ("Check").
    static QPixmap GetPicture(const QString& key);

    // IRecordControlPanel
    int avsluta() const override { return rules_.avsluta(); }
    void setAvsluta(int value) override { rules_.setAvsluta(value); }
    void SetKontroll() override { rules_.SetKontroll(); }
    int isPrevious() const override { return rules_.isPrevious(); }
    void setIsPrevious(int state) override { rules_.setIsPrevious(state); }
    int isNext() const override { return rules_.isNext(); }
    void setIsNext(int state) override { rules_.setIsNext(state); }
    int IsMultimode() const override { return rules_.IsMultimode(); }
    void setIsMultimode(int state) override { rules_.setIsMultimode(state); }
    int IsLink() const override { return rules_.IsLink(); }
    void setIsLink(int state) override { rules_.setIsLink(state); }

    // IScorePanel
    void UpDate(const QString& kind, int16_t& max, int16_t& total, int16_t& help,
                int16_t& facit) override;
    void DisplayInit(int16_t& max, int16_t& total, int16_t& facit) override;
    void setScoresDisp(const QString& text) override;

    // IPupilControlPanel (and the sound's stop button, kind 1)
    void ButtVisible(int kind, bool visible) override;

    // IControlPanelLayout
    void Makepanel(bool column) override;
    void Positionpanel() override;

signals:
    void MouseMove(int button, int shift, float x, float y);
    void MouseUp(int button, int shift, float x, float y);
    void MouseDown(int button, int shift, float x, float y);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    class PieSurface;
    void build();
    QPushButton* button(const QString& name, QWidget* parent);
    void pressed(void (ControlPanel::*handler)());
    void mirror();
    void mirrorPie();

    std::unique_ptr<ProgramPanelWorld> ownWorld_;
    ControlPanel rules_;
    std::array<QWidget*, panellayout::ItemCount> items_{};
    std::array<QPushButton*, panellayout::TeckenCount> tecken_{};
    QPushButton* mixer_ = nullptr;
    QPushButton* stop_ = nullptr;
    QLabel* points_ = nullptr;
    QLabel* pieLabel_ = nullptr;
    QImage pie_;
    std::unique_ptr<PieSurface> pieSurface_;
};

} // namespace talvix

#include "SoundPanels.h"

#include "core/Globals.h"
#include "core/clsBasicData.h"
#include "core/windows/Main20.h"
#include "exercise/needs/ExerciseNeeds.h"
#include "exercise/needs/Results.h"
#include "exercise/page/clsLine.h"
#include "exercise/run/clsExercise.h"
#include "exercise/run/clsRattning.h"
#include "exercisewindow/clsDisplayScores.h"
#include "exercisewindow/windows/frmRecord.h"
#include "platform/Twips.h"
#include "sound/windows/PanelPictures.h"
#include "sound/windows/UCLjudpanel.h"
#include "words/clsMainTx.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace talvix::app {

using recordwindow::Ctl;
namespace twips = platform::twips;

// One panel as the sound service and the main text reach it.
struct SoundPanels::Face : ISoundPanel, ISoundPanelPlace {
    explicit Face(SoundPanel& p) : panel(p) {}
    SoundPanel& panel;

    void Play_MouseUp(int row, int button, int shift, float x, float y) override {
        panel.Play_MouseUp(row, button, shift, x, y);
    }
    void Init() override { panel.Init(); }
    void SetData(int index) override { panel.SetData(static_cast<int16_t>(index)); }

    int Left() const override { return panel.frame.left; }
    int Top() const override { return panel.frame.top; }
    int Width() const override { return panel.frame.width; }
    bool Visible() const override { return panel.frame.visible; }
    void setVisible(bool on) override {
        panel.frame.visible = on;
        if (panel.changed) panel.changed();
    }
    void Setup() override { panel.Setup(); }
    bool Reduced() const override { return panel.Reduced(); }
    int refradvis() const override { return panel.refradvis(); }
    int KnappWidth() const override { return panel.KnappWidth; }
    int KnappHeight() const override { return panel.KnappHeight; }
    void GetPlayPicture(IRecordControl& button) override {
        button.setPicture(panelpictures::picture(panel.GetPlayPicture()));
    }
    void GetBreakPicture(IRecordControl& button) override {
        button.setPicture(panelpictures::picture(panel.GetBreakPicture()));
    }
};

// The current exercise's header and lines.
class SoundPanels::Exercise : public ISoundPanelExercise {
public:
    Exercise(clsExercise& exercise, clsMainTx& text) : exercise_(exercise), text_(text) {}
    SoundPanelHeader panelHeader() const override {
        const ExerciseHeaderRecord& h = exercise_.header();
        SoundPanelHeader p;
        p.lines = h.AntalRader;
        p.words = h.AntalOrd;
        p.look = h.SoundPanelLook;
        p.Version = h.Version;
        p.PanelScale = h.PanelScale;
        p.PanelSpacing = h.PanelSpacing;
        p.PanelColor = h.PanelColor;
        p.PanelFore = h.PanelFore;
        p.posX = h.posX;
        p.posY = h.posY;
        return p;
    }
    void setPanelHeader(const SoundPanelHeader& p) override {
        ExerciseHeaderRecord& h = exercise_.header();
        h.SoundPanelLook = p.look;
        h.PanelScale = p.PanelScale;
        h.PanelSpacing = p.PanelSpacing;
        h.PanelColor = p.PanelColor;
        h.PanelFore = p.PanelFore;
    }
    bool IsDiktut() const override { return exercise_.IsDiktut(); }
    bool SubLuck() const override { return exercise_.SubLuck(); }
    bool ModeIsUttal() const override { return exercise_.ModeIsUttal(); }
    void setPronunciationMode() override { exercise_.setMode(1); }
    bool TextVisaFöre() const override { return exercise_.Rättning().TextVisaFöre(); }
    bool TextVisaEfter() const override { return exercise_.Rättning().TextVisaEfter(); }
    bool StartWithSpace(int line) const override {
        return text_.Line().StartWithSpace(line).value_or(false);
    }
    bool NoMic(int line) const override { return text_.Line().NoMic(line).value_or(false); }
    bool ShiftRight(int line) const override {
        return text_.Line().ShiftRight(line).value_or(false);
    }
    std::optional<int> FirstOrd(int line) const override {
        const auto w = text_.Line().FirstOrd(line);
        return w ? std::optional<int>(*w) : std::nullopt;
    }
    std::optional<int> LastOrd(int line) const override {
        const auto w = text_.Line().LastOrd(line);
        return w ? std::optional<int>(*w) : std::nullopt;
    }
    void markChanged() override { the::state().ExerciseChanged = true; }

private:
    clsExercise& exercise_;
    clsMainTx& text_;
};

class SoundPanels::Text : public ISoundPanelText {
public:
    explicit Text(clsMainTx& text) : text_(text) {}
    bool PrintFilled() const override { return text_.PrintFilled(); }
    bool PrintEmpty() const override { return text_.PrintEmpty(); }
    int RadPosDiff() const override { return text_.RadPosDiff(); }
    void UnLoadNoNeed() override { text_.UnLoadNoNeed(); }

private:
    clsMainTx& text_;
};

// The exercise window around the panels, with its recording indicator.
class SoundPanels::Window : public ISoundPanelWindow {
public:
    explicit Window(frmRecord& window) : window_(window) {
        recording_ = new QFrame(&window);
        recording_->setObjectName(QStringLiteral("Recording"));
        recording_->setFrameShape(QFrame::Box);
        recording_->setStyleSheet(QStringLiteral("background: #c00000; color: white;"));
        auto* layout = new QVBoxLayout(recording_);
        layout->setContentsMargins(4, 2, 4, 2);
        caption_ = new QLabel(recording_);
        caption_->setObjectName(QStringLiteral("lblRecording"));
        layout->addWidget(caption_);
        recording_->setGeometry(twips::toPixels(Left), 0, twips::toPixels(Width),
                                twips::toPixels(Height));
        recording_->hide();
    }
    float ScreenScaleX() const override { return Main20::ScreenScaleX(); }
    float ScreenScaleY() const override { return Main20::ScreenScaleY(); }
    float pageWidth() const override { return the::basicData().sw; }
    float pageHeight() const override { return the::basicData().sh; }
    bool answerBoxVisible() const override { return window_.control(Ctl::Text1).Visible(); }
    void focusAnswerBox() override {
        if (QWidget* box = window_.widget(Ctl::Text1)) box->setFocus();
    }
    void showWord(int label) override {
        if (label >= 0 && label < window_.count(Ctl::Label1))
            window_.control(Ctl::Label1, label).setVisible(true);
    }
    int recordingHeight() const override { return Height; }
    void setRecordingTop(int top) override {
        recording_->move(recording_->x(), twips::toPixels(top));
    }
    void setRecordingCaption(const QString& caption) override { caption_->setText(caption); }
    void showRecording(bool on) override {
        recording_->setVisible(on);
        if (on) recording_->raise();
    }
    int introTop() const override { return window_.control(Ctl::cmdIntro).Top(); }
    void doEvents() override { QApplication::processEvents(); }

private:
    static constexpr int Left = 120, Width = 1500, Height = 375;
    frmRecord& window_;
    QFrame* recording_ = nullptr;
    QLabel* caption_ = nullptr;
};

// The result counters and the score display.
class SoundPanels::Scores : public ISoundPanelScores {
public:
    static constexpr int MaxItems = 400;
    std::optional<bool> start(int item) const override {
        if (item < 1 || item > MaxItems) return std::nullopt;
        return results().points(item) == IExerciseResults::Start;
    }
    void SetKlar(int item) override {
        if (item >= 1 && item <= MaxItems) results().SetKlar(item);
    }
    void addMaxPoint() override {
        IExerciseResults& r = results();
        r.setItemCounts(static_cast<int16_t>(r.ItemCount() + 1), r.ClickCount(), r.ChoiceCount());
    }
    void TotalPlus() override { the::displayScores().TotalPlus(); }
    void UpDateTotal() override { the::displayScores().UpDate(QStringLiteral("Total")); }

private:
    static IExerciseResults& results() { return the::exerciseNeeds().results.get(); }
};

SoundPanels::SoundPanels(clsExercise& exercise, clsMainTx& text)
    : exercise_(exercise), text_(text) {
    array_.made = [this](SoundPanel& panel) { made(panel); };
    array_.dropping = [this](SoundPanel& panel) {
        const auto i = static_cast<size_t>(panel.PanIndex);
        delete widgets_[i];
        widgets_[i] = nullptr;
        faces_[i].reset();
    };
}

SoundPanels::~SoundPanels() {
    for (QPointer<UCLjudpanel>& widget : widgets_)
        delete widget.data();
}

void SoundPanels::connect(frmRecord& window, ISoundPanelAnalysis& kerrowin,
                          ISoundPanelAnalysis& oxmere, ISoundPanelDesigner& designer) {
    window_ = &window;
    exerciseNeeds_ = std::make_unique<Exercise>(exercise_, text_);
    textNeeds_ = std::make_unique<Text>(text_);
    windowNeeds_ = std::make_unique<Window>(window);
    scores_ = std::make_unique<Scores>();
    SoundPanelNeeds& needs = the::soundPanelNeeds();
    needs.exercise.connect(*exerciseNeeds_);
    needs.text.connect(*textNeeds_);
    needs.window.connect(*windowNeeds_);
    needs.scores.connect(*scores_);
    needs.kerrowin.connect(kerrowin);
    needs.oxmere.connect(oxmere);
    needs.designer.connect(designer);
    needs.sound.connect(sound_);
    made(array_[0]);
}

void SoundPanels::made(SoundPanel& panel) {
    const auto i = static_cast<size_t>(panel.PanIndex);
    faces_[i] = std::make_unique<Face>(panel);
    if (window_) {
        widgets_[i] = new UCLjudpanel(panel, window_);
        window_->addSoundPanel(widgets_[i]);
    }
}

UCLjudpanel* SoundPanels::widget(int index) const {
    if (index < 0 || index >= SoundPanelArray::MaxPanels) return nullptr;
    return widgets_[static_cast<size_t>(index)];
}

SoundPanels::Face& SoundPanels::face(int index) {
    SoundPanel& panel = array_.load(index);
    // Panel 0 is scaled to the screen the first time it is used.
    if (panel.PanIndex == 0 && panel.KnappHeight == 0) panel.Init();
    return *faces_[static_cast<size_t>(panel.PanIndex)];
}

ISoundPanel& SoundPanels::panel(int index) {
    return face(index);
}

void SoundPanels::unload(int index) {
    array_.unload(index);
}

int SoundPanels::count() const {
    return 1 + std::clamp<int>(exercise_.header().Extrapanels, 0, SoundPanelArray::MaxPanels - 1);
}

ISoundPanelPlace& SoundPanels::Panel(int i) {
    return face(i);
}

} // namespace talvix::app

#include "AnalysisLinks.h"

#include "core/ProgramParts.h"
#include "core/windows/frmRichText.h"
#include "exercise/needs/ExerciseNeeds.h"
#include "exercise/needs/Window.h"
#include "exercise/run/clsExercise.h"
#include "exercise/run/clsTypData.h"
#include "exercisewindow/windows/frmRecord.h"
#include "sound/AnalysisLinkNeeds.h"
#include "sound/SoundPanel.h"
#include "sound/SoundPanelNeeds.h"
#include "words/clsMainTx.h"

#include <QApplication>

namespace talvix::app {

class AnalysisLinks::Exercise : public IAnalysisLinkExercise {
public:
    Exercise(frmRecord& window, clsMainTx& text, SoundPanelArray& panels)
        : window_(window), text_(text), panels_(panels) {}

    int16_t scopeWord(AnalysisComponent which) const override {
        const ExerciseHeaderRecord& h = header();
        return which == AnalysisComponent::Kerrowin ? h.KerrowinBits : h.OxmereBits;
    }
    void setScopeWord(AnalysisComponent which, int16_t word) override {
        ExerciseHeaderRecord& h = header();
        (which == AnalysisComponent::Kerrowin ? h.KerrowinBits : h.OxmereBits) = word;
    }
    int16_t fileVersion() const override { return header().Version; }
    QString Workdir() const override { return the::exercise().state().workdir; }
    QString pupilWorkdir() const override { return the::exerciseNeeds().pupil->Workdir(); }
    QString lineText(int line) const override {
        return text_.Line().Text(line).value_or(QString());
    }
    QString wordKey(int word) const override { return text_.kOrd(int16_t(word)); }
    QString labelCaption(int label) const override {
        IWordLabels& labels = window_.wordLabels();
        return label >= 0 && label < labels.count() ? labels.Caption(label) : QString();
    }
    int16_t charset() const override { return text_.charset(); }
    std::optional<bool> untouched(int item) const override {
        return the::soundPanelNeeds().scores->start(item);
    }
    int16_t panelScore(int panel, int row) const override {
        return panel < panels_.count() ? panels_[panel].Score(row) : 0;
    }
    void setPanelScore(int panel, int row, int16_t score) override {
        if (panel < panels_.count()) panels_[panel].setScore(row, score);
    }
    void DisplayHelp() override { the::exercise().Typdata().DisplayHelp(true); }

private:
    static ExerciseHeaderRecord& header() { return the::exercise().state().header; }
    frmRecord& window_;
    clsMainTx& text_;
    SoundPanelArray& panels_;
};

class AnalysisLinks::Window : public IAnalysisLinkWindow {
public:
    Window(frmRecord& window, QObject& sound) : window_(window), sound_(sound) {}
    void bringToFront() override {
        window_.raise();
        window_.activateWindow();
    }
    void doEvents() override { QApplication::processEvents(); }
    QObject* textWindow() override { return &frmRichText::instance(); }
    // The shared routines and the system settings have no face for the
    // components yet.
    QObject* general() override { return nullptr; }
    QObject* systemObject() override { return nullptr; }
    QObject* soundObject() override { return &sound_; }

private:
    frmRecord& window_;
    QObject& sound_;
};

AnalysisLinks::AnalysisLinks() = default;
AnalysisLinks::~AnalysisLinks() = default;

void AnalysisLinks::connect(frmRecord& window, clsMainTx& text, SoundPanelArray& panels,
                            std::function<void()> mixer) {
    exercise_ = std::make_unique<Exercise>(window, text, panels);
    window_ = std::make_unique<Window>(window, sound_);
    sound_.mixer = std::move(mixer);
    AnalysisLinkNeeds& needs = the::analysisLinkNeeds();
    needs.exercise.connect(*exercise_);
    needs.window.connect(*window_);
    ProgramParts::DesignerObjects& designer = the::parts().designer;
    designer.kerrowinConn = &kerrowin;
    designer.oxmereConn = &oxmere;
}

} // namespace talvix::app

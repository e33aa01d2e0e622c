#pragma once
// The exercise window's sound panels Ljudpanel(0..2): their rules
// (SoundPanelArray) and widgets (UCLjudpanel) on frmRecord, reached by the
// sound service (ISoundPanels) and by the main text (ISoundPanelPlaces),
// and what the panels need of the program (SoundPanelNeeds), connected by
// connect().

#include "sound/SoundNeeds.h"
#include "sound/SoundPanel.h"
#include "sound/SoundPanelSound.h"
#include "words/WordsNeeds.h"

#include <QPointer>
#include <array>
#include <memory>

class QLabel;
class QWidget;

namespace talvix {
class clsExercise;
class clsMainTx;
class frmRecord;
class UCLjudpanel;
} // namespace talvix

namespace talvix::app {

class SoundPanels : public ISoundPanels, public ISoundPanelPlaces {
public:
    SoundPanels(clsExercise& exercise, clsMainTx& text);
    ~SoundPanels() override;

    // Makes panel 0 on the window and connects the panels' needs; the
    // analysis links and the designer are given.
    void connect(frmRecord& window, ISoundPanelAnalysis& kerrowin, ISoundPanelAnalysis& oxmere,
                 ISoundPanelDesigner& designer);
    SoundPanelArray& array() { return array_; }
    UCLjudpanel* widget(int index) const;

    // As the sound service asks for them.
    ISoundPanel& panel(int index) override;
    void unload(int index) override;

    // As the main text lays them out.
    int count() const override;
    ISoundPanelPlace& Panel(int i) override;

private:
    struct Face;
    class Exercise;
    class Text;
    class Window;
    class Scores;
    void made(SoundPanel& panel);
    Face& face(int index);

    clsExercise& exercise_;
    clsMainTx& text_;
    frmRecord* window_ = nullptr;
    SoundPanelArray array_;
    std::array<std::unique_ptr<Face>, SoundPanelArray::MaxPanels> faces_;
    // The widgets are the window's children, dropped before their models.
    std::array<QPointer<UCLjudpanel>, SoundPanelArray::MaxPanels> widgets_{};
    std::unique_ptr<Exercise> exerciseNeeds_;
    std::unique_ptr<Text> textNeeds_;
    std::unique_ptr<Window> windowNeeds_;
    std::unique_ptr<Scores> scores_;
    SoundPanelSound sound_;
};

} // namespace talvix::app

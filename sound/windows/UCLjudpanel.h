#pragma once
// UCLjudpanel: a sound panel of the exercise window, the widget of one
// SoundPanel (sound/SoundPanel.h). It shows what the model holds (places in
// twips, visibility, pictures, tooltips, colours) after each change the
// model reports, and passes its buttons' presses and releases, with the
// mouse button and the keys held, back to the model's handlers. Buttons by
// object name: Play_n, cmdScope_n, cmdRec_n, cmdPlay2_n (row n),
// cmdPlayAll, cmdBreak_0, cmdAllt2, and the labels lblHela, lblRadvis.

#include "sound/SoundPanel.h"

#include <QFrame>
#include <QLabel>
#include <QToolButton>
#include <array>
#include <vector>

namespace talvix {

class UCLjudpanel : public QFrame {
public:
    // The model is not owned and must outlive the widget; its changed and
    // loadRow hooks are the widget's while it lives.
    UCLjudpanel(SoundPanel& model, QWidget* parent);
    ~UCLjudpanel() override;

    SoundPanel& model() const { return model_; }
    // Shows the model as it is now.
    void sync();
    QToolButton* button(const QString& objectName) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Hidden from outside (the window's HideSoundPanels): the model is
    // hidden too, so that no later change shows the panel again.
    void hideEvent(QHideEvent* event) override;

private:
    enum class Kind { Play, Scope, Rec, Own, PlayAll, Break, Allt2 };
    struct RowButtons {
        std::array<QToolButton*, 4> buttons{}; // play, scope, rec, own
    };
    QToolButton* makeButton(const QString& name, Kind kind, int row);
    bool makeRow(int n);
    void press(Kind kind, int row, bool down, Qt::MouseButton button,
               Qt::KeyboardModifiers modifiers);

    SoundPanel& model_;
    QLabel* lblHela_ = nullptr;
    QLabel* lblRadvis_ = nullptr;
    QToolButton* playAll_ = nullptr;
    QToolButton* break_ = nullptr;
    QToolButton* allt2_ = nullptr;
    std::vector<RowButtons> rows_;
    bool syncing_ = false;
};

} // namespace talvix

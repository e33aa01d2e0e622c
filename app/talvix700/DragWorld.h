#pragma once
// What the exercise window's drags reach in the program: the current
// exercise (its kind, word-order field and help), the main text's drag
// layouts, the word labels' hover-tip switch, the control panel's layout,
// the page's designer flag and the outside designer (made at start-up for
// authors, called by member name), the panes' frames (the browser's and
// the media player's Designer and ModificMode) and the screen's
// scale unit.

#include "exercisewindow/RecordDrag.h"

namespace talvix {
class clsMainTx;
}

namespace talvix::app {

class DragWorld : public IDragWorld {
public:
    // Not owned.
    explicit DragWorld(clsMainTx& text) : text_(text) {}

    DragExercise exercise() const override;
    IDragLayout& layout(IDragLayouts::Kind kind) override;
    void setNoLabelToolTip(bool on) override;
    void Makepanel(bool column) override;
    bool designMode() const override;
    void BGDesign(int16_t kind, int16_t& button, int16_t& shift, float& x, float& y) override;
    bool paneDesigner(Pane pane) const override;
    int16_t ModificMode(Pane pane) const override;
    void setModificMode(Pane pane, int16_t mode) override;
    int16_t unit() const override;

private:
    clsMainTx& text_;
};

} // namespace talvix::app

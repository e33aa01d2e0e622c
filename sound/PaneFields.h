#pragma once
// The fields both panes share, over their settings (BrowserSettings,
// MediaPlayerSettings): the pane's place on the page as fractions of the
// page, its crops in thousandths, its on flag, and the authoring state of
// its frame (Designer: the frame moves and sizes with the mouse;
// ModificMode: a move or resize in progress; neither is stored).

#include <cstdint>

namespace talvix {

template <typename Settings> class PaneFields {
public:
    Settings& settings() { return s_; }
    const Settings& settings() const { return s_; }

    float Left() const { return s_.Left; }
    void setLeft(float v) { s_.Left = v; }
    float Top() const { return s_.Top; }
    void setTop(float v) { s_.Top = v; }
    float Width() const { return s_.Width; }
    void setWidth(float v) { s_.Width = v; }
    float height() const { return s_.height; }
    void setheight(float v) { s_.height = v; }
    int16_t CutRight() const { return s_.CutRight; }
    void setCutRight(int16_t v) { s_.CutRight = v; }
    int16_t CutUnder() const { return s_.CutUnder; }
    void setCutUnder(int16_t v) { s_.CutUnder = v; }
    int16_t CutOver() const { return s_.CutOver; }
    void setCutOver(int16_t v) { s_.CutOver = v; }
    int16_t CutLeft() const { return s_.CutLeft; }
    void setCutLeft(int16_t v) { s_.CutLeft = v; }
    int16_t Visa() const { return s_.Visa; }
    void setVisa(int16_t on) { s_.Visa = on; }
    int16_t Designer() const { return designer_; }
    void setDesigner(int16_t on) { designer_ = on; }
    int16_t ModificMode() const { return modificMode_; }
    void setModificMode(int16_t mode) { modificMode_ = mode; }

protected:
    Settings s_;

private:
    int16_t designer_ = 0;
    int16_t modificMode_ = 0;
};

} // namespace talvix

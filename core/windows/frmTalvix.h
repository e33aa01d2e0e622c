#pragma once
// frmTalvix: the title window. One instance, made on first use (instance())
// and dropped with unload().
//
// Start-up shows it for a moment (showFor) and it closes again; the book's
// title screen uses it hidden as a drawing surface. It holds four labels
// (Label1 program name, Label2 version, Label3 the program's purpose, Label4
// a status line; in the language of the texts object when it is made) over
// a drawing surface: draw on canvas() (pixels of the
// window), clear it with Cls() and show what was drawn with Refresh().
// Its top-most state is kept in the "Toppad" property (see
// clsGeneral::OnTop). A Shift+click on the window switches teacher mode on
// (clsUser::TeacherMenus).

#include "core/windows/SingleForm.h"
#include <QColor>
#include <QPixmap>
#include <QWidget>

class QLabel;

namespace talvix {

class frmTalvix : public QWidget, public SingleForm<frmTalvix> {
    Q_OBJECT

public:
    ~frmTalvix() override;

    QLabel* Label1() const { return labels_[0]; }
    QLabel* Label2() const { return labels_[1]; }
    QLabel* Label3() const { return labels_[2]; }
    QLabel* Label4() const { return labels_[3]; }

    // The drawing surface, as large as the window.
    QPixmap& canvas();
    // Fills the surface with the back colour.
    void Cls();
    // Shows the surface as it is drawn now.
    void Refresh();
    QColor BackColor() const { return back_; }
    void setBackColor(const QColor& colour) { back_ = colour; }

    // Shows the window in the middle of the screen, on top, drawn.
    void showCentred();
    // Shows it so (showCentred), lets the seconds pass on the program's
    // clock with window events running (in slices of 0.05 s) and closes it
    // again.
    void showFor(double seconds);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class SingleForm<frmTalvix>;
    frmTalvix();
    void drawTitle();
    // Grows or shrinks the surface to the window's size, keeping the drawing.
    void fitCanvas();

    QWidget* surface_ = nullptr;
    QLabel* labels_[4] = {};
    QPixmap canvas_;
    QColor back_;
};

} // namespace talvix

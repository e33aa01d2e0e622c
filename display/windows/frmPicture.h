#pragma once
// frmPicture: the picture window (for example the hour-glass picture shown
// while an exercise loads). It renders the picture state it is given.

#include "display/DisplayLogic.h"

#include <QPixmap>
#include <QWidget>

class QLabel;

namespace talvix::display {

class frmPicture : public QWidget {
    Q_OBJECT

public:
    frmPicture();

    // Loads the picture file at width x height twips (0: the picture's own
    // size). False when the file cannot be read as a picture (the window then
    // holds none).
    bool load(const QString& file, int width, int height);
    // Shown top-most with the state's caption, or hidden.
    void render(const PictureState& state);

    QLabel* pictureBox() const { return picture_; }

private:
    QLabel* picture_ = nullptr;
};

} // namespace talvix::display

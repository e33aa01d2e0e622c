#pragma once
// The sound panel's button pictures, drawn by the program: the blue
// speaker (the model), the red speaker (the own recording), the
// microphone, the analysis curve, stop and the line-marking "split".

#include "sound/SoundPanel.h"

#include <QImage>

namespace talvix::panelpictures {

// A picture of size x size pixels; a null image for PanelPicture::None.
QImage picture(PanelPicture which, int size = 24);

} // namespace talvix::panelpictures

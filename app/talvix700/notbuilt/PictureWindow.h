#pragma once
// The picture window (frmShowData) until it lands: a picture it is asked
// to show is logged, and the pupil is taken to have gone on.

#include "core/Logging.h"
#include "exercisewindow/ChoiceNeeds.h"

namespace talvix::app::notbuilt {

class PictureWindow : public IPictureWindow {
public:
    void SetSource(const QString& file, int top, int left) override {
        logging::log(QStringLiteral("picture window (not built yet): %1 at %2, %3")
                         .arg(file)
                         .arg(left)
                         .arg(top));
    }
    bool GoOn() const override { return true; }
    void Unload() override {}
};

} // namespace talvix::app::notbuilt

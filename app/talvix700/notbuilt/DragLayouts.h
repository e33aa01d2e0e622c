#pragma once
// The layouts of the drag exercises still to come (moving to fixed
// positions, word order), which the program's factory of drag layouts
// (Connect.cpp) hands out for those kinds: their words keep the places the
// text layout or the label building gave them, and their check finds
// nothing out of place (logged).

#include "core/Logging.h"
#include "words/WordsNeeds.h"

namespace talvix::app::notbuilt {

class DragLayout : public IDragLayout {
public:
    explicit DragLayout(IDragLayouts::Kind kind) : kind_(kind) {}
    void setMTx(clsMainTx*) override {}
    void Position() override {
        logging::log(QStringLiteral("drag layout %1 (not built yet): words left in place")
                         .arg(static_cast<int>(kind_)));
    }
    int16_t CheckHelp() override {
        logging::log(QStringLiteral("drag layout %1 check (not built yet): nothing marked")
                         .arg(static_cast<int>(kind_)));
        return 0;
    }
    void CheckDrag(int16_t& index) override {
        logging::log(QStringLiteral("drag layout %1 drop of %2 (not built yet): not checked")
                         .arg(static_cast<int>(kind_))
                         .arg(index));
    }

private:
    IDragLayouts::Kind kind_;
};

} // namespace talvix::app::notbuilt

#pragma once
// The layouts of the drag exercises until they land (pairing and the gap
// text whose words are moved into its gaps): their words keep the places
// the text layout or the label building gave them, and their check finds
// nothing out of place (logged). Moving to fixed positions (clsFlytt) and
// word order (clsSequence) are the real ones.

#include "core/Logging.h"
#include "exercisewindow/clsFlytt.h"
#include "exercisewindow/clsSequence.h"
#include "words/WordsNeeds.h"

#include <memory>

namespace talvix::app::notbuilt {

class DragLayouts : public IDragLayouts {
public:
    std::unique_ptr<IDragLayout> make(Kind kind) override {
        switch (kind) {
        case Kind::Kombi:
            return std::make_unique<Layout>(kind);
        case Kind::Flytt:
            return std::make_unique<clsFlytt>();
        case Kind::Ordföljd:
            return std::make_unique<clsSequence>();
        case Kind::LuckFlytt:
            return std::make_unique<Layout>(kind);
        }
        return std::make_unique<Layout>(kind);
    }

private:
    class Layout : public IDragLayout {
    public:
        explicit Layout(Kind kind) : kind_(kind) {}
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
        Kind kind_;
    };
};

} // namespace talvix::app::notbuilt

#pragma once
// The layouts of the drag exercises as the main text asks for them
// (IDragLayouts): pairing (clsKombi), the gap text whose words are moved
// into the gaps (clsLuckFlytt), moving to fixed positions (clsFlytt) and
// word order (clsSequence).

#include "words/WordsNeeds.h"

#include <memory>

namespace talvix {

class DragLayouts : public IDragLayouts {
public:
    std::unique_ptr<IDragLayout> make(Kind kind) override;
};

} // namespace talvix

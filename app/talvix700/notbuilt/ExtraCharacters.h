#pragma once
// The control panel's extra characters until the panel lands: there are
// none, so Ctrl and a letter in the answer box enters nothing.

#include "words/AnswerBoxNeeds.h"

namespace talvix::app::notbuilt {

class ExtraCharacters : public IExtraCharacters {
public:
    QString spectecken() const override { return {}; }
};

} // namespace talvix::app::notbuilt

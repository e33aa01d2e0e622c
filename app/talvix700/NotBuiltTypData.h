#pragma once
// What the type help (clsTypData) reads of the result counters and the
// intonation link until they land: every word of the text counts as one
// scored item, typed (none clicked, none chosen), so that the help follows
// the exercise's type; the verse comparison is not enabled.

#include "core/Logging.h"
#include "exercise/TypDataParts.h"
#include "exercise/clsExercise.h"

#include <algorithm>

namespace talvix::app {

class TypDataNotBuilt : public IHelpCounts, public IIntonationLink {
public:
    explicit TypDataNotBuilt(clsExercise& exercise) : exercise_(exercise) {}

    int16_t ItemCount() const override {
        logging::log(QStringLiteral("Item counts (not built yet): one item a word"));
        return static_cast<int16_t>(std::clamp(exercise_.AntalOrd(), 0, MaxItems));
    }
    int16_t ClickCount() const override { return 0; }
    int16_t ChoiceCount() const override { return 0; }
    int16_t Strof() const override { return 0; }

private:
    static constexpr int MaxItems = 400;
    clsExercise& exercise_;
};

inline void connectTypDataNotBuilt(TypDataNotBuilt& stand) {
    TypDataParts& parts = the::typDataParts();
    parts.counts.connect(stand);
    parts.intonation.connect(stand);
}

} // namespace talvix::app

#pragma once
// What the sound panels call that is not built yet: the intonation display
// and the outside speech analysis (neither is available: Strof 0, so the
// panels show no analysis buttons; a start is logged), and the outside
// exercise designer (its calls are logged).

#include "core/Logging.h"
#include "sound/SoundPanelNeeds.h"

namespace talvix::app::notbuilt {

class AnalysisLink : public ISoundPanelAnalysis {
public:
    explicit AnalysisLink(const char* name) : name_(QString::fromLatin1(name)) {}
    int16_t Strof() const override { return 0; }
    void start(int line, int flags) override {
        logging::log(
            QStringLiteral("%1 (not built yet): line %2, %3").arg(name_).arg(line).arg(flags));
    }

private:
    QString name_;
};

class PanelDesigner : public ISoundPanelDesigner {
public:
    void BGDesign(int16_t a, int16_t b, int16_t c, int16_t number, int16_t code) override {
        logging::log(QStringLiteral("BGDesign (no designer here): %1 %2 %3 %4 %5")
                         .arg(a)
                         .arg(b)
                         .arg(c)
                         .arg(number)
                         .arg(code));
    }
};

} // namespace talvix::app::notbuilt

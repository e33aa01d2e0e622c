#pragma once
// Texts for the buttons' print-out: the heading as the Swedish table has
// it, any other text its number.
#include "core/ITexts.h"
#include "exercise/page/clsKnappar.h"

namespace talvix::test {

class ButtonHeadingTexts : public ITexts {
public:
    QString tx(int n) override {
        return n == clsKnappar::TextButtonHeading ? QStringLiteral("Knapp ]")
                                                  : QStringLiteral("T%1").arg(n);
    }
    bool LoadLanguage(const QString&) override { return true; }
};

} // namespace talvix::test

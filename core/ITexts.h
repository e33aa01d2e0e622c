#pragma once
// The texts object: every user-visible text by number in the current
// language. The texts library implements it; until it is loaded (and in
// tools and tests) a stand-in answers "Text Error " and the number.

#include <QString>

namespace talvix {

class ITexts {
public:
    virtual ~ITexts() = default;
    // The text with that number ("¤" already a line break); a number without
    // a text gives "Text Error " and the number.
    virtual QString tx(int number) = 0;
    // The text with "]" replaced by value, or text, a blank and value when
    // the text has no "]"; capital makes the first letter upper case.
    virtual QString FyllI(int number, const QString& value, bool capital = false);
    // A named caption string (OK, avbryt, Ja, Nej, TryAgain, ...).
    virtual QString caption(const QString& name);
    virtual bool LoadLanguage(const QString& language) = 0;
};

// The text number of a named caption string, 0 for an unknown name (case
// ignored).
int captionNumber(const QString& name);

// Fills "]" the way FyllI does, for any text.
QString fillIn(const QString& text, const QString& value, bool capital);

// Answers without tables: "Text Error " and the number.
class StandInTexts : public ITexts {
public:
    QString tx(int number) override;
    bool LoadLanguage(const QString&) override { return false; }
};

} // namespace talvix

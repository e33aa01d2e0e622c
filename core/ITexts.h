#pragma once
// The texts object: every user-visible text by number in the current
// language, the instruction texts of the screens, the translation of a
// window's captions and the icons. The texts library (ProgID
// talvhelp700.clsanvis) implements it; until it is loaded (and in tools and
// tests) a stand-in answers "Text Error " and the number.
//
// The library's object is a QObject that implements this interface (reached
// with qobject_cast) and also offers the same members to late, by-name
// callers, with the caption strings (OK, avbryt, Ja, Nej, ...) as
// properties.

#include <QIcon>
#include <QObject>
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
    // A named caption string (OK, avbryt, Ja, Nej, TryAgain, ...); "" for an
    // unknown name. Names are matched without regard to case.
    virtual QString caption(const QString& name);
    // Loads a language's tables ("Svenska", "English", "Norsk", "Deutsch";
    // case ignored); false when the language is unknown.
    virtual bool LoadLanguage(const QString& language) = 0;
    // A noun phrase of a register level with gender agreement: typ true the
    // book levels (1 chapter, 2 topic, 3 exercise), false the register
    // levels (1 class, 2 group, 3 pupil); form 0 singular, 1 plural;
    // förord 0 none, 1 "this", 2 "new", 3 "a".
    virtual QString Selnamn(bool typ, int level, int form, int förord) {
        (void)typ, (void)level, (void)form, (void)förord;
        return QString();
    }
    // The instruction text (RTF) of a screen: the current language's, else
    // the Swedish one, else "". Ids are matched without regard to case.
    virtual QString getRTF(const QString& id) {
        (void)id;
        return QString();
    }
    // Translates a window or control and its children (see the library).
    virtual void SetCaption(QObject* form) { (void)form; }
    // The icon of that name (case ignored); a null icon when there is none.
    virtual QIcon GetIcon(const QString& id, int typ = 0) {
        (void)id, (void)typ;
        return QIcon();
    }
    virtual int Version() { return 0; }
    virtual QString Path() { return QString(); }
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

#define TalvixTexts_iid "org.talvix.Texts/1"
Q_DECLARE_INTERFACE(talvix::ITexts, TalvixTexts_iid)

#pragma once
// QtCaptions: Qt's own captions in the language of the texts object. Qt
// draws the standard buttons (OK, Cancel, Yes, No, Abort, Retry, ...), the
// file, folder and printer dialogs and the edit menus of text boxes with
// English texts of its own. Installed on the application, this translator
// answers the Qt texts of captions() with the texts of the text tables, and
// leaves the others to Qt's own catalogue of the language where the system
// has one (qtCatalogue()), else to Qt's English.
//
// A table text has no "&" shortcut letter. A caption's form puts the table
// text into Qt's shape ("%1:" adds Qt's colon); in a Qt text with "%1" (a
// file name) the table's "]" stands for it. A table line break ("¤") is
// shown as a plain one.

#include "texts/Language.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QTranslator>
#include <optional>
#include <vector>

namespace talvix {
class ITexts;
}

namespace talvix::texts {

class QtCaptions : public QTranslator {
    Q_OBJECT

public:
    struct Caption {
        const char* context; // Qt's translation context (the class that shows it)
        const char* source;  // Qt's English text
        int number;          // the text number
        const char* form;    // the table text as Qt shows it: "%1", "%1:", ...
    };
    // Every Qt text the tables give.
    static const std::vector<Caption>& captions();

    // Qt's own catalogue for a language ("qt_de"), "" when the system has
    // none that speaks it (there is no Norwegian bokmål one; English is
    // Qt's own).
    static QString qtCatalogue(Language language);

    // Makes the application's Qt captions speak the language of the texts
    // (their texts of captions(), then Qt's catalogue), in place of the
    // language installed before. Nothing without an application; a second
    // install of the same language keeps the first.
    static void install(ITexts& texts, Language language);
    // The language installed last, nothing before the first install.
    static std::optional<Language> installed();

    explicit QtCaptions(ITexts& texts, QObject* parent = nullptr);

    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override { return texts_.isEmpty(); }

private:
    QHash<QByteArray, QString> texts_; // by context "\n" source
};

} // namespace talvix::texts

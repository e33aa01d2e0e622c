#include "texts/Language.h"

namespace talvix::texts {

std::optional<Language> languageFromName(const QString& name) {
    const QString n = name.trimmed().toLower();
    if (n == u"svenska" || n == u"swedish") return Language::Swedish;
    if (n == u"norsk" || n == u"norwegian") return Language::Norwegian;
    if (n == u"english") return Language::English;
    if (n == u"deutsch" || n == u"german") return Language::German;
    return std::nullopt;
}

QString languageFolder(Language language) {
    switch (language) {
    case Language::Swedish:
        return QStringLiteral("swedish");
    case Language::Norwegian:
        return QStringLiteral("norwegian");
    case Language::English:
        return QStringLiteral("english");
    case Language::German:
        return QStringLiteral("german");
    }
    return QString();
}

} // namespace talvix::texts

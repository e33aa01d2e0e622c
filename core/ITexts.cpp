#include "core/ITexts.h"

#include <QHash>

namespace talvix {

QString fillIn(const QString& text, const QString& value, bool capital) {
    QString out = text;
    const int at = out.indexOf(u']');
    if (at >= 0)
        out.replace(at, 1, value);
    else
        out += u' ' + value;
    if (capital && !out.isEmpty()) out[0] = out[0].toUpper();
    return out;
}

QString ITexts::FyllI(int number, const QString& value, bool capital) {
    return fillIn(tx(number), value, capital);
}

int captionNumber(const QString& name) {
    static const QHash<QString, int> numbers = {
        {"ok", 102},          {"avbryt", 105},     {"namn", 106},
        {"ja", 107},          {"nej", 108},        {"exittalvix", 115},
        {"contents", 119},    {"elevregister", 131}, {"avslutning", 139},
        {"bakgrundstext", 140}, {"fel", 142},      {"tryagain", 144},
        {"inifilen_uppdaterad", 145}, {"synlig", 156}, {"visa", 158},
        {"read", 168},        {"osynlig", 169},    {"beteckning", 174},
        {"egenskaper", 176},  {"prov_och_krav", 1505}, {"saknas", 103},
        {"lyssna", 146},      {"typ", 173},
    };
    return numbers.value(name.toLower(), 0);
}

QString ITexts::caption(const QString& name) {
    const int n = captionNumber(name);
    return n ? tx(n) : QString();
}

QString StandInTexts::tx(int number) { return QStringLiteral("Text Error %1").arg(number); }

} // namespace talvix

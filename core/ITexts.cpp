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
        {QStringLiteral("ok"), 102},
        {QStringLiteral("avbryt"), 105},
        {QStringLiteral("namn"), 106},
        {QStringLiteral("ja"), 107},
        {QStringLiteral("nej"), 108},
        {QStringLiteral("exittalvix"), 115},
        {QStringLiteral("contents"), 119},
        {QStringLiteral("elevregister"), 131},
        {QStringLiteral("avslutning"), 139},
        {QStringLiteral("bakgrundstext"), 140},
        {QStringLiteral("fel"), 142},
        {QStringLiteral("tryagain"), 144},
        {QStringLiteral("inifilen_uppdaterad"), 145},
        {QStringLiteral("synlig"), 156},
        {QStringLiteral("visa"), 158},
        {QStringLiteral("read"), 168},
        {QStringLiteral("osynlig"), 169},
        {QStringLiteral("beteckning"), 174},
        {QStringLiteral("egenskaper"), 176},
        {QStringLiteral("prov_och_krav"), 1505},
        {QStringLiteral("saknas"), 103},
        {QStringLiteral("lyssna"), 146},
        {QStringLiteral("typ"), 173},
    };
    return numbers.value(name.toLower(), 0);
}

QString ITexts::caption(const QString& name) {
    const int n = captionNumber(name);
    return n ? tx(n) : QString();
}

QString StandInTexts::tx(int number) {
    return QStringLiteral("Text Error %1").arg(number);
}

} // namespace talvix

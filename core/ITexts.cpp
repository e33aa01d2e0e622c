#include "core/ITexts.h"

#include "core/StartupTexts.h"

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
    const QString fallback = startuptexts::startupFallback(number);
    return fallback.isEmpty() ? QStringLiteral("Text Error %1").arg(number) : fallback;
}

QString startuptexts::startupFallback(int number) {
    static const QHash<int, QString> english = {
        {SetUpQuestion, QStringLiteral("Talvix is not set up on this computer yet. These parts of "
                                       "Talvix will be registered from the installation in ]:")},
        {SetUpAnswers,
         QStringLiteral(
             "Yes registers them and starts Talvix. No ends Talvix and changes nothing.")},
        {RegisteredElsewhere, QStringLiteral("They are registered now from another folder: ]")},
        {TooOld, QStringLiteral("] is version ], but Talvix needs at least version ]. Install all "
                                "of Talvix again from one build.")},
        {NotUsable, QStringLiteral("] cannot be used: it does not load or does not hold that part. "
                                   "Install Talvix again.")},
        {RegistryReadOnly,
         QStringLiteral("Talvix cannot register its parts: the settings folder ] cannot be "
                        "written. Make it writable (or set XDG_CONFIG_HOME to a folder you can "
                        "write) and start Talvix again.")},
        {NotRegistered, QStringLiteral("] could not be registered. Install Talvix again.")},
        {NoSessionBus,
         QStringLiteral("Talvix cannot show its messages: there is no session bus (D-Bus). Start "
                        "Talvix from a desktop session, or as: dbus-run-session talvix700")},
        {AlreadyRunning, QStringLiteral("Talvix is already running for this user. Use that "
                                        "window, or close it and start Talvix again.")},
        {SetUpDeclined, QStringLiteral("Talvix ends: its parts were not registered. Start Talvix "
                                       "again and answer Yes to set it up.")},
        {HomeUnusable,
         QStringLiteral("Talvix cannot use its home folder ]: it is not a folder and cannot be "
                        "made. Start Talvix with Homedir= and a folder you can write, or set "
                        "TALVIX_HOME.")},
        {PartTexts, QStringLiteral("the texts and instructions")},
        {PartDisplay, QStringLiteral("the message display")},
        {PartTransfer, QStringLiteral("the Internet transfer")},
        {PartIntonation, QStringLiteral("the intonation display")},
        {PartSpeechAnalysis, QStringLiteral("the speech analysis")},
        {PartDesigner, QStringLiteral("the exercise designer")},
        {PartWaveDisplay, QStringLiteral("the wave display")},
        {PartMp3, QStringLiteral("the MP3 converter")},
        {PartPortfolio, QStringLiteral("the portfolio")},
    };
    return english.value(number);
}

} // namespace talvix

#include "books/BookIni.h"

#include "core/Globals.h"
#include "core/IMessageDisplay.h"
#include "core/Logging.h"
#include "core/SiteConfig.h"
#include "platform/Ini.h"
#include "platform/Paths.h"
#include "platform/Vb.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <optional>

namespace talvix {

namespace paths = platform::paths;
namespace vb = platform::vb;

namespace {

constexpr int MaxInteger = 32767;
constexpr int MinDesignTwips = 1500;
constexpr int MaxDesignTwips = 150000;

// At namespace scope, so that start-up sees the link before it runs.
BookParts links;

// The display program loads the picture once, so that it is at hand when the
// book shows it.
void loadHourGlass(const QString& picture, int width, int height) {
    IMessageDisplay* display = the::display();
    if (!display) return;
    display->ShowPicture(picture, QString(), width, height);
    display->HidePicture();
}

QString settingsFile(const QString& folder) {
    return paths::resolve(paths::asFolder(folder) + QStringLiteral("Book.Ini"));
}

// A whole number within lo..hi (a decimal value rounds half to even), or nothing.
std::optional<int> wholeNumber(const QString& text, int lo, int hi) {
    bool ok = false;
    const double v = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    const double r = vb::roundHalfEven(v);
    if (r < lo || r > hi) return std::nullopt;
    return static_cast<int>(r);
}

// "TRUE", "FALSE" or a number; anything else gives the default. text is in capitals.
bool boolean(const QString& text, bool defaultValue) {
    if (text == QLatin1String("TRUE")) return true;
    if (text == QLatin1String("FALSE")) return false;
    bool ok = false;
    const double v = QLocale::c().toDouble(text, &ok);
    if (!ok || std::isnan(v)) return defaultValue;
    return v != 0.0;
}

// name as a path relative to the resource folder ("/" separators), or empty
// when it would leave the folder.
QString confinedName(const QString& name) {
    if (name.isEmpty() || name.contains(QLatin1Char(':'))) return QString();
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    const QStringList parts = name.split(separators);
    for (const QString& part : parts)
        if (!paths::isSafeName(part)) return QString();
    return parts.join(QLatin1Char('/'));
}

class Reader {
public:
    explicit Reader(const QString& folder) : folder_(paths::asFolder(folder)) {
        file_ = settingsFile(folder_);
        present_ = paths::isFile(file_);
    }
    bool present() const { return present_; }

    QString text(const QString& section, const QString& key, const QString& def) const {
        const QString value = present_ ? platform::ini::read(file_, section, key, def) : def;
        return vb::UCase(value.trimmed());
    }
    int number(const QString& section, const QString& key, int def, int lo, int hi) const {
        const QString value = text(section, key, QString::number(def));
        const std::optional<int> n = wholeNumber(value, lo, hi);
        if (!n) refused(key, value);
        return n.value_or(def);
    }
    bool flag(const QString& section, const QString& key, bool def) const {
        return boolean(text(section, key, def ? QStringLiteral("True") : QStringLiteral("False")),
                       def);
    }
    // The resolved full path of a file named by the key, or empty when the
    // name leaves the folder.
    QString filePath(const QString& key, const QString& def) const {
        const QString value = text(QStringLiteral("Options"), key, def);
        if (value.isEmpty()) return QString();
        const QString name = confinedName(value);
        if (name.isEmpty()) {
            refused(key, value);
            return QString();
        }
        return paths::resolve(folder_ + name);
    }
    // As filePath, empty also when the file is not there.
    QString existingFile(const QString& key, const QString& def) const {
        const QString path = filePath(key, def);
        return !path.isEmpty() && paths::isFile(path) ? path : QString();
    }
    const QString& folder() const { return folder_; }

private:
    static void refused(const QString& key, const QString& value) {
        logging::log(QStringLiteral("Book.Ini: %1=%2 refused, default used").arg(key, value));
    }
    QString folder_;
    QString file_;
    bool present_ = false;
};

void readPanel(const Reader& r, BookIniSettings& out) {
    out.FixedControls = r.flag(QStringLiteral("ControlPanel"), QStringLiteral("Fixed"), false);
    out.InfoIcon = r.flag(QStringLiteral("ControlPanel"), QStringLiteral("InfoIcon"), true);
    int word = BookDefaultBase & ~BookDefaultInfoBit;
    if (out.InfoIcon) word |= BookDefaultInfoBit;
    if (out.NoLink) word &= ~BookDefaultLinkMask;
    out.BookDefaultWord = word;
    out.NoTokens = r.flag(QStringLiteral("ControlPanel"), QStringLiteral("NoTokens"), false);
}

// The incoming word list as a bare name: a full path inside the folder (from
// an earlier read) loses the folder part.
QString bareWordList(const QString& current, const QString& folder) {
    if (current.startsWith(folder, Qt::CaseInsensitive)) return current.mid(folder.size());
    return current;
}

void readFiles(const Reader& r, BookIniSettings& out) {
    out.ordlista = r.filePath(QStringLiteral("Wordlist"), bareWordList(out.ordlista, r.folder()));
    out.MissPicture =
        r.existingFile(QStringLiteral("MissPicture"), QStringLiteral("MissPicture.jpg"));
    out.HourGlass = r.existingFile(QStringLiteral("HourGlass"), QStringLiteral("HourGlass.jpg"));
    if (!out.HourGlass.isEmpty()) {
        const QString options = QStringLiteral("Options");
        out.HourGlassWidth =
            r.number(options, QStringLiteral("HourGlassWidth"), 1400, 0, MaxInteger);
        out.HourGlassHeight =
            r.number(options, QStringLiteral("HourGlassHeight"), 2800, 0, MaxInteger);
        loadHourGlass(out.HourGlass, out.HourGlassWidth, out.HourGlassHeight);
    }
    out.MissSound = r.existingFile(QStringLiteral("MissSound"), QStringLiteral("MissSound.wav"));
}

QString instructionFiles(const QString& folder) {
    QStringList present;
    for (const QString& kind : InstructionKinds())
        if (paths::isFile(folder + kind + QStringLiteral(".rtf"))) present << kind;
    return present.join(QLatin1Char(';'));
}

// The design screen: 0, or a size within the bounds (else 0).
int designSize(const Reader& r, const QString& key) {
    const int v = r.number(QStringLiteral("SYSTEM"), key, 0, 0, MaxDesignTwips);
    return v == 0 || v >= MinDesignTwips ? v : 0;
}

void setBookBaseData(const Reader& r, BookIniSettings& out) {
    out.Screenheight = designSize(r, QStringLiteral("Screenheight"));
    out.Screenwidth = designSize(r, QStringLiteral("Screenwidth"));
    the::bookParts().screen->SetScreenScale(static_cast<float>(out.Screenwidth),
                                            static_cast<float>(out.Screenheight));
}

} // namespace

BookParts& the::bookParts() {
    return links;
}

QString GetBookIni(const QString& resourceFolder, const QString& section, const QString& key,
                   const QString& defaultValue) {
    return Reader(resourceFolder).text(section, key, defaultValue);
}

bool ReadBookIni(const QString& resourceFolder, BookIniSettings& out) {
    if (resourceFolder.isEmpty()) return false;
    const Reader r(resourceFolder);
    const QString options = QStringLiteral("Options");
    out.NoExpansion =
        r.number(options, QStringLiteral("NoExpansion"), out.NoExpansion, 0, MaxInteger);
    out.Okay =
        r.text(options, QStringLiteral("Okay"), QStringLiteral("True")) != QLatin1String("FALSE");
    out.NoLink = r.flag(QStringLiteral("ControlPanel"), QStringLiteral("NoLink"), false);
    out.MultipleChoice = r.text(options, QStringLiteral("MultipleChoice"), QString());
    out.Selector = r.text(options, QStringLiteral("Selector"), QString());
    out.ChkRättfel =
        r.flag(options, QStringLiteral("MSGERROR"), the::siteConfig().RightWrongMessages);
    readPanel(r, out);
    readFiles(r, out);
    out.InfoFiles = instructionFiles(r.folder());
    out.BackgroundVer236 = r.flag(QStringLiteral("Background"), QStringLiteral("Ver236"), false);
    setBookBaseData(r, out);
    logging::log(
        QStringLiteral("Book.Ini read from %1 (%2)")
            .arg(r.folder(), r.present() ? QStringLiteral("found") : QStringLiteral("not there")));
    return r.present();
}

} // namespace talvix

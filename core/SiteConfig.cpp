#include "core/SiteConfig.h"

#include "core/Instances.h"
#include "platform/Ini.h"
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>

namespace talvix {

namespace {
bool isTrue(const QString& v) {
    return v.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}
QString boolText(bool on) {
    return on ? QStringLiteral("True") : QStringLiteral("False");
}
} // namespace

QStringList SiteConfig::searchPaths(const QString& homeFolder) {
    QStringList out;
    if (!homeFolder.isEmpty()) out << platform::paths::join(homeFolder, QStringLiteral("site.ini"));
    const QString exe =
        QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    if (!exe.isEmpty()) out << QDir::cleanPath(exe + QStringLiteral("/../share/talvix/site.ini"));
    return out;
}

void SiteConfig::load(const QString& file) {
    namespace ini = platform::ini;
    const QString f = platform::paths::resolve(file);
    if (!platform::paths::isFile(f)) return;
    auto get = [&](const char* section, const char* key, const QString& def) {
        return ini::read(f, QString::fromLatin1(section), QString::fromLatin1(key), def);
    };
    SiteConfiguredMode = isTrue(get("Site", "ConfiguredMode", boolText(SiteConfiguredMode)));
    SiteBookSections = get("Site", "BookSections", SiteBookSections);
    SiteBookTitles = get("Site", "BookTitles", SiteBookTitles);
    SiteBookFolders = get("Site", "BookFolders", SiteBookFolders);
    SiteBookNumber = get("Site", "BookNumber", QString::number(SiteBookNumber)).toInt();
    SiteTitleX = get("Site", "TitleX", QString::number(SiteTitleX)).toInt();
    SiteTitleY = get("Site", "TitleY", QString::number(SiteTitleY)).toInt();
    WebPackagePlayer = isTrue(get("Site", "WebPackagePlayer", boolText(WebPackagePlayer)));
    RightWrongMessages = isTrue(get("Site", "RightWrongMessages", boolText(RightWrongMessages)));
    const QString langs = get("Site", "Languages", QString());
    if (!langs.isEmpty()) {
        QStringList l;
        for (const QString& s : langs.split(u';', Qt::SkipEmptyParts))
            l << s.trimmed();
        if (!l.isEmpty()) Languages = l;
    }
    auto server = [&](const char* section, clsServer& s) {
        s.Hostname = get(section, "Hostname", s.Hostname);
        s.UserID = get(section, "UserID", s.UserID);
        s.Password = get(section, "Password", s.Password);
        s.Path = get(section, "Path", s.Path);
        s.Putfile = get(section, "Putfile", s.Putfile);
        s.Send = isTrue(get(section, "Send", boolText(s.Send)));
        s.Receive = isTrue(get(section, "Receive", boolText(s.Receive)));
        s.Batch = isTrue(get(section, "Batch", boolText(s.Batch)));
    };
    server("BookServer", farlinkserver);
    server("StatServer", statserver);
}

bool SiteConfig::offers(const QString& language) const {
    return Languages.contains(language.trimmed(), Qt::CaseInsensitive);
}

SiteConfig& the::siteConfig() {
    static std::unique_ptr<SiteConfig> made;
    return single(made);
}

} // namespace talvix

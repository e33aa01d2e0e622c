#include "core/SiteConfig.h"

#include "platform/Ini.h"
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>

namespace talvix {

namespace {
bool isTrue(const QString& v) { return v.compare("True", Qt::CaseInsensitive) == 0; }
} // namespace

QStringList SiteConfig::searchPaths(const QString& homeFolder) {
    QStringList out;
    if (!homeFolder.isEmpty()) out << platform::paths::join(homeFolder, "site.ini");
    const QString exe = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                     : QString();
    if (!exe.isEmpty()) out << QDir::cleanPath(exe + "/../share/talvix/site.ini");
    return out;
}

void SiteConfig::load(const QString& file) {
    namespace ini = platform::ini;
    const QString f = platform::paths::resolve(file);
    if (!platform::paths::isFile(f)) return;
    auto get = [&](const char* section, const char* key, const QString& def) {
        return ini::read(f, section, key, def);
    };
    SiteConfiguredMode = isTrue(get("Site", "ConfiguredMode", SiteConfiguredMode ? "True" : "False"));
    SiteBookSections = get("Site", "BookSections", SiteBookSections);
    SiteBookTitles = get("Site", "BookTitles", SiteBookTitles);
    SiteBookFolders = get("Site", "BookFolders", SiteBookFolders);
    SiteBookNumber = get("Site", "BookNumber", QString::number(SiteBookNumber)).toInt();
    SiteTitleX = get("Site", "TitleX", QString::number(SiteTitleX)).toInt();
    SiteTitleY = get("Site", "TitleY", QString::number(SiteTitleY)).toInt();
    WebPackagePlayer = isTrue(get("Site", "WebPackagePlayer", WebPackagePlayer ? "True" : "False"));
    RightWrongMessages =
        isTrue(get("Site", "RightWrongMessages", RightWrongMessages ? "True" : "False"));
    const QString langs = get("Site", "Languages", QString());
    if (!langs.isEmpty()) {
        QStringList l;
        for (const QString& s : langs.split(u';', Qt::SkipEmptyParts)) l << s.trimmed();
        if (!l.isEmpty()) Languages = l;
    }
    auto& s = farlinkserver;
    s.Hostname = get("BookServer", "Hostname", s.Hostname);
    s.UserID = get("BookServer", "UserID", s.UserID);
    s.Password = get("BookServer", "Password", s.Password);
    s.Path = get("BookServer", "Path", s.Path);
    s.Putfile = get("BookServer", "Putfile", s.Putfile);
    s.Send = isTrue(get("BookServer", "Send", s.Send ? "True" : "False"));
    s.Receive = isTrue(get("BookServer", "Receive", s.Receive ? "True" : "False"));
    s.Batch = isTrue(get("BookServer", "Batch", s.Batch ? "True" : "False"));
}

bool SiteConfig::offers(const QString& language) const {
    return Languages.contains(language.trimmed(), Qt::CaseInsensitive);
}

} // namespace talvix

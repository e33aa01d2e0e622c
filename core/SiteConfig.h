#pragma once
// The site configuration: values fixed for the run that say whether the site
// fixes its books and folders, which books and languages it has, its book
// server and a few defaults.
//
// Stored as the INI file "site.ini": first in the home folder, else in the
// installation's data folder (share/talvix/ beside the program, or the
// source tree's data/ in a build); missing file or keys give the defaults.
// Section [Site]:
//   ConfiguredMode=True|False      SiteConfiguredMode
//   BookSections=a;b               SiteBookSections
//   BookTitles=Title a;Title b     SiteBookTitles (same length as sections)
//   BookFolders=/x/a/;/x/b/        SiteBookFolders
//   BookNumber=0                   SiteBookNumber
//   TitleX=50, TitleY=50           SiteTitleX, SiteTitleY (per cent)
//   WebPackagePlayer=False         WebPackagePlayer
//   RightWrongMessages=True        RightWrongMessages
//   Languages=English;Svenska;...  the languages offered, the first the default
// Section [BookServer]: Hostname, UserID, Password, Path, Putfile, Send,
// Receive, Batch (the record farlinkserver).
// Section [StatServer]: the same keys (the record statserver: the statistics
// server, where pupil registers keep their pupil files; Path is its base
// folder for them). An empty Hostname means the site has none.

#include "core/clsServer.h"

#include <QString>
#include <QStringList>

namespace talvix {

class SiteConfig {
public:
    bool SiteConfiguredMode = false;
    QString SiteBookSections;
    QString SiteBookTitles;
    QString SiteBookFolders;
    int SiteBookNumber = 0;
    int SiteTitleX = 50;
    int SiteTitleY = 50;
    bool WebPackagePlayer = false;
    bool RightWrongMessages = true;
    QStringList Languages = {QStringLiteral("English"), QStringLiteral("Svenska"),
                             QStringLiteral("Norsk"), QStringLiteral("Deutsch")};
    clsServer farlinkserver;
    clsServer statserver;

    // Reads the site file (the defaults stay where it is silent).
    void load(const QString& file);
    // Where the site file is looked for, in order.
    static QStringList searchPaths(const QString& homeFolder);
    // True when the site offers the language (case ignored).
    bool offers(const QString& language) const;
    QString defaultLanguage() const { return Languages.value(0, QStringLiteral("English")); }
};

namespace the {
// The site configuration, made on first use (the::reset() drops it).
SiteConfig& siteConfig();
} // namespace the

} // namespace talvix

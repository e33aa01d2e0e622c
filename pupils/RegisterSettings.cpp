#include "pupils/RegisterSettings.h"

#include "books/BookFolders.h"
#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/Logging.h"
#include "core/SiteConfig.h"
#include "core/clsGeneral.h"
#include "platform/Dialogs.h"
#include "pupils/clsPupils.h"

namespace talvix::registersettings {

namespace {

// Folders compare without their closing "/" and without regard to case.
QString folderOf(const QString& folder) {
    QString f = folder;
    while (f.size() > 1 && f.endsWith(QLatin1Char('/')))
        f.chop(1);
    return f;
}

} // namespace

bool serverConfigured() {
    return !the::siteConfig().statserver.Hostname.isEmpty();
}

QString relativeRemote(const clsPupils& pupils) {
    const QString base = the::siteConfig().statserver.Path;
    return pupils.Interpath().mid(base.size());
}

Entries load(const clsPupils& pupils) {
    Entries e;
    e.folder = pupils.Prefix();
    e.cancel = pupils.CancelRes();
    e.title = pupils.longname();
    if (serverConfigured()) {
        e.internet = pupils.INTERNET();
        e.receive = pupils.IntReceive();
        e.sendAlways = pupils.IntSendAlways();
        e.email = pupils.IntEMail();
        e.remoteFolder = relativeRemote(pupils);
    }
    e.mp3 = pupils.mp3();
    e.logging = pupils.Logging();
    return e;
}

int changes(const Entries& shown, const clsPupils& pupils) {
    int mask = 0;
    if (folderOf(shown.folder).compare(folderOf(pupils.Prefix()), Qt::CaseInsensitive) != 0)
        mask |= Folder;
    if (shown.cancel != pupils.CancelRes()) mask |= Cancel;
    if (shown.title != pupils.longname()) mask |= Title;
    if (serverConfigured() &&
        (shown.internet != pupils.INTERNET() || shown.receive != pupils.IntReceive() ||
         shown.sendAlways != pupils.IntSendAlways() || shown.email != pupils.IntEMail() ||
         shown.remoteFolder != relativeRemote(pupils)))
        mask |= Options;
    if (shown.mp3 != pupils.mp3() || shown.logging != pupils.Logging()) mask |= Options;
    return mask;
}

void save(const Entries& shown, int mask, clsPupils& pupils) {
    if (mask & Folder) {
        // Stored as the register's folders are stored: no drive, the
        // folder as its key.
        pupils.drive(QString());
        pupils.Dir1(bookfolders::dirKey(shown.folder));
    }
    if (mask & Cancel) pupils.CancelRes(static_cast<int16_t>(shown.cancel));
    if (mask & Title) pupils.longname(shown.title);
    if (mask & Options) {
        if (serverConfigured()) {
            pupils.SetINTERNET(shown.internet);
            pupils.setIntReceive(shown.receive);
            pupils.SetIntSendAlways(shown.sendAlways);
            pupils.SetInterPath(shown.remoteFolder);
            pupils.setIntEMail(shown.email);
        }
        pupils.mp3(shown.mp3);
        pupils.Logging(shown.logging);
    }
    logging::log(QStringLiteral("register settings saved, groups ") + QString::number(mask));
}

bool SaveSettings(const Entries& shown, clsPupils& pupils) {
    const int mask = changes(shown, pupils);
    if (mask == 0) return false;
    if (the::general().MyMsgBox(platform::Prompt(the::texts().tx(TextExecute), TextExecute),
                                platform::mb::OKCancel) != platform::mb::OK)
        return true;
    save(shown, mask, pupils);
    return false;
}

} // namespace talvix::registersettings

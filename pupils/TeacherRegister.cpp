#include "pupils/TeacherRegister.h"

#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/Logging.h"
#include "core/SiteConfig.h"
#include "core/clsGeneral.h"
#include "core/clsSystem.h"
#include "core/clsUser.h"
#include "platform/Dialogs.h"
#include "platform/FileOps.h"
#include "platform/Paths.h"
#include "pupils/ClsStudent.h"
#include "pupils/PupilParts.h"
#include "pupils/ServerRegisters.h"
#include "pupils/clsPupils.h"
#include "registertree/RegisterContext.h"
#include "registertree/RegisterTreeWindow.h"

#include <QDir>
#include <QFile>

namespace talvix {

namespace paths = platform::paths;

namespace {

QString tx(int number) {
    return the::texts().tx(number);
}

int ask(const QString& text, int number, int buttons) {
    return the::general().MyMsgBox(platform::Prompt(text, number), buttons);
}

const clsServer& server() {
    return the::siteConfig().statserver;
}

RegisterContext& context() {
    return the::registers().PupilRegister;
}

// The base folder and the register's name (its section name after
// "Pupils_") in lower case, ending with "/".
QString loadedRemote(const QString& section) {
    QString base = server().Path;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + QLatin1Char('/') + section.mid(7).toLower() + QLatin1Char('/');
}

} // namespace

void TeacherRegister::Load() {
    clsPupils& pupils = the::pupils();
    if (internetEnabled()) {
        pupils.connection().SetNet(server(), QStringLiteral("STAT"));
        remote_ = loadedRemote(pupils.section());
        context().RemoteFolder = remote_;
    }
    the::user().Supervisor = true;
    context().Folder = pupils.Prefix();
    toWorkingRegister();
}

void TeacherRegister::toWorkingRegister() {
    RegisterContext& working = the::registers().WorkingRegister;
    working = context();
    if (!working.Internet) working.IntReceive = false;
    working.ChangesAllowed = true;
}

void TeacherRegister::Unload() {
    clsNet& net = the::pupils().connection();
    if (net.NetCreated()) net.CloseNet();
    context().RemoteFolder.clear();
}

bool TeacherRegister::internetEnabled() {
    return !server().Hostname.isEmpty();
}

void TeacherRegister::aside(const std::function<void()>& work) {
    if (onTop) onTop(false);
    work();
    if (onTop) onTop(true);
}

void TeacherRegister::mnuListor_Click() {
    aside([] {
        clsUser& user = the::user();
        user.Administrator = true;
        the::student().Anmälan();
        user.Administrator = false;
    });
}

void TeacherRegister::mnuExport_Click() {
    aside([] {
        InstructionsAside instructions;
        IRegisterTreeWindow& tree = *the::registerTreeWindows().pupils;
        tree.Load();
        tree.Exportera(4);
    });
}

void TeacherRegister::mnuImport_Click() {
    aside([] {
        InstructionsAside instructions;
        IRegisterTreeWindow& tree = *the::registerTreeWindows().pupils;
        tree.Load();
        tree.ImportElevfil();
    });
}

void TeacherRegister::mnuPaths_Click() {
    aside([this] {
        InstructionsAside instructions;
        the::pupils().UnloadRegisterTree();
        the::pupilParts().settingsDialog->ShowModal();
        clsPupils& pupils = the::pupils();
        pupils.InitSel();
        pupils.ReadDirDrive();
        context().Folder = pupils.Prefix();
        context().Internet = pupils.INTERNET();
        // The register's remote folder stays the one of the load: fetch,
        // send and purge go there.
        if (!remote_.isEmpty()) context().RemoteFolder = remote_;
        toWorkingRegister();
        if (pupils.INTERNET() && !pupils.connection().NetCreated())
            pupils.connection().SetNet(server(), QStringLiteral("STAT"));
        else
            the::registers().WorkingRegister.IntReceive = false;
    });
}

void TeacherRegister::mnuÖvrigt_Click() {
    aside([this] {
        the::user().TeacherMenus = true;
        const auto show = [] { the::pupilParts().visibleBooksDialog->ShowModal(); };
        if (withLibrary)
            withLibrary(show);
        else
            show();
    });
}

bool TeacherRegister::registerOnServer() {
    const QString name = QLatin1String(serverregisters::FileName);
    const QString local = paths::asFolder(the::system().Workdir()) + name;
    QString base = server().Path;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    const bool fetched = the::pupils().connection().funcGetFile(base + QLatin1Char('/') + name,
                                                                local, tx(TextChecking), false);
    QStringList lines;
    if (fetched) lines = the::general().ReadLinesFromFile(local);
    QFile::remove(local);
    return fetched && serverregisters::listed(lines, the::pupils().section());
}

void TeacherRegister::mnuIntGet_Click() {
    aside([this] {
        clsPupils& pupils = the::pupils();
        if (!registerOnServer()) {
            ask(the::texts().FyllI(TextNotOnServer, pupils.section()), TextNotOnServer,
                platform::mb::OKOnly);
            return;
        }
        const QString folder = pupils.Prefix();
        if (ask(the::texts().FyllI(TextGet, folder) + QLatin1Char(' ') + remote_, TextGet,
                platform::mb::OKCancel) != platform::mb::OK)
            return;
        pupils.connection().ReceiveTree(remote_, folder, tx(TextGetting));
    });
}

void TeacherRegister::mnuIntPut_Click() {
    aside([this] {
        clsPupils& pupils = the::pupils();
        if (!registerOnServer()) {
            ask(the::texts().FyllI(TextNotInitialised, pupils.section()), TextNotInitialised,
                platform::mb::OKOnly);
            return;
        }
        const QString folder = pupils.Prefix();
        if (ask(the::texts().FyllI(TextSend, folder) + QLatin1Char(' ') + remote_, TextSend,
                platform::mb::OKCancel) != platform::mb::OK)
            return;
        // Looked at before the send, which makes list files of its own.
        const QString rootList = paths::resolve(folder + QStringLiteral("x0.elv"));
        const bool purgeable = QDir(folder).exists() && QFile::exists(rootList);
        clsNet& net = pupils.connection();
        net.SendTree(folder, remote_, true);
        net.PutInternet(tx(TextSending));
        if (ask(tx(TextPurge), TextPurge, platform::mb::OKCancel) != platform::mb::OK) return;
        if (!purgeable) {
            logging::log(QStringLiteral("purge refused: no root list in ") + folder);
            ask(the::texts().FyllI(TextNoPurge, folder), TextNoPurge, platform::mb::Exclamation);
            return;
        }
        net.purge(remote_, folder, true);
    });
}

void TeacherRegister::mnuAvsluta_Click() {
    the::user().Supervisor = false;
    the::pupils().UnloadRegisterTree();
}

} // namespace talvix

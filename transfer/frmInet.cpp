#include "transfer/frmInet.h"

#include "core/Globals.h"

#include "core/GenPurp.h"
#include "core/Logging.h"
#include "platform/Clock.h"
#include "platform/FileOps.h"
#include "platform/Paths.h"
#include "transfer/FarlinkModule.h"
#include "transfer/FtpListing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <climits>
#include <cstdio>
#include <optional>

namespace talvix::farlink {

namespace paths = platform::paths;

namespace {

const QString Ok = QStringLiteral(" OK!");
const QString Failed = QStringLiteral(" Misslyckat! ");
const QString BadName = QStringLiteral(" Felaktigt filnamn");

// A download on its way: written under a temporary name beside the target
// ("<name>.<n>.part") and renamed over the target once it arrived whole;
// removed otherwise. The temporary files a killed download left of this
// target are removed first.
class PartFile {
public:
    explicit PartFile(const QString& target) : target_(target) {
        const QFileInfo info(target);
        const QString folder = info.absolutePath() + u'/';
        const QString base = partBase(info.fileName());
        removeStale(folder, base);
        for (int n = 0; name_.isEmpty() || QFile::exists(name_); ++n)
            name_ = folder + base + u'.' + QString::number(n) + QStringLiteral(".part");
        file_.setFileName(name_);
    }
    ~PartFile() {
        if (file_.isOpen()) file_.close();
        if (!committed_) QFile::remove(name_);
    }
    bool open() { return platform::openFile(file_, QIODevice::WriteOnly | QIODevice::NewOnly); }
    QFile& file() { return file_; }
    bool commit() {
        file_.close();
        if (file_.error() != QFileDevice::NoError) return false;
        if (platform::FileFaults::shouldFail(platform::FileOp::Rename, name_)) return false;
        committed_ = std::rename(QFile::encodeName(name_).constData(),
                                 QFile::encodeName(target_).constData()) == 0;
        return committed_;
    }

private:
    // The name before ".<n>.part": the target's own, cut (with a mark of
    // the whole name) where the temporary name would not fit the folder.
    static QString partBase(const QString& name) {
        constexpr qsizetype Room = NAME_MAX - 16; // ".<n>.part" and the mark
        if (QFile::encodeName(name).size() <= Room) return name;
        QString cut = name;
        while (QFile::encodeName(cut).size() > Room - 9)
            cut.chop(1);
        const uint mark = uint(qHash(name, 0)) & 0xffffffffu;
        return cut + u'~' + QString::number(mark, 16).rightJustified(8, u'0');
    }
    static void removeStale(const QString& folder, const QString& base) {
        // Every download of the target begins at ".0.part": a killed one
        // leaves that name (and the folder is searched only then).
        if (!QFile::exists(folder + base + QStringLiteral(".0.part"))) return;
        const QRegularExpression stale(u'^' + QRegularExpression::escape(base) +
                                       QStringLiteral("\\.\\d+\\.part$"));
        const QStringList names =
            QDir(folder).entryList({base + QStringLiteral(".*.part")},
                                   QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
        for (const QString& n : names)
            if (stale.match(n).hasMatch()) platform::removeFile(folder + n);
    }

    QString target_;
    QString name_;
    QFile file_;
    bool committed_ = false;
};

int settingNumber(const QString& key, int fallback, int low, int high) {
    bool ok = false;
    const int n = GenPurp::GetIni(QStringLiteral("SYSTEM"), key, QString(), true).toInt(&ok);
    return ok && n >= low && n <= high ? n : fallback;
}

} // namespace

FtpSettings FtpSettings::read() {
    FtpSettings s;
    const QString system = QStringLiteral("SYSTEM");
    s.user = GenPurp::GetIni(system, QStringLiteral("FtpDefaultUser"), s.user, true);
    s.password = GenPurp::GetIni(system, QStringLiteral("FtpDefaultPassword"), s.password, true);
    s.port = settingNumber(QStringLiteral("FtpPort"), s.port, 1, 65535);
    s.timeout = settingNumber(QStringLiteral("FtpTimeout"), s.timeout, 1, 3600);
    return s;
}

frmInet::frmInet() : settings_(FtpSettings::read()) {
    logging::addSecret(settings_.password);
    login_.port = settings_.port;
    login_.user = settings_.user;
    login_.password = settings_.password;
    client_.setLogin(login_);
    client_.setTimeout(settings_.timeout);
    client_.waitHook = [] { platform::Clock::current().processEvents(); };
    client_.cancelHook = [] { return cancelPressed(); };
    timer1_.setInterval(CancelTimerMs);
    connect(&timer1_, &QTimer::timeout, this, &frmInet::onCancelTimer);
    timer1_.start();
}

frmInet::~frmInet() = default;

void frmInet::setHost(const QString& hostname) {
    QString host;
    int port = settings_.port;
    if (!FtpClient::parseHost(hostname, settings_.port, host, port)) host.clear();
    login_.host = host;
    login_.port = port;
    client_.setLogin(login_);
}

void frmInet::setUser(const QString& user) {
    login_.user = user;
    client_.setLogin(login_);
}

void frmInet::setPassword(const QString& password) {
    logging::addSecret(password);
    login_.password = password;
    client_.setLogin(login_);
}

void frmInet::ShowInfo() {
    statusLabel(StatusLine2, info_);
}

void frmInet::InfoAddOK(bool Show) {
    info_ += Ok;
    if (Show) ShowInfo();
}

void frmInet::InfoAddFailed(bool Show, const QString& responseInfo) {
    info_ += Failed + responseInfo;
    if (Show) ShowInfo();
}

void frmInet::InfoAddErrDescription(bool Show, const QString& description) {
    info_ += Failed + description;
    if (Show) ShowInfo();
}

void frmInet::stateChanged(int state, const QString& responseInfo) {
    InetState = state;
    if (state == StateError) InfoAddFailed(false, responseInfo);
    if (state == StateCompleted) InfoAddOK(false);
}

int frmInet::run(const std::function<FtpClient::Result()>& request) {
    InetState = StateIdle;
    const FtpClient::Result r = request();
    unreachable_ = r.unreachable;
    switch (r.outcome) {
    case FtpClient::Outcome::Refused:
        InfoAddErrDescription(true, r.info);
        log();
        return StateRefused;
    case FtpClient::Outcome::Cancelled:
        InetState = StateError;
        break;
    case FtpClient::Outcome::Failed:
        stateChanged(StateError, r.info);
        break;
    case FtpClient::Outcome::Completed:
        stateChanged(StateCompleted, QString());
        break;
    }
    log();
    return InetState;
}

void frmInet::log() const {
    logging::log(QStringLiteral("farlink: ") + info_);
}

QString frmInet::remotePath(const QString& nameOrPath) const {
    if (nameOrPath.startsWith(u'/')) return nameOrPath;
    return paths::isSafeName(paths::withoutSlash(nameOrPath)) ? testedFolder_ + nameOrPath
                                                              : QString();
}

int32_t frmInet::QExist(const QString& path) {
    info_ = QStringLiteral("Kontrollerar om ") + path + QStringLiteral(" existerar.");
    // A folder test that finds a request running ends that request.
    if (client_.busy()) client_.cancel();
    InetState = StateIdle;
    const FtpClient::Result r = client_.changeDir(path);
    unreachable_ = r.unreachable;
    if (r.outcome == FtpClient::Outcome::Refused) {
        info_ += Failed + r.info;
        log();
        return PathRefused;
    }
    if (r.ok()) {
        stateChanged(StateCompleted, QString());
        testedFolder_ = paths::asFolder(path);
        InetState = StateIdle;
        return CommandOk;
    }
    if (r.outcome == FtpClient::Outcome::Failed)
        stateChanged(StateError, r.info);
    else
        InetState = StateError;
    log();
    return FolderMissing;
}

int32_t frmInet::GetDirectory(const QString& path) {
    const QString reading = QStringLiteral("Läser katalogen ") + path;
    info_ = reading;
    ShowInfo();
    // The folder test of a listing in doubt: the result when it fails.
    const auto testFails = [&]() -> std::optional<int32_t> {
        const int32_t exists = QExist(path);
        if (exists != PathRefused && exists != FolderMissing) return std::nullopt;
        info_ += Failed;
        ShowInfo();
        return exists;
    };
    QByteArray text;
    FtpClient::ListingForm form = FtpClient::ListingForm::Mlsd;
    // The listing is tried first: it fails where the folder test would, and
    // a folder that is there costs no folder change.
    InetState = StateIdle;
    const FtpClient::Result listed = client_.list(path, text, form);
    unreachable_ = listed.unreachable;
    if (!listed.ok()) {
        if (listed.outcome == FtpClient::Outcome::Cancelled || unreachable_) {
            // As the folder test would have ended: nothing more to ask.
            info_ = QStringLiteral("Kontrollerar om ") + path + QStringLiteral(" existerar.");
            InetState = StateError;
            if (listed.outcome == FtpClient::Outcome::Failed) InfoAddFailed(false, listed.info);
            log();
            info_ += Failed;
            ShowInfo();
            return FolderMissing;
        }
        if (const auto missing = testFails()) return *missing;
        // There, but the listing failed: as a failed listing after the test.
        info_ = reading;
        const int state = run([&] { return client_.list(path, text, form); });
        if (state == StateRefused) return PathRefused;
        if (state != StateCompleted) return FolderMissing;
    } else {
        stateChanged(StateCompleted, QString());
        log();
    }
    const FtpListing listing = FtpListing::parse(text, form);
    // Some servers list a missing folder as an empty one: an empty listing
    // is a folder only when the folder test says so.
    if (listing.entries.empty() && listing.refused == 0) {
        if (const auto missing = testFails()) return *missing;
        info_ = reading;
        InfoAddOK(false);
    }
    testedFolder_ = paths::asFolder(path);
    if (listing.refused > 0)
        logging::log(QStringLiteral("farlink: %1 listing lines of %2 refused")
                         .arg(listing.refused)
                         .arg(path));
    ClearCollections();
    for (const FtpListing::Entry& e : listing.entries) {
        if (e.folder)
            cats.push_back({e.name + u'/'});
        else
            FilesColl.push_back({e.name, e.size, e.modified});
    }
    CurrentFolder = path;
    ShowInfo();
    return CommandOk;
}

int16_t frmInet::GetFile(const QString& Servername, const QString& localname) {
    info_ = QStringLiteral("Hämtar filen ") + CurrentFolder + Servername;
    ShowInfo();
    if (!paths::isSafeName(Servername)) {
        InfoAddErrDescription(true, QStringLiteral("Invalid file name"));
        return FileRefused;
    }
    PartFile part(paths::resolve(localname));
    if (!part.open()) {
        InfoAddFailed(true, QStringLiteral("Local file could not be written"));
        log();
        return CommandFailed;
    }
    const int state =
        run([&] { return client_.retrieve(CurrentFolder + Servername, part.file()); });
    if (state == StateRefused) return FileRefused;
    if (state == StateCompleted && !part.commit()) {
        info_.chop(Ok.size());
        stateChanged(StateError, QStringLiteral("Local file could not be written"));
    }
    ShowInfo();
    return InetState == StateCompleted ? CommandOk : CommandFailed;
}

int32_t frmInet::PutFile(const QString& localfile, const QString& serverfile) {
    info_ = QStringLiteral("Sänder filen ") + CurrentFolder + serverfile;
    ShowInfo();
    if (serverfile.contains(u' ') || !paths::isSafeName(serverfile)) {
        info_ += BadName;
        ShowInfo();
        return CommandFailed;
    }
    QFile source(paths::resolve(localfile));
    if (!platform::openFile(source, QIODevice::ReadOnly)) {
        InfoAddFailed(true, QStringLiteral("Local file could not be read"));
        log();
        return CommandFailed;
    }
    const int state =
        run([&] { return client_.store(source, source.size(), CurrentFolder + serverfile); });
    if (state == StateRefused) return CommandFailed;
    ShowInfo();
    if (state != StateCompleted) return CommandFailed;
    InetState = StateIdle;
    return CommandOk;
}

bool frmInet::IntMkdir(const QString& Cat) {
    info_ = QStringLiteral("Skapar mappen ") + CurrentFolder + Cat;
    ShowInfo();
    if (!paths::isSafeName(paths::withoutSlash(Cat))) {
        InfoAddErrDescription(true, QStringLiteral("Invalid folder name"));
        return false;
    }
    const int state = run([&] { return client_.makeDir(CurrentFolder + Cat); });
    if (state == StateRefused) return false;
    ShowInfo();
    if (state != StateCompleted) return false;
    InetState = StateIdle;
    return true;
}

bool frmInet::IntDelete(const QString& file) {
    info_ = QStringLiteral("Radera ") + file;
    ShowInfo();
    const QString path = remotePath(file);
    const int state = run([&] { return client_.removeFile(path); });
    if (state != StateRefused) ShowInfo();
    return state == StateCompleted;
}

bool frmInet::IntRMDIR(const QString& dire) {
    info_ = QStringLiteral("Raderar mappen ") + dire;
    ShowInfo();
    const QString path = remotePath(dire);
    const int state = run([&] { return client_.removeDir(path); });
    if (state != StateRefused) ShowInfo();
    return state == StateCompleted;
}

int32_t frmInet::CreatePath(const QString& path) {
    const int32_t exists = QExist(path);
    if (exists == CommandOk || exists == PathRefused) return exists;
    // A server that would not let us in has no folder to walk up to, and
    // asking again at every level would only be refused again.
    if (unreachable_) return FolderNotMade;
    QString full, parent, name;
    SplitRemotePath(path.chopped(path.isEmpty() ? 0 : 1), full, parent, name);
    const int32_t made = CreatePath(parent);
    if (made != CommandOk && made != FolderMade) return made;
    const QString kept = CurrentFolder;
    CurrentFolder = parent;
    if (!IntMkdir(name + u'/')) {
        CurrentFolder = kept;
        // Another computer may have made it in the meantime.
        const bool unreachable = unreachable_;
        if (!unreachable && QExist(path) == CommandOk) return CommandOk;
        return FolderNotMade;
    }
    CurrentFolder = path;
    ClearCollections();
    return FolderMade;
}

void frmInet::ClearCollections() {
    FilesColl.clear();
    cats.clear();
}

void frmInet::Quit() {
    client_.quit();
    // The kept host, user name and password stay set on the client, so the
    // next command logs in afresh with them.
    client_.setLogin(login_);
    if (QObject* last = the::farlinkModule().lastHostObject) last->setProperty("Connected", false);
    logging::log(QStringLiteral("farlink: connection ended"));
}

void frmInet::onCancelTimer() {
    if (!cancelPressed()) return;
    client_.cancel();
    Quit();
}

} // namespace talvix::farlink

namespace talvix {

namespace {
std::unique_ptr<farlink::frmInet>& inetSlot() {
    static std::unique_ptr<farlink::frmInet> form;
    return form;
}
} // namespace

farlink::frmInet& the::inet() {
    auto& form = inetSlot();
    if (form) return *form;
    form.reset(new farlink::frmInet());
    // Noted once until the next reset, however often it is dropped between.
    static bool noted = false;
    if (!noted) {
        noted = true;
        onReset([] {
            noted = false;
            dropInet();
        });
    }
    return *form;
}

void the::dropInet() {
    inetSlot().reset();
}

} // namespace talvix

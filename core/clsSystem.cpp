#include "core/clsSystem.h"

#include "core/Instances.h"
#include "core/Logging.h"
#include "core/SiteConfig.h"
#include "core/clsDLLObject.h"
#include "platform/FileOps.h"
#include "platform/Ini.h"
#include "platform/Paths.h"
#include "platform/Vb.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStringDecoder>
#include <sys/stat.h>
#include <unistd.h>

namespace talvix {

namespace paths = platform::paths;

namespace {

QString defaultHome() {
    const QString env = qEnvironmentVariable("TALVIX_HOME");
    if (!env.isEmpty()) return env;
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (data.isEmpty()) data = QDir::homePath() + QStringLiteral("/.local/share");
    return data + QStringLiteral("/talvix");
}

QString folderValue(const QString& value) {
    return paths::asFolder(paths::fromStored(value));
}

// True for a real folder (not a link) of this user that only this user can
// enter; it is made so when it is ours.
bool ownPrivateFolder(const QString& path) {
    struct stat st {};
    const QByteArray p = QFile::encodeName(path);
    if (lstat(p.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid())
        return false;
    if ((st.st_mode & 077) != 0 && chmod(p.constData(), 0700) != 0) return false;
    return true;
}

// The default work folder: the user's runtime folder, else a folder of the
// user's own in the system's temp folder. Others can make names in the temp
// folder, so a name already taken by someone else (or a link) is not used.
QString privateTempFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && ownPrivateFolder(runtime)) {
        const QString w = runtime + QStringLiteral("/talvix");
        QDir().mkdir(w);
        if (ownPrivateFolder(w)) return w + QStringLiteral("/");
    }
    const QString base =
        QDir::tempPath() + QStringLiteral("/talvix-%1").arg(static_cast<qulonglong>(getuid()));
    mkdir(QFile::encodeName(base).constData(), 0700);
    if (ownPrivateFolder(base)) return base + QStringLiteral("/");
    QByteArray pattern = QFile::encodeName(base + QStringLiteral("-XXXXXX"));
    if (mkdtemp(pattern.data())) return QFile::decodeName(pattern) + QStringLiteral("/");
    return base + QStringLiteral("/");
}

// The system INI file is Windows-1252 text. A file that is not text at all
// (or UTF-16) gives no settings, and UTF-8 gives wrong letters: both are
// logged with the path, so that the defaults are not a mystery.
void checkIniText(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return;
    const QByteArray bytes = f.read(1 << 20);
    if (bytes.contains('\0')) {
        logging::log(
            QStringLiteral(
                "Not a text file (Windows-1252 text expected), settings may be missing: ") +
            path);
        return;
    }
    bool nonAscii = false;
    for (const char c : bytes)
        nonAscii = nonAscii || static_cast<unsigned char>(c) >= 0x80;
    if (!nonAscii) return;
    QStringDecoder utf8(QStringDecoder::Utf8);
    (void)utf8.decode(bytes);
    if (!utf8.hasError())
        logging::log(QStringLiteral("UTF-8, not Windows-1252 as expected; letters outside "
                                    "ASCII read wrongly: ") +
                     path);
}

} // namespace

void clsSystem::Init(const QStringList& arguments, bool startLog) {
    cmd_ = CommandLine(arguments);
    if (startLog &&
        (cmd_.hasSwitch(QStringLiteral("DEBUG")) || cmd_.hasSwitch(QStringLiteral("LOGG"))))
        logging::start();

    const QString homeOption = cmd_.option(QStringLiteral("Homedir"));
    home_ = folderValue(homeOption.isEmpty() ? defaultHome() : homeOption);
    home_ = paths::asFolder(paths::resolve(home_));
    homeUnusable_ = !QDir().mkpath(home_);

    QString ini = cmd_.option(QStringLiteral("INI"));
    if (ini.isEmpty()) {
        ini = QStringLiteral("talvix.ini");
    } else {
        ini = paths::fromStored(ini);
        if (!ini.endsWith(QStringLiteral(".ini"), Qt::CaseInsensitive))
            ini += QStringLiteral(".ini");
    }
    if (!ini.startsWith(u'/')) ini = home_ + ini;
    ini_ = paths::resolve(ini);
    workdir_.clear();
    grammow_.reset();
    mixer_.reset();

    auto& site = the::siteConfig();
    for (const QString& f : SiteConfig::searchPaths(home_)) {
        if (paths::isFile(f)) {
            site.load(f);
            break;
        }
    }
    logging::addSecret(site.farlinkserver.Password);
    logging::addSecret(site.statserver.Password);
    language_ =
        GetIni(QStringLiteral("SYSTEM"), QStringLiteral("language"), site.defaultLanguage(), true);
    Log(QStringLiteral("Ini: ") + ini_);
    checkIniText(ini_);
}

bool clsSystem::IniRights() const {
    if (ini_.isEmpty()) return false;
    if (!platform::fileExists(ini_)) return fs_.CanWriteIn(paths::parentFolder(ini_));
    QFile f(ini_);
    const bool ok = platform::openFile(f, QIODevice::ReadWrite | QIODevice::Append);
    f.close();
    return ok;
}

QString clsSystem::GetIni(const QString& section, const QString& key, const QString& defaultValue,
                          bool keepCase) const {
    const QString ini = paths::resolve(ini_);
    const QString value = platform::ini::read(ini, section, key, defaultValue)
                              .trimmed()
                              .left(platform::ini::MaxValueLength);
    return keepCase ? value : platform::vb::UCase(value);
}

bool clsSystem::GetIniBool(const QString& section, const QString& key, bool defaultValue) const {
    const QString value =
        GetIni(section, key, defaultValue ? QStringLiteral("True") : QStringLiteral("False"));
    return value.compare(QStringLiteral("TRUE"), Qt::CaseInsensitive) == 0;
}

QString clsSystem::Workdir() const {
    if (workdir_.isEmpty()) {
        QString w = cmd_.option(QStringLiteral("Workdir"));
        if (w.isEmpty())
            w = GetIni(QStringLiteral("SYSTEM"), QStringLiteral("Workdir"), QStringLiteral(""),
                       true);
        if (w.isEmpty()) {
            workdir_ = privateTempFolder();
            return workdir_;
        }
        workdir_ = paths::asFolder(paths::resolve(folderValue(w)));
        QDir().mkpath(workdir_);
    }
    return workdir_;
}

clsDLLObject& clsSystem::DLLObject() {
    return the::componentLoader();
}

void clsSystem::Log(const QString& text) const {
    logging::log(text);
}

QString clsSystem::mp3() const {
    return GetIni(QStringLiteral("SYSTEM"), QStringLiteral("Mp3"), QStringLiteral("MCI"));
}

bool clsSystem::AddSoundTail() const {
    return GetIniBool(QStringLiteral("SYSTEM"), QStringLiteral("AddSoundTail"), false);
}

double clsSystem::Micextra() const {
    return platform::vb::Val(
        GetIni(QStringLiteral("SYSTEM"), QStringLiteral("MicExtra"), QStringLiteral("1")));
}

QString clsSystem::MixerFile() const {
    if (!mixer_) {
        QString m = cmd_.option(QStringLiteral("MIXER"));
        if (m.isEmpty())
            m = GetIni(QStringLiteral("SYSTEM"), QStringLiteral("MIXER"), QStringLiteral(""), true);
        if (!m.isEmpty()) {
            m = paths::resolve(paths::fromStored(m));
        } else if (QCoreApplication::instance()) {
            const QString beside =
                QCoreApplication::applicationDirPath() + QStringLiteral("/mixer");
            if (platform::fileExists(beside)) m = beside;
        }
        mixer_ = platform::fileExists(m) ? m : QString();
    }
    return *mixer_;
}

QString clsSystem::GrammowPath() const {
    if (!grammow_) {
        const QString g = GetIni(QStringLiteral("SYSTEM"), QStringLiteral("GRAMMOWPATH"),
                                 QStringLiteral(""), true);
        grammow_ = g.isEmpty() ? home_ + QStringLiteral("GRAMMOW/") : folderValue(g);
    }
    return *grammow_;
}

QString clsSystem::bBrowser() const {
    QString b =
        GetIni(QStringLiteral("SYSTEM"), QStringLiteral("Browser"), QStringLiteral(""), true);
    if (b.isEmpty()) b = qEnvironmentVariable("BROWSER");
    if (b.isEmpty()) b = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    return b;
}

clsSystem& the::system() {
    static std::unique_ptr<clsSystem> made;
    return single(made);
}

} // namespace talvix

#include "pupils/clsPupils.h"

#include "books/BookFolders.h"
#include "core/GenPurp.h"
#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/Logging.h"
#include "core/SiteConfig.h"
#include "core/clsGeneral.h"
#include "core/clsSystem.h"
#include "core/clsUser.h"
#include "platform/FileOps.h"
#include "platform/Ini.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Vb.h"
#include "pupils/PresetPupil.h"
#include "pupils/PupilParts.h"
#include "registertree/RegisterContext.h"
#include "registertree/RegisterTreeWindow.h"

#include <QHash>
#include <algorithm>
#include <memory>

namespace talvix {

namespace {

namespace paths = platform::paths;
namespace mb = platform::mb;

constexpr int TextRegisterCaption = 131;
constexpr int TextFolderMissing = 2801;
constexpr int TextCreateFolder = 1003;
constexpr int TextFolderNotMade = 1002;
constexpr int TextCreated = 430;
constexpr int TextNoRegister = 342;
constexpr int TextSending = 2726;

const QString RootList = QStringLiteral("x0.elv");
const QString ResourceFolder = QStringLiteral("Resource");

QString boolText(bool on) {
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

// "/" at both ends, once.
QString wrapped(const QString& folder) {
    return the::general().EnsureChar(folder, QStringLiteral("/"), 3);
}

RegisterContext& context() {
    return the::registers().PupilRegister;
}

} // namespace

// The register's section read in one look-up of the system INI file, each
// value then as the INI reader gives it (GenPurp::GetIni): trimmed, at most
// 254 characters, upper case unless keepCase.
class clsPupils::SectionValues {
public:
    explicit SectionValues(const QString& section) {
        const QString ini = paths::resolve(the::system().Ini());
        for (const auto& [key, value] : platform::ini::entries(ini, section))
            values_.insert(key.toLower(), value);
    }
    QString get(const QString& key, const QString& defaultValue, bool keepCase = false) const {
        const QString value = values_.value(key.toLower(), defaultValue)
                                  .trimmed()
                                  .left(platform::ini::MaxValueLength);
        return keepCase ? value : platform::vb::UCase(value);
    }
    bool flag(const QString& key, bool defaultValue) const {
        return get(key, boolText(defaultValue)) == QLatin1String("TRUE");
    }

private:
    QHash<QString, QString> values_;
};

void clsPupils::PutTalvIniP(const QString& key, const QString& value) {
    if (iniPath_.isEmpty()) iniPath_ = the::system().Ini();
    platform::ini::write(iniPath_, section_, key, value);
}

void clsPupils::writeBool(const QString& key, bool on) {
    PutTalvIniP(key, boolText(on));
}

void clsPupils::InitSel() {
    RegisterContext& reg = context();
    reg.Title = the::texts().tx(TextRegisterCaption).left(RegisterContext::TitleLength);
    reg.Ext = QStringLiteral(".elv");
    reg.Depth = 3;
    reg.Reserved = 0;
    reg.HideHidden = false;
    reg.IsContents = false;
}

void clsPupils::NoStat(bool on) {
    noStat_ = storedNoStat_ = on;
    writeBool(QStringLiteral("NoStat"), on);
}

void clsPupils::Singlestat(bool on) {
    singleStat_ = on;
    writeBool(QStringLiteral("SingleStat"), on);
}

void clsPupils::CancelRes(int16_t mode) {
    cancelMode_ = std::clamp<int16_t>(mode, 0, 2);
    PutTalvIniP(QStringLiteral("CancelResults"), QString::number(cancelMode_));
}

void clsPupils::rebuildPrefix() {
    prefix_ = bookfolders::prefix(driveKept_, directoryKept_);
}

void clsPupils::drive(const QString& value) {
    drive_ = value.toUpper();
    driveKept_ = value;
    rebuildPrefix();
    PutTalvIniP(QStringLiteral("PupilDrive"), value);
}

void clsPupils::Dir1(const QString& value) {
    directoryKept_ = bookfolders::readDir(value);
    directory_ = directoryKept_.toUpper();
    rebuildPrefix();
    PutTalvIniP(QStringLiteral("PupilDir"), directoryKept_);
}

QString clsPupils::Prefix() const {
    if (prefix_.isEmpty()) return {};
    return paths::asFolder(paths::resolve(prefix_));
}

void clsPupils::ReadDirDrive() {
    const SectionValues values(section_);
    const auto stored = [&](const QString& key, const QString& defaultValue,
                            bool keepCase = false) {
        return values.get(key, defaultValue, keepCase);
    };
    const auto storedBool = [&](const QString& key, bool defaultValue) {
        return values.flag(key, defaultValue);
    };
    // Read twice: upper case for the fields, as written for making folders.
    const QString dir1 = stored(QStringLiteral("PupilDir1"), directory_);
    const QString dir1Kept = stored(QStringLiteral("PupilDir1"), directoryKept_, true);
    drive_ = stored(QStringLiteral("PupilDrive"), drive_);
    driveKept_ = stored(QStringLiteral("PupilDrive"), driveKept_, true);
    directory_ = bookfolders::readDir(stored(QStringLiteral("Pupildir"), dir1));
    directoryKept_ = bookfolders::readDir(stored(QStringLiteral("Pupildir"), dir1Kept, true));
    rebuildPrefix();

    const QString cancel = stored(QStringLiteral("Cancelresults"), QStringLiteral("1"));
    if (cancel == QLatin1String("TRUE"))
        cancelMode_ = 1;
    else if (cancel == QLatin1String("FALSE"))
        cancelMode_ = 0;
    else
        cancelMode_ = static_cast<int16_t>(std::clamp(platform::vb::Val(cancel), 0.0, 2.0));
    title_ = stored(QStringLiteral("Title"), section_);
    noStat_ = section_.compare(QLatin1String(NoStatSection), Qt::CaseInsensitive) == 0 ||
              storedBool(QStringLiteral("NoStat"), false);
    visibleBooks_ = stored(QStringLiteral("VisibleBooks"), QString());
    if (noStat_) {
        singleStat_ = false;
        storedNoStat_ = noStat_;
        return;
    }
    singleStat_ = storedBool(QStringLiteral("SingleStat"), false);
    if (!the::state().WebPackagePath.isEmpty()) {
        noStat_ = true;
        singleStat_ = false;
    }
    storedNoStat_ = noStat_;
    // An outside value names files: only a pupil's number is taken.
    const QString preset = stored(QStringLiteral("PregNr"), QString());
    bool ok = false;
    const qlonglong n = preset.toLongLong(&ok, 16);
    const bool isPupil =
        ok && n >= FirstExerciseRegNr && n <= LastRegNr && isRegNr(static_cast<int32_t>(n));
    if (!preset.isEmpty() && !isPupil)
        logging::log(QStringLiteral("Pupil register %1: PregNr %2 names no pupil; none preset")
                         .arg(section_, preset));
    presetpupil::handOver(isPupil ? static_cast<int32_t>(n) : 0);
    selfAdd_ = storedBool(QStringLiteral("SelfAdd"), false);
    readInternet(values);
    mp3_ = storedBool(QStringLiteral("MP3"), false);
    logging_ = storedBool(QStringLiteral("LOGGING"), false);
}

void clsPupils::readInternet(const SectionValues& values) {
    const clsServer& server = the::siteConfig().statserver;
    if (server.Hostname.isEmpty()) return;
    INTERNET(values.flag(QStringLiteral("Internet"), false));
    IntReceive(values.flag(QStringLiteral("IntReceive"), false));
    IntSendAlways(values.flag(QStringLiteral("IntSendAlWays"), false));
    Interpath(server.Path + wrapped(values.get(QStringLiteral("interpath"), QString(), true)));
    email_ = values.flag(QStringLiteral("IntEMail"), false);
    if (internet_)
        net_.SetNet(server, QStringLiteral("STAT"));
    else
        net_.CloseNet();
}

void clsPupils::SelectPup() {
    InitSel();
    the::pupilParts().administration->ShowModal(
        the::system().GetCommandLineArgument(QStringLiteral("PUPILSECT")));
}

void clsPupils::INTERNET(bool on) {
    internet_ = context().Internet = on;
}

void clsPupils::SetINTERNET(bool on) {
    INTERNET(on);
    writeBool(QStringLiteral("Internet"), on);
}

void clsPupils::Interpath(const QString& folder) {
    remoteFolder_ = context().RemoteFolder = folder;
}

void clsPupils::SetInterPath(const QString& folder) {
    const QString relative = wrapped(folder);
    PutTalvIniP(QStringLiteral("InterPath"), relative);
    Interpath(the::siteConfig().statserver.Path + relative);
}

void clsPupils::IntReceive(bool on) {
    receive_ = context().IntReceive = on;
}

void clsPupils::setIntReceive(bool on) {
    IntReceive(on);
    writeBool(QStringLiteral("IntReceive"), on);
}

void clsPupils::IntSendAlways(bool on) {
    sendAlways_ = context().IntSendAlways = on;
}

void clsPupils::SetIntSendAlways(bool on) {
    IntSendAlways(on);
    writeBool(QStringLiteral("IntSendAlways"), on);
}

void clsPupils::setIntEMail(bool on) {
    email_ = on;
    writeBool(QStringLiteral("IntEMail"), on);
}

void clsPupils::longname(const QString& title) {
    title_ = title;
    PutTalvIniP(QStringLiteral("Title"), title);
}

void clsPupils::Invisible(bool on) {
    invisible_ = on;
    writeBool(QStringLiteral("Invisible"), on);
}

void clsPupils::mp3(bool on) {
    mp3_ = on;
    writeBool(QStringLiteral("MP3"), on);
}

void clsPupils::Logging(bool on) {
    logging_ = on;
    writeBool(QStringLiteral("LOGGING"), on);
}

void clsPupils::setTempNoStat(bool on) {
    noStat_ = on || storedNoStat_;
}

bool clsPupils::makeFolder(const QString& folder) {
    return GenPurp::MakePath(folder);
}

bool clsPupils::CheckPupils() {
    if (noStat_) return true;
    clsGeneral& general = the::general();
    ITexts& texts = the::texts();
    const QString prefix = Prefix();
    const QString folder = paths::withoutSlash(prefix);
    if (!general.Existdir(folder)) {
        if (internet_) {
            if (!makeFolder(folder)) return false;
        } else {
            const QString question = texts.FyllI(TextFolderMissing, folder) + QStringLiteral(". ") +
                                     texts.tx(TextCreateFolder) + QStringLiteral("?");
            if (general.MyMsgBox({question, TextFolderMissing}, mb::YesNo | mb::Question) !=
                mb::Yes)
                return false;
            if (!makeFolder(folder)) {
                general.MyMsgBox({texts.tx(TextFolderNotMade), TextFolderNotMade});
                return false;
            }
            general.MyMsgBox({folder + QStringLiteral(" ") + texts.tx(TextCreated), TextCreated});
        }
    }
    const QString resource = paths::resolve(prefix + ResourceFolder);
    if (!general.Existdir(resource) && !platform::makeDir(resource)) {
        general.MyMsgBox({texts.FyllI(TextFolderMissing, resource), TextFolderMissing});
        return false;
    }
    if (singleStat_ || the::user().Administrator) return true;
    if (!internet_ && !general.existfile(prefix + RootList)) {
        const platform::Prompt prompt(texts.tx(TextNoRegister) + QStringLiteral(" (") + prefix +
                                          QStringLiteral(") "),
                                      TextNoRegister);
        return platform::UserDialogs::current().message(
                   prompt, {texts.caption(QStringLiteral("ok")),
                            texts.caption(QStringLiteral("avbryt"))}) == 1;
    }
    return true;
}

bool clsPupils::WriteRights() const {
    const QString prefix = Prefix();
    if (!GenPurp::CanWriteIn(prefix)) return false;
    const QString root = paths::resolve(prefix + RootList);
    if (!platform::fileExists(root)) return true;
    platform::RecordFile file;
    if (!file.open(root, RegisterListRecord::SlotSize, platform::RecordFile::Mode::ReadWrite))
        return false;
    file.close();
    return true;
}

bool clsPupils::IsBookVisible(const QString& book) const {
    if (visibleBooks_.isEmpty()) return true;
    const QString blank = QStringLiteral(" ");
    return (blank + visibleBooks_ + blank).contains(blank + book + blank, Qt::CaseInsensitive);
}

void clsPupils::SetandSaveVisibleBooks(const QString& list) {
    visibleBooks_ = list;
    PutTalvIniP(QStringLiteral("VisibleBooks"), list);
}

void clsPupils::ReadVisibles() {
    visibleBooks_ = GenPurp::GetIni(section_, QStringLiteral("VisibleBooks"), QString());
}

void clsPupils::UnloadRegisterTree() {
    the::registerTreeWindows().pupils->Unload();
}

void clsPupils::SendPupilData() {
    if (!internet_ || sendAlways_ || noStat_ || !net_.NetCreated()) return;
    net_.PutInternet(the::texts().tx(TextSending));
}

clsNet* clsPupils::net() {
    return internet_ && net_.NetCreated() ? &net_ : nullptr;
}

clsPupils& the::pupils() {
    static std::unique_ptr<clsPupils> pupils;
    return single(pupils);
}

} // namespace talvix

#include "pupils/ClsStudent.h"

#include "core/GenPurp.h"
#include "core/Globals.h"
#include "core/Hourglass.h"
#include "core/ITexts.h"
#include "core/clsGeneral.h"
#include "core/clsLink.h"
#include "core/clsSystem.h"
#include "core/clsUser.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Vb.h"
#include "pupils/PersonalCode.h"
#include "pupils/PresetPupil.h"
#include "pupils/PupilParts.h"
#include "pupils/clsPupils.h"
#include "registertree/RegisterContext.h"
#include "registertree/RegisterListRecord.h"
#include "registertree/RegisterTreeWindow.h"

#include <memory>

namespace talvix {

namespace {

namespace paths = platform::paths;
using platform::FileNumbers;

constexpr int TextChooseCode = 3004;
constexpr int TextYourName = 3005;
constexpr int TextCannotRead = 4740;

const QString Anonymous = QStringLiteral("1000000");

// A file number closed when it goes out of scope.
class OpenFile {
public:
    explicit OpenFile(int16_t number) : number_(number) {}
    ~OpenFile() { close(); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    bool isOpen() const { return number_ > 0; }
    int number() const { return number_; }
    qint64 size() const {
        const platform::RecordFile* file = FileNumbers::get(number_);
        return file ? file->byteSize() : 0;
    }
    // Writes record 1 through to the file (before a lock is let go).
    void writeHead(const RegisterListRecord& record) {
        writeHeadRecord(number_, record);
        if (platform::RecordFile* file = FileNumbers::get(number_)) file->flush();
    }
    void close() {
        if (number_ > 0) FileNumbers::close(number_);
        number_ = 0;
    }

private:
    int16_t number_;
};

// The code the pupil chooses; an empty answer keeps "none chosen yet".
float chosenCode() {
    const int16_t code = the::general().GetCode(TextChooseCode);
    return code < 0 ? 0.0f : static_cast<float>(code);
}

void cannotRead(const QString& file) {
    the::general().MyMsgBox({the::texts().FyllI(TextCannotRead, file), TextCannotRead});
}

// Record 1 of the pupil file open under file; false, with the file named
// in a message, when it does not hold the record whole.
bool readHead(const OpenFile& file, const QString& path, RegisterListRecord& record) {
    if (file.size() >= RegisterListRecord::Size && readHeadRecord(file.number(), record))
        return true;
    cannotRead(path);
    return false;
}

} // namespace

void ClsStudent::setNames(const QString& registration) {
    registration_ = registration;
    clsPupils& pupils = the::pupils();
    pupilFolder_ = pupils.Prefix() + registration;
    const QString ext = the::registers().PupilRegister.Ext;
    pupilFile_ = pupilFolder_ + ext;
    SetInterfil(pupils.Interpath() + registration + ext);
}

void ClsStudent::ElevReg(const QString& registration) {
    setNames(registration);
    clsPupils& pupils = the::pupils();
    if (pupils.NoStat()) return;
    FileSystemObject& fs = the::system().fs();
    if (!fs.FolderExists(pupilFolder_)) fs.CreateFolder(pupilFolder_);
    if (pupils.INTERNET() && pupils.IntReceive())
        pupils.connection().ReceiveTree(remoteFolder_, paths::resolve(pupilFolder_), QString(),
                                        false);
    if (!PortfolioSet) the::pupilParts().portfolio->CreatePortfolio();
}

void ClsStudent::SetInterfil(const QString& path) {
    remoteFile_ = path;
    remoteFolder_ = path.left(path.size() - 4);
}

void ClsStudent::StartEx(const QString& text) {
    the::system().StartLink.section = text;
}

void ClsStudent::anmälan2() {
    clsPupils& pupils = the::pupils();
    if (pupils.NoStat())
        logInAnonymous();
    else if (pupils.Singlestat())
        logInShared();
    else if (presetPupil_ != 0)
        logInPreset();
    else
        logInChosen();
}

void ClsStudent::logInAnonymous() {
    ElevReg(Anonymous);
    RegisterContext& reg = the::registers().PupilRegister;
    if (RegisterListRecord* path = reg.pathAt(reg.Depth)) path->RegNr = AnonymousRegNr;
    PortfolioSet = false;
    loggedIn();
}

void ClsStudent::logInShared() {
    PortfolioSet = false;
    ElevReg(Anonymous);
    clsGeneral& general = the::general();
    OpenFile file(GenPurp::OpenRecordFile(pupilFile_, false));
    if (!file.isOpen()) general.ExitTalvix();
    const QString path = FileNumbers::get(file.number())->path();
    RegisterListRecord record;
    bool askCode = false;
    {
        personalcode::HeadLock lock(path);
        if (!lock.held()) {
            cannotRead(pupilFile_);
            general.ExitTalvix();
        }
        const qint64 size = file.size();
        if (size >= RegisterListRecord::Size) {
            if (!readHeadRecord(file.number(), record)) {
                cannotRead(pupilFile_);
                general.ExitTalvix();
            }
            Name = record.Name.trimmed();
            if (record.PersonalCode == 0) {
                record.PersonalCode = chosenCode();
                file.writeHead(record);
            } else {
                askCode = record.PersonalCode != 1;
            }
        } else if (size > 0) {
            // Cut short inside record 1: not a new file, and not ours to
            // write over.
            cannotRead(pupilFile_);
            general.ExitTalvix();
        } else {
            record.Name = general.MyInputBox({the::texts().tx(TextYourName), TextYourName})
                              .left(RegisterListRecord::NameLength);
            record.PersonalCode = chosenCode();
            Name = record.Name.leftJustified(RegisterListRecord::NameLength);
            record.RegNr = AnonymousRegNr;
            file.writeHead(record);
        }
    }
    if (askCode && !personalcode::askCode(record.PersonalCode)) {
        file.close();
        general.ExitTalvix();
    }
    file.close();
    RegisterContext& reg = the::registers().PupilRegister;
    reg.Path[3] = record;
    loggedIn();
}

void ClsStudent::logInPreset() {
    ElevReg(platform::vb::Hex(presetPupil_));
    RegisterContext& reg = the::registers().PupilRegister;
    if (RegisterListRecord* path = reg.pathAt(reg.Depth)) path->RegNr = presetPupil_;
    const QString prefix = the::pupils().Prefix();
    int32_t n = presetPupil_;
    for (int level = reg.Depth; level >= 1; --level, n /= 256) {
        OpenFile file(GenPurp::OpenDataFile(prefix + platform::vb::Hex(n) + reg.Ext, true));
        if (file.isOpen()) readListRecord(file.number(), 1, reg.Path[static_cast<size_t>(level)]);
    }
    if (const RegisterListRecord* pupil = reg.pathAt(reg.Depth)) Name = pupil->Name;
    loggedIn();
}

void ClsStudent::logInChosen() {
    Registers& regs = the::registers();
    clsPupils& pupils = the::pupils();
    regs.PupilRegister.Folder = pupils.Prefix();
    regs.WorkingRegister = regs.PupilRegister;
    regs.WorkingRegister.ChangesAllowed = false;
    IRegisterTreeWindow& tree = *the::registerTreeWindows().pupils;
    tree.ShowModal();
    if (tree.Cancelled()) {
        if (the::user().TeacherMenus) {
            pupils.section(QLatin1String(clsPupils::NoStatSection));
            pupils.TempNoStat(true);
            anmälan2();
        } else {
            the::state().LoggedIn = false;
        }
        return;
    }
    regs.PupilRegister = regs.WorkingRegister;
    const RegisterListRecord* chosen = regs.PupilRegister.pathAt(regs.PupilRegister.Depth);
    if (!chosen) return;
    Name = regs.PupilRegister.Path[3].Name;
    ElevReg(platform::vb::Hex(chosen->RegNr));

    RegisterListRecord record;
    {
        OpenFile file(GenPurp::OpenRecordFile(pupilFile_, true));
        if (!file.isOpen() || !readHead(file, pupilFile_, record)) return;
    }
    if (record.PersonalCode == 0) {
        hourglass::Scope busy;
        OpenFile file(GenPurp::OpenRecordFile(pupilFile_, false));
        if (!file.isOpen()) return;
        personalcode::HeadLock lock(FileNumbers::get(file.number())->path());
        // Read again under the lock: another copy may have chosen meanwhile.
        if (!lock.held() || !readHead(file, pupilFile_, record)) return;
        if (record.PersonalCode == 0) {
            record.PersonalCode = chosenCode();
            file.writeHead(record);
            loggedIn();
            return;
        }
    }
    if (record.PersonalCode != 1 && !personalcode::askCode(record.PersonalCode)) return;
    loggedIn();
}

void ClsStudent::loggedIn() {
    the::state().LoggedIn = true;
    the::pupilParts().controlPanel->ButtVisible(0, true);
    the::parts().exerciseWindow->Show();
}

void ClsStudent::Anmälan() {
    Registers& regs = the::registers();
    regs.PupilRegister.Folder = the::pupils().Prefix();
    regs.WorkingRegister = regs.PupilRegister;
    regs.WorkingRegister.ChangesAllowed = true;
    IRegisterTreeWindow& tree = *the::registerTreeWindows().pupils;
    if (!the::state().LoggedIn) tree.Unload();
    tree.ShowModal();
    if (tree.Cancelled()) return;
    regs.PupilRegister = regs.WorkingRegister;
    if (const RegisterListRecord* chosen = regs.PupilRegister.pathAt(regs.PupilRegister.Depth))
        setNames(platform::vb::Hex(chosen->RegNr));
    the::state().LoggedIn = true;
}

void presetpupil::handOver(int32_t regNr) {
    the::student().PRegNr(regNr);
}

ClsStudent& the::student() {
    static std::unique_ptr<ClsStudent> student;
    return single(student);
}

} // namespace talvix

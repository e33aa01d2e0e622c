#include "tests/support/FakeTransfer.h"

namespace talvix::test {

namespace {
QVariant failure(const QString& member) {
    if (member == QLatin1String("PutInternet")) return false;
    return int(ITransfer::FileFailed);
}
} // namespace

FakeTransfer& FakeTransfer::failTimes(const QString& member, int n) {
    for (int i = 0; i < n; ++i)
        script_[member].push_back({failure(member), QString()});
    return *this;
}

FakeTransfer& FakeTransfer::reportFailedFile(const QString& member, const QString& file) {
    script_[member].push_back({failure(member), QStringLiteral("RETR %1: 550 Failed").arg(file)});
    return *this;
}

FakeTransfer& FakeTransfer::results(const QString& member, const QVariantList& values) {
    for (const QVariant& v : values)
        script_[member].push_back({v, QString()});
    return *this;
}

std::vector<FakeTransfer::Call> FakeTransfer::callsOf(const QString& member) const {
    std::vector<Call> out;
    for (const Call& c : calls_)
        if (c.member == member) out.push_back(c);
    return out;
}

QStringList FakeTransfer::members() const {
    QStringList out;
    for (const Call& c : calls_)
        out << c.member;
    return out;
}

void FakeTransfer::record(const QString& member, const QVariantList& args) {
    calls_.push_back({member, args});
    if (onCall) onCall(calls_.back());
}

QVariant FakeTransfer::next(const QString& member, const QVariant& success) {
    auto& steps = script_[member];
    if (steps.empty()) return success;
    Step step = steps.front();
    steps.pop_front();
    if (!step.info.isEmpty()) info_ = step.info;
    return step.result;
}

void FakeTransfer::setPutFile(const QString& value) {
    putFile_ = value;
    record("setPutFile", {value});
}

void FakeTransfer::setLocInfo(const QString& value) {
    locInfo_ = value;
    record("setLocInfo", {value});
}

void FakeTransfer::setConnected(bool value) {
    connected_ = value;
    record("setConnected", {value});
}

int32_t FakeTransfer::funcGetFile(const QString& remotefile, const QString& localfile) {
    record("funcGetFile", {remotefile, localfile});
    return next("funcGetFile", int(Done)).toInt();
}

void FakeTransfer::mkKillList(const QString& remotefile) {
    record("mkKillList", {remotefile});
}

void FakeTransfer::MKPutList(const QString& localfile, const QString& remotefile, bool Dontcheck) {
    record("MKPutList", {localfile, remotefile, Dontcheck});
}

bool FakeTransfer::PutInternet() {
    record("PutInternet", {});
    return next("PutInternet", true).toBool();
}

int16_t FakeTransfer::OpenCheck(const QString& filnamn, int16_t ReadOnly) {
    record("OpenCheck", {filnamn, int(ReadOnly)});
    return int16_t(next("OpenCheck", 1).toInt());
}

bool FakeTransfer::SendTree(const QString& path, const QString& intpath, bool closefile) {
    record("SendTree", {path, intpath, closefile});
    return false;
}

int16_t FakeTransfer::ReceiveTree(const QString& intpath, const QString& path) {
    record("ReceiveTree", {intpath, path});
    return int16_t(next("ReceiveTree", int(Done)).toInt());
}

void FakeTransfer::setHostname(const QString& value) {
    host_ = value;
    record("setHostname", {value});
}

void FakeTransfer::setPassword(const QString& value) {
    password_ = value;
    record("setPassword", {value});
}

void FakeTransfer::setLogInName(const QString& value) {
    user_ = value;
    record("setLogInName", {value});
}

void FakeTransfer::setTask(const QString& value) {
    record("setTask", {value});
}

void FakeTransfer::setMess(QObject* value) {
    mess_ = value;
    record("setMess", {QVariant::fromValue(value)});
}

void FakeTransfer::setFTPxEvent(const QString& value) {
    record("setFTPxEvent", {value});
}

bool FakeTransfer::MakeLocalListFiles(const QString& Folderpath, const QString& Remotef) {
    record("MakeLocalListFiles", {Folderpath, Remotef});
    return false;
}

int32_t FakeTransfer::Purge(const QString& intfolder, const QString& folder, bool Tree) {
    record("Purge", {intfolder, folder, Tree});
    return 0;
}

void FakeTransfer::Quit() {
    connected_ = false;
    record("Quit", {});
}

void FakeTransfer::ClosePutFile() {
    record("ClosePutFile", {});
}

std::unique_ptr<QObject> TestNetServices::createTransfer() {
    ++made;
    if (make) return make();
    auto fake = std::make_unique<FakeTransfer>();
    last = fake.get();
    return fake;
}

void TestNetServices::connect() {
    the::parts().net.connect(*this);
}

} // namespace talvix::test

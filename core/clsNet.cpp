#include "core/clsNet.h"

#include "core/Exit.h"
#include "core/GenPurp.h"
#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/Logging.h"
#include "core/ProgramParts.h"
#include "core/SiteConfig.h"
#include "core/clsDLLObject.h"
#include "core/clsGeneral.h"
#include "core/clsSystem.h"
#include "platform/Dialogs.h"
#include "platform/FileAttributes.h"

#include <QObject>
#include <algorithm>

namespace talvix {

namespace {

QList<clsNet*>& nets() {
    static QList<clsNet*> list;
    return list;
}

// Shows the title in the progress window while an operation runs.
class TaskScope {
public:
    TaskScope(ITransfer* transfer, const QString& title) : transfer_(transfer) {
        transfer_->setTask(title);
    }
    ~TaskScope() { transfer_->setTask(QString()); }
    TaskScope(const TaskScope&) = delete;
    TaskScope& operator=(const TaskScope&) = delete;

private:
    ITransfer* transfer_;
};

// The put-list file always lies in the work folder: only the record's name.
QString putListName(QString name) {
    name = name.trimmed().replace(u'\\', u'/');
    return name.section(u'/', -1);
}

// A transfer object of the row that the loader does not keep, when its
// Version is one the row accepts.
std::unique_ptr<QObject> acceptedTransfer(clsDLLObject& loader, int row) {
    std::unique_ptr<QObject> made = loader.createUnregistered(row);
    auto* transfer = qobject_cast<ITransfer*>(made.get());
    if (!transfer || transfer->Version() < loader.table()[size_t(row)].minVersion) return nullptr;
    return made;
}

} // namespace

clsNet::clsNet() = default;

clsNet::~clsNet() {
    nets().removeAll(this);
}

void clsNet::SetNet(const clsServer& site, const QString& kind) {
    site_ = site;
    kind_ = kind;
    logging::addSecret(site_.Password);
    if (!makeTransfer()) return;
    bind();
    enlist();
    logging::log(QStringLiteral("clsNet %1: bound to %2").arg(kind_, site_.Hostname));
}

bool clsNet::makeTransfer() {
    if (transfer_) return true;
    std::unique_ptr<QObject> made = the::parts().net->createTransfer();
    auto* transfer = qobject_cast<ITransfer*>(made.get());
    if (!transfer) {
        logging::log(QStringLiteral("clsNet %1: no transfer object").arg(kind_));
        return false;
    }
    transfer->setMess(the::displayObject());
    object_ = std::move(made);
    transfer_ = transfer;
    return true;
}

void clsNet::bind() {
    transfer_->setPutFile(the::system().Workdir() + putListName(site_.Putfile));
    transfer_->setHostname(site_.Hostname);
    transfer_->setLogInName(site_.UserID);
    transfer_->setPassword(site_.Password);
}

void clsNet::enlist() {
    if (!nets().contains(this)) nets().append(this);
    auto& steps = exitSteps();
    if (!steps.closeNetObjects) steps.closeNetObjects = &clsNet::closeNetObjects;
}

void clsNet::CloseNet() {
    if (transfer_) transfer_->setTask(QString());
    nets().removeAll(this);
}

bool clsNet::ready(const char* operation) const {
    if (transfer_) return true;
    logging::log(QStringLiteral("clsNet %1: %2 without a transfer object")
                     .arg(kind_, QString::fromLatin1(operation)));
    return false;
}

bool clsNet::funcGetFile(const QString& remote, const QString& local, const QString& task,
                         bool quiet) {
    if (!ready("funcGetFile")) return false;
    logging::log(QStringLiteral("clsNet %1: get %2").arg(kind_, remote));
    TaskScope scope(transfer_, task);
    return untilDone([&] { return transfer_->funcGetFile(remote, local); }, quiet);
}

bool clsNet::ReceiveTree(const QString& remote, const QString& local, const QString& task,
                         std::optional<bool> replace, bool quiet) {
    if (!ready("ReceiveTree")) return false;
    // An empty local folder would be the current folder, which a replacing
    // download would clear.
    if (local.trimmed().isEmpty()) return false;
    if (!replace) {
        const int answer =
            the::general().MyMsgBox(platform::Prompt(the::texts().tx(2725), 2725),
                                    platform::mb::YesNoCancel | platform::mb::Question);
        if (answer == platform::mb::Cancel) return false;
        replace = answer == platform::mb::Yes;
    }
    if (!GenPurp::MakePath(local)) return false;
    logging::log(QStringLiteral("clsNet %1: get tree %2").arg(kind_, remote));
    // Replacing: every local file loses its archive mark, the download marks
    // each file the server has, and what is left unmarked is deleted.
    if (*replace) GenPurp::SetAttrTree(local, platform::AttrNormal, true);
    TaskScope scope(transfer_, task);
    if (!untilDone([&] { return int32_t(transfer_->ReceiveTree(remote, local)); }, quiet))
        return false;
    if (*replace) GenPurp::DeleteTree(local, true);
    return true;
}

bool clsNet::SendTree(const QString& local, const QString& remote, bool close) {
    if (!ready("SendTree")) return false;
    if (!the::general().Existdir(local)) {
        logging::log(QStringLiteral("clsNet %1: no folder %2 to send").arg(kind_, local));
        return false;
    }
    transfer_->SendTree(local, remote, close);
    return true;
}

void clsNet::MkPutList(const QString& local, const QString& remote, bool dontCheck) {
    if (ready("MkPutList")) transfer_->MKPutList(local, remote, dontCheck);
}

void clsNet::mkKillList(const QString& remote) {
    if (ready("mkKillList")) transfer_->mkKillList(remote);
}

bool clsNet::PutInternet(const QString& task, bool allowContinue) {
    if (!ready("PutInternet")) return false;
    TaskScope scope(transfer_, task);
    while (!transfer_->PutInternet()) {
        const QString info = shownInfo();
        logging::log(QStringLiteral("clsNet %1: sending failed:%2").arg(kind_, info));
        the::general().MyMsgBox(platform::Prompt(the::texts().tx(2724) + info, 2724),
                                platform::mb::Exclamation);
        if (IntExitQuiry(allowContinue) == ContinueWithout) return false;
    }
    return true;
}

void clsNet::purge(const QString& remote, const QString& local, bool tree) {
    if (!ready("purge")) return;
    TaskScope scope(transfer_, QStringLiteral("Rensar ") + remote);
    transfer_->Purge(remote, local, tree);
}

void clsNet::MakeLocalListFiles(const QString& folder) {
    if (!NetCreated()) SetNet(the::siteConfig().farlinkserver, QStringLiteral("BOOK"));
    if (ready("MakeLocalListFiles")) transfer_->MakeLocalListFiles(folder, QString());
}

void clsNet::Quit() {
    if (!transfer_) return;
    transfer_->Quit();
    logging::log(QStringLiteral("clsNet %1: connection closed").arg(kind_));
}

int clsNet::IntExitQuiry(bool allowContinue) {
    auto& texts = the::texts();
    QStringList buttons{texts.caption(QStringLiteral("ExitTalvix")),
                        texts.caption(QStringLiteral("TryAgain"))};
    if (allowContinue) buttons << texts.tx(2728);
    QString info = shownInfo();
    // The message form shows nothing for an empty text.
    if (info.trimmed().isEmpty()) info = site_.Hostname + info;
    const int answer = platform::UserDialogs::current().message(platform::Prompt(info), buttons);
    logging::log(QStringLiteral("clsNet %1: failure question answered %2").arg(kind_).arg(answer));
    if (answer == TryAgain) return TryAgain;
    if (answer == ContinueWithout && allowContinue) {
        Quit();
        the::parts().net->switchInternetOff();
        return ContinueWithout;
    }
    the::general().ExitTalvix();
}

bool clsNet::untilDone(const std::function<int32_t()>& op, bool quiet) {
    for (;;) {
        const int32_t result = op();
        if (result == ITransfer::Done) return true;
        logging::log(QStringLiteral("clsNet %1: transfer failed (%2)").arg(kind_).arg(result));
        if (quiet && result == ITransfer::FileFailed) return false;
        if (IntExitQuiry(true) == ContinueWithout) return false;
    }
}

QString clsNet::shownInfo() const {
    QString info = transfer_ ? transfer_->formInfo() : QString();
    QStringList hidden{site_.Password, site_.UserID};
    std::sort(hidden.begin(), hidden.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& h : hidden)
        if (!h.trimmed().isEmpty()) info.replace(h, QStringLiteral("***"), Qt::CaseInsensitive);
    return info;
}

std::unique_ptr<QObject> clsNet::transferOf(clsDLLObject& loader, int row) {
    if (row < 0 || row >= int(loader.table().size())) return nullptr;
    if (std::unique_ptr<QObject> made = acceptedTransfer(loader, row)) return made;
    if (!loader.MyObj(row)) return nullptr;
    return acceptedTransfer(loader, row);
}

QList<clsNet*> clsNet::netObjects() {
    return nets();
}

void clsNet::closeNetObjects() {
    const QList<clsNet*> all = nets();
    for (clsNet* net : all) {
        net->Quit();
        net->CloseNet();
    }
}

} // namespace talvix

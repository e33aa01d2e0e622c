#include "core/displayproxy/MessageDisplayProxy.h"

#include "core/ComponentRegistry.h"
#include "core/Logging.h"
#include "core/clsDLLObject.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

namespace talvix {

namespace {

constexpr int PollMs = 25;

QDBusConnection bus() {
    return QDBusConnection::sessionBus();
}

void logLine(const QString& line) {
    logging::log(QStringLiteral("Talvdisp32: ") + line);
}

bool registered(const QString& service) {
    QDBusConnectionInterface* daemon = bus().interface();
    if (!daemon) return false;
    const QDBusReply<bool> reply = daemon->isServiceRegistered(service);
    return reply.isValid() && reply.value();
}

} // namespace

MessageDisplayProxy::MessageDisplayProxy(QObject* parent) : QObject(parent) {}

MessageDisplayProxy::~MessageDisplayProxy() = default;

std::unique_ptr<MessageDisplayProxy> MessageDisplayProxy::create() {
    auto proxy = std::make_unique<MessageDisplayProxy>();
    if (!proxy->start()) return nullptr;
    return proxy;
}

bool MessageDisplayProxy::start() {
    display_.reset();
    if (!bus().isConnected()) {
        logLine(QStringLiteral("no session bus"));
        return false;
    }
    const QString name = displaybus::service();
    if (!registered(name)) {
        QDBusConnectionInterface* daemon = bus().interface();
        const bool started = daemon && daemon->startService(name).isValid();
        if (!started && !startRegistered(name)) return false;
    }
    display_ = std::make_unique<QDBusInterface>(name, QLatin1String(displaybus::ObjectPath),
                                                QLatin1String(displaybus::Interface), bus());
    if (display_->isValid()) return true;
    logLine(QStringLiteral("no display object: ") + display_->lastError().message());
    display_.reset();
    return false;
}

// The bus cannot start the program (no service file, or a bus that reads
// none): start the registered file ourselves.
bool MessageDisplayProxy::startRegistered(const QString& service) {
    auto& loader = the::componentLoader();
    const auto entry = loader.registry().find(QLatin1String(displaybus::ProgId));
    if (!entry || entry->kind != ComponentKind::Program || !QFileInfo(entry->file).isExecutable()) {
        logLine(QStringLiteral("the program is not registered"));
        return false;
    }
    // Only a program of the installation is started, whatever the registry
    // says.
    if (!loader.isInstalled(entry->file)) {
        logLine(QStringLiteral("not started, outside the installation: ") + entry->file);
        return false;
    }
    QProcess process;
    process.setProgram(entry->file);
    process.setWorkingDirectory(QFileInfo(entry->file).absolutePath());
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    if (!process.startDetached()) {
        logLine(QStringLiteral("cannot start ") + entry->file);
        return false;
    }
    if (waitForService(service)) return true;
    logLine(QStringLiteral("the program did not come up: ") + entry->file);
    return false;
}

bool MessageDisplayProxy::waitForService(const QString& service) const {
    QDeadlineTimer deadline(StartTimeoutMs);
    while (!registered(service)) {
        if (deadline.hasExpired()) return false;
        QThread::msleep(PollMs);
    }
    return true;
}

QVariant MessageDisplayProxy::call(const QString& member, const QVariantList& args, bool* ok,
                                   const QString& interfaceName) {
    if (ok) *ok = false;
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!display_ && !start()) return QVariant();
        QDBusMessage reply;
        if (interfaceName.isEmpty()) {
            reply = display_->callWithArgumentList(QDBus::Block, member, args);
        } else {
            QDBusMessage message = QDBusMessage::createMethodCall(
                display_->service(), display_->path(), interfaceName, member);
            message.setArguments(args);
            reply = bus().call(message, QDBus::Block);
        }
        if (reply.type() == QDBusMessage::ReplyMessage) {
            if (ok) *ok = true;
            return reply.arguments().value(0);
        }
        logLine(member + QStringLiteral(" failed: ") + reply.errorMessage());
        const bool gone = !registered(display_->service());
        display_.reset();
        if (!gone) return QVariant();
    }
    return QVariant();
}

void MessageDisplayProxy::Message(const QString& text) {
    call(QStringLiteral("Message"), {text});
}

void MessageDisplayProxy::quit() {
    call(QStringLiteral("quit"));
    display_.reset();
}

void MessageDisplayProxy::interstatusLabel(int index, const QString& text) {
    call(QStringLiteral("interstatusLabel"), {index, text});
}

int MessageDisplayProxy::InterMax() {
    return call(QStringLiteral("InterMax")).toInt();
}

void MessageDisplayProxy::setInterMax(int value) {
    call(QStringLiteral("setInterMax"), {value});
}

int MessageDisplayProxy::InterValue() {
    return call(QStringLiteral("InterValue")).toInt();
}

void MessageDisplayProxy::setInterValue(int value) {
    call(QStringLiteral("setInterValue"), {value});
}

void MessageDisplayProxy::InterAddValue(int amount) {
    call(QStringLiteral("InterAddValue"), {amount});
}

bool MessageDisplayProxy::Avbryt() {
    return call(QStringLiteral("Avbryt")).toBool();
}

void MessageDisplayProxy::ShowRTF(const QString& rtf, const QString& title, int colour,
                                  bool onTop) {
    call(QStringLiteral("ShowRTF"), {rtf, title, colour, onTop});
}

bool MessageDisplayProxy::HideRTF(bool unloadForm) {
    return call(QStringLiteral("HideRTF"), {unloadForm}).toBool();
}

void MessageDisplayProxy::UpdateRTF(const QString& rtf, const QString& title, int colour) {
    call(QStringLiteral("UpdateRTF"), {rtf, title, colour});
}

void MessageDisplayProxy::ShowAgainRTF() {
    call(QStringLiteral("ShowAgainRTF"));
}

void MessageDisplayProxy::AddRTF(const QString& rtf) {
    call(QStringLiteral("AddRTF"), {rtf});
}

void MessageDisplayProxy::ShowPicture(const QString& file, const QString& title, int width,
                                      int height) {
    call(QStringLiteral("ShowPicture"), {file, title, width, height});
}

void MessageDisplayProxy::HidePicture() {
    call(QStringLiteral("HidePicture"));
}

int MessageDisplayProxy::Version() {
    return call(QStringLiteral("Version")).toInt();
}

QString MessageDisplayProxy::Path() {
    return call(QStringLiteral("Path")).toString();
}

} // namespace talvix

#include "core/displayproxy/MessageDisplayProxy.h"

#include "core/ComponentRegistry.h"
#include "core/Logging.h"
#include "core/clsDLLObject.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace talvix {

namespace {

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

// The bus starts the program from its service file; it answers once the
// program has taken the name, or with an error. It is asked only for a name
// it has a service file for: otherwise the program is started directly,
// with no wait before.
bool busStarts(const QString& service) {
    QDBusConnectionInterface* daemon = bus().interface();
    if (!daemon) return false;
    const QDBusReply<QStringList> activatable = daemon->activatableServiceNames();
    if (!activatable.isValid() || !activatable.value().contains(service)) return false;
    QDBusPendingCallWatcher answer(
        daemon->asyncCall(QStringLiteral("StartServiceByName"), service, 0u));
    if (!answer.isFinished()) {
        QEventLoop loop; // events other than user input run while the bus works
        QObject::connect(&answer, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return !answer.isError();
}

// The programs this process started. One that has ended is waited for at
// the next start, so that it leaves no zombie behind.
std::vector<pid_t>& children() {
    static std::vector<pid_t> pids;
    return pids;
}

// Starts the program detached: in its own session and folder, on
// /dev/null, not waited for. posix_spawn does not copy the calling process
// first, as a fork does, which for a program of this size takes
// milliseconds of the start-up.
bool startDetached(const QString& file) {
    std::erase_if(children(), [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
    const QByteArray path = QFile::encodeName(file);
    const QByteArray folder = QFile::encodeName(QFileInfo(file).absolutePath());
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_addopen(&actions, fd, "/dev/null",
                                         fd == STDIN_FILENO ? O_RDONLY : O_WRONLY, 0);
    posix_spawn_file_actions_addchdir_np(&actions, folder.constData());
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    char* argv[] = {const_cast<char*>(path.constData()), nullptr};
    pid_t pid = 0;
    const int error = posix_spawn(&pid, path.constData(), &actions, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) return false;
    children().push_back(pid);
    return true;
}

} // namespace

MessageDisplayProxy::MessageDisplayProxy(QObject* parent) : QObject(parent) {}

MessageDisplayProxy::~MessageDisplayProxy() = default;

std::unique_ptr<MessageDisplayProxy> MessageDisplayProxy::create() {
    auto proxy = std::make_unique<MessageDisplayProxy>();
    if (!proxy->start()) return nullptr;
    return proxy;
}

bool MessageDisplayProxy::hasSessionBus() {
    return bus().isConnected();
}

bool MessageDisplayProxy::start() {
    service_.clear();
    // A call made while the proxy waits for the program (events run
    // meanwhile) starts nothing more; it answers the default.
    if (starting_) return false;
    if (!bus().isConnected()) {
        logLine(QStringLiteral("no session bus"));
        return false;
    }
    starting_ = true;
    const QString name = displaybus::service();
    const bool up = registered(name) || busStarts(name) || startRegistered(name);
    starting_ = false;
    // The program serves its object before it takes the name, so the name's
    // owner is ready for calls; nothing is asked of it here.
    if (up) service_ = name;
    if (up && !language_.isEmpty()) call(QStringLiteral("SetLanguage"), {language_});
    return up;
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
    if (!startDetached(entry->file)) {
        logLine(QStringLiteral("cannot start ") + entry->file);
        return false;
    }
    if (waitForService(service)) return true;
    logLine(QStringLiteral("the program did not come up: ") + entry->file);
    return false;
}

// The bus tells when the name gets an owner. The watcher is in place before
// the first look, so a program that comes up in between is not missed.
bool MessageDisplayProxy::waitForService(const QString& service) const {
    QDBusServiceWatcher watcher(service, bus(), QDBusServiceWatcher::WatchForRegistration);
    if (registered(service)) return true;
    QEventLoop loop; // events other than user input run meanwhile
    connect(&watcher, &QDBusServiceWatcher::serviceRegistered, &loop, &QEventLoop::quit);
    QTimer::singleShot(StartTimeoutMs, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return registered(service);
}

QVariant MessageDisplayProxy::call(const QString& member, const QVariantList& args, bool* ok,
                                   const QString& interfaceName) {
    if (ok) *ok = false;
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (service_.isEmpty() && !start()) return QVariant();
        QDBusMessage message = QDBusMessage::createMethodCall(
            service_, QLatin1String(displaybus::ObjectPath),
            interfaceName.isEmpty() ? QLatin1String(displaybus::Interface) : interfaceName, member);
        message.setArguments(args);
        const QDBusMessage reply = bus().call(message, QDBus::Block);
        if (reply.type() == QDBusMessage::ReplyMessage) {
            if (ok) *ok = true;
            return reply.arguments().value(0);
        }
        logLine(member + QStringLiteral(" failed: ") + reply.errorMessage());
        const bool gone = !registered(service_);
        service_.clear();
        if (!gone) return QVariant();
    }
    return QVariant();
}

void MessageDisplayProxy::Message(const QString& text) {
    call(QStringLiteral("Message"), {text});
}

void MessageDisplayProxy::SetLanguage(const QString& language) {
    language_ = language;
    call(QStringLiteral("SetLanguage"), {language});
}

void MessageDisplayProxy::quit() {
    call(QStringLiteral("quit"));
    service_.clear();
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

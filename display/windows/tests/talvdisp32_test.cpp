// The talvdisp32 program on the test's private session bus, driven through
// the proxy the main program and the libraries use.
#include "core/ComponentRegistry.h"
#include "core/LateBound.h"
#include "core/displayproxy/MessageDisplayProxy.h"
#include "display/windows/DisplayProgram.h"
#include "tests/support/TestSupport.h"

#include "core/clsDLLObject.h"
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

namespace talvix {
namespace {

QString binDir() {
    QString dir = qEnvironmentVariable("TALVIX_BINARY_DIR");
    if (dir.isEmpty()) dir = QCoreApplication::applicationDirPath() + QStringLiteral("/..");
    return QFileInfo(dir + QStringLiteral("/bin/")).canonicalFilePath() + u'/';
}

QString program() {
    return binDir() + QStringLiteral("talvdisp32");
}

bool registered(const QString& name) {
    QDBusConnectionInterface* daemon = QDBusConnection::sessionBus().interface();
    return daemon && daemon->isServiceRegistered(name).value();
}

// Waits until the name is (or is no longer) on the bus.
bool waitFor(const QString& name, bool present, int ms = 10000) {
    QDeadlineTimer deadline(ms);
    while (registered(name) != present) {
        if (deadline.hasExpired()) return false;
        QThread::msleep(20);
    }
    return true;
}

class Talvdisp32 : public ::testing::Test {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            GTEST_SKIP() << "no session bus (run the tests under dbus-run-session)";
        ASSERT_TRUE(QFileInfo(program()).isExecutable()) << qPrintable(program());
        // Test programs run side by side on one bus: this one gets a name of its own.
        name_ = QStringLiteral("org.talvix.Talvdisp32.t%1").arg(QCoreApplication::applicationPid());
        qputenv("TALVIX_DISPLAY_SERVICE", name_.toUtf8());
        qputenv("TALVIX_DISPLAY_TESTING", "1");
    }

    void TearDown() override {
        if (name_.isEmpty()) return; // skipped
        if (server_.state() != QProcess::NotRunning) {
            proxy_.quit();
            if (!server_.waitForFinished(3000)) {
                server_.kill();
                server_.waitForFinished();
            }
        }
        if (registered(name_)) {
            proxy_.quit();
            waitFor(name_, false, 3000);
        }
    }

    void startServer() {
        server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server_.start(program(), QStringList());
        ASSERT_TRUE(server_.waitForStarted());
        ASSERT_TRUE(waitFor(name_, true)) << "talvdisp32 did not come up";
    }

    QVariantMap state() {
        bool ok = false;
        const QVariant v = proxy_.call(QStringLiteral("State"), {}, &ok,
                                       QLatin1String(displaybus::TestingInterface));
        EXPECT_TRUE(ok);
        return qdbus_cast<QVariantMap>(v);
    }

    void testing(const QString& member, const QVariantList& args = {}) {
        bool ok = false;
        proxy_.call(member, args, &ok, QLatin1String(displaybus::TestingInterface));
        EXPECT_TRUE(ok) << qPrintable(member);
    }

    QString name_;
    QProcess server_;
    MessageDisplayProxy proxy_;
};

TEST_F(Talvdisp32, AnswersVersionAndPathAndEndsSoonAfterQuit) {
    startServer();
    EXPECT_EQ(proxy_.Version(), 235);
    EXPECT_EQ(proxy_.Path(), binDir());
    EXPECT_EQ(getByName(&proxy_, QStringLiteral("version")).toInt(), 235);

    bool replied = false; // the program answers before it ends
    proxy_.call(QStringLiteral("quit"), {}, &replied);
    EXPECT_TRUE(replied);
    EXPECT_TRUE(server_.waitForFinished(1000));
    EXPECT_EQ(server_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(server_.exitCode(), 0);
}

TEST_F(Talvdisp32, CancelFlagIsSetByTheButtonAndClearedByTheNextStatusLine) {
    startServer();
    proxy_.interstatusLabel(0, QStringLiteral("Sending"));
    EXPECT_FALSE(proxy_.Avbryt());
    testing(QStringLiteral("PressCancel"));
    EXPECT_FALSE(state().value(QStringLiteral("cancelVisible")).toBool());
    EXPECT_TRUE(proxy_.Avbryt());
    // The libraries read it late, by name, in any letter case.
    EXPECT_TRUE(callByName(&proxy_, QStringLiteral("avbryt")).toBool());
    EXPECT_TRUE(getByName(&proxy_, QStringLiteral("AVBRYT")).toBool());
    proxy_.interstatusLabel(1, QStringLiteral("anna.elv"));
    EXPECT_FALSE(proxy_.Avbryt());
    EXPECT_TRUE(state().value(QStringLiteral("cancelVisible")).toBool());
}

// The program finds the texts library of its installation and puts its own
// captions into the language it is told.
TEST_F(Talvdisp32, SpeaksTheLanguageItIsTold) {
    startServer();
    EXPECT_EQ(state().value(QStringLiteral("cancelText")).toString(), QStringLiteral("Cancel"));
    bool ok = false;
    EXPECT_TRUE(
        proxy_.call(QStringLiteral("SetLanguage"), {QStringLiteral("Svenska")}, &ok).toBool());
    EXPECT_TRUE(ok);
    const QVariantMap shown = state();
    EXPECT_EQ(shown.value(QStringLiteral("cancelText")).toString(), QStringLiteral("Avbryt"));
    EXPECT_EQ(shown.value(QStringLiteral("printText")).toString(), QStringLiteral("Skriv ut"));
    EXPECT_FALSE(proxy_.call(QStringLiteral("SetLanguage"), {QStringLiteral("Suomi")}).toBool());
}

TEST_F(Talvdisp32, ProgressMembers) {
    startServer();
    callByName(&proxy_, QStringLiteral("InterStatusLabel"), {0, QStringLiteral("Fetching")});
    proxy_.interstatusLabel(1, QStringLiteral("x0.tvx"));
    proxy_.interstatusLabel(2, QStringLiteral("226 Transfer complete"));
    ASSERT_TRUE(setByName(&proxy_, QStringLiteral("intermax"), 20));
    proxy_.setInterValue(5);
    proxy_.InterAddValue(3);
    EXPECT_EQ(proxy_.InterMax(), 20);
    EXPECT_EQ(getByName(&proxy_, QStringLiteral("InterValue")).toInt(), 8);
    QVariantMap s = state();
    EXPECT_TRUE(s.value(QStringLiteral("progressShown")).toBool());
    EXPECT_EQ(s.value(QStringLiteral("progressTitle")).toString(), QStringLiteral("Fetching"));
    EXPECT_EQ(s.value(QStringLiteral("line1")).toString(), QStringLiteral("x0.tvx"));
    EXPECT_EQ(s.value(QStringLiteral("line2")).toString(), QStringLiteral("226 Transfer complete"));
    EXPECT_EQ(s.value(QStringLiteral("value")).toInt(), 8);

    proxy_.interstatusLabel(3, QStringLiteral("15"));
    EXPECT_EQ(proxy_.InterValue(), 15);
    proxy_.interstatusLabel(0, QString());
    EXPECT_FALSE(state().value(QStringLiteral("progressShown")).toBool());
}

TEST_F(Talvdisp32, InstructionWindowStates) {
    startServer();
    const auto rtfState = [this] { return state().value(QStringLiteral("rtfState")).toString(); };
    proxy_.ShowRTF(QStringLiteral("*Listen first."), QStringLiteral("Info"), 0xFFCFCF, true);
    QVariantMap s = state();
    EXPECT_TRUE(s.value(QStringLiteral("rtfShown")).toBool());
    EXPECT_TRUE(s.value(QStringLiteral("rtfOnTop")).toBool());
    EXPECT_EQ(s.value(QStringLiteral("rtfColour")).toInt(), 0xFFCFCF);
    EXPECT_EQ(s.value(QStringLiteral("rtfText")).toString(), QStringLiteral("Listen first."));

    // Hidden by the program: remembered with its place, takes additions.
    testing(QStringLiteral("MoveInstruction"), {130, 110, 400, 280});
    EXPECT_TRUE(proxy_.HideRTF(false));
    EXPECT_FALSE(proxy_.HideRTF(false));
    proxy_.AddRTF(QStringLiteral("*Then write."));
    EXPECT_EQ(rtfState(), QStringLiteral("Remembered"));
    EXPECT_FALSE(state().value(QStringLiteral("rtfShown")).toBool());
    proxy_.ShowAgainRTF();
    s = state();
    EXPECT_TRUE(s.value(QStringLiteral("rtfShown")).toBool());
    EXPECT_EQ(s.value(QStringLiteral("rtfPlace")).toString(), QStringLiteral("130,110,400,280"));
    EXPECT_EQ(s.value(QStringLiteral("rtfText")).toString(),
              QStringLiteral("Listen first.\nThen write."));

    // UpdateRTF of a remembered window shows it where it was.
    proxy_.HideRTF(false);
    proxy_.UpdateRTF(QStringLiteral("*New text"), QStringLiteral("Info 2"), 0xFFFFFF);
    s = state();
    EXPECT_TRUE(s.value(QStringLiteral("rtfShown")).toBool());
    EXPECT_EQ(s.value(QStringLiteral("rtfTitle")).toString(), QStringLiteral("Info 2"));
    EXPECT_EQ(s.value(QStringLiteral("rtfPlace")).toString(), QStringLiteral("130,110,400,280"));

    // Closed by the user: nothing brings it back but ShowRTF.
    testing(QStringLiteral("CloseInstruction"));
    proxy_.UpdateRTF(QStringLiteral("*again"), QStringLiteral("Info"), 0xFFFFFF);
    proxy_.AddRTF(QStringLiteral("*more"));
    proxy_.ShowAgainRTF();
    EXPECT_EQ(rtfState(), QStringLiteral("Closed"));
    EXPECT_FALSE(state().value(QStringLiteral("rtfShown")).toBool());
    EXPECT_FALSE(proxy_.HideRTF(true));
    proxy_.ShowRTF(QStringLiteral("*back"), QStringLiteral("Info"), 0xFFFFFF, false);
    EXPECT_EQ(rtfState(), QStringLiteral("Shown"));
    EXPECT_TRUE(proxy_.HideRTF(true));
    proxy_.ShowAgainRTF();
    EXPECT_EQ(rtfState(), QStringLiteral("Closed")); // unloaded: nothing remembered
}

TEST_F(Talvdisp32, PictureAndMessageWindows) {
    startServer();
    test::TempDir dir;
    QImage image(30, 30, QImage::Format_RGB32);
    image.fill(Qt::yellow);
    const QString file = dir.file(QStringLiteral("HourGlass.png"));
    ASSERT_TRUE(image.save(file));

    proxy_.ShowPicture(file, QString(), 1500, 3000);
    proxy_.HidePicture();
    EXPECT_FALSE(state().value(QStringLiteral("pictureShown")).toBool());
    callByName(&proxy_, QStringLiteral("ShowPicture")); // no arguments: the held picture
    QVariantMap s = state();
    EXPECT_TRUE(s.value(QStringLiteral("pictureShown")).toBool());
    EXPECT_EQ(s.value(QStringLiteral("pictureSize")).toString(), QStringLiteral("100,200"));

    callByName(&proxy_, QStringLiteral("message"), {QStringLiteral("Please wait")});
    s = state();
    EXPECT_TRUE(s.value(QStringLiteral("messageShown")).toBool());
    EXPECT_EQ(s.value(QStringLiteral("messageText")).toString(), QStringLiteral("Please wait"));
    callByName(&proxy_, QStringLiteral("Message"));
    EXPECT_FALSE(state().value(QStringLiteral("messageShown")).toBool());
}

TEST_F(Talvdisp32, SecondInstanceEndsAtOnce) {
    startServer();
    QProcess second;
    second.start(program(), QStringList());
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitCode(), display::AlreadyRunning);
    EXPECT_EQ(proxy_.Version(), 235); // the first one still serves
}

TEST_F(Talvdisp32, RegserverRegistersAndTheProxyStartsTheProgram) {
    ComponentRegistry().remove(QLatin1String(displaybus::ProgId));
    EXPECT_EQ(QProcess::execute(program(), {QStringLiteral("-REGSERVER")}), 0);
    const auto entry = ComponentRegistry().find(QLatin1String(displaybus::ProgId));
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->file, program());
    EXPECT_EQ(entry->kind, ComponentKind::Program);
    EXPECT_EQ(entry->version, 235);
    QFile service(display::serviceFilePath());
    ASSERT_TRUE(service.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(service.readAll()),
              QStringLiteral("[D-BUS Service]\nName=%1\nExec=%2\n").arg(name_, program()));

    // The bus reads no service file from the test's home folder, so the proxy
    // starts the registered file itself, but only from the installation.
    ASSERT_FALSE(registered(name_));
    the::dropComponentLoader();
    EXPECT_EQ(MessageDisplayProxy::create(), nullptr); // bin/ is not the tests' installation
    the::componentLoader().addInstallFolder(binDir());
    auto proxy = MessageDisplayProxy::create();
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(proxy->Version(), 235);
    proxy->quit();
    EXPECT_TRUE(waitFor(name_, false, 3000));
}

// The proxy starts the registered program and waits for the bus to say that
// it has taken its name, with events running; a call made meanwhile starts
// nothing more and answers the default.
TEST_F(Talvdisp32, ProxyWaitsForTheNameWithEventsRunning) {
    ASSERT_EQ(QProcess::execute(program(), {QStringLiteral("/Regserver")}), 0);
    ASSERT_FALSE(registered(name_)); // the bus reads no service file from the test's home
    the::dropComponentLoader();
    the::componentLoader().addInstallFolder(binDir());
    int calledMeanwhile = -1;
    QTimer::singleShot(0, &proxy_, [&] { calledMeanwhile = proxy_.Version(); });
    ASSERT_TRUE(proxy_.start());
    EXPECT_EQ(calledMeanwhile, 0);
    EXPECT_EQ(proxy_.Version(), 235);
}

// A registered program that never takes the name is given up after the
// whole time limit, as when nothing can be started.
TEST_F(Talvdisp32, ProgramThatNeverTakesItsNameIsGivenUpAfterTheTimeLimit) {
    test::TempDir install;
    const QString silent = install.write(QStringLiteral("talvdisp32"), "#!/bin/sh\nexit 0\n");
    ASSERT_TRUE(QFile::setPermissions(silent, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner));
    ASSERT_TRUE(ComponentRegistry().write(QLatin1String(displaybus::ProgId),
                                          {silent, ComponentKind::Program, 235}));
    the::dropComponentLoader();
    the::componentLoader().addInstallFolder(install.path());
    QElapsedTimer waited;
    waited.start();
    EXPECT_EQ(MessageDisplayProxy::create(), nullptr);
    EXPECT_GE(waited.elapsed(), MessageDisplayProxy::StartTimeoutMs);
    ComponentRegistry().remove(QLatin1String(displaybus::ProgId));
}

TEST_F(Talvdisp32, UnreachableDisplayAnswersDefaults) {
    qputenv("TALVIX_DISPLAY_SERVICE", (name_ + QStringLiteral(".none")).toUtf8());
    ComponentRegistry().remove(QLatin1String(displaybus::ProgId));
    EXPECT_EQ(MessageDisplayProxy::create(), nullptr);
    MessageDisplayProxy proxy;
    EXPECT_EQ(proxy.Version(), 0);
    EXPECT_EQ(proxy.Path(), QString());
    EXPECT_FALSE(proxy.Avbryt());
    EXPECT_FALSE(proxy.HideRTF(false));
    proxy.Message(QStringLiteral("nobody listens"));
    qputenv("TALVIX_DISPLAY_SERVICE", name_.toUtf8());
}

TEST(DisplayBus, ServiceNameFromTheEnvironmentMustBeABusName) {
    const QByteArray kept = qgetenv("TALVIX_DISPLAY_SERVICE");
    for (const char* bad : {"", "../../evil", "nodots", "a..b", "1a.b"}) {
        qputenv("TALVIX_DISPLAY_SERVICE", bad);
        EXPECT_EQ(displaybus::service(), QStringLiteral("org.talvix.Talvdisp32")) << bad;
    }
    qputenv("TALVIX_DISPLAY_SERVICE", "org.talvix.Talvdisp32.t-1_x");
    EXPECT_EQ(displaybus::service(), QStringLiteral("org.talvix.Talvdisp32.t-1_x"));
    qputenv("TALVIX_DISPLAY_SERVICE", kept);
}

} // namespace
} // namespace talvix

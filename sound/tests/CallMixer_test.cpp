// The mixer button's CallMixer with the real (stub) mixer program: started
// once, then brought to the front; started anew when it is gone.

#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/MixerChannel.h"
#include "core/clsSystem.h"
#include "sound/tests/SoundFakes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>

namespace talvix::test {
namespace {

QString mixerProgram() {
    QString dir = qEnvironmentVariable("TALVIX_BINARY_DIR");
    if (dir.isEmpty()) dir = QCoreApplication::applicationDirPath() + QStringLiteral("/..");
    return QFileInfo(dir + QStringLiteral("/bin/mixer")).canonicalFilePath();
}

// The mixers of this test: the processes behind the channels of its own
// runtime folder that still run the mixer program.
QList<qint64> mixers() {
    QList<qint64> out;
    const QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    for (const QString& entry : QDir(folder).entryList({"talvix-mixer-*"}, QDir::System)) {
        const qint64 pid = entry.section('-', -1).toLongLong();
        if (mixerchannel::runs(pid, mixerProgram())) out << pid;
    }
    return out;
}

bool waitGone(qint64 pid) {
    for (int i = 0; i < 250 && mixerchannel::runs(pid, mixerProgram()); ++i)
        QThread::msleep(20);
    return !mixerchannel::runs(pid, mixerProgram());
}

class CallMixer : public SoundServiceTest {
protected:
    TempDir runtime;
    QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    CallMixer() { startArguments << "MIXER=" + mixerProgram(); }
    void SetUp() override {
        QFile::setPermissions(runtime.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        SoundServiceTest::SetUp();
    }
    void TearDown() override {
        for (qint64 pid : mixers())
            ::kill(pid_t(pid), SIGKILL);
        qputenv("XDG_RUNTIME_DIR", oldRuntime);
        SoundServiceTest::TearDown();
    }
};

TEST_F(CallMixer, SecondPressBringsTheSameMixerToTheFront) {
    ASSERT_FALSE(mixerProgram().isEmpty());
    ASSERT_TRUE(mixers().isEmpty());
    sound().CallMixer();
    const qint64 pid = the::state().MixerTaskId;
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(mixerchannel::runs(pid, mixerProgram()));
    ASSERT_TRUE(mixerchannel::ask(pid, mixerchannel::Request::Raise, 5000)) << "it listens";
    sound().CallMixer();
    EXPECT_EQ(the::state().MixerTaskId, pid);
    EXPECT_EQ(mixers(), QList<qint64>{pid}) << "one start";
}

TEST_F(CallMixer, GoneMixerIsStartedAnew) {
    sound().CallMixer();
    const qint64 first = the::state().MixerTaskId;
    ASSERT_GT(first, 0);
    ::kill(pid_t(first), SIGKILL);
    ASSERT_TRUE(waitGone(first));
    sound().CallMixer();
    const qint64 second = the::state().MixerTaskId;
    EXPECT_NE(second, first);
    ASSERT_TRUE(mixerchannel::ask(second, mixerchannel::Request::Raise, 5000));
    EXPECT_EQ(mixers(), QList<qint64>{second});
}

// The exit step asks the mixer to close: it ends by itself, before any
// terminate signal would.
TEST_F(CallMixer, ExitAsksTheMixerToClose) {
    QProcess mixer; // a child of the test's, so that its way out shows
    mixer.start(mixerProgram(), {});
    ASSERT_TRUE(mixer.waitForStarted());
    const qint64 pid = mixer.processId();
    the::state().MixerTaskId = int32_t(pid);
    ASSERT_TRUE(mixerchannel::ask(pid, mixerchannel::Request::Raise, 5000));
    mixerchannel::closeMixer();
    EXPECT_EQ(the::state().MixerTaskId, 0);
    ASSERT_TRUE(mixer.waitForFinished(5000));
    EXPECT_EQ(mixer.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(mixer.exitCode(), 0);
    EXPECT_FALSE(QFileInfo::exists(mixerchannel::socketPath(pid))) << "its socket went with it";
}

// No mixer program: text 3301, its name and text 3302 in one message, and
// nothing is started.
TEST_F(SoundServiceTest, MissingMixerIsNamedInTheMessage) {
    ScriptedDialogs dialogs;
    sound().CallMixer();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].textNumber, 3301);
    EXPECT_TRUE(dialogs.shown()[0].text.endsWith(the::texts().tx(3302)));
    EXPECT_EQ(the::state().MixerTaskId, 0);
}

} // namespace
} // namespace talvix::test

// Two copies of the program logging in at once to one single-statistics
// register: this test binary started twice as the "copies", each logging
// in with a name of its own. The first to hold record 1 asks the name (and
// takes its time to answer); the other finds the record written and asks
// only the code.
#include "pupils/tests/PupilFixture.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <gtest/gtest.h>

namespace talvix {
namespace {

constexpr int TextYourName = 3005;
constexpr int TextChooseCode = 3004;
const char* const FolderVariable = "TALVIX_SHARED_REGISTER";
const char* const NameVariable = "TALVIX_SHARED_NAME";

// Answers the name slowly, the code to choose and the code to type with
// "1234"; counts the name questions.
class CopyDialogs : public test::ScriptedDialogs {
public:
    std::optional<QString> inputBox(const platform::Prompt& p, const QString& title,
                                    const QString& def, bool masked) override {
        ScriptedDialogs::inputBox(p, title, def, masked);
        if (p.textNumber == TextYourName) {
            ++nameQuestions;
            QThread::msleep(400);
            return qEnvironmentVariable(NameVariable);
        }
        return p.textNumber == TextChooseCode ? std::optional<QString>("1234") : std::nullopt;
    }
    std::optional<QString> codeWord(const platform::Prompt& p, const QStringList& b) override {
        ScriptedDialogs::codeWord(p, b);
        return QString("1234");
    }
    int nameQuestions = 0;
};

class SharedFileCopy : public test::PupilFixture {};

TEST_F(SharedFileCopy, LogsIn) {
    const QString folder = qEnvironmentVariable(FolderVariable);
    if (folder.isEmpty()) GTEST_SKIP() << "started by SharedFile.TwoCopiesAskTheNameOnce";
    CopyDialogs copy;
    section("Pupils_s", {{"SingleStat", "True"}, {"Pupildir", folder}});
    pupils().InitSel();
    pupils().section("Pupils_s");
    pupils().ReadDirDrive();
    student().anmälan2();
    ASSERT_TRUE(loggedIn());
    std::printf("NAMEQUESTIONS %d\n", copy.nameQuestions);
    std::fflush(stdout);
}

TEST(SharedFile, TwoCopiesAskTheNameOnce) {
    test::TempDir folder;
    QProcess copies[2];
    const char* names[2] = {"Kim", "Alex"};
    for (int i = 0; i < 2; ++i) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(FolderVariable, folder.path());
        env.insert(NameVariable, names[i]);
        copies[i].setProcessEnvironment(env);
        copies[i].start(QCoreApplication::applicationFilePath(),
                        {"--gtest_filter=SharedFileCopy.LogsIn"});
    }
    int asked = 0;
    for (QProcess& copy : copies) {
        ASSERT_TRUE(copy.waitForFinished(60000));
        const QString out = QString::fromLocal8Bit(copy.readAllStandardOutput());
        EXPECT_EQ(copy.exitCode(), 0) << out.toStdString();
        const qsizetype at = out.indexOf("NAMEQUESTIONS ");
        ASSERT_GE(at, 0) << out.toStdString();
        asked += out.mid(at + 14, 1).toInt();
    }
    EXPECT_EQ(asked, 1);
    platform::RecordFile file;
    ASSERT_TRUE(file.open(folder.path() + "1000000.elv", 512, platform::RecordFile::Mode::Read));
    EXPECT_EQ(file.byteSize(), RegisterListRecord::Size);
    const RegisterListRecord r = RegisterListRecord::fromBuffer(file.read(1));
    EXPECT_TRUE(r.nameText() == "Kim" || r.nameText() == "Alex") << r.nameText().toStdString();
    EXPECT_EQ(r.RegNr, 0x1000000);
    EXPECT_EQ(r.PersonalCode, 1234.0f);
}

} // namespace
} // namespace talvix

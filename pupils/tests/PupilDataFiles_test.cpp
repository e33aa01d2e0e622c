// The pupil's saved work when an exercise closes: the recordings of its
// lines (wave and MP3 registers, StatID set and 0, missing lines, the
// period), the typed texts (unmarked exercises, the empty file), the
// internet register's queue on a loopback statistics server with and
// without sending at once, an encoder and a copy that fail, and the
// history record the results code appends.
#include "books/clsBook.h"
#include "core/Globals.h"
#include "core/SiteConfig.h"
#include "exercise/needs/ExerciseNeeds.h"
#include "exercise/run/ExerciseModel.h"
#include "exercise/run/ExerciseState.h"
#include "exercise/run/HistoryAndAnswers.h"
#include "exercise/run/clsRattning.h"
#include "platform/Clock.h"
#include "platform/FileOps.h"
#include "platform/Vb.h"
#include "pupils/PupilDataFiles.h"
#include "pupils/PupilHistory.h"
#include "pupils/tests/PupilFixture.h"
#include "registertree/RegisterTreeModel.h"
#include "sound/Mp3Convert.h"
#include "sound/WaveFile.h"
#include "tests/support/FakeTransfer.h"
#include "tests/support/FarlinkObject.h"
#include "tests/support/FtpServer.h"
#include "tests/support/NeedsDoubles.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <gtest/gtest.h>

namespace talvix {
namespace {

namespace vb = platform::vb;
using platform::FileFaults;
using platform::FileOp;

constexpr int32_t Exercise = 0x10203;
constexpr double Stamp = 46001.5;
constexpr int TextFolderNotMade = 2714;
constexpr int TextNotWritten = 4621;

struct ContentsDouble : test::PupilTreeDouble {
    RegisterTreeModel& model() override { return tree; }
    RegisterTreeModel tree;
};

struct Results : test::ResultsDouble {
    int points(int item) const override { return given.count(item) ? Givet : Start; }
    void SetKlar(int item) override { klar.push_back(item); }
    void save() override { ++saves; }
    std::set<int> given;
    std::vector<int> klar;
    int saves = 0;
};

struct Labels : test::WindowPartsDouble {
    QString Caption(int index) const override { return captions.value(index); }
    QStringList captions;
};

// A short wave file of samples of one value.
QByteArray wave(char sample) {
    const QByteArray samples(4410, sample);
    return sound::waveHeader(static_cast<uint32_t>(samples.size())) + samples;
}

class SaveWork : public test::PupilFixture {
protected:
    void SetUp() override {
        PupilFixture::SetUp();
        the::registerTreeWindows().contents.connect(contents);
        results.connect();
        labels.connect();
        beforeRegister();
        useRegister(keys);
        QDir().mkpath(pupils().Prefix());
        student().ElevReg("10101");
        student().setWorkdir(dir.path() + "work/");
        QDir().mkpath(dir.path() + "work");
        ASSERT_TRUE(the::book().setSection("B1"));
        the::book().ÖvningSelected = true;
        ExerciseState& ex = the::exerciseModel().state();
        ex.regNr = Exercise;
        ex.section = "B1";
        ex.header.Typ = 0;
        ex.header.UnderTyp = 1; // pronunciation
        ex.header.AntalRader = 4;
        ex.header.AntalOrd = 14;
        ex.mode = 1;
        clsRättning& marking = the::exerciseModel().Rättning();
        marking.setSaveSound(true);
        period(-1, 1);
        steps.recording = [this](int n) { return dir.path() + "work/" + vb::Hex(n) + "T.wav"; };
        steps.encode = [](const QString& file) {
            const QString mp3 = file.left(file.size() - 4) + ".mp3";
            return sound::encodeWave(file, mp3) ? mp3 : QString();
        };
        steps.hideAnswerBox = [this] { calls << "hide answer box"; };
        steps.enableWindow = [this](bool on) { calls << (on ? "enable" : "disable"); };
        pupildata::saveSteps() = steps;
    }
    void TearDown() override {
        typedanswers::CloseCollectFile();
        FileFaults::clear();
        pupildata::saveSteps() = pupildata::SaveSteps::program();
        PupilFixture::TearDown();
    }
    virtual void beforeRegister() {}
    // The exercise's first and last day, in days from today.
    void period(int from, int to) {
        const double today = std::floor(vb::toDateSerial(platform::Clock::current().now()));
        the::exerciseModel().Rättning().setStartDate(today + from);
        the::exerciseModel().Rättning().setFinishdate(today + to);
    }
    void record(int line, char sample) {
        dir.write("work/" + vb::Hex(line) + "T.wav", wave(sample));
    }
    void stamped() { contents.tree.statIds.add(Stamp, vb::Hex(Exercise) + "X"); }
    // Opens "collect.txt" in the work folder with lines in it, as the
    // exercise's start does.
    void collect(const QStringList& lines) {
        auto file = std::make_unique<platform::RecordFile>();
        ASSERT_TRUE(
            file->open(dir.path() + "work/collect.txt", 1, platform::RecordFile::Mode::ReadWrite));
        the::exerciseValues().CollectFile =
            static_cast<int16_t>(platform::FileNumbers::add(std::move(file)));
        for (const QString& l : lines)
            ASSERT_TRUE(typedanswers::WriteCollectLine(l));
    }
    QString folder() const { return student().Elevmapp() + "/"; }
    // The saved files (without the transfer's log).
    QStringList saved() const {
        QStringList files = QDir(folder()).entryList(QDir::Files, QDir::Name);
        files.removeAll("TalvLog.dat");
        return files;
    }
    QByteArray bytes(const QString& name) const {
        QFile f(folder() + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }

    std::vector<std::pair<QString, QString>> keys;
    ContentsDouble contents;
    Results results;
    Labels labels;
    pupildata::SaveSteps steps;
    QStringList calls;
};

struct RecordingRow {
    const char* name;
    bool mp3;
    bool stamped;
    QStringList expected;
};

class Recordings : public SaveWork, public ::testing::WithParamInterface<RecordingRow> {};

TEST_P(Recordings, EachRecordedLineUnderItsOwnNumber) {
    const RecordingRow& row = GetParam();
    pupils().mp3(row.mp3);
    if (row.stamped) stamped();
    for (int line : {0, 2, 3})
        record(line, static_cast<char>(line + 1));
    student().SaveDataFiles();
    EXPECT_EQ(saved(), row.expected);
    if (!row.mp3) {
        EXPECT_EQ(bytes(row.expected[1]), wave(3));
    }
    EXPECT_EQ(calls.first(), "hide answer box");
    EXPECT_EQ(calls.count("disable"), row.mp3 ? 3 : 0);
    EXPECT_TRUE(dialogs.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(
    SaveDataFiles, Recordings,
    ::testing::Values(
        RecordingRow{"WaveStatId0", false, false, {"B1_10203.0", "B1_10203.2", "B1_10203.3"}},
        RecordingRow{"WaveStamped",
                     false,
                     true,
                     {"B1_046001.500000.0", "B1_046001.500000.2", "B1_046001.500000.3"}},
        RecordingRow{"Mp3", true, false, {"B1_10203.m0", "B1_10203.m2", "B1_10203.m3"}}),
    test::RowName());

TEST_F(SaveWork, NothingOutsideThePeriodOrForAnExerciseNotSelected) {
    record(0, 1);
    collect({"\\001 01 a"});
    period(1, 3);
    student().SaveDataFiles();
    EXPECT_TRUE(saved().empty());
    period(-3, -1);
    student().SaveDataFiles();
    EXPECT_TRUE(saved().empty());
    period(-1, 1);
    the::book().ÖvningSelected = false;
    student().SaveDataFiles();
    EXPECT_TRUE(saved().empty());
    EXPECT_EQ(calls, QStringList({"hide answer box", "hide answer box", "hide answer box"}));
}

TEST_F(SaveWork, ALineWhoseEncodingFailsIsKeptAsWaveUnderItsOwnNumber) {
    pupils().mp3(true);
    record(0, 1);
    record(1, 2);
    pupildata::saveSteps().encode = [this](const QString& file) {
        return file.endsWith("1T.wav") ? QString() : steps.encode(file);
    };
    student().SaveDataFiles();
    EXPECT_EQ(saved(), QStringList({"B1_10203.1", "B1_10203.m0"}));
    EXPECT_EQ(bytes("B1_10203.1"), wave(2));
    EXPECT_EQ(calls, QStringList({"hide answer box", "disable", "enable", "disable", "enable"}));
}

TEST_F(SaveWork, ACopyThatFailsKeepsTheOldFileAndTheOthersAreSaved) {
    record(0, 1);
    record(1, 2);
    dir.write("reg/10101/B1_10203.0", "old");
    FileFaults::fail(FileOp::Write, folder() + "B1_10203.0");
    student().SaveDataFiles();
    EXPECT_EQ(bytes("B1_10203.0"), "old");
    EXPECT_EQ(bytes("B1_10203.1"), wave(2));
    ASSERT_EQ(dialogs.textNumbers(), std::vector<int>({TextNotWritten}));
    EXPECT_TRUE(dialogs.shown()[0].text.contains("B1_10203.0"));
}

TEST_F(SaveWork, AFolderThatCannotBeMadeIsNamed) {
    record(0, 1);
    QDir(folder()).removeRecursively();
    FileFaults::fail(FileOp::MakeDir, "");
    collect({"\\001 01 a"});
    student().SaveDataFiles();
    EXPECT_FALSE(QFileInfo::exists(folder()));
    ASSERT_FALSE(dialogs.textNumbers().empty());
    EXPECT_EQ(dialogs.textNumbers()[0], TextFolderNotMade);
    EXPECT_EQ(the::exerciseValues().CollectFile, 0);
}

TEST_F(SaveWork, TheTypedTextsOfAnUnmarkedExerciseComeFromTheLabels) {
    the::exerciseModel().state().mode = 0;
    the::exerciseModel().Rättning().setNoCheck(true);
    labels.captions = QStringList(14, QString());
    labels.captions[11] = "a\r\nb";
    labels.captions[2] = "given";
    results.given = {3};
    collect({"\\001 01 typed"});
    the::state().ExerciseChanged = true;
    student().SaveDataFiles();
    EXPECT_EQ(saved(), QStringList({"B1_10203.X"}));
    const QByteArray x = bytes("B1_10203.X");
    EXPECT_TRUE(x.startsWith("\\001 01 typed\r\n\\001 01 \r\n\\002 01 \r\n\\004 01 \r\n"))
        << x.toStdString();
    EXPECT_TRUE(x.contains("\\012 01 a\r\n\\012 02 b\r\n")) << x.toStdString();
    EXPECT_FALSE(x.contains("given"));
    EXPECT_EQ(results.klar.size(), 13u);
    EXPECT_EQ(results.saves, 1);
    EXPECT_EQ(the::exerciseValues().CollectFile, 0);
    the::state().ExerciseChanged = false;
}

TEST_F(SaveWork, AnEmptyCollectionIsDeletedAndNothingSaved) {
    the::exerciseModel().state().mode = 0;
    collect({});
    student().SaveDataFiles();
    EXPECT_TRUE(saved().empty());
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "work/collect.txt"));
    EXPECT_EQ(results.saves, 0);
}

// ---- The statistics server -----------------------------------------------------

class SaveToServer : public SaveWork {
protected:
    void beforeRegister() override {
        keys = {{"Internet", "True"}, {"interpath", "7a"}};
        ASSERT_TRUE(ftp.start()) << ftp.error();
        services.make = [] { return std::unique_ptr<QObject>(test::makeFarlink()); };
        services.connect();
        clsServer& site = the::siteConfig().statserver;
        site.Hostname = ftp.hostname();
        site.UserID = ftp.user();
        site.Password = ftp.password();
        site.Path = "/stats";
        site.Putfile = "statput.dat";
    }
    void TearDown() override {
        pupils().connection().Quit();
        pupils().connection().CloseNet();
        the::siteConfig().statserver = clsServer{};
        SaveWork::TearDown();
    }
    // The transfer sends names in lower case.
    QByteArray remote(const QString& name) const {
        QFile f(ftp.file("stats/7a/10101/" + name.toLower()));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
    test::FtpServer ftp;
    test::TestNetServices services;
};

TEST_F(SaveToServer, SentAtOnceUnderTheServersNames) {
    pupils().IntSendAlways(true);
    pupils().mp3(true);
    record(1, 2);
    student().SaveDataFiles();
    // Saved as MP3 here, named by the line alone on the server.
    EXPECT_EQ(saved(), QStringList({"B1_10203.m1"}));
    EXPECT_EQ(remote("B110203.1"), bytes("B1_10203.m1"));
    the::exerciseModel().state().mode = 0;
    collect({"\\005 01 five"});
    student().SaveDataFiles();
    // The typed texts of an exercise without a StatID: "000000.000000".
    EXPECT_EQ(remote("B1000000.000000.X"), "\\005 01 five\r\n");
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(SaveToServer, QueuedUntilTheQueueIsSent) {
    stamped();
    record(0, 1);
    student().SaveDataFiles();
    the::exerciseModel().state().mode = 0;
    collect({"\\005 01 five"});
    student().SaveDataFiles();
    EXPECT_EQ(saved(), QStringList({"B1_046001.500000.0", "B1_046001.500000.X"}));
    EXPECT_EQ(remote("B110203.0"), "<none>");
    ASSERT_TRUE(pupils().connection().PutInternet("send"));
    EXPECT_EQ(remote("B110203.0"), wave(1));
    EXPECT_EQ(remote("B1046001.500000.X"), "\\005 01 five\r\n");
}

// ---- The history ----------------------------------------------------------------

TEST_F(SaveWork, AHistoryRecordGoesIntoThePupilFolderAndANamelessOneSaysNil) {
    QDir(folder()).removeRecursively();
    StatExerciseRecord r;
    r.setRegNr(Exercise);
    r.setName("Verbs");
    r.setEventKind(StatExerciseRecord::EventStarted);
    student().AppendHistory(r);
    EXPECT_TRUE(dialogs.shown().empty());
    StatExerciseRecord nameless;
    nameless.setEventKind(StatExerciseRecord::EventSaved);
    student().AppendHistory(nameless);
    StatExerciseRecord logout;
    logout.setEventKind(StatExerciseRecord::EventLoggingOut);
    student().AppendHistory(logout);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, "Nil");
    EXPECT_EQ(pupilhistory::read(folder() + "Logging.Y").size(), 3u);
}

} // namespace
} // namespace talvix

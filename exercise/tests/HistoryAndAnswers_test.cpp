// The pupil data an exercise's start writes: the history line under the
// user's locale, and the typed-answer file: saved answers fetched from a
// statistics server on loopback and put back into the word labels, or
// copied to start "collect.txt", which is then opened for the answers of
// this run; files that cannot be used are logged and left.
#include "exercise/run/HistoryAndAnswers.h"

#include "core/Logging.h"
#include "core/clsNet.h"
#include "exercise/run/clsRattning.h"
#include "exercise/tests/ExerciseFixture.h"
#include "tests/support/NeedsDoubles.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <gtest/gtest.h>
#include <vector>

namespace talvix {
namespace {

using platform::FileFaults;
using platform::FileOp;

constexpr int32_t Ex1 = 0x10101;
constexpr double Stamp = 45000.25;
constexpr int TextRecorded = 3415;

struct PupilFiles : test::PupilDouble {
    QString Elevmapp() const override { return folder; }
    QString Workdir() const override { return work; }
    QString ElevReg() const override { return "7"; }
    QString GetSaveFileName(int32_t) const override {
        return folder + "/Verbs_" + platform::vb::FormatFixed(Stamp, 6, 6);
    }
    // The register keeps its files on the statistics server.
    bool Internet() const override { return internet; }
    QString Interpath() const override { return "/stats/"; }
    QString folder;
    QString work;
    bool internet = false;
};

// The register's server: its settings are the pupil's session's, its
// connection the pupil register's.
struct ServerDouble : test::PupilRegisterDouble {};

struct LabelsDouble : test::WindowPartsDouble {
    int count() const override { return int(captions.size()); }
    QString Caption(int index) const override { return captions.at(size_t(index)); }
    void setCaption(int index, const QString& text) override { captions.at(size_t(index)) = text; }
    std::vector<QString> captions{"w1", "w2", "w3", "w4"};
};

class PupilFilesTest : public test::ExerciseTest {
protected:
    void SetUp() override {
        ExerciseTest::SetUp();
        pupil.folder = home.path() + "pupils/7";
        pupil.work = home.path() + "pupilwork/";
        QDir().mkpath(pupil.folder);
        QDir().mkpath(pupil.work);
        the::exerciseNeeds().pupil.connect(pupil);
        server.connect();
        the::exerciseNeeds().labels.connect(labels);
        ASSERT_TRUE(logging::start(home.path() + "log/"));
        openBook();
        choose(Ex1);
        exercise().setStatID(Stamp);
        // A dictation exercise of four words that saves typed text, its
        // answers checked.
        exercise().header().Typ = 0;
        exercise().header().UnderTyp = 2;
        exercise().header().AntalOrd = 4;
        exercise().setMode(0);
        marking().setSaveText(true);
        marking().setNoCheck(false);
    }
    void TearDown() override {
        logging::stop();
        ExerciseTest::TearDown();
    }

    static clsRättning& marking() { return exercise().Rättning(); }
    QString collect() const { return pupil.work + "collect.txt"; }
    QString saved() const { return typedanswers::TypedTextFile(Ex1); }
    static QByteArray contents(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
    }
    static void write(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    static QString logText() { return QString::fromUtf8(contents(logging::file())); }
    static int16_t collectFile() { return the::exerciseValues().CollectFile; }

    PupilFiles pupil;
    ServerDouble server;
    LabelsDouble labels;
};

// ---- the history line -------------------------------------------------------

struct LocaleRow {
    const char* name;
    QLocale locale;
    const char* start;
    const char* statId;
};

class HistoryLocales : public PupilFilesTest, public testing::WithParamInterface<LocaleRow> {
protected:
    void TearDown() override {
        QLocale::setDefault(before_);
        PupilFilesTest::TearDown();
    }
    QLocale before_;
};

TEST_P(HistoryLocales, LinesAreAppendedWithTheRegionalDateAndNumber) {
    test::FixtureItem tree = verbs("Ex\t1 \xC3\xA4");
    openBook({}, false, tree);
    choose(Ex1);
    exercise().setStatID(Stamp);
    QLocale::setDefault(GetParam().locale);
    ASSERT_TRUE(history::AddHistoryLine());
    clock.advance(3600);
    ASSERT_TRUE(history::AddHistoryLine());

    const QString line = "Verbs\tPresent tense\tRegular\tEx 1 \u00E4\t%1\t\t10101\t" +
                         QString::fromUtf8(GetParam().statId);
    const QString first = line.arg(QString::fromUtf8(GetParam().start).arg(10));
    const QString second = line.arg(QString::fromUtf8(GetParam().start).arg(11));
    EXPECT_EQ(contents(pupil.folder + "/history.dat"),
              platform::toCp1252(first + "\r\n" + second + "\r\n"));
    EXPECT_TRUE(dialogs.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, HistoryLocales,
    testing::Values(LocaleRow{"Swedish", QLocale(QLocale::Swedish, QLocale::Sweden),
                              "2026-03-14 %1:30:00", "45000,25"},
                    LocaleRow{"English", QLocale(QLocale::English, QLocale::UnitedStates),
                              "3/14/26 %1:30:00 AM", "45000.25"}),
    test::RowName());

// The list files' names are free bytes: a tab or a line break in one
// would split the line.
TEST_F(PupilFilesTest, TabsAndLineBreaksInTheNamesBecomeBlanks) {
    const test::FixtureItem tree{
        0,
        "Verbs",
        {{1,
          "Present\r\ntense",
          {{0x101, "Regu\rlar", {{0x10101, "Ex\n1\t\xC3\xA4", {}, 0, 250, 45000.25}}}}}}};
    openBook({}, false, tree);
    choose(Ex1);
    ASSERT_TRUE(history::AddHistoryLine());
    const QStringList lines =
        platform::fromCp1252(contents(pupil.folder + "/history.dat")).split("\r\n");
    ASSERT_EQ(lines.size(), 2) << lines.join('|').toStdString();
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[0].split('\t').mid(0, 4),
              (QStringList{"Verbs", "Present  tense", "Regu lar", "Ex 1 \u00E4"}));
    EXPECT_EQ(lines[0].split('\t').size(), 8);
}

TEST_F(PupilFilesTest, AHistoryFileThatCannotBeWrittenIsLoggedAndLeft) {
    const QString path = pupil.folder + "/history.dat";
    FileFaults::fail(FileOp::Create, path);
    EXPECT_FALSE(history::AddHistoryLine());
    EXPECT_FALSE(QFile::exists(path));

    write(path, "old\r\n");
    FileFaults::markReadOnly(path);
    EXPECT_FALSE(history::AddHistoryLine());
    EXPECT_EQ(contents(path), "old\r\n");

    pupil.folder.clear(); // nobody logged in
    EXPECT_FALSE(history::AddHistoryLine());
    EXPECT_TRUE(logText().contains("history: cannot write " + path));
    EXPECT_TRUE(dialogs.shown().empty());
}

// ---- saved answers back into the labels -----------------------------------------

// Lines for words 1 and 2 (three parts, the last blank), and lines the
// labels must not take: word 0, a word past the text, part 0, a damaged
// number, a line too short to hold its fields. The last line ends with LF.
const QByteArray SavedAnswers = "\\001 01  first \r\n"
                                "\\002 01 two\r\n\\002 02  lines \r\n\\002 03    \r\n"
                                "\\000 01 zero\r\n\\005 01 beyond\r\n\\003 00 part0\r\n"
                                "\\0x3 01 damaged\r\n\\004 01\r\n\\004 01 four\n";

class FromServer : public PupilFilesTest {
protected:
    void SetUp() override {
        PupilFilesTest::SetUp();
        ASSERT_TRUE(ftp.start()) << ftp.error();
        net.make = [] { return std::unique_ptr<QObject>(test::makeFarlink()); };
        clsServer site;
        site.Hostname = ftp.hostname();
        site.UserID = ftp.user();
        site.Password = ftp.password();
        site.Path = "/stats";
        site.Putfile = "statput.dat";
        statistics.SetNet(site, "STAT");
        pupil.internet = true;
        server.connection = &statistics;
        contentsWindow.stamp(Ex1, 46001.5); // the server's name takes the index's StatID
        contentsWindow.connect();
        marking().setNoCheck(true);
    }
    void TearDown() override {
        statistics.Quit();
        statistics.CloseNet();
        PupilFilesTest::TearDown();
    }
    QString remote() const { return "stats/7/Verbs046001.500000.X"; }

    test::FtpServer ftp;
    clsNet statistics;
    test::IndexContents contentsWindow;
};

TEST_F(FromServer, SavedAnswersComeBackIntoTheLabels) {
    ftp.put(remote(), SavedAnswers);
    write(collect(), "an earlier exercise's answers\r\n");
    ASSERT_TRUE(typedanswers::StartTypedAnswers(true));
    EXPECT_EQ(labels.captions, (std::vector<QString>{"first", "two\rlines", "w3", "four"}));
    EXPECT_EQ(contents(saved()), SavedAnswers) << ftp.events().join('\n').toStdString();
    EXPECT_FALSE(QFile::exists(collect()));
    EXPECT_EQ(collectFile(), 0);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(FromServer, AFileTheServerDoesNotHaveLeavesTheOlderCopyWithoutAQuestion) {
    write(saved(), "\\003 01 older\r\n");
    ASSERT_TRUE(typedanswers::StartTypedAnswers(true));
    EXPECT_EQ(labels.captions, (std::vector<QString>{"w1", "w2", "older", "w4"}));
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_TRUE(logText().contains("typed answers: not fetched /stats/7/Verbs046001.500000.X"));
}

TEST_F(FromServer, ANewerSavedFileIsNotReplacedByTheServersCopy) {
    ftp.put(remote(), SavedAnswers);
    write(saved(), "\\003 01 newer\r\n");
    QFile file(saved());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addDays(1),
                                 QFileDevice::FileModificationTime));
    file.close();
    ASSERT_TRUE(typedanswers::StartTypedAnswers(true));
    EXPECT_EQ(labels.captions, (std::vector<QString>{"w1", "w2", "newer", "w4"}));
    EXPECT_EQ(contents(pupil.folder + "/Verbs046001.500000.X"), SavedAnswers);
}

// ---- "collect.txt" for the answers of this run ----------------------------------

TEST_F(PupilFilesTest, CheckedAnswersStartFromACopyOfTheSavedOnes) {
    write(saved(), SavedAnswers);
    ASSERT_TRUE(typedanswers::StartTypedAnswers(true));
    ASSERT_NE(collectFile(), 0);
    EXPECT_EQ(dialogs.textNumbers(), std::vector<int>{TextRecorded});
    EXPECT_EQ(labels.captions, (std::vector<QString>{"w1", "w2", "w3", "w4"}));

    const QString line = typedanswers::makeLine(3, 2, "trois");
    EXPECT_EQ(line, "\\003 02 trois");
    ASSERT_TRUE(typedanswers::WriteCollectLine(line));
    EXPECT_EQ(contents(collect()), SavedAnswers + "\\003 02 trois\r\n");
    EXPECT_EQ(typedanswers::CollectLength(), SavedAnswers.size() + 15);

    typedanswers::CloseCollectFile();
    EXPECT_EQ(collectFile(), 0);
    EXPECT_FALSE(typedanswers::WriteCollectLine(line));
    EXPECT_EQ(typedanswers::CollectLength(), 0);
}

// Cases in which the saved file is not used, but the answers are recorded
// in a new "collect.txt".
struct FreshRow {
    const char* name;
    std::function<void(PupilFiles&)> arrange;
};

class FreshCollect : public PupilFilesTest, public testing::WithParamInterface<FreshRow> {};

TEST_P(FreshCollect, StartsEmpty) {
    write(saved(), SavedAnswers);
    write(collect(), "old\r\n");
    GetParam().arrange(pupil);
    ASSERT_TRUE(typedanswers::StartTypedAnswers(true));
    EXPECT_NE(collectFile(), 0);
    EXPECT_EQ(contents(collect()), "");
    EXPECT_EQ(dialogs.textNumbers(), std::vector<int>{TextRecorded});
}

INSTANTIATE_TEST_SUITE_P(
    Table, FreshCollect,
    testing::Values(FreshRow{"PictureExercise", [](PupilFiles&) { the::exercise().setTyp(3); }},
                    FreshRow{
                        "NoPupilFolder",
                        [](PupilFiles& p) { ASSERT_TRUE(QDir(p.folder).removeRecursively()); }}),
    test::RowName());

// Cases in which the exercise keeps no typed answers: "collect.txt" is left
// as it is, and a file still open from before is closed.
struct IdleRow {
    const char* name;
    std::function<void()> arrange;
    bool windowOpen = true;
};

class NoTypedAnswers : public PupilFilesTest, public testing::WithParamInterface<IdleRow> {};

TEST_P(NoTypedAnswers, LeaveCollectAlone) {
    ASSERT_TRUE(typedanswers::StartTypedAnswers(true));
    ASSERT_NE(collectFile(), 0);
    write(collect(), "kept\r\n");
    dialogs.clear();
    GetParam().arrange();
    EXPECT_FALSE(typedanswers::KeepsTypedAnswers(GetParam().windowOpen));
    EXPECT_FALSE(typedanswers::StartTypedAnswers(GetParam().windowOpen));
    EXPECT_EQ(collectFile(), 0);
    EXPECT_EQ(platform::FileNumbers::openCount(), 0);
    EXPECT_EQ(contents(collect()), "kept\r\n");
    EXPECT_TRUE(dialogs.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, NoTypedAnswers,
    testing::Values(IdleRow{"Pronunciation", [] { the::exercise().setMode(1); }},
                    IdleRow{"NoSaveText", [] { the::exercise().Rättning().setSaveText(false); }},
                    IdleRow{"WindowClosed", [] {}, false}),
    test::RowName());

// Files that cannot be used: the exercise starts all the same; CollectFile
// stays 0 when "collect.txt" could not be made new or opened.
struct FaultRow {
    const char* name;
    bool savedFile;
    std::function<void(const QString& collect, const QString& saved)> fault;
    bool opened;
    const char* logged;
};

class CollectFaults : public PupilFilesTest, public testing::WithParamInterface<FaultRow> {};

TEST_P(CollectFaults, AreLoggedAndLeft) {
    const FaultRow& row = GetParam();
    write(collect(), "old\r\n");
    if (row.savedFile) write(saved(), SavedAnswers);
    row.fault(platform::paths::resolve(collect()), platform::paths::resolve(saved()));
    ASSERT_TRUE(typedanswers::StartTypedAnswers(true));
    EXPECT_EQ(collectFile() != 0, row.opened);
    EXPECT_EQ(dialogs.showedText(TextRecorded), row.opened);
    EXPECT_TRUE(logText().contains(QString::fromUtf8(row.logged))) << logText().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Table, CollectFaults,
    testing::Values(
        FaultRow{"CannotOpen", false,
                 [](const QString& c, const QString&) { FileFaults::fail(FileOp::Open, c); }, false,
                 "typed answers: cannot open"},
        FaultRow{"OldOneCannotBeDeleted", false,
                 [](const QString& c, const QString&) { FileFaults::fail(FileOp::Remove, c); },
                 false, "is left unopened"},
        FaultRow{"OldOneReplacedByTheCopy", true,
                 [](const QString& c, const QString&) { FileFaults::fail(FileOp::Remove, c); },
                 true, "typed answers: cannot delete"},
        FaultRow{"CopyFailsToo", true,
                 [](const QString& c, const QString&) {
                     FileFaults::fail(FileOp::Remove, c);
                     FileFaults::fail(FileOp::Write, c);
                 },
                 false, "typed answers: cannot copy"},
        FaultRow{"SavedFileUnreadable", true,
                 [](const QString&, const QString& s) { FileFaults::fail(FileOp::Open, s); }, true,
                 "typed answers: cannot copy"}),
    test::RowName());

TEST_F(PupilFilesTest, AnUnreadableSavedFileRestoresNothing) {
    marking().setNoCheck(true);
    write(saved(), SavedAnswers);
    FileFaults::fail(FileOp::Open, platform::paths::resolve(saved()));
    ASSERT_TRUE(typedanswers::StartTypedAnswers(true));
    EXPECT_EQ(labels.captions, (std::vector<QString>{"w1", "w2", "w3", "w4"}));
    EXPECT_TRUE(logText().contains("typed answers: cannot read"));
    EXPECT_TRUE(dialogs.shown().empty());
}

} // namespace
} // namespace talvix

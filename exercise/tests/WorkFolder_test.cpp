// The work folder: preparing it from the storage and marking folders, the
// missing exercise, the window left by the exercise before, clearing with
// its retries, forced pass and fresh folder, the stale scratch folders, the
// clean-ups, and the fetch as far as it runs without a server.
#include "exercise/tests/WorkFolderFixture.h"

#include "core/Exit.h"
#include "core/clsUser.h"
#include "platform/FileOps.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <numeric>

namespace talvix {
namespace {

using test::WorkFolderTest;
namespace paths = platform::paths;
using platform::FileFaults;
using platform::FileOp;

constexpr int32_t Ex1 = 0x10101;
constexpr int32_t Ex2 = 0x10102;
constexpr int32_t Missing = 0x10103;

// "name=content" of every file in a folder, in name order.
QString contents(const QString& folder) {
    QStringList out;
    for (const QFileInfo& fi : QDir(folder).entryInfoList(
             QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name)) {
        QFile f(fi.filePath());
        f.open(QIODevice::ReadOnly);
        out << fi.fileName() + "=" + QString::fromLatin1(f.readAll());
    }
    return out.join(',');
}

// ---- preparing ------------------------------------------------------------------

TEST_F(WorkFolderTest, CopiesTheStoragePlainFilesIntoTheClearedWorkFolder) {
    openBook();
    put("ex/10101/data.tqx", "D");
    put("ex/10101/a.wav", "A");
    put("ex/10101/.hidden", "H");
    put("ex/10101/sub/x.wav", "X");
    put("work/talvtemp/old1.wav");
    put("work/talvtemp/old2.tqx");
    pupil.folder = folder("pupil") + "p1/10101/";
    display.calls.clear();

    ASSERT_TRUE(workFolder().SetNewDir(Ex1));
    EXPECT_EQ(exercise().RegNr(), Ex1);
    EXPECT_EQ(exercise().Workdir(), work());
    EXPECT_EQ(contents(work()), "a.wav=A,data.tqx=D");
    EXPECT_TRUE(names("work/talvtemp").size() == 2) << names("work/talvtemp").join(' ');
    EXPECT_TRUE(QDir(pupil.folder).exists());
    EXPECT_EQ(players.closed, std::vector<int>{3});
    EXPECT_EQ(window.soundPanelHides, 1);
    EXPECT_EQ(display.calls, (QStringList{"Message T3406", "Message "}));
    EXPECT_FALSE(hourglass::busy());
    EXPECT_TRUE(dialogs.shown().empty());

    QStringList lines = logLines();
    lines = lines.mid(lines.indexOf("SetNewDir 2 " + folder("ex") + "10101"));
    EXPECT_EQ(lines, (QStringList{"SetNewDir 2 " + folder("ex") + "10101",
                                  "SetNewDir 1 " + folder("work") + "talvtemp",
                                  "Erazing " + work() + "old1.wav***", "OK",
                                  "Erazing " + work() + "old2.tqx***", "OK", "SetNewDir: Ready"}));
}

TEST_F(WorkFolderTest, AnEmptyStorageFolderGivesAnEmptyWorkFolder) {
    openBook();
    put("work/talvtemp/old.wav");
    ASSERT_TRUE(workFolder().SetNewDir(Ex2));
    EXPECT_TRUE(names("work/talvtemp").isEmpty());
}

TEST_F(WorkFolderTest, TheLoadingPictureStandsForTheLoadingText) {
    openBook("Resourcedir=" + folder("res"));
    put("res/HourGlass.jpg", "jpeg");
    the::book().ReadBookIni();
    ASSERT_FALSE(the::book().HourGlass().isEmpty());
    display.calls.clear();
    ASSERT_TRUE(workFolder().SetNewDir(Ex1));
    EXPECT_EQ(display.calls, (QStringList{"ShowPicture", "HidePicture"}));
}

TEST_F(WorkFolderTest, TheCollectedSoundIsPreparedInTheFilledWorkFolder) {
    openBook();
    put("ex/10101/assembly.mp3", "M");
    QStringList seen;
    the::exerciseSeams().prepareCollectedSound = [&](const QString& workdir) {
        seen << workdir << contents(workdir);
        return true;
    };
    ASSERT_TRUE(workFolder().SetNewDir(Ex1));
    EXPECT_EQ(seen, (QStringList{work(), "assembly.mp3=M"}));

    // One that cannot be prepared gives up the choice.
    the::exerciseSeams().prepareCollectedSound = [](const QString&) { return false; };
    display.calls.clear();
    EXPECT_FALSE(workFolder().SetNewDir(Ex2));
    EXPECT_EQ(exercise().RegNr(), Ex1);
    EXPECT_EQ(display.calls, (QStringList{"Message T3406", "Message "}));
    EXPECT_FALSE(hourglass::busy());
}

// The marking folder k10101 beside a storage folder holding all five names.
struct MarkingRow {
    const char* name;
    bool folderOnDisk;
    std::vector<const char*> marking; // the marking folder's files
    const char* work;                 // the work folder afterwards
};

class Marking : public WorkFolderTest, public ::testing::WithParamInterface<MarkingRow> {};

TEST_P(Marking, LaysTheFirstFourAsASetAndCopyTvxAlone) {
    const MarkingRow& row = GetParam();
    openBook("Corrdir=" + folder("corr"));
    for (const char* name :
         {"data.tqx", "bakgrund.tvx", "intro.tvx", "avslut.tvx", "copy.tvx", "a.wav"})
        put(QString("ex/10101/") + name, "S");
    if (row.folderOnDisk) QDir().mkpath(folder("corr") + "k10101");
    for (const char* name : row.marking)
        put(QString("corr/k10101/") + name, "K");
    ASSERT_TRUE(workFolder().SetNewDir(Ex1));
    EXPECT_EQ(contents(work()), row.work);
    EXPECT_EQ(contents(folder("ex") + "10101").count("=S"), 6); // the stored copy as it was
}

INSTANTIATE_TEST_SUITE_P(
    Table, Marking,
    ::testing::Values(
        MarkingRow{"NoMarkingFolderOnDisk",
                   false,
                   {},
                   "a.wav=S,avslut.tvx=S,bakgrund.tvx=S,copy.tvx=S,data.tqx=S,intro.tvx=S"},
        MarkingRow{"EmptyMarkingFolder", true, {}, "a.wav=S,copy.tvx=S"},
        MarkingRow{"OnlyDataTqx", true, {"data.tqx"}, "a.wav=S,copy.tvx=S,data.tqx=K"},
        MarkingRow{"OnlyCopyTvx", true, {"Copy.tvx"}, "a.wav=S,copy.tvx=K"},
        MarkingRow{"AllFive",
                   true,
                   {"data.tqx", "bakgrund.tvx", "intro.tvx", "avslut.tvx", "copy.tvx"},
                   "a.wav=S,avslut.tvx=K,bakgrund.tvx=K,copy.tvx=K,data.tqx=K,intro.tvx=K"}),
    test::RowName());

TEST_F(WorkFolderTest, EqualPrefixesKeepEveryStoredFile) {
    openBook("Corrdir=" + folder("corr"), true);
    put("ex/10101/data.tqx", "S");
    put("ex/10101/a.wav", "S");
    put("ex/10101/assembly.mp3", "S");
    put("corr/k10101/data.tqx", "K");
    bool prepared = false;
    the::exerciseSeams().prepareCollectedSound = [&](const QString&) {
        prepared = true;
        return true;
    };
    const QString stored = contents(folder("ex") + "10101");

    ASSERT_TRUE(workFolder().SetNewDir(Ex1));
    EXPECT_EQ(exercise().Workdir(), folder("ex") + "10101/");
    EXPECT_EQ(contents(folder("ex") + "10101"), stored);
    EXPECT_FALSE(prepared);
    exercise().SetLastLoaded();
    workFolder().RemoveWorkdir();
    EXPECT_EQ(contents(folder("ex") + "10101"), stored);
    EXPECT_FALSE(exercise().LastLoaded(Ex1, "Verbs"));
}

// ---- the missing exercise -----------------------------------------------------------

struct MissingRow {
    const char* name;
    bool author;
    std::optional<bool> create;
    int answer; // the button pressed when asked
    bool result;
    std::vector<int> texts;
};

class MissingExercise : public WorkFolderTest, public ::testing::WithParamInterface<MissingRow> {};

TEST_P(MissingExercise, IsMadeForAnAuthorWhoWantsItAndRefusedOtherwise) {
    const MissingRow& row = GetParam();
    openBook();
    ASSERT_TRUE(workFolder().SetNewDir(Ex2));
    put("work/talvtemp/left.wav");
    the::user().Designer = row.author;
    dialogs.answer(row.answer);

    EXPECT_EQ(workFolder().SetNewDir(Missing, row.create), row.result);
    EXPECT_EQ(dialogs.textNumbers(), row.texts);
    EXPECT_EQ(players.closed.size(), 1u); // the players stay open
    if (row.result) {
        EXPECT_EQ(exercise().RegNr(), Missing);
        EXPECT_TRUE(names("work/talvtemp").isEmpty());
    } else {
        EXPECT_EQ(exercise().RegNr(), Ex2);
        EXPECT_EQ(exercise().Xdir2(), folder("ex") + "10102");
        EXPECT_EQ(names("work/talvtemp"), QStringList{"left.wav"});
    }
    EXPECT_FALSE(QDir(folder("ex") + "10103").exists());
}

INSTANTIATE_TEST_SUITE_P(
    Table, MissingExercise,
    ::testing::Values(MissingRow{"AuthorAskedSaysYes", true, std::nullopt, 1, true, {3407}},
                      MissingRow{"AuthorAskedSaysNo", true, std::nullopt, 2, false, {3407}},
                      MissingRow{"AuthorWithCreate", true, true, 1, true, {}},
                      MissingRow{"AuthorWithCreateFalse", true, false, 1, false, {}},
                      MissingRow{"PupilWithCreate", false, true, 1, false, {3403}},
                      MissingRow{"Pupil", false, std::nullopt, 1, false, {3403}}),
    test::RowName());

// ---- the window the exercise before left ----------------------------------------

struct LabelsRow {
    const char* name;
    int words; // the header's word count left by the exercise before
    int labels;
    int hidden;
};

class PreviousLabels : public WorkFolderTest, public ::testing::WithParamInterface<LabelsRow> {};

TEST_P(PreviousLabels, AreHiddenUpToTheWordCountOrTheLabelArray) {
    const LabelsRow& row = GetParam();
    openBook();
    exercise().header().AntalOrd = static_cast<int16_t>(row.words);
    labels.size = row.labels;
    ASSERT_TRUE(workFolder().SetNewDir(Ex1));
    std::vector<int> expected(static_cast<size_t>(row.hidden));
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(labels.hidden, expected);
    EXPECT_EQ(window.soundPanelHides, 1);
}

INSTANTIATE_TEST_SUITE_P(Table, PreviousLabels,
                         ::testing::Values(LabelsRow{"NoExerciseShownYet", 0, 5, 0},
                                           LabelsRow{"FewerLabelsThanWords", 5, 3, 3},
                                           LabelsRow{"MostThatAreHidden", 372, 400, 372},
                                           LabelsRow{"TooManyWords", 373, 400, 0}),
                         test::RowName());

// ---- failures ---------------------------------------------------------------------

TEST_F(WorkFolderTest, AFileThatCannotBeCopiedEndsTheProgramAfterText3217) {
    openBook();
    put("ex/10101/a.wav");
    FileFaults::fail(FileOp::Open, paths::resolve(folder("ex") + "10101/a.wav"));
    EXPECT_THROW(workFolder().SetNewDir(Ex1), ProgramExit);
    ASSERT_EQ(dialogs.textNumbers(), std::vector<int>{3217});
    EXPECT_TRUE(dialogs.shown()[0].text.endsWith(folder("ex") + "10101/a.wav"));
    EXPECT_FALSE(hourglass::busy());
}

struct FolderRow {
    const char* name;
    const char* keys;
    const char* folder; // below home/verbs/, the one that cannot be made
};

class FolderNotMade : public WorkFolderTest, public ::testing::WithParamInterface<FolderRow> {};

TEST_P(FolderNotMade, GivesText2714AndThePreviousExercise) {
    const FolderRow& row = GetParam();
    openBook(row.keys);
    ASSERT_TRUE(workFolder().SetNewDir(Ex2));
    QDir(work()).removeRecursively();
    FileFaults::fail(FileOp::MakeDir, folder(row.folder).chopped(1));
    EXPECT_FALSE(workFolder().SetNewDir(row.keys[0] ? Missing : Ex1));
    EXPECT_EQ(dialogs.textNumbers(), std::vector<int>{2714});
    EXPECT_EQ(exercise().RegNr(), Ex2);
    EXPECT_FALSE(hourglass::busy());
}

INSTANTIATE_TEST_SUITE_P(Table, FolderNotMade,
                         ::testing::Values(FolderRow{"StorageOfAnInternetBook",
                                                     "Internet=True\nInterPath=verbs", "ex/10103"},
                                           FolderRow{"WorkFolder", "", "work/talvtemp"}),
                         test::RowName());

// ---- clearing -------------------------------------------------------------------------

TEST_F(WorkFolderTest, AReadOnlyFileSpendsTheRetriesAndGoesByForce) {
    openBook();
    put("work/talvtemp/ro.wav");
    put("work/talvtemp/.hidden");
    FileFaults::markReadOnly(paths::resolve(work() + "ro.wav"));
    ASSERT_TRUE(workFolder().SetNewDir(Ex1));
    EXPECT_EQ(exercise().Workdir(), work());
    EXPECT_TRUE(names("work/talvtemp").isEmpty()); // the forced pass takes hidden files too
    EXPECT_DOUBLE_EQ(clock.slept(), 10 * WorkFolder::RetryWait);
    EXPECT_EQ(loggedStarting("Failed to eraze *ro.wav*. "), 11);
    EXPECT_TRUE(logged("Failed to clear " + work()));
    EXPECT_TRUE(logged("Trying with FSO"));
    EXPECT_TRUE(moved().isEmpty());
}

TEST_F(WorkFolderTest, FilesThatFailOnceGoInTheSecondPass) {
    openBook();
    for (const char* name : {"a.wav", "b.wav", "c.wav"}) {
        put(QString("work/talvtemp/") + name);
        FileFaults::fail(FileOp::Remove, paths::resolve(work() + name), 1);
    }
    ASSERT_TRUE(workFolder().SetNewDir(Ex2));
    EXPECT_TRUE(names("work/talvtemp").isEmpty());
    EXPECT_DOUBLE_EQ(clock.slept(), 3 * WorkFolder::RetryWait);
    EXPECT_EQ(loggedStarting("Erazing "), 6);
    EXPECT_FALSE(logged("Trying with FSO"));
}

TEST_F(WorkFolderTest, AnUndeletableFileMovesToAFreshFolderThatTheNextPreparationSweeps) {
    openBook();
    put("ex/10101/a.wav", "A");
    put("work/talvtemp/held.wav");
    FileFaults::fail(FileOp::Remove, paths::resolve(work() + "held.wav"));
    ASSERT_TRUE(workFolder().SetNewDir(Ex1));
    EXPECT_EQ(exercise().Workdir(), folder("work") + "talvtemp1/");
    EXPECT_EQ(moved(), folder("work") + "talvtemp1");
    EXPECT_EQ(contents(folder("work") + "talvtemp1"), "a.wav=A");
    EXPECT_TRUE(logged("FSO Delete " + work() + "held.wav"));
    EXPECT_TRUE(logged("Failed"));

    FileFaults::clear(); // nothing holds it any more
    ASSERT_TRUE(workFolder().SetNewDir(Ex2));
    EXPECT_EQ(exercise().Workdir(), work());
    EXPECT_EQ(names("work"), QStringList{"talvtemp"});
    EXPECT_TRUE(names("work/talvtemp").isEmpty());
}

struct StaleRow {
    const char* name;
    const char* folder; // beside the work folder
    bool swept;
};

class StaleFolders : public WorkFolderTest, public ::testing::WithParamInterface<StaleRow> {};

TEST_P(StaleFolders, AreSweptEvenWhenTheWorkFolderIsEmpty) {
    const StaleRow& row = GetParam();
    openBook();
    put(QString("work/%1/x.wav").arg(row.folder));
    FileFaults::markReadOnly(paths::resolve(folder("work") + row.folder + "/x.wav"));
    ASSERT_TRUE(workFolder().SetNewDir(Ex2));
    EXPECT_EQ(QDir(folder("work") + row.folder).exists(), !row.swept);
    EXPECT_EQ(WorkFolder::isStaleScratchFolder(row.folder), row.swept);
    EXPECT_EQ(loggedStarting("Erazing "), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, StaleFolders,
                         ::testing::Values(StaleRow{"OneMoreLetter", "TalvTempX", true},
                                           StaleRow{"TwoMoreDigits", "talvtemp12", true},
                                           StaleRow{"LastFreshFolder", "talvtempFF", true},
                                           StaleRow{"ThreeMore", "talvtemp123", false},
                                           StaleRow{"OtherName", "talvtmp1", false}),
                         test::RowName());

// ---- clean-ups ----------------------------------------------------------------------

TEST_F(WorkFolderTest, RemoveWorkdirDeletesTheFolderAndForgetsTheLoadedExercise) {
    openBook();
    put("ex/10101/a.wav");
    ASSERT_TRUE(workFolder().SetNewDir(Ex1));
    exercise().SetLastLoaded();
    workFolder().RemoveWorkdir();
    EXPECT_FALSE(QDir(work()).exists());
    EXPECT_EQ(players.closed, (std::vector<int>{3, 3}));
    EXPECT_FALSE(exercise().LastLoaded(Ex1, "Verbs"));
    EXPECT_TRUE(QFile::exists(folder("ex") + "10101/a.wav"));
}

TEST_F(WorkFolderTest, RemoveWorkdirWithoutAFolderOnlyClosesAndForgets) {
    openBook();
    exercise().SetupNewRegNr(Ex1);
    exercise().SetLastLoaded();
    workFolder().RemoveWorkdir();
    EXPECT_EQ(players.closed, std::vector<int>{3});
    EXPECT_FALSE(exercise().LastLoaded(Ex1, "Verbs"));
    EXPECT_EQ(names("work"), QStringList{});
}

TEST_F(WorkFolderTest, CleanupworkfilesEmptiesThePupilsFolderOnly) {
    openBook();
    put("pupil/10101/rec1.wav");
    put("pupil/10101/keep/rec2.wav");
    put("cwd/mine.txt");
    pupil.folder = folder("pupil") + "10101/";
    workFolder().Cleanupworkfiles();
    EXPECT_EQ(names("pupil/10101"), QStringList{"keep"});
    EXPECT_EQ(names("pupil/10101/keep"), QStringList{"rec2.wav"});

    // Without a pupil's folder nothing else is touched, the current folder
    // included.
    const QString was = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder("cwd")));
    pupil.folder.clear();
    workFolder().Cleanupworkfiles();
    QDir::setCurrent(was);
    EXPECT_EQ(names("cwd"), QStringList{"mine.txt"});
}

TEST_F(WorkFolderTest, RemoveTempFilesKeepsWhatTheStorageHasAndStopsAtAFailure) {
    openBook();
    put("ex/10101/A.wav");
    ASSERT_TRUE(workFolder().SetNewDir(Ex1));
    put("work/talvtemp/b.wav");
    put("work/talvtemp/c.wav");
    put("work/talvtemp/d.wav");
    FileFaults::markReadOnly(paths::resolve(work() + "c.wav"));
    EXPECT_FALSE(workFolder().RemoveTempFiles());
    EXPECT_EQ(names("work/talvtemp"), (QStringList{"A.wav", "c.wav", "d.wav"}));
    FileFaults::clear();
    EXPECT_TRUE(workFolder().RemoveTempFiles());
    EXPECT_EQ(names("work/talvtemp"), QStringList{"A.wav"});
}

TEST_F(WorkFolderTest, RemoveTempScopeFilesDeletesWhatTheIntonationDisplayWrote) {
    openBook();
    ASSERT_TRUE(workFolder().SetNewDir(Ex1));
    const QStringList scope{"mainds.wav", "7MAINS.WAV", "mainS.wav", "3mainD.wav", "12mains.wav"};
    const QStringList kept{"main.wav", "AmainS.wav", "mainx.wav", "123mains.wav", "mainds.mp3"};
    for (const QString& name : scope + kept)
        put("work/talvtemp/" + name);
    EXPECT_TRUE(workFolder().RemoveTempScopeFiles());
    QStringList expected = kept;
    expected.sort(Qt::CaseInsensitive);
    QStringList left = names("work/talvtemp");
    left.sort(Qt::CaseInsensitive);
    EXPECT_EQ(left, expected);

    put("work/talvtemp/mainD.wav");
    FileFaults::markReadOnly(paths::resolve(work() + "mainD.wav"));
    EXPECT_FALSE(workFolder().RemoveTempScopeFiles());
}

// ---- the fetch, without a server ---------------------------------------------------

constexpr const char* FetchingBook = "Internet=True\nIntReceive=True\nIntSendAlways=True\n"
                                     "InterPath=verbs";

struct NoFetchRow {
    const char* name;
    const char* keys;
    bool author;
    int32_t regNr;
};

class NoFetch : public WorkFolderTest, public ::testing::WithParamInterface<NoFetchRow> {};

TEST_P(NoFetch, LeavesTheStorageFolderAsItIs) {
    const NoFetchRow& row = GetParam();
    net.make = nullptr; // a recording transfer object
    openBook(row.keys);
    put("ex/10101/a.wav", "A");
    the::user().Designer = row.author;
    ASSERT_TRUE(workFolder().SetNewDir(row.regNr));
    EXPECT_TRUE(net.last == nullptr || net.last->count("funcGetFile") == 0);
    EXPECT_EQ(contents(work()), row.regNr == Ex1 ? "a.wav=A" : "");
    EXPECT_TRUE(QDir(exercise().Xdir2()).exists());
    EXPECT_TRUE(dialogs.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, NoFetch,
    ::testing::Values(
        NoFetchRow{"NotSentAlways", "Internet=True\nIntReceive=True\nInterPath=verbs", false, Ex1},
        NoFetchRow{"NotReceiving", "Internet=True\nIntSendAlways=True\nInterPath=verbs", false,
                   Ex1},
        NoFetchRow{"OnlyTvxFiles",
                   "Internet=True\nIntReceive=True\nIntSendAlways=True\nIntOnlyTVX=True\n"
                   "InterPath=verbs",
                   false, Ex1},
        NoFetchRow{"AuthorGetsAFolderMadeForTheNewExercise", FetchingBook, true, Missing}),
    test::RowName());

TEST_F(WorkFolderTest, AFailedFetchKeepsTheStorageFolderAndAnEmptyOneEndsTheChoice) {
    net.make = nullptr;
    openBook(FetchingBook);
    put("ex/10101/a.wav", "A");
    put("ex/10101/c.wav", "C");
    net.make = [this]() -> std::unique_ptr<QObject> {
        auto fake = std::make_unique<test::FakeTransfer>();
        fake->failTimes("funcGetFile", 1);
        net.last = fake.get();
        return fake;
    };
    ASSERT_TRUE(workFolder().SetNewDir(Ex1));
    ASSERT_EQ(net.last->count("funcGetFile"), 1);
    const QVariantList args = net.last->callsOf("funcGetFile")[0].args;
    EXPECT_TRUE(args[0].toString().endsWith("verbs/10101/*.*")) << args[0].toString().toStdString();
    EXPECT_EQ(args[1].toString(), folder("ex") + "10101/*.*");
    EXPECT_EQ(contents(folder("ex") + "10101"), "a.wav=A,c.wav=C");
    EXPECT_EQ(contents(work()), "a.wav=A,c.wav=C");

    // A pupil choosing an exercise the storage lacks: its folder is made
    // for the fetch, stays empty and goes again.
    EXPECT_FALSE(workFolder().SetNewDir(Missing));
    EXPECT_FALSE(QDir(folder("ex") + "10103").exists());
    EXPECT_EQ(exercise().RegNr(), Ex1);
    EXPECT_EQ(display.calls.back(), "Message ");
    EXPECT_FALSE(hourglass::busy());
}

// A preparation that fails after the work folder was cleared leaves the
// exercise shown before current again, but its files are gone: choosing it
// again must prepare it anew.
struct FailedPreparationRow {
    const char* name;
    bool fetching;  // the server lacks the exercise
    int32_t failed; // the exercise whose preparation fails
};

class FailedPreparation : public WorkFolderTest,
                          public ::testing::WithParamInterface<FailedPreparationRow> {};

TEST_P(FailedPreparation, LeavesNothingMarkedAsLoaded) {
    const FailedPreparationRow& row = GetParam();
    if (row.fetching) net.make = nullptr;
    openBook(row.fetching ? FetchingBook : "");
    put("ex/10101/a.wav", "A");
    put("ex/10102/b.wav", "B");
    if (row.fetching) {
        net.make = [this]() -> std::unique_ptr<QObject> {
            auto fake = std::make_unique<test::FakeTransfer>();
            fake->failTimes("funcGetFile", 1);
            net.last = fake.get();
            return fake;
        };
    }
    ASSERT_TRUE(workFolder().SetNewDir(Ex1));
    exercise().SetLastLoaded();
    ASSERT_TRUE(exercise().LastLoaded(Ex1, "Verbs"));

    if (!row.fetching)
        the::exerciseSeams().prepareCollectedSound = [](const QString&) { return false; };
    EXPECT_FALSE(workFolder().SetNewDir(row.failed));
    EXPECT_EQ(exercise().RegNr(), Ex1);
    EXPECT_FALSE(exercise().LastLoaded(Ex1, "Verbs")) << contents(work()).toStdString();
    EXPECT_FALSE(exercise().LastLoaded(row.failed, "Verbs"));
}

INSTANTIATE_TEST_SUITE_P(Table, FailedPreparation,
                         ::testing::Values(FailedPreparationRow{"CollectedSound", false, Ex2},
                                           FailedPreparationRow{"Fetch", true, Missing}),
                         test::RowName());

} // namespace
} // namespace talvix

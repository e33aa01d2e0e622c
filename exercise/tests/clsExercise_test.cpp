// The current exercise: its names from the book, the StatID, the window
// title, the exercise loaded last, the type predicates, the 16-bit header
// fields, the spare header copy, the members by name, and the title record
// written and sent to a book server on loopback.
#include "exercise/tests/ExerciseFixture.h"

#include "core/LateBound.h"
#include "core/SiteConfig.h"
#include "core/clsNet.h"
#include "exercise/run/clsRattning.h"
#include "platform/Component.h"
#include "registertree/RegisterTreeModel.h"
#include "registertree/RegisterTreeWindow.h"
#include "tests/support/FarlinkObject.h"
#include "tests/support/FtpServer.h"

#include <QCoreApplication>
#include <QFile>
#include <QPluginLoader>
#include <gtest/gtest.h>

namespace talvix {
namespace {

using H = ExerciseHeaderRecord;
using test::ExerciseTest;

// ---- names -------------------------------------------------------------------

struct NamesRow {
    const char* name;
    bool samePrefixes;
    bool marking;
    const char* xdir1; // below home/verbs/
    const char* korrdir;
};

class Names : public ExerciseTest, public ::testing::WithParamInterface<NamesRow> {};

TEST_P(Names, ComeFromTheBooksPrefixesAndTheNumberInHexadecimal) {
    const NamesRow& row = GetParam();
    openBook(row.marking ? "Corrdir=" + folder("corr") : QString(), row.samePrefixes);
    exercise().SetupNewRegNr(0x10A0F);
    EXPECT_EQ(exercise().RegNr(), 0x10A0F);
    EXPECT_EQ(exercise().TvxFil(), folder("cont") + "10A0F.tvx");
    EXPECT_EQ(exercise().Xdir2(), folder("ex") + "10A0F");
    EXPECT_EQ(exercise().Xdir1(), home.path() + "verbs/" + row.xdir1);
    EXPECT_EQ(exercise().Workdir(), exercise().Xdir1() + "/");
    EXPECT_EQ(exercise().KORRDIR(),
              QString(row.korrdir).isEmpty() ? QString() : home.path() + "verbs/" + row.korrdir);
    EXPECT_EQ(exercise().section(), "Verbs");
    EXPECT_EQ(exercise().StatID(), 0);                 // the book's StatID index is not valid
    EXPECT_FALSE(QDir(exercise().Workdir()).exists()); // nothing made on disk
}

INSTANTIATE_TEST_SUITE_P(
    Table, Names,
    ::testing::Values(NamesRow{"EqualPrefixes", true, false, "ex/10A0F", ""},
                      NamesRow{"DifferingPrefixes", false, false, "work/talvtemp", ""},
                      NamesRow{"MarkingFolder", false, true, "work/talvtemp", "corr/k10A0F/"}),
    test::RowName());

TEST_F(ExerciseTest, TheStatIDComesFromTheContentsIndexWhileItIsValid) {
    openBook();
    test::IndexContents contents;
    contents.stamp(0x10101, 46000.5);
    contents.connect();
    the::book().setUseID(true);
    exercise().SetupNewRegNr(0x10101);
    EXPECT_DOUBLE_EQ(exercise().StatID(), 46000.5);
    exercise().SetupNewRegNr(0x10102); // not in the index
    EXPECT_EQ(exercise().StatID(), 0);
    the::book().setUseID(false);
    exercise().SetupNewRegNr(0x10101);
    EXPECT_EQ(exercise().StatID(), 0);
}

TEST_F(ExerciseTest, NamesAreTheTrimmedNamesOfThePath) {
    test::FixtureItem tree = verbs("  Ex 1  ");
    openBook({}, false, tree);
    choose(0x10101);
    EXPECT_EQ(exercise().Name(), "Ex 1");
    EXPECT_EQ(exercise().Theme(), "Regular");
    EXPECT_EQ(exercise().Chapter(), "Present tense");
    EXPECT_DOUBLE_EQ(exercise().SaveDate(), 45000.25);
}

// ---- the window title --------------------------------------------------------

struct TitleRow {
    const char* name;
    QString root, chapter, theme, exercise;
    QString title;
};

class Title : public ExerciseTest, public ::testing::WithParamInterface<TitleRow> {};

TEST_P(Title, CutsChapterAndThemeBeforeTheExerciseName) {
    const TitleRow& row = GetParam();
    RegisterContext& book = the::registers().BookRegister;
    book.Path[0].Name = row.root;
    book.Path[1].Name = row.chapter;
    book.Path[2].Name = row.theme;
    book.Path[3].Name = row.exercise;
    EXPECT_EQ(exercise().Title(), row.title);
}

const QString fifty = QString(50, 'e');
INSTANTIATE_TEST_SUITE_P(
    Table, Title,
    ::testing::Values(
        TitleRow{"Short", "Verbs", "Present tense", "Regular", "Ex 1",
                 "Verbs Present tense Regular Ex 1 "},
        TitleRow{"LongExerciseCutsThemeAndDropsChapter", "Verbs", "Chapter", "Theme 1234", fifty,
                 "Verbs Them " + fifty + " "},
        TitleRow{"ExerciseAloneCutTo55", "Verbs", "Chapter", "Theme", QString(60, 'x'),
                 "Verbs " + QString(55, 'x') + " "},
        TitleRow{"RootCutTo30", QString(40, 'r'), "C", "T", "E", QString(30, 'r') + " C T E "},
        TitleRow{"NamesCleaned", "  Verbs\t", "Pres\\ent", "T", "E", "Verbs  Pres   ent T E "}),
    test::RowName());

// ---- the exercise loaded last ------------------------------------------------

TEST_F(ExerciseTest, LastLoadedHoldsForTheSameNumberOfTheSameBookOnly) {
    openBook();
    exercise().SetupNewRegNr(0x10101);
    EXPECT_FALSE(exercise().LastLoaded(0x10101, "Verbs")); // nothing loaded yet
    exercise().SetLastLoaded();
    EXPECT_EQ(exercise().LoadedX(), 0x10101);
    EXPECT_TRUE(exercise().LastLoaded(0x10101, "VERBS"));
    EXPECT_FALSE(exercise().LastLoaded(0x10101, "Nouns"));
    EXPECT_FALSE(exercise().LastLoaded(0x10102, "Verbs"));
    exercise().SetupNewRegNr(0x10102); // made current, not loaded
    EXPECT_TRUE(exercise().LastLoaded(0x10101, "Verbs"));
    exercise().ResetLastLoaded();
    EXPECT_EQ(exercise().LoadedX(), 0);
    EXPECT_FALSE(exercise().LastLoaded(0x10101, "Verbs"));
    EXPECT_FALSE(exercise().LastLoaded(0, "Verbs"));
}

TEST_F(ExerciseTest, NothingCountsAsLoadedWithoutABookSection) {
    exercise().SetLastLoaded(); // no book: number 0, section ""
    EXPECT_FALSE(exercise().LastLoaded(0, ""));
}

// ---- type predicates ---------------------------------------------------------

struct TypeRow {
    const char* name;
    int16_t typ, underTyp;
    bool ordFöljd;
    // SubDiUt SubUt SubDi SubLuck IsDiktut IsLuck IsBild IsMulti IsFlytt IsKombi
    // hasPanel IsTextBased
    const char* truths;
    int modes;
};

class Predicates : public ExerciseTest, public ::testing::WithParamInterface<TypeRow> {};

TEST_P(Predicates, AnswerFromTypAndUnderTyp) {
    const TypeRow& row = GetParam();
    H& h = exercise().header();
    h.Typ = row.typ;
    h.UnderTyp = row.underTyp;
    h.OrdFöljd = row.ordFöljd;
    const clsExercise& e = exercise();
    const bool got[] = {e.SubDiUt(),  e.SubUt(),   e.SubDi(),    e.SubLuck(),
                        e.IsDiktut(), e.IsLuck(),  e.IsBild(),   e.IsMulti(),
                        e.IsFlytt(),  e.IsKombi(), e.hasPanel(), e.IsTextBased()};
    std::string truths;
    for (bool b : got)
        truths += b ? '1' : '0';
    EXPECT_EQ(truths, row.truths);
    EXPECT_EQ(e.NrOfModes(), row.modes);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Predicates,
    ::testing::Values(TypeRow{"DictationAndPronunciation", 0, 0, false, "100010000011", 2},
                      TypeRow{"PronunciationOnly", 0, 1, false, "010010000010", 1},
                      TypeRow{"DictationOnly", 0, 2, false, "001010000011", 1},
                      TypeRow{"GapText", 0, 3, false, "000111000001", 1},
                      TypeRow{"WordOrder", 0, 2, true, "001010000010", 1},
                      TypeRow{"Picture", 3, 0, false, "100000100001", 1},
                      TypeRow{"MultipleChoice", 4, 1, false, "010000010000", 1},
                      TypeRow{"MovingWithGapSubType", 5, 3, false, "000100001000", 1},
                      TypeRow{"Pairing", 6, 0, false, "100000000100", 1},
                      TypeRow{"InternetSupport", 1, 0, false, "100000000000", 1}),
    test::RowName());

TEST_F(ExerciseTest, ModeAndDraggedGapsFollowTheirFields) {
    clsExercise& e = exercise();
    e.setMode(1);
    EXPECT_TRUE(e.ModeIsUttal());
    EXPECT_FALSE(e.ModeIsDikt());
    e.setMode(2); // a gap text being set up
    EXPECT_FALSE(e.ModeIsUttal());
    EXPECT_FALSE(e.ModeIsDikt());

    e.setIsLuckFlytt(true);
    e.header().Typ = 5;
    e.header().UnderTyp = 3;
    EXPECT_FALSE(e.IsLuckFlytt()); // only a gap text drags its words
    e.header().Typ = 0;
    EXPECT_TRUE(e.IsLuckFlytt());
    e.setIsLuckFlytt(false);
    EXPECT_FALSE(e.IsLuckFlytt());
}

// ---- header fields ----------------------------------------------------------

struct WideRow {
    const char* name;
    int64_t value;
    bool taken;
};

class SixteenBits : public ExerciseTest, public ::testing::WithParamInterface<WideRow> {};

TEST_P(SixteenBits, HeaderFieldsRefuseAValueBeyondThemAndKeepTheirValue) {
    const WideRow& row = GetParam();
    clsExercise& e = exercise();
    e.header().Typ = 4;
    e.header().UnderTyp = 2;
    EXPECT_EQ(e.setTyp(row.value), row.taken);
    EXPECT_EQ(e.setUnderTyp(row.value), row.taken);
    EXPECT_EQ(e.Typ(), row.taken ? row.value : 4);
    EXPECT_EQ(e.UnderTyp(), row.taken ? row.value : 2);
    // Version and Kod keep the same rule.
    EXPECT_EQ(e.setVersion(row.value), row.taken);
    EXPECT_EQ(e.setKod(row.value), row.taken);
    EXPECT_EQ(e.Version(), row.taken ? row.value : 0);
    EXPECT_EQ(e.Kod(), row.taken ? row.value : 0);
    // The designer's way in.
    e.header().Typ = 4;
    setByName(&e, "typ", QVariant::fromValue(row.value));
    EXPECT_EQ(e.Typ(), row.taken ? row.value : 4);
}

INSTANTIATE_TEST_SUITE_P(Table, SixteenBits,
                         ::testing::Values(WideRow{"Highest", 32767, true},
                                           WideRow{"Lowest", -32768, true},
                                           WideRow{"OneAbove", 32768, false},
                                           WideRow{"OneBelow", -32769, false},
                                           WideRow{"FarAbove", 0x10003, false}),
                         test::RowName());

TEST_F(ExerciseTest, TheSpareCopyPutsTheWholeRecordBack) {
    clsExercise& e = exercise();
    e.RestoreTalv(); // no copy yet: nothing changes
    EXPECT_EQ(e.header(), H());
    e.header().Typ = 3;
    e.header().Reserved945[35] = 99;
    e.header().Intro.IntroFont = "Arial";
    e.BackupTalv();
    e.header() = H();
    e.setKod(7);
    e.setVersion(222);
    e.RestoreTalv();
    EXPECT_EQ(e.header().Typ, 3);
    EXPECT_EQ(e.header().Reserved945[35], 99);
    EXPECT_EQ(e.header().Intro.IntroFont, "Arial");
    EXPECT_EQ(e.Kod(), 0);
    EXPECT_EQ(e.Version(), 0);
}

TEST_F(ExerciseTest, TheMarkingOptionsAreMadeOnceAndCheckingIsTheSame) {
    clsRättning& first = exercise().Rättning();
    EXPECT_EQ(&exercise().Checking(), &first);
    EXPECT_EQ(&exercise().Rättning(), &first);
}

TEST_F(ExerciseTest, TheDesignerReachesTheMembersByName) {
    openBook();
    QObject* e = &exercise();
    bool ok = false;
    callByName(e, "setupnewregnr", {0x10101}, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(getByName(e, "TvxFil").toString(), folder("cont") + "10101.tvx");
    EXPECT_EQ(getByName(e, "RegNr").toInt(), 0x10101);
    EXPECT_TRUE(setByName(e, "OrdFoljd", true));
    EXPECT_TRUE(exercise().OrdFöljd());
    EXPECT_TRUE(setByName(e, "KORRDIR", "/k/"));
    EXPECT_EQ(exercise().KORRDIR(), "/k/");
    EXPECT_FALSE(setByName(e, "Name", "read only"));
    callByName(e, "SetLastLoaded");
    EXPECT_TRUE(callByName(e, "LastLoaded", {0x10101, "verbs"}).toBool());
}

TEST_F(ExerciseTest, RenameTakesTheWorkingPathAfterTheContentsWindowRenamed) {
    openBook();
    choose(0x10101);
    EXPECT_EQ(exercise().Name(), "Ex 1");
    test::IndexContents contents;
    contents.connect();
    contents.renaming = [] {
        the::registers().WorkingRegister = the::registers().BookRegister;
        the::registers().WorkingRegister.Path[3].Name = "Renamed";
    };
    exercise().Rename();
    EXPECT_EQ(exercise().Name(), "Renamed");
}

// ---- the title record ----------------------------------------------------------

TEST_F(ExerciseTest, UpDateTvxFileWritesRecordOneWithTheMarkingWord) {
    openBook();
    choose(0x10101);
    // The slot's last two bytes belong to no field and stay.
    QFile list(platform::paths::resolve(listFile(0x10101)));
    ASSERT_TRUE(list.open(QIODevice::ReadWrite));
    list.seek(126);
    list.write("\xAB\xCD", 2);
    list.close();
    exercise().header().Kontroll = 0x0F31;
    ASSERT_TRUE(exercise().UpDateTvxFile());
    const RegisterListRecord r = test::readListFileRecord(listFile(0x10101), 1);
    EXPECT_EQ(r.markingWord(), 0x0F31);
    EXPECT_EQ(r.nameText(), "Ex 1");
    EXPECT_EQ(home.read("verbs/cont/10101.Tvx").mid(126, 2), QByteArray("\xAB\xCD", 2));
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(ExerciseTest, UpDateTvxFileMakesAMissingListFileInLowerCase) {
    openBook();
    choose(0x10101);
    ASSERT_TRUE(QFile::remove(listFile(0x10101)));
    ASSERT_TRUE(exercise().UpDateTvxFile());
    EXPECT_TRUE(QFile::exists(folder("cont") + "10101.tvx"));
}

TEST_F(ExerciseTest, UpDateTvxFileFailsWhenTheListFileCannotBeWritten) {
    openBook();
    choose(0x10101);
    platform::FileFaults::markReadOnly(platform::paths::resolve(listFile(0x10101)));
    EXPECT_FALSE(exercise().UpDateTvxFile());
    EXPECT_EQ(dialogs.textNumbers(), std::vector<int>{2708});
}

using test::makeFarlink;

class ServerBook : public ExerciseTest {
protected:
    void SetUp() override {
        ExerciseTest::SetUp();
        ASSERT_TRUE(server.start()) << server.error();
        test::useLoopbackBookServer(server);
        net.make = [] { return std::unique_ptr<QObject>(makeFarlink()); };
    }
    void TearDown() override {
        if (the::book().hasNet()) the::book().net().Quit();
        ExerciseTest::TearDown();
    }
    test::FtpServer server;
};

TEST_F(ServerBook, SendsTheTitleRecordAtOnceWhenTheBookSendsAlways) {
    openBook("Internet=True\nIntSendAlways=True\nInterPath=verbs");
    choose(0x10101);
    exercise().header().Kontroll = 0x0123;
    ASSERT_TRUE(exercise().UpDateTvxFile());
    const QString sent = server.file("books/verbs/tvxfiler/10101.tvx");
    ASSERT_TRUE(QFile::exists(sent)) << server.events().join('\n');
    EXPECT_EQ(test::readListFileRecord(sent, 1).markingWord(), 0x0123);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(ServerBook, OnlyQueuesTheTitleRecordOtherwise) {
    openBook("Internet=True\nIntSendAlways=False\nInterPath=verbs");
    choose(0x10101);
    ASSERT_TRUE(exercise().UpDateTvxFile());
    EXPECT_TRUE(server.commands("STOR").isEmpty());
    ASSERT_TRUE(the::book().net().PutInternet("Sending"));
    EXPECT_TRUE(QFile::exists(server.file("books/verbs/tvxfiler/10101.tvx")));
}

} // namespace
} // namespace talvix

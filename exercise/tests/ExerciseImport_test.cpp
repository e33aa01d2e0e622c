// Importing another exercise's files, buttons or background into the work
// folder: each answer to each question, the button count carried over, the
// imported exercise read, and the calls that change nothing.
#include "exercise/tests/ReadDataFixture.h"

#include "exercise/folder/ExerciseImport.h"
#include "tests/support/DisplayDouble.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <map>

namespace talvix {
namespace {

using Files = std::map<QString, QByteArray>;
namespace mb = platform::mb;

class InstructionWindow : public test::DisplayDouble {
public:
    bool HideRTF(bool unload) override {
        calls << (unload ? "HideRTF(true)" : "HideRTF(false)");
        return true;
    }
    void ShowAgainRTF() override { calls << "ShowAgainRTF"; }
    QStringList calls;
};

class ImportTest : public test::ReadDataTest {
protected:
    void SetUp() override {
        ReadDataTest::SetUp();
        display.install();
        start();
        writeData(mine(), {"one", "two"});
        ASSERT_TRUE(exercise().ReadData());
    }
    void TearDown() override {
        platform::FileFaults::clear();
        ReadDataTest::TearDown();
    }
    // The current exercise's header, and the source's.
    static ExerciseHeaderRecord mine() {
        ExerciseHeaderRecord h = current();
        h.antalknappar = 2;
        h.BackgroundVersion = 235;
        return h;
    }
    static ExerciseHeaderRecord theirs() {
        ExerciseHeaderRecord h = mine();
        h.Typ = 3;
        h.antalknappar = 7;
        return h;
    }
    QString source() const { return home.path() + "src/"; }
    void offer(const QString& name, const QByteArray& bytes) const {
        home.write("src/" + name, bytes);
    }
    void offerExercise() const {
        offer("data.tqx", dataFile(theirs(), {"a", "b", "c"}));
        offer("buttons.tvx", "B-theirs");
        offer("background.tvx", QByteArray(4, '\0')); // no texts, no pictures
        offer("p.jpg", "P");
        offer("q.GIF", "Q");
        offer("r.jpeg", "R");
        offer("s.wav", "S");
    }
    static Files files(const QString& folder) {
        Files out;
        for (const QFileInfo& fi : QDir(folder).entryInfoList(QDir::Files)) {
            QFile f(fi.filePath());
            f.open(QIODevice::ReadOnly);
            out[fi.fileName()] = f.readAll();
        }
        return out;
    }
    QStringList names() const {
        QStringList out;
        for (const auto& [name, bytes] : files(exercise().Workdir()))
            out << name;
        return out;
    }
    static ExerciseHeaderRecord onDisk(const QString& path) {
        return ExerciseHeaderRecord::fromBytes(readBack(path)).value_or(ExerciseHeaderRecord());
    }

    InstructionWindow display;
};

// ---- every file -------------------------------------------------------------

TEST_F(ImportTest, EveryFileAnsweredYesLeavesTheSourcesFilesReadAsTheExercise) {
    write(work("old.wav"), "O");
    offerExercise();
    dialogs.answer(source()).answer(mb::Yes);
    EXPECT_TRUE(exercise().Importera(-1, "Import"));

    EXPECT_EQ(names(), (QStringList{"background.tvx", "buttons.tvx", "data.tqx", "p.jpg", "q.GIF",
                                    "r.jpeg", "s.wav"}));
    EXPECT_EQ(dialogs.textNumbers(), (std::vector<int>{2423}));
    EXPECT_EQ(dialogs.shown().front().kind, "folder");
    EXPECT_EQ(dialogs.shown().front().text, "Import - T2422");
    EXPECT_EQ(display.calls.mid(0, 2), (QStringList{"HideRTF(false)", "ShowAgainRTF"}));
    EXPECT_EQ(exercise().header().Typ, 3);
    // The background's save wrote the imported header back with its words.
    const ExerciseHeaderRecord saved = onDisk(work("data.tqx"));
    EXPECT_EQ(saved.Typ, 3);
    EXPECT_EQ(saved.AntalOrd, 3);
    ASSERT_TRUE(exercise().ReadData());
    EXPECT_EQ(exercise().words().count(), 3);
}

// An exercise worked on in its own folder reads the marking folder's copy
// when there is one; what was imported is read and saved as it came.
TEST_F(ImportTest, EveryFileWithEqualPrefixesAndAMarkingCopySavesTheImportedFileWhole) {
    start("Corrdir=" + folder("corr"), true);
    QDir().mkpath(exercise().KORRDIR());
    writeData(mine(), {"one", "two"});
    ExerciseHeaderRecord marked = mine();
    marked.Typ = 5;
    marked.Kod = 9;
    write(exercise().KORRDIR() + "data.tqx", dataFile(marked, {"m"}));
    ASSERT_TRUE(exercise().ReadData());
    ASSERT_EQ(exercise().header().Typ, 5);

    offerExercise();
    dialogs.answer(source()).answer(mb::Yes);
    EXPECT_TRUE(exercise().Importera(-1, "Import"));
    EXPECT_EQ(exercise().header().Typ, 3);
    EXPECT_EQ(exercise().header().Kod, 0);
    EXPECT_EQ(exercise().words().count(), 3);
    const QByteArray saved = readBack(work("data.tqx"));
    const ExerciseHeaderRecord header = onDisk(work("data.tqx"));
    EXPECT_EQ(header.Typ, 3);
    EXPECT_EQ(header.Kod, 0);
    EXPECT_EQ(header.AntalOrd, 3);
    EXPECT_EQ(saved.mid(ExerciseHeaderRecord::Size),
              dataFile(theirs(), {"a", "b", "c"}).mid(ExerciseHeaderRecord::Size));
    // The marking folder's copy is left for the master-copy update.
    EXPECT_EQ(onDisk(exercise().KORRDIR() + "data.tqx").Typ, 5);
}

TEST_F(ImportTest, EveryFileAnsweredNoKeepsTheWorkFolderAndWritesItsDataFileAgain) {
    write(work("old.wav"), "O");
    offerExercise();
    dialogs.answer(source()).answer(mb::No);
    EXPECT_FALSE(exercise().Importera(-1, "Import"));
    EXPECT_EQ(names(), (QStringList{"data.tqx", "old.wav"}));
    EXPECT_EQ(onDisk(work("data.tqx")).Typ, 0);
    EXPECT_EQ(onDisk(work("data.tqx")).AntalOrd, 2);
}

TEST_F(ImportTest, EveryFileIntoAWorkFolderWithOnlyItsDataFileAsksNothing) {
    offer("p.bmp", "P");
    dialogs.answer(source());
    EXPECT_TRUE(exercise().Importera(-1, QString()));
    // The source had no data file: the exercise's own is written again.
    EXPECT_EQ(names(), (QStringList{"background.tvx", "data.tqx", "p.bmp"}));
    EXPECT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(onDisk(work("data.tqx")).AntalOrd, 2);
}

// ---- the background ---------------------------------------------------------

struct PictureRow {
    const char* name;
    int answer; // to text 3213
    QStringList arrived;
};

class BackgroundImport : public ImportTest, public ::testing::WithParamInterface<PictureRow> {};

TEST_P(BackgroundImport, PicturesComeOnlyWhenWantedAndTheBackgroundIsSavedAnew) {
    const PictureRow& row = GetParam();
    offerExercise();
    offer("t.bmp", "T");
    dialogs.answer(source()).answer(row.answer);
    EXPECT_TRUE(exercise().Importera(2, "Background"));
    QStringList expected = row.arrived;
    expected << "background.tvx"
             << "data.tqx";
    expected.sort();
    EXPECT_EQ(names(), expected);
    EXPECT_EQ(dialogs.textNumbers(), (std::vector<int>{3213}));
    EXPECT_EQ(exercise().header().Typ, 0); // the header stays the exercise's
    EXPECT_EQ(exercise().header().antalknappar, 2);
}

INSTANTIATE_TEST_SUITE_P(Table, BackgroundImport,
                         ::testing::Values(PictureRow{"No", mb::No, {}},
                                           // "r.jpeg" ends in "jpeg", not in a picture's ".jpg".
                                           PictureRow{"Yes", mb::Yes, {"p.jpg", "q.GIF", "t.bmp"}}),
                         test::RowName());

TEST_F(ImportTest, AnExistingBackgroundIsErasedFirstOnYes) {
    write(work("Background.tvx"), "mine");
    offer("background.tvx", QByteArray(4, '\0'));
    dialogs.answer(source()).answer(mb::Yes);
    EXPECT_TRUE(exercise().Importera(2, "Background"));
    EXPECT_EQ(names(), (QStringList{"background.tvx", "data.tqx"}));
    EXPECT_EQ(readBack(work("background.tvx")), QByteArray(4, '\0'));
}

// ---- the buttons ------------------------------------------------------------

struct ButtonRow {
    const char* name;
    bool existing; // the work folder has buttons.tvx
    int answer;    // to text 2423
    bool result;
    QByteArray buttons;
    int16_t count;
};

class ButtonImport : public ImportTest, public ::testing::WithParamInterface<ButtonRow> {};

TEST_P(ButtonImport, TheButtonsBringTheirCountIntoTheHeaderAndTheDataFile) {
    const ButtonRow& row = GetParam();
    if (row.existing) write(work("buttons.tvx"), "B-mine");
    offerExercise();
    dialogs.answer(source()).answer(row.answer);
    EXPECT_EQ(exercise().Importera(1, "Buttons"), row.result);
    EXPECT_EQ(readBack(work("buttons.tvx")), row.buttons);
    EXPECT_EQ(exercise().header().antalknappar, row.count);
    const ExerciseHeaderRecord saved = onDisk(work("data.tqx"));
    EXPECT_EQ(saved.antalknappar, row.count);
    EXPECT_EQ(saved.Typ, 0);
    ASSERT_TRUE(exercise().ReadData()); // the words are still there
    EXPECT_EQ(exercise().words().count(), 2);
}

INSTANTIATE_TEST_SUITE_P(Table, ButtonImport,
                         ::testing::Values(ButtonRow{"NoneBefore", false, 0, true, "B-theirs", 7},
                                           ButtonRow{"ErasedFirst", true, mb::Yes, true, "B-theirs",
                                                     7},
                                           ButtonRow{"Kept", true, mb::No, false, "B-mine", 2}),
                         test::RowName());

// ---- nothing changes --------------------------------------------------------

struct NothingRow {
    const char* name;
    int what;
    bool chooserAnswered;
    int textNumber; // the message shown after the chooser, 0 for none
};

class ImportsNothing : public ImportTest, public ::testing::WithParamInterface<NothingRow> {};

TEST_P(ImportsNothing, LeavesTheWorkFolderAsItWas) {
    const NothingRow& row = GetParam();
    write(work("buttons.tvx"), "B-mine");
    offer("data.tqx", QByteArray(100, 'x')); // shorter than a header
    offer("buttons.tvx", "B-theirs");
    const Files before = files(exercise().Workdir());
    const ExerciseHeaderRecord header = exercise().header();
    if (row.chooserAnswered)
        dialogs.answer(source());
    else
        dialogs.cancel();
    EXPECT_FALSE(exercise().Importera(row.what, "Import"));
    EXPECT_EQ(files(exercise().Workdir()), before);
    EXPECT_EQ(exercise().header(), header);
    if (row.textNumber) {
        ASSERT_EQ(dialogs.shown().size(), 2u);
        EXPECT_EQ(dialogs.shown().back().textNumber, row.textNumber);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ImportsNothing,
                         ::testing::Values(NothingRow{"ChooserCancelled", 1, false, 0},
                                           NothingRow{"DamagedSourceHeader", 1, true, 4700}),
                         test::RowName());

TEST_F(ImportTest, AMissingSourceIsNamedWithItsPattern) {
    const Files before = files(exercise().Workdir());
    QDir().mkpath(source());
    dialogs.answer(source());
    EXPECT_FALSE(exercise().Importera(2, "Import"));
    EXPECT_EQ(dialogs.shown().back().text, source() + "background.tvx T103");
    EXPECT_EQ(dialogs.shown().back().style & 7, mb::OKCancel);
    EXPECT_EQ(files(exercise().Workdir()), before);
}

TEST_F(ImportTest, AnotherWhatOrTheWorkFolderAsSourceImportsNothing) {
    const Files before = files(exercise().Workdir());
    EXPECT_FALSE(exercise().Importera(3, "Import"));
    EXPECT_TRUE(dialogs.shown().empty());
    dialogs.answer(exercise().Workdir());
    EXPECT_FALSE(exercise().Importera(-1, "Import"));
    EXPECT_EQ(files(exercise().Workdir()), before);
}

TEST_F(ImportTest, TheWorkFolderAsSourceIsRefusedWithAMessage) {
    write(work("buttons.tvx"), "B-mine");
    write(work("background.tvx"), QByteArray(4, '\0'));
    const Files before = files(exercise().Workdir());
    const ExerciseHeaderRecord header = exercise().header();
    for (int what : {-1, 1, 2}) {
        SCOPED_TRACE(what);
        dialogs.clear();
        dialogs.answer(exercise().Workdir());
        EXPECT_FALSE(exercise().Importera(what, "Import"));
        ASSERT_EQ(dialogs.shown().size(), 2u);
        EXPECT_EQ(dialogs.shown().back().textNumber, ExerciseImport::TextSourceIsWorkFolder);
        EXPECT_TRUE(dialogs.shown().back().text.contains(exercise().Workdir()))
            << dialogs.shown().back().text.toStdString();
        EXPECT_EQ(files(exercise().Workdir()), before);
        EXPECT_EQ(exercise().header(), header);
    }
}

TEST_F(ImportTest, AFileThatCannotBeCopiedStopsTheImportWithItsName) {
    offerExercise();
    platform::FileFaults::fail(platform::FileOp::Write, work("buttons.tvx"));
    dialogs.answer(source());
    EXPECT_FALSE(exercise().Importera(1, "Buttons"));
    EXPECT_EQ(dialogs.shown().back().textNumber, 3217);
    EXPECT_TRUE(dialogs.shown().back().text.contains(source() + "buttons.tvx"));
    EXPECT_EQ(exercise().header().antalknappar, 2);
}

TEST(ImportPictures, AreKnownByTheLastFourCharactersOfTheirNames) {
    for (const char* name : {"a.bmp", "B.JPG", "c.gif", "d.Ico"})
        EXPECT_TRUE(ExerciseImport::isPicture(name)) << name;
    for (const char* name : {"a.jpeg", "b.png", "bmp", "c.bmp.txt"})
        EXPECT_FALSE(ExerciseImport::isPicture(name)) << name;
}

} // namespace
} // namespace talvix

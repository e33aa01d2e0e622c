// The current exercise as the documentation of all exercises reads it.

#include "exercise/print/ExerciseDocumentationModel.h"
#include "exercise/tests/ButtonFixture.h"
#include "exercise/tests/ReadDataFixture.h"

#include <QDir>

namespace talvix::test {
namespace {

class DocumentationModelTest : public ReadDataTest {
protected:
    void SetUp() override {
        ReadDataTest::SetUp();
        the::exerciseSeams().page = &exercise().pageParts();
    }
};

TEST_F(DocumentationModelTest, ReadsWhatTheLoadedExerciseHolds) {
    start();
    ExerciseDocumentationModel model(exercise());
    ExerciseHeaderRecord h = current();
    h.antalknappar = 1;
    h.RadStart[1] = 3;
    writeData(h, {"Hello", "big\\large", "world"});
    write(work("Buttons.tvx"), RawButton(235, "Play").bytes());

    ASSERT_TRUE(model.ReadData());
    EXPECT_EQ(model.AntalOrd(), 3);
    EXPECT_EQ(model.kOrd(2), "big\\large");
    EXPECT_EQ(model.kOrd(4), "");
    EXPECT_EQ(model.FirstOrd(1), 3);
    EXPECT_EQ(model.FirstOrd(122), std::nullopt);
    EXPECT_EQ(model.antalknappar(), 1);
    EXPECT_EQ(model.PKnapp(1).Caption, "Play");
    EXPECT_EQ(model.PKnapp(2).Caption, "");
    model.setMarkingOptions(49);
    EXPECT_EQ(exercise().header().Kontroll, 49);

    // The run keeps the header and puts it back whole.
    const QByteArray kept = model.headerCopy();
    model.setMarkingOptions(0);
    exercise().header().AntalOrd = 0;
    model.restoreHeader(kept);
    EXPECT_EQ(exercise().header().toBytes(), kept);
}

// Each exercise is read from its own folders, its own marking folder among
// them, and the run puts back which exercise was current and loaded.
TEST_F(DocumentationModelTest, EachExerciseIsReadFromItsOwnFolders) {
    start("Corrdir=" + folder("corr"));
    exercise().SetLastLoaded();
    ExerciseDocumentationModel model(exercise());
    const auto kept = model.readingPlace();
    const QString before = exercise().KORRDIR();
    ASSERT_TRUE(before.endsWith("k10101/"));

    model.readFrom(0x10102, folder("ex") + "10102/");
    EXPECT_EQ(exercise().RegNr(), 0x10102);
    EXPECT_TRUE(exercise().KORRDIR().endsWith("k10102/")) << exercise().KORRDIR().toStdString();
    EXPECT_EQ(exercise().Workdir(), folder("ex") + "10102/");

    model.restoreReadingPlace(*kept);
    EXPECT_EQ(exercise().RegNr(), 0x10101);
    EXPECT_EQ(exercise().KORRDIR(), before);
    EXPECT_TRUE(exercise().LastLoaded(0x10101, "Verbs"));
}

// The documentation reads each exercise in its storage folder: one that
// has no data file yet reads as a new exercise and the folder stays as it
// was.
TEST_F(DocumentationModelTest, AReadWritesNothingIntoTheStorageFolder) {
    start();
    ExerciseDocumentationModel model(exercise());
    const QString storage = folder("ex") + "10102/";
    ASSERT_TRUE(QDir(storage).exists());
    model.setWorkdir(storage);

    ASSERT_TRUE(model.ReadData());
    EXPECT_EQ(model.AntalOrd(), 0);
    EXPECT_EQ(QDir(storage).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{});
}

} // namespace
} // namespace talvix::test

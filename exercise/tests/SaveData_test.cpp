// Saving the exercise data file: what a save owns and what it keeps, the
// words block and its text-format rule, the layout factor, a failed save,
// the file's name in either letter case, and the title record after it.
#include "exercise/tests/ExerciseFixture.h"

#include "platform/RecordFile.h"

#include <QFile>
#include <gtest/gtest.h>

namespace talvix {
namespace {

using platform::FileFaults;
using platform::FileOp;
using H = ExerciseHeaderRecord;
using test::ExerciseTest;

// An old data file: a header, a marker in bytes 1017 to 1023, a words block
// of three words with attribute records, and a tail after it.
QByteArray oldFile(QStringList words = {"Old", "words", "here."}) {
    H header;
    header.AntalOrd = static_cast<int16_t>(words.size());
    header.Version = 230;
    header.TextVersion = 230;
    QByteArray bytes = header.toBytes() + QByteArray("\x11\x22\x33\x44\x55\x66\x77", 7);
    WordsBlock block;
    block.setWords(words);
    for (int i = 0; i < block.count(); ++i)
        block.setAttributes(i, QByteArray(108, char(0x40 + i)));
    block.save(bytes);
    return bytes + "tail";
}

class SaveData : public ExerciseTest {
protected:
    void SetUp() override {
        ExerciseTest::SetUp();
        openBook();
        choose(0x10101);
    }
    QString data() const { return exercise().Workdir() + "data.tqx"; }
    QByteArray saved() const { return home.read(data().mid(home.path().size())); }
    void writeOld(const QByteArray& bytes, const QString& name = "data.tqx") const {
        home.write((exercise().Workdir() + name).mid(home.path().size()), bytes);
    }
    // The words the exercise saves.
    WordsBlock& newWords(const QStringList& words) {
        auto block = std::make_unique<WordsBlock>();
        block->setWords(words);
        WordsBlock& kept = *block;
        exercise().setWords(std::move(block));
        return kept;
    }
};

TEST_F(SaveData, WithoutTextWritesTheHeaderAndKeepsEveryOtherByte) {
    const QByteArray old = oldFile();
    writeOld(old);
    newWords({"never", "written"});
    exercise().header().Kontroll = 49;
    ASSERT_TRUE(exercise().SaveData(false));

    const QByteArray now = saved();
    ASSERT_EQ(now.size(), old.size());
    EXPECT_EQ(now.mid(H::Size), old.mid(H::Size)); // 1017 to 1023, the words block, the tail
    const H header = *H::fromBytes(now);
    EXPECT_EQ(header.Version, 235);
    EXPECT_EQ(header.TextVersion, 0); // only a save with text stamps the text format
    EXPECT_EQ(header.AntalOrd, 0);    // as the record in memory held it
    EXPECT_EQ(header.Kontroll, 49);
    EXPECT_EQ(header.NameStart, "Ex 1      ");
    EXPECT_DOUBLE_EQ(header.SaveStamp,
                     platform::vb::toDateSerial(QDateTime(QDate(2026, 3, 14), QTime(10, 30))));
    EXPECT_TRUE(exercise().UpDated());
}

TEST_F(SaveData, WithTextWritesTheWordsThatReadBackWithTheirAttributes) {
    writeOld(oldFile({"a", "much", "longer", "old", "text", "than", "the", "new", "one"}));
    WordsBlock& words = newWords({"Hej", "på", "dig", "!"});
    words.setAttributes(1, QByteArray(108, '\x7E'));
    ASSERT_TRUE(exercise().SaveData(true));

    const QByteArray now = saved();
    H header = *H::fromBytes(now);
    EXPECT_EQ(header.TextVersion, 235);
    EXPECT_EQ(header.AntalOrd, 4);
    EXPECT_EQ(now.mid(H::Size, 7), QByteArray("\x11\x22\x33\x44\x55\x66\x77", 7));
    WordsBlock back;
    ASSERT_TRUE(back.read(now, header));
    ASSERT_EQ(back.count(), 4);
    EXPECT_EQ(back.word(1), "på");
    EXPECT_EQ(now.mid(H::WordsStart + 2 + 3, 4), QByteArray("\x02\x00p\xE5", 4)); // Windows-1252
    EXPECT_EQ(back.attributes(1), QByteArray(108, '\x7E'));
    EXPECT_EQ(back.attributes(0), QByteArray(108, '\0'));
}

TEST_F(SaveData, WritesTheWordsWithoutTextWhileTheLayoutFactorIsNotOne) {
    const QByteArray old = oldFile();
    writeOld(old);
    newWords({"scaled"});
    the::basicData().setFactors(1.0f, 1.25f);
    ASSERT_TRUE(exercise().SaveData(false));
    const QByteArray now = saved();
    const H header = *H::fromBytes(now);
    EXPECT_EQ(header.TextVersion, 0);
    EXPECT_EQ(header.AntalOrd, 1);
    EXPECT_EQ(now.mid(H::WordsStart, 8), QByteArray("\x06\x00scaled", 8));
}

TEST_F(SaveData, AFailedWriteLeavesTheOldFileAndSaysSo) {
    const QByteArray old = oldFile();
    writeOld(old);
    exercise().setUpDated(false);
    FileFaults::fail(FileOp::Write, platform::paths::resolve(data()));
    EXPECT_FALSE(exercise().SaveData(true));
    EXPECT_EQ(saved(), old);
    EXPECT_FALSE(exercise().UpDated()); // the title record was not written either
    EXPECT_EQ(QDir(exercise().Workdir()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"data.tqx"}); // no temporary file left
}

TEST_F(SaveData, AnUnreadableOldFileIsNotReplaced) {
    const QByteArray old = oldFile();
    writeOld(old);
    FileFaults::fail(FileOp::Open, platform::paths::resolve(data()));
    EXPECT_FALSE(exercise().SaveData(false));
    FileFaults::clear();
    EXPECT_EQ(saved(), old);
}

TEST_F(SaveData, FindsTheFileInAnyCaseAndMakesANewOneInLowerCase) {
    const QByteArray old = oldFile();
    writeOld(old, "Data.TQX");
    ASSERT_TRUE(exercise().SaveData(false));
    EXPECT_EQ(QDir(exercise().Workdir()).entryList(QDir::Files), QStringList{"Data.TQX"});
    EXPECT_EQ(home.read((exercise().Workdir() + "Data.TQX").mid(home.path().size())).mid(H::Size),
              old.mid(H::Size));

    ASSERT_TRUE(QFile::remove(exercise().Workdir() + "Data.TQX"));
    newWords({});
    ASSERT_TRUE(exercise().SaveData(false));
    EXPECT_EQ(QDir(exercise().Workdir()).entryList(QDir::Files), QStringList{"data.tqx"});
    EXPECT_EQ(saved().size(), H::Size); // a new file without its words holds the header alone
}

TEST_F(SaveData, BelowTheFirstExerciseNumberNothingIsWritten) {
    exercise().SetupNewRegNr(0x100FF);
    QDir().mkpath(exercise().Workdir());
    EXPECT_FALSE(exercise().SaveData(true));
    EXPECT_FALSE(QFile::exists(data()));
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(SaveData, WritesTheTitleRecordAndUpDatedTakesItsResult) {
    exercise().header().Kontroll = 0x1234;
    ASSERT_TRUE(exercise().SaveData(false));
    EXPECT_TRUE(exercise().UpDated());
    EXPECT_EQ(test::readListFileRecord(listFile(0x10101), 1).markingWord(), 0x1234);

    FileFaults::markReadOnly(platform::paths::resolve(listFile(0x10101)));
    dialogs.clear();
    EXPECT_TRUE(exercise().SaveData(false)); // the data file was saved
    EXPECT_FALSE(exercise().UpDated());
    EXPECT_EQ(dialogs.textNumbers(), std::vector<int>{2708});
}

struct NameRow {
    const char* name;
    const char* exerciseName;
    const char* nameStart;
};

class NameStart : public ExerciseTest, public ::testing::WithParamInterface<NameRow> {};

TEST_P(NameStart, IsTheNameCutOrPaddedToTenCharacters) {
    openBook({}, false, verbs(GetParam().exerciseName));
    choose(0x10101);
    ASSERT_TRUE(exercise().SaveData(false));
    QFile f(exercise().dataFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(H::fromBytes(f.readAll())->NameStart, GetParam().nameStart);
}

INSTANTIATE_TEST_SUITE_P(Table, NameStart,
                         ::testing::Values(NameRow{"Short", "Ex 1", "Ex 1      "},
                                           NameRow{"Ten", "Exercise10", "Exercise10"},
                                           NameRow{"Long", "Verbs in the past", "Verbs in t"}),
                         test::RowName());

// ---- the words block and its text-format rule ---------------------------------

struct FormatRow {
    const char* name;
    int16_t textVersion;
    int16_t version;
    int16_t effective;
};

class TextFormat : public ::testing::TestWithParam<FormatRow> {};

TEST_P(TextFormat, DecidesWhetherTheAttributeRecordsAreRead) {
    const FormatRow& row = GetParam();
    H header;
    header.TextVersion = row.textVersion;
    header.Version = row.version;
    EXPECT_EQ(effectiveTextVersion(header), row.effective);

    QByteArray bytes(H::WordsStart, '\0');
    WordsBlock block;
    block.setWords({"ett", "två"});
    block.setAttributes(0, QByteArray(108, 'A'));
    block.setAttributes(1, QByteArray(108, 'B'));
    block.save(bytes); // the records are always written
    ASSERT_EQ(bytes.size(), H::WordsStart + 5 + 5 + 2 * 108);
    header.AntalOrd = 2;
    WordsBlock back;
    ASSERT_TRUE(back.read(bytes, header));
    EXPECT_EQ(back.word(1), "två");
    const bool read = row.effective >= 199;
    EXPECT_EQ(back.attributesRead(), read);
    EXPECT_EQ(back.attributes(1), read ? QByteArray(108, 'B') : QByteArray(108, '\0'));
}

INSTANTIATE_TEST_SUITE_P(Table, TextFormat,
                         ::testing::Values(FormatRow{"Below199", 198, 235, 198},
                                           FormatRow{"From199", 199, 235, 199},
                                           FormatRow{"Above300IsTakenAs190", 301, 235, 190},
                                           FormatRow{"AboveVersionIsTakenAsIt", 250, 240, 240},
                                           FormatRow{"AnOldWriterCapsIt", 250, 198, 198}),
                         test::RowName());

TEST(WordsBlock, ABlockCutShortIsNotTaken) {
    QByteArray bytes(H::WordsStart, '\0');
    WordsBlock block;
    block.setWords({"one", "two"});
    block.save(bytes);
    H header;
    header.AntalOrd = 2;
    header.TextVersion = header.Version = 235;
    WordsBlock back;
    back.setWords({"kept"});
    EXPECT_FALSE(back.read(bytes.left(bytes.size() - 1), header));  // one attribute byte short
    EXPECT_FALSE(back.read(bytes.left(H::WordsStart + 6), header)); // inside the second word
    header.AntalOrd = -1;
    EXPECT_FALSE(back.read(bytes, header));
    EXPECT_EQ(back.count(), 1);
    EXPECT_EQ(back.word(0), "kept");

    header.AntalOrd = 0; // an empty block: nothing to read, nothing written
    EXPECT_TRUE(back.read(QByteArray(H::WordsStart, '\0'), header));
    EXPECT_EQ(back.count(), 0);
    QByteArray none(H::Size, '\0');
    back.save(none);
    EXPECT_EQ(none.size(), H::WordsStart);
}

} // namespace
} // namespace talvix

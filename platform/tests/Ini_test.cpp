#include "platform/Ini.h"

#include "platform/FileOps.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <thread>

using namespace std::string_literals;
namespace ini = talvix::platform::ini;
using talvix::platform::FileFaults;
using talvix::platform::FileOp;

namespace {

QByteArray bytes(const std::string& s) {
    return QByteArray(s.data(), qsizetype(s.size()));
}

// Sets the file's modification time to `secondsAgo` before now (nanoseconds
// kept at `nanos`), as another program or a copy would.
void setMtime(const QString& path, int secondsAgo, long nanos = 0) {
    timespec times[2];
    clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= secondsAgo;
    times[0].tv_nsec = nanos;
    times[1] = times[0];
    ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

// Rewrites the file in place (same inode), as an editor saving over it would.
void overwrite(const QString& path, const QByteArray& data) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite | QIODevice::Truncate));
    f.write(data);
}

class IniTest : public ::testing::Test {
protected:
    void SetUp() override { ini::clearCache(); }
    void TearDown() override {
        FileFaults::clear();
        ini::clearCache();
    }
    QString file(const std::string& content) { return dir.write("test.ini", bytes(content)); }
    QByteArray onDisk() { return dir.read("test.ini"); }

    talvix::test::TempDir dir;
};

// ---- Reading ------------------------------------------------------------

struct ReadCase {
    const char* name;
    std::string content;
    const char* section;
    const char* key;
    QString expected; // with default "DEF"
};

class IniRead : public IniTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(IniRead, GivesValueOrDefault) {
    const ReadCase& c = GetParam();
    const QString path = file(c.content);
    EXPECT_EQ(ini::read(path, QString::fromUtf8(c.section), QString::fromUtf8(c.key), "DEF"),
              c.expected);
    EXPECT_EQ(ini::hasKey(path, QString::fromUtf8(c.section), QString::fromUtf8(c.key)),
              c.expected != "DEF");
}

const std::string Long(300, 'x');

INSTANTIATE_TEST_SUITE_P(
    Cases, IniRead,
    ::testing::Values(
        ReadCase{"SectionAndKeyIgnoreCase", "[L\xE4rare]\r\nNamn=Eva\r\n"s, "lÄRARE", "NAMN",
                 "Eva"},
        ReadCase{"Cp1252LettersFold", "[\xC5\xC4\xD6\x8A\x9F]\r\n\xC9t\xE9=1\r\n"s, "åäöšÿ", "ÉTÉ",
                 "1"},
        ReadCase{"BlanksAndTabsTrimmed", "[A]\r\n \t key \t=\t two words \t\r\n"s, "A", "key",
                 "two words"},
        ReadCase{"BlanksAroundHeaderAndCallerNames", "  [ A ]  \r\nk=1\r\n"s, " a ", " k\t", "1"},
        ReadCase{"CutAtNul", "[A]\r\nk=abc\0def\r\n"s, "A", "k", "abc"},
        ReadCase{"CutTo254", "[A]\r\nk=" + Long + "\r\n", "A", "k", QString(254, u'x')},
        ReadCase{"254AfterTrimKept", "[A]\r\nk=  " + Long.substr(0, 254) + "  \r\n", "A", "k",
                 QString(254, u'x')},
        ReadCase{"DoubleQuotesKeepInnerBlanks", "[A]\r\nk= \"  a b \" \r\n"s, "A", "k", "  a b "},
        ReadCase{"SingleQuotes", "[A]\r\nk='x'\r\n"s, "A", "k", "x"},
        ReadCase{"UnmatchedQuotesKept", "[A]\r\nk=\"x'\r\n"s, "A", "k", "\"x'"},
        ReadCase{"LoneQuoteKept", "[A]\r\nk=\"\r\n"s, "A", "k", "\""},
        ReadCase{"EmptyValueIsNotDefault", "[A]\r\nk=\r\n"s, "A", "k", ""},
        ReadCase{"EqualsInValue", "[A]\r\nk=a=b\r\n"s, "A", "k", "a=b"},
        ReadCase{"MissingKey", "[A]\r\nk=1\r\n"s, "A", "other", "DEF"},
        ReadCase{"MissingSection", "[A]\r\nk=1\r\n"s, "B", "k", "DEF"},
        ReadCase{"KeyOfNextSectionNotSeen", "[A]\r\n[B]\r\nk=1\r\n"s, "A", "k", "DEF"},
        ReadCase{"FirstDuplicateKeyWins", "[A]\r\nk=1\r\nK=2\r\n"s, "A", "k", "1"},
        ReadCase{"FirstDuplicateSectionWins", "[A]\r\nk=1\r\n[B]\r\n[a]\r\nk=2\r\n"s, "A", "k",
                 "1"},
        ReadCase{"SecondDuplicateSectionNotSearched", "[A]\r\nk=1\r\n[a]\r\nj=2\r\n"s, "A", "j",
                 "DEF"},
        ReadCase{"SemicolonComment", "[A]\r\n;k=1\r\n"s, "A", "k", "DEF"},
        ReadCase{"HashComment", "[A]\r\n  #k=1\r\nj=2\r\n"s, "A", "j", "2"},
        ReadCase{"JunkAndBlankLinesIgnored", "[A]\r\n\r\njunk line\r\n=x\r\n[broken\r\nk=1\r\n"s,
                 "A", "k", "1"},
        ReadCase{"KeyBeforeAnySectionUnreachable", "k=1\r\n[A]\r\n"s, "", "k", "DEF"},
        ReadCase{"LfOnly", "[A]\nk=1\nj=2\n"s, "A", "j", "2"},
        ReadCase{"NoFinalLineEnd", "[A]\r\nk=last"s, "A", "k", "last"}),
    talvix::test::RowName());

TEST_F(IniTest, MissingFileGivesDefaults) {
    const QString path = dir.file("none.ini");
    EXPECT_EQ(ini::read(path, "A", "k", "d"), "d");
    EXPECT_FALSE(ini::hasKey(path, "A", "k"));
    EXPECT_TRUE(ini::sections(path).isEmpty());
    EXPECT_TRUE(ini::keys(path, "A").isEmpty());
}

TEST_F(IniTest, ListsSectionsKeysAndEntriesInFileOrder) {
    const QString path = file("k0=x\r\n[Beta]\r\nZed = \"1\"\r\nalpha=2\r\nZED=3\r\n; c=4\r\n"
                              "[ Alpha ]\r\n[beta]\r\nextra=5\r\n");
    EXPECT_EQ(ini::sections(path), QStringList({"Beta", "Alpha"}));
    EXPECT_EQ(ini::keys(path, "BETA"), QStringList({"Zed", "alpha"}));
    using Pairs = std::vector<std::pair<QString, QString>>;
    EXPECT_EQ(ini::entries(path, "beta"), (Pairs{{"Zed", "1"}, {"alpha", "2"}}));
    EXPECT_TRUE(ini::entries(path, "Alpha").empty());
    EXPECT_TRUE(ini::keys(path, "Gamma").isEmpty());
}

// ---- Writing: the whole file after one change ---------------------------

struct EditCase {
    const char* name;
    std::string before;
    std::function<bool(const QString&)> edit;
    std::string after;
};

class IniEdit : public IniTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(IniEdit, ChangesOnlyWhatItMust) {
    const EditCase& c = GetParam();
    const QString path = file(c.before);
    ini::read(path, "A", "k"); // a cached copy must not hide or undo anything
    ASSERT_TRUE(c.edit(path));
    EXPECT_EQ(onDisk(), bytes(c.after));
}

auto put(const char* s, const char* k, const char* v) {
    return [=](const QString& p) { return ini::write(p, s, k, QString::fromUtf8(v)); };
}
auto drop(const char* s, const char* k) {
    return [=](const QString& p) { return ini::removeKey(p, s, k); };
}
auto empty(const char* s) {
    return [=](const QString& p) { return ini::emptySection(p, s); };
}
auto dropSection(const char* s) {
    return [=](const QString& p) { return ini::removeSection(p, s); };
}

const std::string Three = "; settings\r\n[First]\r\na=1\r\n\r\n[Middle]\r\nb=2\r\n"
                          "  Key = old value\r\nc=3\r\n\r\n[Last]\r\nd=4\r\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, IniEdit,
    ::testing::Values(
        EditCase{"ReplaceInMiddleSection", Three, put("middle", "KEY", "new"),
                 "; settings\r\n[First]\r\na=1\r\n\r\n[Middle]\r\nb=2\r\n"
                 "  Key = new\r\nc=3\r\n\r\n[Last]\r\nd=4\r\n"},
        EditCase{"ReplaceQuotedWithEmpty", "[A]\r\nk=\"x\"\r\n", put("A", "k", ""),
                 "[A]\r\nk=\r\n"},
        EditCase{"ReplaceFirstDuplicateOnly", "[A]\r\nk=1\r\n[A]\r\nk=2\r\nk=3\r\n",
                 put("a", "K", "9"), "[A]\r\nk=9\r\n[A]\r\nk=2\r\nk=3\r\n"},
        EditCase{"NewKeyAfterLastKeyBeforeCommentAndBlanks",
                 "[A]\r\na=1\r\n; note\r\n\r\n[B]\r\nb=2\r\n", put("a", "New", "v"),
                 "[A]\r\na=1\r\nNew=v\r\n; note\r\n\r\n[B]\r\nb=2\r\n"},
        EditCase{"NewKeyInSectionWithoutKeys", "[A]\r\n\r\n[B]\r\n", put("A", "k", "v"),
                 "[A]\r\nk=v\r\n\r\n[B]\r\n"},
        EditCase{"NewKeyGoesToFirstOfDuplicateSections", "[A]\r\n[B]\r\n[A]\r\nx=1\r\n",
                 put("A", "k", "v"), "[A]\r\nk=v\r\n[B]\r\n[A]\r\nx=1\r\n"},
        EditCase{"NewSectionAppended", "[A]\r\na=1\r\n\r\n", put("Ny", "k", "v"),
                 "[A]\r\na=1\r\n\r\n[Ny]\r\nk=v\r\n"},
        EditCase{"NewSectionAfterMissingFinalLineEnd", "[A]\r\na=1", put("B", "k", "v"),
                 "[A]\r\na=1\r\n[B]\r\nk=v\r\n"},
        EditCase{"NewKeyAfterMissingFinalLineEnd", "[A]\r\na=1", put("A", "b", "2"),
                 "[A]\r\na=1\r\nb=2\r\n"},
        EditCase{"EmptyFileGetsCrLf", "", put("A", "k", "v"), "[A]\r\nk=v\r\n"},
        EditCase{"LfFileStaysLfNewKey", "[A]\na=1\n\n[B]\n", put("A", "b", "2"),
                 "[A]\na=1\nb=2\n\n[B]\n"},
        EditCase{"LfFileStaysLfNewSection", "[A]\na=1\n", put("B", "k", "v"),
                 "[A]\na=1\n[B]\nk=v\n"},
        EditCase{"ValueCutAtLineBreak", "[A]\r\n", put("A", "k", "one\r\n[X]"), "[A]\r\nk=one\r\n"},
        EditCase{"OddBytesElsewhereKept", "[A]\r\nk=1\r\n\x81\x8d\x9d\0junk\r\n[B]\r\nb=\x90\r\n"s,
                 put("A", "k", "2"), "[A]\r\nk=2\r\n\x81\x8d\x9d\0junk\r\n[B]\r\nb=\x90\r\n"s},
        EditCase{"RemoveKeyInMiddle", Three, drop("Middle", "key"),
                 "; settings\r\n[First]\r\na=1\r\n\r\n[Middle]\r\nb=2\r\nc=3\r\n"
                 "\r\n[Last]\r\nd=4\r\n"},
        EditCase{"RemoveLastKeyWithoutLineEnd", "[A]\r\na=1\r\nb=2", drop("A", "b"),
                 "[A]\r\na=1\r\n"},
        EditCase{"RemoveMissingKeyChangesNothing", Three, drop("Middle", "zz"), Three},
        EditCase{"EmptySectionKeepsHeaderAndOthers", Three, empty("MIDDLE"),
                 "; settings\r\n[First]\r\na=1\r\n\r\n[Middle]\r\n\r\n[Last]\r\nd=4\r\n"},
        EditCase{"EmptyLastSection", "[A]\r\na=1\r\n[B]\r\nb=1\r\nc=2", empty("b"),
                 "[A]\r\na=1\r\n[B]\r\n"},
        EditCase{"RemoveSection", Three, dropSection("middle"),
                 "; settings\r\n[First]\r\na=1\r\n\r\n[Last]\r\nd=4\r\n"},
        EditCase{"RemoveLastSection", Three, dropSection("Last"),
                 "; settings\r\n[First]\r\na=1\r\n\r\n[Middle]\r\nb=2\r\n"
                 "  Key = old value\r\nc=3\r\n\r\n"}),
    talvix::test::RowName());

TEST_F(IniTest, WriteThenReadEveryWay) {
    const QString path = file(Three);
    ASSERT_TRUE(ini::write(path, "Last", "e", "  spaced  "));
    EXPECT_EQ(ini::read(path, "LAST", "E"), "spaced");
    ini::clearCache();
    EXPECT_EQ(ini::read(path, "last", "e"), "spaced");
    EXPECT_EQ(ini::keys(path, "Last"), QStringList({"d", "e"}));
}

TEST_F(IniTest, NewFileIsCreatedWithCrLf) {
    const QString path = dir.file("new.ini");
    ASSERT_TRUE(ini::write(path, "A", "k", "1"));
    ASSERT_TRUE(ini::write(path, "A", "j", "2"));
    EXPECT_EQ(dir.read("new.ini"), QByteArray("[A]\r\nk=1\r\nj=2\r\n"));
}

TEST_F(IniTest, RemovingFromMissingFileCreatesNothing) {
    const QString path = dir.file("none.ini");
    EXPECT_TRUE(ini::removeKey(path, "A", "k"));
    EXPECT_TRUE(ini::emptySection(path, "A"));
    EXPECT_TRUE(ini::removeSection(path, "A"));
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(IniTest, WriteIntoMissingFolderFails) {
    const QString path = dir.file("no/such/folder.ini");
    EXPECT_FALSE(ini::write(path, "A", "k", "1"));
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(IniTest, NamesThatWouldNotReadBackAreRefused) {
    const QString path = file("[A]\r\n");
    EXPECT_FALSE(ini::write(path, "A", "", "1"));
    EXPECT_FALSE(ini::write(path, "A", "a=b", "1"));
    EXPECT_FALSE(ini::write(path, "A", ";k", "1"));
    EXPECT_FALSE(ini::write(path, "A]", "k", "1"));
    EXPECT_FALSE(ini::write(path, "A\nB", "k", "1"));
    EXPECT_EQ(onDisk(), QByteArray("[A]\r\n"));
}

TEST_F(IniTest, Windows1252RoundTrip) {
    const QString path = file("[Elev]\r\n");
    ASSERT_TRUE(ini::write(path, "Elev", "Övningar", "Åsa Ärlig"));
    ASSERT_TRUE(ini::write(path, "Lärare", "Namn", "Œuvre €"));
    EXPECT_EQ(onDisk(), QByteArray("[Elev]\r\n\xD6vningar=\xC5sa \xC4rlig\r\n"
                                   "[L\xE4rare]\r\nNamn=\x8Cuvre \x80\r\n"));
    ini::clearCache();
    EXPECT_EQ(ini::read(path, "ELEV", "övningar"), "Åsa Ärlig");
    EXPECT_EQ(ini::read(path, "LÄRARE", "namn"), "Œuvre €");
    EXPECT_EQ(ini::sections(path), QStringList({"Elev", "Lärare"}));
}

// ---- Cache --------------------------------------------------------------

TEST_F(IniTest, SeesRewriteWithOtherSize) {
    const QString path = file("[A]\r\nk=1\r\n");
    ASSERT_EQ(ini::read(path, "A", "k"), "1");
    dir.write("test.ini", "[A]\r\nk=longer\r\n");
    EXPECT_EQ(ini::read(path, "A", "k"), "longer");
}

TEST_F(IniTest, SeesRewriteWithSameSizeAndOtherTime) {
    const QString path = file("[A]\r\nk=1\r\n");
    setMtime(path, 3600, 1000);
    ASSERT_EQ(ini::read(path, "A", "k"), "1");
    overwrite(path, "[A]\r\nk=2\r\n");
    setMtime(path, 3600, 2000); // differs from the first only in nanoseconds
    EXPECT_EQ(ini::read(path, "A", "k"), "2");
}

TEST_F(IniTest, UnchangedFileIsNotReadAgain) {
    const QString path = file("[A]\r\nk=1\r\n");
    setMtime(path, 3600);
    ASSERT_EQ(ini::read(path, "A", "k"), "1");
    FileFaults::fail(FileOp::Open, path); // any further read of the file fails
    EXPECT_EQ(ini::read(path, "A", "k"), "1");
    EXPECT_TRUE(ini::hasKey(path, "a", "K"));
    overwrite(path, "[A]\r\nk=2\r\n");
    EXPECT_EQ(ini::read(path, "A", "k", "unreadable"), "unreadable");
}

TEST_F(IniTest, FileAppearingLaterIsSeen) {
    const QString path = dir.file("test.ini");
    EXPECT_EQ(ini::read(path, "A", "k", "d"), "d");
    file("[A]\r\nk=1\r\n");
    EXPECT_EQ(ini::read(path, "A", "k", "d"), "1");
}

// ---- Failures -----------------------------------------------------------

TEST_F(IniTest, FailedWriteChangesNothing) {
    const QString path = file(Three);
    ASSERT_EQ(ini::read(path, "Middle", "Key"), "old value");
    FileFaults::fail(FileOp::Write, path);
    EXPECT_FALSE(ini::write(path, "Middle", "Key", "new"));
    EXPECT_FALSE(ini::removeKey(path, "Middle", "Key"));
    EXPECT_FALSE(ini::emptySection(path, "Middle"));
    EXPECT_FALSE(ini::removeSection(path, "Middle"));
    EXPECT_EQ(onDisk(), bytes(Three));
    EXPECT_EQ(ini::read(path, "Middle", "Key"), "old value");
}

TEST_F(IniTest, UnreadableFileIsNotOverwritten) {
    const QString path = file(Three);
    FileFaults::fail(FileOp::Open, path);
    EXPECT_EQ(ini::read(path, "Middle", "Key", "d"), "d");
    EXPECT_FALSE(ini::write(path, "Middle", "Key", "new"));
    EXPECT_FALSE(ini::removeSection(path, "Middle"));
    EXPECT_EQ(onDisk(), bytes(Three));
    FileFaults::clear();
    EXPECT_EQ(ini::read(path, "Middle", "Key", "d"), "old value");
}

TEST_F(IniTest, ConcurrentWritersLoseNoKey) {
    const QString path = file("[A]\r\n");
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 20; ++i) {
                const QString key = QString("k%1_%2").arg(t).arg(i);
                ini::write(path, "A", key, key);
                ini::read(path, "A", key);
            }
        });
    for (auto& th : threads)
        th.join();
    ini::clearCache();
    EXPECT_EQ(ini::keys(path, "A").size(), 80);
    EXPECT_EQ(ini::read(path, "A", "k3_19"), "k3_19");
}

} // namespace

// Several keys in one write: all land, the rest of the file stays as it
// was, and a failed write leaves the file untouched.
TEST_F(IniTest, SeveralKeysAtOnceAllOrNothing) {
    const QString f = file("; school\r\n[Book]\r\nTitle=Old\r\n\r\n[Other]\r\nX=1\r\n");
    const std::vector<std::pair<QString, QString>> keys = {{"title", "New"}, {"NoPoints", "True"}};
    FileFaults::fail(FileOp::Write, f, 1);
    EXPECT_FALSE(ini::write(f, "BOOK", keys));
    EXPECT_EQ(onDisk(), QByteArray("; school\r\n[Book]\r\nTitle=Old\r\n\r\n[Other]\r\nX=1\r\n"));
    ASSERT_TRUE(ini::write(f, "BOOK", keys));
    EXPECT_EQ(
        onDisk(),
        QByteArray("; school\r\n[Book]\r\nTitle=New\r\nNoPoints=True\r\n\r\n[Other]\r\nX=1\r\n"));
    EXPECT_FALSE(ini::write(f, "Book", {{"a=b", "x"}})); // a key that would not read back
}

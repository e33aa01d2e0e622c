#include "platform/FileAttributes.h"

#include "platform/FileOps.h"
#include "tests/support/TestSupport.h"

#include <QDateTime>
#include <QFile>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>

namespace talvix::platform {
namespace {

class FileAttributesTest : public ::testing::Test {
protected:
    void SetUp() override {
        file = tmp.write("lesson.txt", "first");
        const QByteArray name = QFile::encodeName(file);
        if (::setxattr(name.constData(), "user.talvix.probe", "1", 1, 0) != 0)
            GTEST_SKIP() << "no user extended attributes here";
        ::removexattr(name.constData(), "user.talvix.probe");
    }
    void TearDown() override { FileFaults::clear(); }

    // Puts the file's modification time back to t, as a write within the same
    // clock tick would leave it.
    void setMtime(const timespec& t) {
        const timespec times[2] = {{0, UTIME_OMIT}, t};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), times, 0), 0);
    }
    timespec mtime() {
        struct stat st {};
        ::stat(QFile::encodeName(file).constData(), &st);
        return st.st_mtim;
    }

    test::TempDir tmp;
    QString file;
};

TEST_F(FileAttributesTest, NewFileHasArchiveBitAndClearingHolds) {
    EXPECT_TRUE(archiveBit(file));
    EXPECT_EQ(attributes(file), AttrArchive);
    ASSERT_TRUE(setArchiveBit(file, false));
    EXPECT_FALSE(archiveBit(file));
    EXPECT_EQ(attributes(file), AttrNormal);
    ASSERT_TRUE(setArchiveBit(file, true));
    EXPECT_TRUE(archiveBit(file));
    EXPECT_TRUE(setArchiveBit(file, true)); // already set
}

TEST_F(FileAttributesTest, WriteWholeFileSetsItAgain) {
    ASSERT_TRUE(setArchiveBit(file, false));
    ASSERT_TRUE(writeWholeFile(file, "second"));
    EXPECT_TRUE(archiveBit(file));
}

TEST_F(FileAttributesTest, WriteInPlaceWithinSameTickSetsItAgain) {
    ASSERT_TRUE(setArchiveBit(file, false));
    const timespec cleared = mtime();
    QFile f(file);
    ASSERT_TRUE(openFile(f, QIODevice::WriteOnly | QIODevice::Append));
    f.write("more");
    f.close();
    setMtime(cleared); // the modification time alone would not tell
    EXPECT_TRUE(archiveBit(file));
}

TEST_F(FileAttributesTest, OutsideWriteSetsItOnceModificationTimeMoves) {
    ASSERT_TRUE(setArchiveBit(file, false));
    const timespec cleared = mtime();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Append));
    f.write("outside");
    f.close();
    setMtime(cleared);
    EXPECT_FALSE(archiveBit(file)); // unseen: same time to the nanosecond
    setMtime({cleared.tv_sec, cleared.tv_nsec == 0 ? 1 : cleared.tv_nsec - 1});
    EXPECT_TRUE(archiveBit(file));
}

// A file's note reads back while the file is unchanged; a write through the
// program within the same clock tick drops it, and so does any other change
// of its modification time.
TEST_F(FileAttributesTest, ANoteHoldsOnlyWhileTheFileIsUnchanged) {
    EXPECT_EQ(fileNote(file), QByteArray());
    ASSERT_TRUE(setFileNote(file, "server:21/books/TalvLog.dat\n1700000000\n620"));
    EXPECT_EQ(fileNote(file), "server:21/books/TalvLog.dat\n1700000000\n620");
    EXPECT_TRUE(archiveBit(file)); // the archive bit is another matter

    const timespec noted = mtime();
    QFile f(file);
    ASSERT_TRUE(openFile(f, QIODevice::ReadWrite));
    f.write("x");
    f.close();
    setMtime(noted);
    EXPECT_EQ(fileNote(file), QByteArray());

    ASSERT_TRUE(setFileNote(file, "again"));
    setMtime({noted.tv_sec + 1, noted.tv_nsec});
    EXPECT_EQ(fileNote(file), QByteArray());
    EXPECT_FALSE(setFileNote(tmp.file("missing.dat"), "none"));
}

TEST_F(FileAttributesTest, FoldersHiddenAndMissing) {
    tmp.write("Sub/.config", "x");
    EXPECT_EQ(attributes(tmp.file("Sub")), AttrDirectory);
    EXPECT_EQ(attributes(tmp.file("Sub/")), AttrDirectory);
    EXPECT_TRUE(setArchiveBit(tmp.file("Sub"), false)); // not tracked for folders
    EXPECT_EQ(attributes(tmp.file("Sub/.config")), AttrHidden | AttrArchive);
    EXPECT_EQ(attributes(tmp.file("missing")), -1);
    EXPECT_FALSE(archiveBit(tmp.file("missing")));
    EXPECT_FALSE(setArchiveBit(tmp.file("missing"), false));
    EXPECT_FALSE(setAttributes(tmp.file("missing"), AttrNormal));
}

TEST_F(FileAttributesTest, SetAttributesSetsReadOnlyAndArchive) {
    ASSERT_TRUE(setAttributes(file, AttrReadOnly));
    EXPECT_EQ(attributes(file), AttrReadOnly);
    EXPECT_TRUE(isReadOnly(file));
    // Clearing and setting the archive bit works on a read-only file too.
    ASSERT_TRUE(setArchiveBit(file, true));
    ASSERT_TRUE(setArchiveBit(file, false));
    EXPECT_TRUE(isReadOnly(file));
    ASSERT_TRUE(setAttributes(file, AttrArchive | AttrHidden | AttrSystem));
    EXPECT_EQ(attributes(file), AttrArchive);
}

TEST_F(FileAttributesTest, ForcedReadOnlyIsReported) {
    FileFaults::markReadOnly(file);
    EXPECT_EQ(attributes(file), AttrReadOnly | AttrArchive);
}

TEST_F(FileAttributesTest, InjectedFailureChangesNothing) {
    FileFaults::fail(FileOp::SetAttributes, file, 1);
    EXPECT_FALSE(setAttributes(file, AttrReadOnly));
    EXPECT_EQ(attributes(file), AttrArchive);
    EXPECT_TRUE(setAttributes(file, AttrReadOnly));
    EXPECT_EQ(attributes(file), AttrReadOnly);
}

} // namespace
} // namespace talvix::platform

#include "platform/FileOps.h"

#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace talvix::platform {
namespace {

using test::TempDir;

// Every name in a folder, hidden ones included, sorted.
QStringList namesIn(const QString& folder) {
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                               QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

class WholeFile : public ::testing::Test {
protected:
    void TearDown() override { FileFaults::clear(); }
    TempDir dir;
};

// The read takes the whole file however large, an empty file as empty, and
// a folder, a missing file or an injected fault as no file, leaving what the
// caller held.
TEST_F(WholeFile, ReadsEveryByteAndRefusesWhatIsNotAFile) {
    QByteArray large(100000, '\0');
    for (int i = 0; i < large.size(); ++i)
        large[i] = static_cast<char>(i * 7 + i / 251);
    const QString big = dir.write("big.dat", large);
    QByteArray data = "kept";
    ASSERT_TRUE(readWholeFile(big, data));
    EXPECT_EQ(data, large);
    ASSERT_TRUE(readWholeFile(dir.write("empty.dat", ""), data));
    EXPECT_TRUE(data.isEmpty());
    ASSERT_TRUE(readWholeFile(dir.write("small.dat", "abc"), data));
    EXPECT_EQ(data, "abc");
    ASSERT_TRUE(QDir().mkpath(dir.file("folder")));
    for (const QString& notAFile : {dir.file("folder"), dir.file("missing.dat")}) {
        data = "kept";
        EXPECT_FALSE(readWholeFile(notAFile, data)) << notAFile.toStdString();
        EXPECT_EQ(data, "kept");
    }
    FileFaults::fail(FileOp::Open, big, 1);
    EXPECT_FALSE(readWholeFile(big, data));
    EXPECT_EQ(data, "kept");
}

TEST_F(WholeFile, ReplacesTheContentKeepingModeAndLinks) {
    const QString file = dir.write("books.ini", "old");
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0640), 0);
    ASSERT_TRUE(writeWholeFile(file, "new"));
    EXPECT_EQ(dir.read("books.ini"), "new");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    // A link stays a link; the file it names gets the content.
    ASSERT_TRUE(QFile::link(file, dir.file("link.ini")));
    ASSERT_TRUE(writeWholeFile(dir.file("link.ini"), "through the link"));
    EXPECT_TRUE(QFileInfo(dir.file("link.ini")).isSymLink());
    EXPECT_EQ(dir.read("books.ini"), "through the link");
    EXPECT_EQ(namesIn(dir.path()), (QStringList{"books.ini", "link.ini"}));

    FileFaults::fail(FileOp::Write, file, 1);
    EXPECT_FALSE(writeWholeFile(file, "refused"));
    EXPECT_EQ(dir.read("books.ini"), "through the link");
}

// A save killed midway (here by the file-size limit, which ends the child
// at its first write past it) leaves the old file; whatever it left beside
// it is gone after the next save of that file.
TEST_F(WholeFile, ASaveKilledMidwayLeavesTheOldFileAndNoTrace) {
    const QString file = dir.write("TalvLog.dat", "old list");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit noCore{0, 0}, small{4096, 4096};
        ::setrlimit(RLIMIT_CORE, &noCore);
        ::setrlimit(RLIMIT_FSIZE, &small);
        ::signal(SIGXFSZ, SIG_DFL);
        writeWholeFile(file, QByteArray(64 * 1024, 'x'));
        ::_exit(0); // not reached
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
    EXPECT_EQ(dir.read("TalvLog.dat"), "old list");

    ASSERT_TRUE(writeWholeFile(file, "new list"));
    EXPECT_EQ(dir.read("TalvLog.dat"), "new list");
    EXPECT_EQ(namesIn(dir.path()), QStringList{"TalvLog.dat"});
}

struct Leftover {
    const char* name;
    QString file; // beside "put.dat"
    bool removed;
};

class Leftovers : public WholeFile, public ::testing::WithParamInterface<Leftover> {};

// The temporary file of a save is ".<name>.tvxsave-" and six letters or
// digits. Only that exact name, beside the file saved, is the program's own.
TEST_P(Leftovers, OnlyTheProgramsOwnStaleTemporaryFileGoes) {
    const QString file = dir.write("put.dat", "queue");
    const QString left = dir.write(GetParam().file, "left");
    dir.write("elsewhere/.put.dat.tvxsave-Ab12Cd", "not beside the file saved");
    ASSERT_TRUE(writeWholeFile(file, "new queue"));
    EXPECT_EQ(QFileInfo::exists(left), !GetParam().removed);
    EXPECT_TRUE(QFileInfo::exists(dir.file("elsewhere/.put.dat.tvxsave-Ab12Cd")));
    EXPECT_EQ(dir.read("put.dat"), "new queue");
}

INSTANTIATE_TEST_SUITE_P(
    Names, Leftovers,
    ::testing::Values(Leftover{"Own", ".put.dat.tvxsave-Ab12Cd", true},
                      Leftover{"OwnDigits", ".put.dat.tvxsave-000000", true},
                      Leftover{"FiveCharacters", ".put.dat.tvxsave-Ab12C", false},
                      Leftover{"SevenCharacters", ".put.dat.tvxsave-Ab12Cde", false},
                      Leftover{"NotALetter", ".put.dat.tvxsave-Ab12C_", false},
                      Leftover{"NoLeadingDot", "put.dat.tvxsave-Ab12Cd", false},
                      Leftover{"OtherFile", ".put.da.tvxsave-Ab12Cd", false},
                      Leftover{"OtherCase", ".PUT.dat.tvxsave-Ab12Cd", false},
                      Leftover{"SaveFileStyle", "put.dat.Ab12Cd", false},
                      Leftover{"UsersBackup", "put.dat.backup", false}),
    test::RowName());

// A temporary file that a running save holds, and a folder or link of the
// exact name, stay.
TEST_F(WholeFile, WhatIsNotAStaleTemporaryFileStays) {
    const QString file = dir.write("put.dat", "queue");
    const QString held = dir.write(".put.dat.tvxsave-Held00", "being written");
    const int fd = ::open(QFile::encodeName(held).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    ASSERT_TRUE(QDir().mkdir(dir.file(".put.dat.tvxsave-Folder")));
    const QString target = dir.write("precious.txt", "the user's");
    ASSERT_TRUE(QFile::link(target, dir.file(".put.dat.tvxsave-Link00")));

    ASSERT_TRUE(writeWholeFile(file, "new queue"));
    ::close(fd);
    EXPECT_EQ(namesIn(dir.path()),
              (QStringList{".put.dat.tvxsave-Folder", ".put.dat.tvxsave-Held00",
                           ".put.dat.tvxsave-Link00", "precious.txt", "put.dat"}));
    EXPECT_EQ(dir.read("precious.txt"), "the user's");
}

} // namespace
} // namespace talvix::platform

// The file associations: both files written into the data folder, a second
// run that changes nothing, a changed program path that rewrites only the
// desktop entry, other files left alone, and the Exec key's quoting.
#include "core/FileAssociations.h"

#include "tests/support/TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace talvix {
namespace {

namespace fa = FileAssociations;

class FileAssociationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", dir.path().toUtf8());
    }
    void TearDown() override { qputenv("XDG_DATA_HOME", saved_); }

    static QByteArray read(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QDateTime written(const QString& path) { return QFileInfo(path).lastModified(); }

    test::TempDir dir;

private:
    QByteArray saved_;
};

TEST_F(FileAssociationsTest, WritesBothFilesOnceAndLeavesOthersAlone) {
    const QString other = dir.write("applications/other.desktop", "[Desktop Entry]\nName=x\n");
    EXPECT_EQ(fa::desktopEntryPath(), dir.path() + "applications/talvix700.desktop");

    const auto first = fa::Register("/opt/talvix/bin/talvix700");
    EXPECT_TRUE(first.desktopEntry);
    EXPECT_TRUE(first.mimePackage);
    const QByteArray entry = read(fa::desktopEntryPath());
    EXPECT_TRUE(entry.startsWith("[Desktop Entry]\n"));
    EXPECT_TRUE(entry.contains("\nExec=/opt/talvix/bin/talvix700 %f\n"));
    EXPECT_TRUE(entry.contains(
        "\nMimeType=application/x-talvix-exercise;application/x-talvix-webpackage;\n"));
    const QByteArray mime = read(fa::mimePackagePath());
    for (const char* part : {"type=\"application/x-talvix-exercise\"", "<glob pattern=\"*.tvx\"/>",
                             "type=\"application/x-talvix-webpackage\"",
                             "<glob pattern=\"*.webquill\"/>", "<glob pattern=\"*.web\"/>"})
        EXPECT_TRUE(mime.contains(part)) << part;
    if (!QStandardPaths::findExecutable("update-mime-database").isEmpty()) { // the cache was built
        EXPECT_TRUE(read(dir.file("mime/globs2")).contains(":application/x-talvix-exercise:*.tvx"));
    }

    const QDateTime entryTime = written(fa::desktopEntryPath());
    const QDateTime mimeTime = written(fa::mimePackagePath());
    EXPECT_FALSE(fa::Register("/opt/talvix/bin/talvix700").any());
    EXPECT_EQ(written(fa::desktopEntryPath()), entryTime);
    EXPECT_EQ(written(fa::mimePackagePath()), mimeTime);

    const auto moved = fa::Register("/usr/local/bin/talvix700");
    EXPECT_TRUE(moved.desktopEntry);
    EXPECT_FALSE(moved.mimePackage);
    EXPECT_TRUE(read(fa::desktopEntryPath()).contains("\nExec=/usr/local/bin/talvix700 %f\n"));
    EXPECT_EQ(read(other), "[Desktop Entry]\nName=x\n");
}

TEST_F(FileAssociationsTest, ProgramPathADesktopEntryCannotHoldIsNotWritten) {
    const auto changes = fa::Register("/opt/tal\nvix");
    EXPECT_FALSE(changes.desktopEntry);
    EXPECT_TRUE(changes.mimePackage);
    EXPECT_FALSE(QFileInfo::exists(fa::desktopEntryPath()));
}

TEST_F(FileAssociationsTest, RelativeDataHomeIsIgnored) {
    qputenv("XDG_DATA_HOME", "relative/share");
    EXPECT_EQ(fa::dataHome(), QDir::homePath() + "/.local/share");
}

struct ExecCase {
    const char* name;
    QString program;
    QString exec;
};

class ExecArgument : public ::testing::TestWithParam<ExecCase> {};

TEST_P(ExecArgument, QuotedAndEscaped) {
    EXPECT_EQ(fa::execArgument(GetParam().program), GetParam().exec);
}

INSTANTIATE_TEST_SUITE_P(
    FileAssociations, ExecArgument,
    ::testing::Values(ExecCase{"Plain", "/opt/talvix/talvix700", "/opt/talvix/talvix700"},
                      ExecCase{"Blank", "/opt/my apps/talvix700", "\"/opt/my apps/talvix700\""},
                      ExecCase{"Percent", "/opt/50%/t", "/opt/50%%/t"},
                      ExecCase{"DollarAndBackslash", "/opt/a$b\\c", "\"/opt/a\\\\$b\\\\\\\\c\""},
                      ExecCase{"Quote", "/opt/\"x\"", "\"/opt/\\\\\"x\\\\\"\""}),
    talvix::test::RowName());

} // namespace
} // namespace talvix

#include "platform/Paths.h"

#include "tests/support/TestSupport.h"

#include <QDir>
#include <gtest/gtest.h>

namespace talvix::platform::paths {
namespace {

// A folder whose names differ in letter case from the ones asked for.
class PathsTree : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        tmp = new test::TempDir;
        tmp->write("x0.tvx", "x");
        tmp->write("Books/grammar1/lesson.TXT", "x");
        tmp->write("övning/a.txt", "x");
        tmp->write("Same.txt", "x");
        tmp->write("same.txt", "x");
        tmp->write(".hidden", "x");
    }
    static void TearDownTestSuite() {
        delete tmp;
        tmp = nullptr;
    }
    static test::TempDir* tmp;
};
test::TempDir* PathsTree::tmp = nullptr;

struct ResolveCase {
    const char* name;
    QString asked;    // below the tree
    QString expected; // below the tree
};

class Resolve : public PathsTree, public ::testing::WithParamInterface<ResolveCase> {};

TEST_P(Resolve, FindsNamesIgnoringCase) {
    EXPECT_EQ(resolve(tmp->path() + GetParam().asked), tmp->path() + GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, Resolve,
    ::testing::Values(
        ResolveCase{"Exact", "x0.tvx", "x0.tvx"}, ResolveCase{"FileCase", "X0.Tvx", "x0.tvx"},
        ResolveCase{"FolderCaseInMiddle", "BOOKS/Grammar1/lesson.txt", "Books/grammar1/lesson.TXT"},
        ResolveCase{"MissingFileInFolder", "books/GRAMMAR1/New.txt", "Books/grammar1/New.txt"},
        ResolveCase{"MissingTailKept", "books/NEW/Sub/f.TXT", "Books/NEW/Sub/f.TXT"},
        ResolveCase{"TrailingSlashKept", "books/GRAMMAR1/", "Books/grammar1/"},
        ResolveCase{"DoubledSeparatorKept", "books//Grammar1", "Books//grammar1"},
        ResolveCase{"SwedishLetters", "ÖVNING/A.TXT", "övning/a.txt"},
        ResolveCase{"ExactWinsOverOtherCase", "same.txt", "same.txt"},
        ResolveCase{"FirstInNameOrder", "SAME.TXT", "Same.txt"},
        ResolveCase{"HiddenName", ".HIDDEN", ".hidden"},
        ResolveCase{"PartAfterFile", "X0.TVX/a", "x0.tvx/a"}),
    talvix::test::RowName());

TEST_F(PathsTree, RelativePathStaysRelative) {
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(tmp->path()));
    EXPECT_EQ(resolve("books/Grammar1/LESSON.txt"), "Books/grammar1/lesson.TXT");
    EXPECT_EQ(resolve("./X0.TVX"), "./x0.tvx");
    EXPECT_EQ(resolve("Books/../X0.TVX"), "Books/../x0.tvx");
    QDir::setCurrent(before);
}

TEST_F(PathsTree, ExistenceTestsGoThroughResolver) {
    EXPECT_TRUE(isFile(tmp->file("X0.TVX")));
    EXPECT_FALSE(isFolder(tmp->file("X0.TVX")));
    EXPECT_TRUE(isFolder(tmp->file("BOOKS/GRAMMAR1/")));
    EXPECT_FALSE(isFile(tmp->file("BOOKS")));
    EXPECT_TRUE(exists(tmp->file("Övning")));
    EXPECT_FALSE(exists(tmp->file("nothing.txt")));
    EXPECT_FALSE(exists(""));
}

struct StoredCase {
    const char* name;
    QString stored;
    QString expected;
};

class FromStored : public ::testing::TestWithParam<StoredCase> {
protected:
    void SetUp() override { setDriveRoot('D', "/srv/talvix"); }
    void TearDown() override { setDriveRoot('D', ""); }
};

TEST_P(FromStored, MapsToLinuxPath) {
    EXPECT_EQ(fromStored(GetParam().stored), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, FromStored,
    ::testing::Values(StoredCase{"MappedDrive", "D:\\books\\grammar1\\",
                                 "/srv/talvix/books/grammar1/"},
                      StoredCase{"LowerCaseDrive", "d:\\books", "/srv/talvix/books"},
                      StoredCase{"DriveOnly", "D:", "/srv/talvix/"},
                      StoredCase{"DriveWithoutSlash", "D:books", "/srv/talvix/books"},
                      StoredCase{"UnmappedDriveIsRoot", "C:\\talvix\\x.ini", "/talvix/x.ini"},
                      StoredCase{"NetworkName", "\\\\server\\share\\x", "//server/share/x"},
                      StoredCase{"LinuxUnchanged", "/home/anna/books/", "/home/anna/books/"},
                      StoredCase{"MixedSeparators", "D:\\books/grammar1\\\\x.txt",
                                 "/srv/talvix/books/grammar1/x.txt"},
                      StoredCase{"DoubledCollapsed", "/home//anna///x", "/home/anna/x"},
                      StoredCase{"Relative", "books\\x.txt", "books/x.txt"},
                      StoredCase{"Empty", "", ""}),
    talvix::test::RowName());

TEST(Paths, DriveRootTable) {
    EXPECT_EQ(driveRoot('e'), "/");
    setDriveRoot('e', "/mnt/e");
    EXPECT_EQ(driveRoot('E'), "/mnt/e/");
    setDriveRoot('E', "");
    EXPECT_EQ(driveRoot('e'), "/");
    setDriveRoot('1', "/x");
    EXPECT_EQ(driveRoot('1'), "/");
}

struct PartsCase {
    const char* name;
    QString path;
    QString parent;
    QString last;
};

class PathParts : public ::testing::TestWithParam<PartsCase> {};

TEST_P(PathParts, SplitsAtLastSlash) {
    const auto& c = GetParam();
    EXPECT_EQ(parentFolder(c.path), c.parent);
    EXPECT_EQ(lastPart(c.path), c.last);
}

INSTANTIATE_TEST_SUITE_P(Paths, PathParts,
                         ::testing::Values(PartsCase{"File", "/a/b/c.txt", "/a/b/", "c.txt"},
                                           PartsCase{"InRoot", "/c.txt", "/", "c.txt"},
                                           PartsCase{"NameOnly", "c.txt", "", "c.txt"},
                                           PartsCase{"Folder", "/a/b/", "/a/b/", ""},
                                           PartsCase{"Empty", "", "", ""}),
                         talvix::test::RowName());

TEST(Paths, FolderFormsAndJoin) {
    EXPECT_EQ(asFolder("/a"), "/a/");
    EXPECT_EQ(asFolder("/a/"), "/a/");
    EXPECT_EQ(asFolder(""), "");
    EXPECT_EQ(withoutSlash("/a/"), "/a");
    EXPECT_EQ(withoutSlash("/"), "/");
    EXPECT_EQ(join("/a/", "/b"), "/a/b");
    EXPECT_EQ(join("/a", "b"), "/a/b");
    EXPECT_EQ(join("/", "b"), "/b");
    EXPECT_EQ(join("", "b"), "b");
}

class PathsList : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* n : {"b.txt", "A1.TXT", "a2.txt", "a10.txt", "readme", ".hidden.txt"})
            tmp.write(n, "x");
        tmp.write("Sub/inner.txt", "x");
    }
    test::TempDir tmp;
};

TEST_F(PathsList, MatchesPatternIgnoringCaseSortedByName) {
    const QString f = tmp.path();
    EXPECT_EQ(list(f, "*.txt"),
              QStringList({".hidden.txt", "A1.TXT", "a10.txt", "a2.txt", "b.txt"}));
    EXPECT_EQ(list(f, "A?.txt"), QStringList({"A1.TXT", "a2.txt"}));
    EXPECT_EQ(list(f, "a*1*"), QStringList({"A1.TXT", "a10.txt"}));
    EXPECT_EQ(list(f, "READ*"), QStringList({"readme"}));
    EXPECT_EQ(list(f, "readme.*"), QStringList({"readme"}));
    EXPECT_EQ(list(f, "*.*").size(), 6);
    EXPECT_TRUE(list(f, "?.TXT?").isEmpty());
}

TEST_F(PathsList, FoldersAndFilesAsAsked) {
    const QString f = tmp.path();
    EXPECT_EQ(list(f, "*", true, false), QStringList({"Sub"}));
    EXPECT_EQ(list(f, "s*", true, true), QStringList({"Sub"}));
    EXPECT_EQ(list(f, "*", false, true).size(), 6);
    EXPECT_EQ(list(f, "*", true, true).size(), 7); // never "." or ".."
}

TEST_F(PathsList, FolderResolvedIgnoringCase) {
    EXPECT_EQ(list(tmp.file("SUB/"), "*"), QStringList({"inner.txt"}));
    EXPECT_TRUE(list(tmp.file("missing/"), "*").isEmpty());
}

struct NameCase {
    const char* name;
    QString value;
    bool safe;
};

class SafeName : public ::testing::TestWithParam<NameCase> {};

TEST_P(SafeName, StaysInsideFolder) {
    EXPECT_EQ(isSafeName(GetParam().value), GetParam().safe);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, SafeName,
    ::testing::Values(NameCase{"Plain", "x0.tvx", true}, NameCase{"Swedish", "övning", true},
                      NameCase{"Dots", "...", true}, NameCase{"Spaces", "a b", true},
                      NameCase{"Empty", "", false}, NameCase{"Dot", ".", false},
                      NameCase{"DotDot", "..", false}, NameCase{"Slash", "a/b", false},
                      NameCase{"Backslash", "..\\x", false},
                      NameCase{"Nul", QString::fromLatin1("a\0b", 3), false},
                      NameCase{"Tab", "a\tb", false}, NameCase{"Delete", "a\x7f", false}),
    talvix::test::RowName());

} // namespace
} // namespace talvix::platform::paths

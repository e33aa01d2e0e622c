// The file-system object: look-ups ignore letter case, sizes and copies of
// trees, text files in the ANSI code page with CR LF.
#include "core/FileSystemObject.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace talvix;

TEST(FileSystemObject, FoldersFilesAndSizes) {
    test::TempDir d;
    d.write("Book/Chap/a.tvx", "12345");
    d.write("Book/b.dat", "123");
    FileSystemObject fs;
    EXPECT_TRUE(fs.FolderExists(d.path() + "BOOK/chap"));
    EXPECT_TRUE(fs.FileExists(d.path() + "book/B.DAT"));
    EXPECT_FALSE(fs.FileExists(d.path() + "book"));
    auto f = fs.GetFolder(d.path() + "book");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Name, "Book");
    EXPECT_EQ(f->Size(), 8);
    ASSERT_EQ(f->SubFolders().size(), 1u);
    ASSERT_EQ(f->Files().size(), 1u);
    EXPECT_EQ(f->Files()[0].Name, "b.dat");
    EXPECT_EQ(f->ParentFolder()->Path + "/", d.path());
    EXPECT_FALSE(fs.GetFolder(d.path() + "nothing"));

    ASSERT_TRUE(fs.CopyFolder(d.path() + "Book", d.path() + "Copy"));
    EXPECT_EQ(d.read("Copy/Chap/a.tvx"), "12345");
    EXPECT_TRUE(fs.GetFolder(d.path() + "Copy")->Delete(true));
    EXPECT_FALSE(fs.FolderExists(d.path() + "Copy"));
}

TEST(FileSystemObject, TextFilesAreAnsiWithCrLf) {
    test::TempDir d;
    FileSystemObject fs;
    {
        auto t = fs.CreateTextFile(d.file("cnt.txt"));
        ASSERT_TRUE(t);
        t->WriteLine("Övning 1");
    }
    {
        auto t = fs.OpenTextFile(d.file("CNT.TXT"), FileSystemObject::ForAppending);
        ASSERT_TRUE(t);
        t->WriteLine("två");
    }
    EXPECT_EQ(d.read("cnt.txt"), QByteArray("\xD6vning 1\r\ntv\xE5\r\n"));
}

// Reading folder listings as servers send them.
#include "transfer/FtpListing.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace talvix::farlink {
namespace {

using Form = FtpClient::ListingForm;
using Entry = FtpListing::Entry;

struct ListingCase {
    const char* name;
    Form form;
    QByteArray text;
    std::vector<Entry> entries;
    int refused = 0;
};

class Listings : public ::testing::TestWithParam<ListingCase> {};

TEST_P(Listings, GiveFilesAndFolders) {
    const FtpListing l = FtpListing::parse(GetParam().text, GetParam().form);
    EXPECT_EQ(l.entries, GetParam().entries);
    EXPECT_EQ(l.refused, GetParam().refused);
}

INSTANTIATE_TEST_SUITE_P(
    Ftp, Listings,
    ::testing::Values(
        ListingCase{"MlsdCrLf",
                    Form::Mlsd,
                    "type=file;size=3; a.elv\r\ntype=dir; sub\r\ntype=file;size=1; b.elv",
                    {{"a.elv", false}, {"sub", true}, {"b.elv", false}}},
        // Line feeds alone lose no character, and only one CR is dropped.
        ListingCase{"MlsdLfOnly",
                    Form::Mlsd,
                    "type=file; a.elv\ntype=dir; sub\ntype=file; b.elv\n",
                    {{"a.elv", false}, {"sub", true}, {"b.elv", false}}},
        ListingCase{"MlsdCrCrLf", Form::Mlsd, "type=file; a.elv\r\r\n", {}, 1},
        ListingCase{
            "BlankLinesAddNothing", Form::Mlsd, "\r\n  \r\ntype=file; a\r\n\n", {{"a", false}}},
        ListingCase{"MlsdLeavesOutTheFolderItselfAndItsParent",
                    Form::Mlsd,
                    "type=cdir; .\r\ntype=pdir; ..\r\ntype=OS.unix=symlink; l\r\ntype=file; f\r\n",
                    {{"f", false}}},
        ListingCase{"MlsdFactsInAnyCase",
                    Form::Mlsd,
                    "Size=4;Type=Dir;Modify=1; Kap 1\r\n",
                    {{"Kap 1", true}}},
        ListingCase{"MlsdUtf8Name",
                    Form::Mlsd,
                    "type=file; \xc3\xb6vning.elv\r\n",
                    {{QString::fromUtf8("\xc3\xb6vning.elv"), false}}},
        ListingCase{"HostileNamesAreRefused",
                    Form::Mlsd,
                    QByteArrayLiteral(
                        "type=file; ../x\r\ntype=file; /etc/passwd\r\ntype=file; a\\b\r\n"
                        "type=dir; ..\r\ntype=file; .\r\ntype=file; c\rd\r\ntype=file; \x01\r\n"
                        "type=file; nul\0x\r\ntype=file; ok\r\n"
                        "no facts here\r\n"),
                    {{"ok", false}},
                    9},
        ListingCase{"UnixList",
                    Form::List,
                    "total 8\r\n"
                    "drwxr-xr-x   2 owner group     4096 Dec 27 13:03 sub\r\n"
                    "-rw-r--r--   1 owner group       12 Jan  3  2023 a b.elv\r\n"
                    "lrwxrwxrwx   1 owner group        4 Jan  3 10:00 link -> a\r\n"
                    "-rw-r--r--   1 1000  1000        12 Feb 28 09:15 Jan 12 2020 x\n",
                    {{"sub", true}, {"a b.elv", false}, {"Jan 12 2020 x", false}}},
        ListingCase{"UnixListWithoutGroup",
                    Form::List,
                    "-rw-r--r--  1 ftp  12 Mar  1 10:00 f.txt\r\n",
                    {{"f.txt", false}}},
        ListingCase{"DosList",
                    Form::List,
                    "12-27-24  01:03PM       <DIR>          Kap1\r\n"
                    "12-27-24  01:03PM                  512 TalvLog.dat\r\n",
                    {{"Kap1", true}, {"TalvLog.dat", false}}},
        ListingCase{"UnknownListLines",
                    Form::List,
                    "-rw-r--r-- 1 o g 1 Dec 27 13:03 ../up\r\nsomething else\r\n",
                    {},
                    2}),
    talvix::test::RowName());

TEST(ListingLines, KeepEveryCharacter) {
    const auto lines = FtpListing::lines("a\r\nbc\nd\r\r\n\ne");
    EXPECT_EQ(lines, (std::vector<QByteArray>{"a", "bc", "d\r", "", "e"}));
}

// What a server says of a file is kept with it: its size, and (MLSD) its
// time of change in UTC to the second.
TEST(ListingFacts, AreKeptWithTheirEntries) {
    const FtpListing mlsd =
        FtpListing::parse("type=file;size=512;modify=20240315101112.345; TalvLog.dat\r\n"
                          "type=file;modify=2024031510; short.elv\r\n"
                          "type=file;size=-3;modify=20241315101112; bad.elv\r\n",
                          Form::Mlsd);
    ASSERT_EQ(mlsd.entries.size(), 3u);
    EXPECT_EQ(mlsd.entries[0].size, 512);
    EXPECT_EQ(mlsd.entries[0].modified, QDateTime(QDate(2024, 3, 15), QTime(10, 11, 12), Qt::UTC));
    EXPECT_EQ(mlsd.entries[1].size, -1);
    EXPECT_FALSE(mlsd.entries[1].modified.isValid());
    EXPECT_EQ(mlsd.entries[2].size, -1);
    EXPECT_FALSE(mlsd.entries[2].modified.isValid());

    const FtpListing list =
        FtpListing::parse("-rw-r--r-- 1 1000 1000 4096 Dec 27 13:03 a.elv\r\n"
                          "12-27-24  01:03PM                  512 TalvLog.dat\r\n",
                          Form::List);
    ASSERT_EQ(list.entries.size(), 2u);
    EXPECT_EQ(list.entries[0].name, "a.elv");
    EXPECT_EQ(list.entries[0].size, 4096);
    EXPECT_EQ(list.entries[1].size, 512);
}

} // namespace
} // namespace talvix::farlink

#include "core/GenPurp.h"

#include "core/Exit.h"
#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/clsSystem.h"
#include "platform/FileAttributes.h"
#include "platform/FileOps.h"
#include "platform/Ini.h"
#include "platform/RecordFile.h"
#include "tests/support/FreshHome.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <deque>
#include <gtest/gtest.h>

namespace talvix {
namespace {

using platform::FileFaults;
using platform::FileNumbers;
using platform::FileOp;

class GenPurpTest : public test::FreshHome {
protected:
    // A random source that answers the given draws in order.
    std::function<double()> scripted(std::deque<double> draws) {
        return [this, draws]() mutable {
            ++drawn;
            const double r = draws.empty() ? 0.0 : draws.front();
            if (!draws.empty()) draws.pop_front();
            return r;
        };
    }
    test::TempDir& dir = home;
    test::TestClock clock;
    test::ScriptedDialogs dialogs;
    int drawn = 0;
};

// --- random order, time codes, colour and font letters ----------------------

TEST_F(GenPurpTest, RandomOrderFollowsTheDraws) {
    // k=4 r=.1 -> j=1: 2 3 4 1;  k=3 r=.5 -> j=2: 2 4 3 1;
    // k=2 r=0  -> j=1: 4 2 3 1;  k=1 -> j=1: 4 2 3 1.
    GenPurp::setRandomSource(scripted({0.1, 0.5, 0.0, 0.99}));
    std::vector<int16_t> order;
    GenPurp::RandomOrder(order, 4);
    EXPECT_EQ(order, std::vector<int16_t>({0, 4, 2, 3, 1}));
    EXPECT_EQ(drawn, 4);

    std::vector<int16_t> kept{7, 7};
    GenPurp::RandomOrder(kept, 0);
    EXPECT_EQ(kept, std::vector<int16_t>({7, 7}));
    EXPECT_EQ(drawn, 4);
}

TEST_F(GenPurpTest, RandomOrderIsAPermutationWithAnySource) {
    for (auto source : {scripted({1.0, 1.0, 1.0}), std::function<double()>()}) {
        GenPurp::setRandomSource(source);
        std::vector<int16_t> order(12, -5);
        GenPurp::RandomOrder(order, 10);
        EXPECT_EQ(order.size(), 12u);
        std::vector<int16_t> sorted(order.begin() + 1, order.begin() + 11);
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, std::vector<int16_t>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        EXPECT_EQ(order[11], -5);
    }
    const double r = GenPurp::random01();
    EXPECT_GE(r, 0.0);
    EXPECT_LT(r, 1.0);
}

TEST(SecondsToMsf, PacksMinutesSecondsAndFrames) {
    struct Row {
        double seconds;
        int minutes, rest, frames;
        double fraction;
    };
    for (const Row& row : {Row{125.5, 2, 5, 37, 0.5}, Row{61.25, 1, 1, 18, 0.25},
                           Row{59.0, 0, 59, 0, 0.0}, Row{0.0, 0, 0, 0, 0.0}}) {
        double s = row.seconds;
        EXPECT_EQ(GenPurp::SecondsToMsf(s), row.minutes | row.rest << 8 | row.frames << 16)
            << row.seconds;
        EXPECT_DOUBLE_EQ(s, row.fraction);
    }
}

TEST(ColourFromCode, LettersGiveTheirColours) {
    const std::pair<const char*, int32_t> rows[] = {
        {"r", 0x7F},   {"R", 0xFF},   {"b", 0x7F0000}, {"B", 0xFF0000}, {"g", 0x7F00},
        {"G", 0xFF00}, {"y", 0x7F7F}, {"Y", 0xFFFF},   {"v", 0xFFFFFF}, {"W", 0xFFFFFF},
        {"s", 0},      {"S", 0},      {"x", 0x7F7F7F}, {"", 0x7F7F7F},  {"rr", 0x7F7F7F},
    };
    for (const auto& [code, colour] : rows)
        EXPECT_EQ(GenPurp::ColourFromCode(code), colour) << code;
}

TEST(FontFromCode, LettersAndTheExerciseFonts) {
    GenPurp::setExerciseFonts(" Verdana ", " Old Background ");
    EXPECT_EQ(GenPurp::FontFromCode("M"), "MS Sans Serif");
    EXPECT_EQ(GenPurp::FontFromCode("a"), "Arial");
    EXPECT_EQ(GenPurp::FontFromCode("T"), "Times New Roman");
    EXPECT_EQ(GenPurp::FontFromCode("c"), "Courier");
    EXPECT_EQ(GenPurp::FontFromCode("H"), "Verdana");
    EXPECT_EQ(GenPurp::FontFromCode("q"), "Old Background");
    EXPECT_EQ(GenPurp::FontFromCode(""), "Old Background");
    GenPurp::setExerciseFonts({}, {});
}

// --- settings and folders ------------------------------------------------

TEST_F(GenPurpTest, GetIniReadsTheSystemIniFile) {
    // Written with other letter case: found through the resolver.
    dir.write("Talvix.INI", "[System]\r\nName=  Mixed Case  \r\nFlag=true\r\nOff=no\r\n");
    EXPECT_EQ(GenPurp::GetIni("system", "NAME", ""), "MIXED CASE");
    EXPECT_EQ(GenPurp::GetIni("System", "Name", "", true), "Mixed Case");
    EXPECT_EQ(GenPurp::GetIni("System", "Missing", " abc "), "ABC");
    EXPECT_EQ(GenPurp::GetIni("System", "Missing", "abc", true), "abc");
    EXPECT_EQ(GenPurp::GetIni("System", "Missing", QString(300, 'x')).size(), 254);
    EXPECT_TRUE(GenPurp::GetIniBool("System", "Flag", false));
    EXPECT_FALSE(GenPurp::GetIniBool("System", "Off", true));
    EXPECT_TRUE(GenPurp::GetIniBool("System", "Missing", true));
    EXPECT_FALSE(GenPurp::GetIniBool("Other", "Flag", false));
}

TEST_F(GenPurpTest, CanWriteInLeavesNothingBehind) {
    EXPECT_TRUE(GenPurp::CanWriteIn(dir.path()));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter("~talvix").isEmpty());
    EXPECT_FALSE(GenPurp::CanWriteIn(dir.file("missing/")));
    FileFaults::fail(FileOp::Create, "");
    EXPECT_FALSE(GenPurp::CanWriteIn(dir.path()));
}

TEST_F(GenPurpTest, MakePathMakesEveryMissingFolder) {
    QDir().mkdir(dir.file("Books"));
    EXPECT_TRUE(GenPurp::MakePath(dir.file("books/grammar/unit1/")));
    EXPECT_TRUE(QFileInfo(dir.file("Books/grammar/unit1")).isDir());
    EXPECT_FALSE(QFileInfo::exists(dir.file("books")));
    EXPECT_TRUE(GenPurp::MakePath(dir.file("Books/grammar")));
    EXPECT_TRUE(dialogs.shown().empty());

    FileFaults::fail(FileOp::MakeDir, dir.file("x/y"));
    EXPECT_FALSE(GenPurp::MakePath(dir.file("x/y/z/")));
    EXPECT_TRUE(QFileInfo(dir.file("x")).isDir());
    EXPECT_FALSE(QFileInfo::exists(dir.file("x/y/z")));
    ASSERT_EQ(dialogs.textNumbers(), std::vector<int>({2714}));
    EXPECT_EQ(dialogs.shown()[0].kind, "msgBox");
}

// Files with the archive bit cleared (already sent) and set (changed since).
class TreeTest : public GenPurpTest {
protected:
    void SetUp() override {
        GenPurpTest::SetUp();
        for (const char* name : {"sent.txt", "new.txt", "Sub/sent2.txt", "Sub/new2.txt"})
            dir.write(name, "x");
        for (const char* name : {"sent.txt", "Sub/sent2.txt"})
            if (!platform::setArchiveBit(dir.file(name), false))
                GTEST_SKIP() << "no extended attributes here";
    }
};

TEST_F(TreeTest, DeleteTreeRemovesOnlySentFiles) {
    GenPurp::DeleteTree(dir.path(), false);
    EXPECT_FALSE(QFile::exists(dir.file("sent.txt")));
    EXPECT_TRUE(QFile::exists(dir.file("new.txt")));
    EXPECT_TRUE(QFile::exists(dir.file("Sub/sent2.txt")));

    GenPurp::DeleteTree(dir.path(), true);
    EXPECT_FALSE(QFile::exists(dir.file("Sub/sent2.txt")));
    EXPECT_TRUE(QFile::exists(dir.file("Sub/new2.txt")));
    EXPECT_TRUE(QFileInfo(dir.file("Sub")).isDir());
}

TEST_F(TreeTest, SetAttrTreeSetsEveryFile) {
    GenPurp::SetAttrTree(dir.path(), platform::AttrReadOnly | platform::AttrArchive, false);
    EXPECT_TRUE(platform::isReadOnly(dir.file("sent.txt")));
    EXPECT_TRUE(platform::archiveBit(dir.file("sent.txt")));
    EXPECT_FALSE(platform::isReadOnly(dir.file("Sub/sent2.txt")));

    GenPurp::SetAttrTree(dir.path(), platform::AttrReadOnly, true);
    EXPECT_TRUE(platform::isReadOnly(dir.file("Sub/new2.txt")));

    GenPurp::SetAttrTree(dir.path(), 0, true);
    for (const char* name : {"sent.txt", "new.txt", "Sub/sent2.txt", "Sub/new2.txt"}) {
        EXPECT_FALSE(platform::isReadOnly(dir.file(name))) << name;
        EXPECT_FALSE(platform::archiveBit(dir.file(name))) << name;
    }
}

// --- shared files by number --------------------------------------------------

TEST_F(GenPurpTest, OpensDataAndRecordFiles) {
    const int16_t data = GenPurp::OpenDataFile(dir.file("new.dat"), false);
    ASSERT_GE(data, 1);
    EXPECT_EQ(FileNumbers::get(data)->slotSize(), 128);
    EXPECT_TRUE(QFile::exists(dir.file("new.dat")));

    dir.write("Pupils.REC", QByteArray(512, 'x'));
    const int16_t rec = GenPurp::OpenRecordFile(dir.file("pupils.rec"), true);
    ASSERT_GE(rec, 1);
    EXPECT_NE(rec, data);
    EXPECT_EQ(FileNumbers::get(rec)->slotSize(), 512);
    EXPECT_EQ(FileNumbers::get(rec)->mode(), platform::RecordFile::Mode::Read);
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(clock.slept(), 0);
}

TEST_F(GenPurpTest, OpenReportsWhatIsWrongWithTheFile) {
    dir.write("empty.dat", "");
    const int16_t empty = GenPurp::OpenDataFile(dir.file("empty.dat"), true);
    EXPECT_LT(empty, 0);
    EXPECT_EQ(FileNumbers::get(-empty), nullptr);

    const QString locked = dir.write("locked.dat", "x");
    FileFaults::markReadOnly(locked);
    EXPECT_EQ(GenPurp::OpenDataFile(locked, false), -99);

    EXPECT_EQ(GenPurp::OpenDataFile(dir.file("none.dat"), true), -1);
    EXPECT_EQ(GenPurp::OpenRecordFile(dir.file("nofolder/x.rec"), false), -1);
    EXPECT_FALSE(QFileInfo::exists(dir.file("nofolder")));

    EXPECT_EQ(dialogs.textNumbers(), std::vector<int>({2707, 2708, 103, 2801}));
    for (const auto& s : dialogs.shown())
        EXPECT_EQ(s.kind, "message");
    EXPECT_TRUE(dialogs.shown()[2].text.startsWith(dir.file("none.dat") + " "));
    EXPECT_EQ(FileNumbers::openCount(), 0);
    EXPECT_EQ(clock.slept(), 0);
}

TEST_F(GenPurpTest, OpenRetriesQuietlyWhileTheFileIsBusy) {
    const QString file = dir.write("busy.dat", "x");
    FileFaults::fail(FileOp::Open, file, 3);
    EXPECT_GE(GenPurp::OpenDataFile(file, false), 1);
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_DOUBLE_EQ(clock.slept(), 1.5);
}

TEST_F(GenPurpTest, OpenAsksAfterWaitingAndTriesAgain) {
    const QString file = dir.write("busy.dat", "x");
    FileFaults::fail(FileOp::Open, file, 15);
    dialogs.answer(1); // TryAgain
    EXPECT_GE(GenPurp::OpenDataFile(file, false), 1);
    ASSERT_EQ(dialogs.textNumbers(), std::vector<int>({2709}));
    const auto& asked = dialogs.shown()[0];
    EXPECT_TRUE(asked.text.endsWith(" Read/Write"));
    EXPECT_EQ(asked.buttons,
              QStringList({the::texts().caption("TryAgain"), the::texts().caption("Avbryt")}));
    EXPECT_GE(clock.slept(), 5.0);
}

TEST_F(GenPurpTest, GivingUpEndsTheProgramOrReturnsFailure) {
    const QString file = dir.write("busy.rec", "x");
    FileFaults::fail(FileOp::Open, file);
    dialogs.answer(2).answer(2); // Avbryt, twice
    EXPECT_EQ(GenPurp::OpenRecordFile(file, true), -1);
    EXPECT_TRUE(dialogs.shown()[0].text.endsWith(" Readonly"));

    throwOnExit(true);
    EXPECT_THROW(GenPurp::OpenDataFile(file, false), ProgramExit);
    EXPECT_EQ(dialogs.textNumbers(), std::vector<int>({2709, 2709}));
}

} // namespace
} // namespace talvix

#include "registertree/RegisterFiles.h"

#include "core/Globals.h"
#include "core/clsSystem.h"
#include "platform/FileOps.h"
#include "platform/Ini.h"
#include "platform/RecordFile.h"
#include "registertree/RegisterNodes.h"
#include "tests/support/RegisterTreeFixture.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QtEndian>
#include <gtest/gtest.h>
#include <optional>
#include <utility>
#include <vector>

namespace talvix {
namespace {

using platform::FileFaults;
using platform::FileNumbers;

// A list-file slot holding a record with the given number and child count.
QByteArray slot(int32_t regNr, int16_t childCount) {
    RegisterListRecord r;
    r.RegNr = regNr;
    r.Name = QStringLiteral("Item %1").arg(regNr, 0, 16);
    r.ChildCount = childCount;
    platform::RecordBuffer b(RegisterListRecord::SlotSize);
    r.toBuffer(b);
    return b.bytes();
}

class RegisterFilesTest : public test::RegisterTreeFixture {
protected:
    void SetUp() override {
        RegisterTreeFixture::SetUp();
        reg = contentsRegister("Contents", "");
        reg.RemoteFolder = "/books/g1/tvxfiler/";
    }
    QString openedName(int number) const {
        const auto* f = FileNumbers::get(number);
        return f ? QFileInfo(f->path()).fileName() : QString();
    }
    RegisterContext reg;
};

// --- names --------------------------------------------------------------------

TEST_F(RegisterFilesTest, NamesFollowTheNumber) {
    EXPECT_EQ(FileName(reg, 66051), dir.file("10203.Tvx"));
    EXPECT_EQ(FileName(reg, 0), dir.file("x0.Tvx"));
    EXPECT_EQ(RemoteFileName(reg, 66051), "/books/g1/tvxfiler/10203.Tvx");
    EXPECT_EQ(RemoteFileName(reg, 0), "/books/g1/tvxfiler/x0.Tvx");

    const auto pupils = RegisterContext::forPupils("Elevregister");
    EXPECT_EQ(FileName(pupils, 1), "1.elv");
    EXPECT_EQ(DataPrefix(reg, "/ex/", "/pupils/"), "/ex/");
    EXPECT_EQ(DataPrefix(pupils, "/ex/", "/pupils/"), "/pupils/");
}

TEST_F(RegisterFilesTest, NamesFindTheFileInEitherCase) {
    dir.write("X0.TVX", slot(0, 0));
    dir.write("10203.tvx", slot(66051, 0));
    EXPECT_EQ(FileName(reg, 0), dir.file("X0.TVX"));
    EXPECT_EQ(FileName(reg, 66051), dir.file("10203.tvx"));
    EXPECT_EQ(FileName(reg, 1), dir.file("1.Tvx")); // not there: as spelled
}

// --- opening the root ---------------------------------------------------------

struct RootRow {
    const char* name;
    std::vector<const char*> files; // present, each holding one record
    bool readOnly;
    const char* opened; // file name opened, "" for none
};

class OpenCheck0Test : public RegisterFilesTest, public ::testing::WithParamInterface<RootRow> {};

TEST_P(OpenCheck0Test, OpensTheRootThatIsThere) {
    for (const char* f : GetParam().files)
        dir.write(f, slot(0, 0));
    const int n = OpenCheck0(reg, GetParam().readOnly);
    if (*GetParam().opened == '\0') {
        EXPECT_EQ(n, -1);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), GetParam().files.size());
    } else {
        ASSERT_GE(n, 1);
        EXPECT_EQ(openedName(n), GetParam().opened);
        EXPECT_EQ(FileNumbers::get(n)->slotSize(), 128);
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Roots, OpenCheck0Test,
                         ::testing::Values(RootRow{"OnlyOld", {"0.Tvx"}, true, "0.Tvx"},
                                           RootRow{
                                               "BothPreferX0", {"X0.Tvx", "0.Tvx"}, true, "X0.Tvx"},
                                           RootRow{"OtherCase", {"x0.TVX"}, false, "x0.TVX"},
                                           RootRow{"OldOtherCase", {"0.tvx"}, false, "0.tvx"},
                                           RootRow{"NoneReadOnly", {}, true, ""},
                                           RootRow{"NoneMakesX0", {}, false, "X0.Tvx"}),
                         talvix::test::RowName());

TEST_F(RegisterFilesTest, RootTroublePassesThrough) {
    dir.write("X0.Tvx", "");
    const int empty = OpenCheck0(reg, true);
    EXPECT_LT(empty, 0);
    EXPECT_EQ(FileNumbers::get(-empty), nullptr);

    FileFaults::markReadOnly(dir.file("X0.Tvx"));
    EXPECT_EQ(OpenCheck0(reg, false), -99);
    EXPECT_EQ(dialogs.textNumbers(), std::vector<int>({2707, 2708}));

    reg.Folder = dir.file("gone/");
    EXPECT_EQ(OpenCheck0(reg, true), -1);
    EXPECT_EQ(OpenCheck0(reg, false), -1); // missing folder: nothing made
    EXPECT_FALSE(QFileInfo::exists(dir.file("gone")));
}

// --- visibility -----------------------------------------------------------------

struct ShownRow {
    const char* name;
    int16_t version;
    int16_t hidden;
    bool hideHidden;
    bool changesAllowed;
    bool shown;
    int image;
};

class IsItemShownTest : public ::testing::TestWithParam<ShownRow> {};

TEST_P(IsItemShownTest, FollowsVersionHiddenAndContext) {
    const auto& p = GetParam();
    RegisterContext reg;
    reg.HideHidden = p.hideHidden;
    reg.ChangesAllowed = p.changesAllowed;
    RegisterListRecord r;
    r.RecordVersion = p.version;
    r.Hidden = p.hidden;
    int image = 2;
    EXPECT_EQ(IsItemShown(reg, r, image), p.shown);
    EXPECT_EQ(image, p.image);
}

INSTANTIATE_TEST_SUITE_P(
    Visibility, IsItemShownTest,
    ::testing::Values(ShownRow{"OldVersionViewing", 220, 1, true, false, true, 2},
                      ShownRow{"NewerVersionViewing", 400, 1, true, false, true, 2},
                      ShownRow{"OldVersionEditing", 220, 1, true, true, true, 2},
                      ShownRow{"FirstVersionViewing", 221, 1, true, false, false, 2},
                      ShownRow{"LastVersionViewing", 399, 1, true, false, false, 2},
                      ShownRow{"HiddenMinusOne", 300, -1, true, false, false, 2},
                      ShownRow{"FirstVersionEditing", 221, 1, true, true, true, 5},
                      ShownRow{"LastVersionEditing", 399, 1, true, true, true, 5},
                      ShownRow{"PupilsViewing", 300, 1, false, false, true, 2},
                      ShownRow{"PupilsEditing", 300, 1, false, true, true, 5},
                      ShownRow{"ShownViewing", 300, 0, true, false, true, 2},
                      ShownRow{"ShownEditing", 300, 0, true, true, true, 2}),
    talvix::test::RowName());

// --- whole list files -----------------------------------------------------------

TEST_F(RegisterFilesTest, ReadsAListFileWhole) {
    // The last child ends after its record's 126 bytes, as some writers left it.
    dir.write("1.tvx", slot(1, 2) + slot(257, 3) + slot(258, 0).left(126));
    RegisterList list;
    ASSERT_EQ(readRegisterList(FileName(reg, 1), list), ListReadResult::Ok);
    EXPECT_EQ(list.own.RegNr, 1);
    ASSERT_EQ(list.children.size(), 2u);
    EXPECT_EQ(list.children[0].RegNr, 257);
    EXPECT_EQ(list.children[1].nameText(), "Item 102");
}

struct BadListRow {
    const char* name;
    QByteArray bytes; // empty: no file
    ListReadResult result;
};

class BadListTest : public RegisterFilesTest, public ::testing::WithParamInterface<BadListRow> {};

TEST_P(BadListTest, IsRefusedWhole) {
    if (!GetParam().bytes.isNull()) dir.write("1.Tvx", GetParam().bytes);
    RegisterList list;
    list.children.resize(3);
    EXPECT_EQ(readRegisterList(dir.file("1.Tvx"), list), GetParam().result);
    EXPECT_TRUE(list.children.empty());
    EXPECT_EQ(list.own.RegNr, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, BadListTest,
    ::testing::Values(
        BadListRow{"Missing", QByteArray(), ListReadResult::Missing},
        BadListRow{"Empty", QByteArray(""), ListReadResult::Truncated},
        BadListRow{"ShortOwnRecord", slot(1, 0).left(100), ListReadResult::Truncated},
        BadListRow{"FewerChildrenThanCounted", slot(1, 3) + slot(257, 0) + slot(258, 0),
                   ListReadResult::Truncated},
        BadListRow{"LastChildCut", slot(1, 1) + slot(257, 0).left(125), ListReadResult::Truncated},
        BadListRow{"NegativeCount", slot(1, -1) + slot(257, 0), ListReadResult::BadCount},
        BadListRow{"CountAbove255", slot(1, 256) + QByteArray(256 * 128, ' '),
                   ListReadResult::BadCount},
        BadListRow{"HugeCount", slot(1, 32767), ListReadResult::BadCount}),
    talvix::test::RowName());

// --- node lookups -----------------------------------------------------------------

class NodeLookupTest : public RegisterFilesTest {
protected:
    void SetUp() override {
        RegisterFilesTest::SetUp();
        root = nodes.add(0, nodeKey(0), "Book");
        const int c1 = nodes.add(root, nodeKey(1), "One");
        c2 = nodes.add(root, nodeKey(2), "Two");
        nodes.add(c2, nodeKey(0x201), "Theme A");
        t2 = nodes.add(c2, nodeKey(0x202), "Theme B");
        ex = nodes.add(t2, nodeKey(0x20201), "Exercise");
        nodes.add(c1, nodeKey(0x101), "Theme 1");
    }
    RegisterNodes nodes;
    int root = 0, c2 = 0, t2 = 0, ex = 0;
};

TEST_F(NodeLookupTest, NumbersAndIndexes) {
    EXPECT_EQ(GetIndex(nodes, 0), -1); // the root's key is not Hex(0) & "X"
    EXPECT_EQ(GetIndex(nodes, 2), c2);
    EXPECT_EQ(GetIndex(nodes, 0x20201), ex);
    EXPECT_EQ(GetIndex(nodes, 0x30301), -1);

    EXPECT_EQ(regNumber(nodes, root), 0);
    EXPECT_EQ(regNumber(nodes, t2), 0x202);
    EXPECT_EQ(regNumber(nodes, 0), 0);
    EXPECT_EQ(regNumber(nodes, nodes.count() + 1), 0);

    EXPECT_EQ(NodeLevelIndex(nodes, root), 1);
    EXPECT_EQ(NodeLevelIndex(nodes, c2), 2);
    EXPECT_EQ(NodeLevelIndex(nodes, t2), 2);
    EXPECT_EQ(NodeLevelIndex(nodes, ex), 1);
    EXPECT_EQ(NodeLevelIndex(nodes, 99), 0);

    EXPECT_EQ(nodes.add(root, "2x", "again"), 0); // keys are unique, case ignored
    EXPECT_EQ(nodes.add(99, "9X", "orphan"), 0);
}

// Keys of the node-key form are kept by number, others as text: a lookup
// must find either kind whatever the case it is spelled in, and tell apart
// keys that only look alike.
TEST_F(NodeLookupTest, KeysOfEitherKindAreFoundWhateverTheirCase) {
    const int note = nodes.add(root, "Notes", "Free key");
    const int odd = nodes.add(root, "0102X", "Leading zero");
    const int high = nodes.add(root, "FFFFFFFFX", "Top");
    for (const auto& [key, index] : std::vector<std::pair<QString, int>>{{"&H0X", root},
                                                                         {"&h0x", root},
                                                                         {"20201x", ex},
                                                                         {"NOTES", note},
                                                                         {"0102x", odd},
                                                                         {"ffffffffX", high},
                                                                         {"102X", -1},
                                                                         {"0X", -1},
                                                                         {"20201", -1},
                                                                         {"20201XX", -1},
                                                                         {"", -1}})
        EXPECT_EQ(nodes.indexOf(key), index) << key.toStdString();
    EXPECT_EQ(nodes.add(root, "notes", "again"), 0);
    EXPECT_EQ(nodes.add(root, "20201X", "again"), 0);
    EXPECT_GT(nodes.add(root, "102X", "new"), 0);
}

TEST(NodeKeyNumberTest, OnlyTheNodeKeyFormHasANumber) {
    struct Row {
        const char* key;
        std::optional<uint32_t> exact, ignoringCase;
    };
    for (const Row& r : {Row{"10203X", 0x10203, 0x10203}, Row{"1X", 1, 1},
                         Row{"FFFFFFFFX", 0xFFFFFFFF, 0xFFFFFFFF}, Row{"abX", {}, 0xAB},
                         Row{"10203x", {}, 0x10203}, Row{"0X", {}, {}}, Row{"010X", {}, {}},
                         Row{"&H0X", {}, {}}, Row{"X", {}, {}}, Row{"123456789X", {}, {}},
                         Row{"1X2", {}, {}}, Row{"12G4X", {}, {}}, Row{"", {}, {}}}) {
        EXPECT_EQ(nodeKeyNumber(r.key, false), r.exact) << r.key;
        EXPECT_EQ(nodeKeyNumber(r.key, true), r.ignoringCase) << r.key;
    }
}

TEST_F(NodeLookupTest, NodeFileNames) {
    EXPECT_EQ(NodeFileName(reg, nodes, root), dir.file("x0.Tvx"));
    EXPECT_EQ(NodeFileName(reg, nodes, ex), dir.file("20201.Tvx"));
    EXPECT_EQ(NodeRemoteFileName(reg, nodes, root), "/books/g1/tvxfiler/x0.Tvx");
    EXPECT_EQ(NodeRemoteFileName(reg, nodes, t2), "/books/g1/tvxfiler/202.Tvx");
}

// --- the program's registers ------------------------------------------------------

TEST_F(RegisterFilesTest, RegistersAreCopiedWholeAndReset) {
    auto& r = the::registers();
    EXPECT_EQ(r.BookRegister.Ext, ".Tvx");
    EXPECT_TRUE(r.BookRegister.HideHidden);
    EXPECT_TRUE(r.BookRegister.IsContents);
    EXPECT_EQ(r.PupilRegister.Ext, ".elv");
    EXPECT_FALSE(r.PupilRegister.HideHidden);
    EXPECT_EQ(r.PupilRegister.Depth, 3);

    r.BookRegister.Folder = dir.path();
    r.BookRegister.Path[3].RegNr = 0x10101;
    r.WorkingRegister = r.BookRegister;
    r.WorkingRegister.ChangesAllowed = true;
    r.WorkingRegister.Path[3].Name = "Chosen";
    r.BookRegister = r.WorkingRegister;
    EXPECT_EQ(the::registers().BookRegister.Path[3].Name, "Chosen");
    EXPECT_EQ(the::registers().BookRegister.pathAt(5), nullptr);
    EXPECT_EQ(the::registers().BookRegister.pathAt(-1), nullptr);

    the::registers() = Registers();
    EXPECT_TRUE(the::registers().BookRegister.Folder.isEmpty());
    EXPECT_EQ(the::registers().BookRegister.Path[3].RegNr, 0);
    EXPECT_EQ(RegisterContext::forContents("A caption longer than twenty").Title.size(), 20);
}

} // namespace
} // namespace talvix

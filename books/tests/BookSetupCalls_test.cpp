// The book object's calls for the exercise designer: the book register
// kind, whether the register may be written (the root list files and the
// folder), a new exercise made in the contents window, and the setup
// dialog with everything read again after it.
#include "books/clsBook.h"

#include "books/DesignerBook.h"
#include "books/tests/BookFixture.h"
#include "core/LateBound.h"
#include "platform/FileAttributes.h"
#include "platform/FileOps.h"
#include "platform/Ini.h"
#include "platform/Paths.h"
#include "registertree/RegisterContext.h"
#include "tests/support/DisplayDouble.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace talvix {
namespace {

using test::ChoosingTest;
using test::FixtureItem;

// ---- the register kind ---------------------------------------------------------

struct LongContentsCaption : test::FewTexts {
    QString caption(const QString& name) override {
        return name == QLatin1String("Contents") ? QStringLiteral("Table of contents of the book")
                                                 : test::FewTexts::caption(name);
    }
};

TEST_F(ChoosingTest, Init0PutsTheBookKindBackAndKeepsTheBooksFolders) {
    openBook();
    LongContentsCaption longCaption;
    the::setTexts(&longCaption);
    RegisterContext& reg = the::registers().BookRegister;
    const QString folder = reg.Folder;
    reg = RegisterContext::forPupils("School");
    reg.Folder = folder;
    book().init0();
    EXPECT_EQ(reg.Title, "Table of contents of"); // the field's 20 characters
    EXPECT_EQ(reg.Ext, ".Tvx");
    EXPECT_TRUE(reg.IsContents);
    EXPECT_EQ(reg.Depth, 3);
    EXPECT_TRUE(reg.HideHidden);
    EXPECT_EQ(reg.Folder, folder);
}

// ---- WriteRights ---------------------------------------------------------------

enum class Fault { None, RootWontOpen, FolderTakesNoFile, FolderGone };

struct RootFile {
    const char* name;
    bool readOnly = false;
};

struct RightsRow {
    const char* name;
    std::vector<RootFile> files;
    Fault fault;
    bool writable;
};

class WriteRights : public ChoosingTest, public ::testing::WithParamInterface<RightsRow> {};

TEST_P(WriteRights, FollowsTheFolderAndTheRootListFile) {
    const RightsRow& row = GetParam();
    openBook({}, verbs(), false); // the register folder made, empty
    const QString cont = folder("cont");
    ASSERT_EQ(book().ContPrefix(), cont);
    for (const RootFile& f : row.files) {
        const QString path = home.write(QString("verbs/cont/") + f.name, QByteArray(128, ' '));
        if (f.readOnly) platform::FileFaults::markReadOnly(path);
    }
    switch (row.fault) {
    case Fault::None:
        break;
    case Fault::RootWontOpen:
        platform::FileFaults::fail(platform::FileOp::Open, cont + row.files.front().name);
        break;
    case Fault::FolderTakesNoFile:
        platform::FileFaults::fail(platform::FileOp::Create, {});
        break;
    case Fault::FolderGone:
        ASSERT_TRUE(QDir(cont).removeRecursively());
        break;
    }
    EXPECT_EQ(book().WriteRights(), row.writable);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WriteRights,
    ::testing::Values(
        RightsRow{"NewBookWithNeitherFile", {}, Fault::None, true},
        RightsRow{"RootListInItsStoredCase", {{"X0.Tvx"}}, Fault::None, true},
        RightsRow{"RootListReadOnly", {{"X0.Tvx", true}}, Fault::None, false},
        RightsRow{"RootListThatWillNotOpen", {{"X0.Tvx"}}, Fault::RootWontOpen, false},
        RightsRow{"OnlyTheOldRootList", {{"0.tvx"}}, Fault::None, true},
        RightsRow{"OnlyTheOldRootListReadOnly", {{"0.Tvx", true}}, Fault::None, false},
        RightsRow{"BothJudgedByX0Writable", {{"x0.tvx"}, {"0.tvx", true}}, Fault::None, true},
        RightsRow{"BothJudgedByX0ReadOnly", {{"x0.tvx", true}, {"0.tvx"}}, Fault::None, false},
        RightsRow{"FolderTakesNoNewFile", {{"X0.Tvx"}}, Fault::FolderTakesNoFile, false},
        RightsRow{"FolderGone", {}, Fault::FolderGone, false}),
    test::RowName());

TEST_F(ChoosingTest, WriteRightsLeavesTheRegisterFolderAsItWas) {
    openBook();
    const QString root = listFile(0);
    if (!platform::setArchiveBit(root, false)) GTEST_SKIP() << "no extended attributes here";
    const QStringList before = QDir(folder("cont")).entryList(QDir::Files | QDir::Hidden);
    EXPECT_TRUE(book().WriteRights());
    // The probe is gone, and opening the root list did not count as a change.
    EXPECT_EQ(QDir(folder("cont")).entryList(QDir::Files | QDir::Hidden), before);
    EXPECT_FALSE(platform::archiveBit(root));
}

TEST_F(ChoosingTest, ABookWithoutRegisterFolderHasNoWriteRights) {
    openBook();
    ASSERT_TRUE(book().SetContDir("", false));
    EXPECT_FALSE(book().WriteRights());
}

// ---- CreateNewItem --------------------------------------------------------------

constexpr int32_t NewExercise = 0x10104;

struct CreateRow {
    const char* name;
    std::optional<bool> window; // what the contents window answers
    bool folderPrepared;
    bool result;
};

class CreateNewItem : public ChoosingTest, public ::testing::WithParamInterface<CreateRow> {};

TEST_P(CreateNewItem, TakesTheWindowsNewExerciseOnlyWhenItWasMade) {
    const CreateRow& row = GetParam();
    openBook();
    ASSERT_TRUE(choose(0x10101));
    exercise.prepared.clear();
    exercise.typeSelected = true;
    exercise.prepares = row.folderPrepared;
    Registers& regs = the::registers();
    regs.WorkingRegister = regs.PupilRegister; // left over from the pupil log-in
    const RegisterContext before = regs.BookRegister;
    int32_t seen = 0;
    contents.createResult = row.window;
    contents.create = [&](RegisterContext& work) {
        seen = work.IsContents ? work.Path[3].RegNr : -1;
        work.Path[3] = RegisterListRecord();
        work.Path[3].RegNr = NewExercise;
        work.Path[3].Name = "Exercise created 26-03-14, 10 00";
    };

    EXPECT_EQ(book().CreateNewItem(), row.result);
    EXPECT_EQ(seen, 0x10101) << "the window works on a copy of the book's register";
    const RegisterContext& now = regs.BookRegister;
    if (row.window != true) {
        EXPECT_EQ(now.Path[3].RegNr, before.Path[3].RegNr);
        EXPECT_EQ(now.Path[3].Name, before.Path[3].Name);
        EXPECT_TRUE(exercise.prepared.empty());
        EXPECT_TRUE(exercise.typeSelected);
        EXPECT_TRUE(book().ÖvningSelected); // the exercise chosen before
        return;
    }
    // Made: the register is taken back even when the folder fails.
    EXPECT_EQ(now.Path[3].RegNr, NewExercise);
    EXPECT_EQ(now.Path[2].RegNr, 0x101);
    EXPECT_EQ(exercise.prepared, std::vector<int32_t>{NewExercise});
    EXPECT_TRUE(exercise.lastCreate) << "no question whether to create it";
    EXPECT_FALSE(exercise.typeSelected);
    EXPECT_EQ(book().ÖvningSelected, row.folderPrepared);
}

INSTANTIATE_TEST_SUITE_P(Table, CreateNewItem,
                         ::testing::Values(CreateRow{"ChangesNotAllowed", std::nullopt, true,
                                                     false},
                                           CreateRow{"Declined", false, true, false},
                                           CreateRow{"Made", true, true, true},
                                           CreateRow{"MadeButItsFolderFailed", true, false, false}),
                         test::RowName());

// ---- ChangeSetup ---------------------------------------------------------------

struct Calls {
    QStringList log;
};

struct InstructionWindow : test::DisplayDouble {
    explicit InstructionWindow(Calls& c) : calls(c) {}
    bool HideRTF(bool unload) override {
        calls.log << (unload ? "HideRTF True" : "HideRTF False");
        return true;
    }
    void ShowAgainRTF() override { calls.log << "ShowAgainRTF"; }
    Calls& calls;
};

// The dialog: what it does to the book's settings is up to the test.
struct SetupWindow : IBookSetupWindow {
    explicit SetupWindow(Calls& c) : calls(c) {}
    void Setup(clsBook& b) override {
        calls.log << "Setup " + b.section();
        if (change) change();
    }
    Calls& calls;
    std::function<void()> change;
};

class ChangeSetupTest : public ChoosingTest {
protected:
    void SetUp() override {
        ChoosingTest::SetUp();
        display.install();
        the::bookSetupParts().window.connect(setup);
    }
    // A key of the book's section written as the dialog writes it.
    void writeKey(const QString& key, const QString& value) {
        ASSERT_TRUE(platform::ini::write(home.path() + "talvix.ini", "Verbs", key, value));
    }

    Calls calls;
    InstructionWindow display{calls};
    SetupWindow setup{calls};
};

TEST_F(ChangeSetupTest, ReadsTheBookAgainAndTheContentsAreBuiltFromTheNewFolder) {
    openBook();
    ASSERT_TRUE(choose(0x10101));
    ASSERT_TRUE(contents.isLoaded());
    // The book's register moves to another folder, which holds another tree.
    const QString moved = home.path() + "nouns/cont/";
    test::writeRegister(
        moved, ".Tvx",
        FixtureItem{0, "Nouns", {{1, "Gender", {{0x101, "Articles", {item(0x10101, "Der")}}}}}});
    setup.change = [&] {
        writeKey("Exercisedir", moved);
        writeKey("DontShowStat", "1");
    };

    book().ChangeSetup();
    EXPECT_EQ(calls.log, QStringList({"HideRTF False", "Setup Verbs", "ShowAgainRTF"}));
    EXPECT_FALSE(book().ÖvningSelected);
    EXPECT_EQ(book().DontShowStat(), 1);
    EXPECT_EQ(book().ContPrefix(), moved);
    EXPECT_EQ(the::registers().BookRegister.Folder, moved);
    EXPECT_EQ(contents.unloads, 1);
    EXPECT_FALSE(contents.isLoaded());

    const int loads = contents.loads;
    ASSERT_TRUE(choose(0x10101));
    EXPECT_EQ(contents.loads, loads + 1);
    EXPECT_EQ(contents.model().NodeCount, 4);
    EXPECT_EQ(the::registers().BookRegister.Path[3].Name.trimmed(), "Der");
}

// ---- the book by name ---------------------------------------------------------

// What the designer is handed as DBook reaches the book's own calls.
TEST_F(ChangeSetupTest, TheDesignerReachesTheBooksCallsByName) {
    openBook();
    DesignerBook dbook;
    const auto call = [&](const char* member) {
        bool ok = false;
        const QVariant result = callByName(&dbook, QString::fromUtf8(member), {}, &ok);
        EXPECT_TRUE(ok) << member;
        return result;
    };
    call("GSelecLoad");
    EXPECT_EQ(contents.loads, 1);
    EXPECT_TRUE(the::registers().WorkingRegister.ChangesAllowed);
    contents.choice = 0x10103;
    EXPECT_TRUE(call("väljÖvning").toBool());
    EXPECT_EQ(contents.shows, 1);
    EXPECT_EQ(exercise.prepared, std::vector<int32_t>{0x10103});
    contents.createResult = false;
    EXPECT_FALSE(call("CreateNewItem").toBool());
    EXPECT_EQ(contents.creates, 1);
    call("ChangeSetup");
    EXPECT_TRUE(calls.log.contains("Setup Verbs"));
    EXPECT_TRUE(setByName(&dbook, "NoContent", true));
    EXPECT_TRUE(book().NoContent());
    EXPECT_EQ(getByName(&dbook, "nocontent"), true);
}

} // namespace
} // namespace talvix

// The register administration's rules over fixture INI files and register
// folders: the pupil start (none, one, several registers, a preset), Go on
// with a failing check, the menus' enabling, the commands and what each
// writes, and the two code-word gates.
#include "core/clsUser.h"
#include "platform/FileOps.h"
#include "platform/Paths.h"
#include "pupils/RegisterAdministration.h"
#include "pupils/tests/PupilFixture.h"

#include <QDir>
#include <gtest/gtest.h>

namespace talvix {
namespace {

using platform::FileFaults;
namespace mb = platform::mb;

constexpr int TextPathMissing = 116;
constexpr int TextWriteProtected = 117;
constexpr int TextCode = 200;
constexpr int TextNoPermission = 201;
constexpr int TextNoErrors = 212;
constexpr int TextFindFolder = 213;
constexpr int TextExists = 216;
constexpr int TextUpdated = 217;
constexpr int TextNoSection = 226;
constexpr int TextFolderRefused = 4745;
constexpr int TextFolderMissing = 2801;

QString tx(int n) {
    return the::texts().tx(n);
}

struct CountingWindow : test::ExerciseWindowDouble {
    void Load() override { ++loads; }
    void Reset() override { ++resets; }
    void Show() override { ++shows; }
    int loads = 0, resets = 0, shows = 0;
};

struct DialogDouble : IRegisterSettingsDialog, IVisibleBooksDialog {
    void ShowModal() override {
        ++shown;
        if (!newTitle.isEmpty()) the::pupils().longname(newTitle);
    }
    int shown = 0;
    QString newTitle;
};

class AdminTest : public test::PupilFixture {
protected:
    void SetUp() override {
        PupilFixture::SetUp();
        counting.connect();
        the::pupilParts().settingsDialog.connect(dialog);
        the::pupilParts().visibleBooksDialog.connect(dialog);
        rules.windows.chooseFolder = [this](const QString&, const QString&, const QString&) {
            ++chooserShown;
            return chosen;
        };
    }
    void TearDown() override {
        FileFaults::clear();
        PupilFixture::TearDown();
    }
    void writeIni(const QString& text) {
        QString crlf = text;
        crlf.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        ASSERT_TRUE(platform::writeWholeFile(ini(), crlf.toLatin1()));
    }
    QByteArray iniBytes() const {
        QByteArray bytes;
        platform::readWholeFile(ini(), bytes);
        return bytes;
    }
    // A full register in folder (made, with its root list).
    QString fullRegister(const QString& name, const QString& folder) {
        QDir().mkpath(dir.path() + folder + "/Resource");
        QFile root(dir.path() + folder + "/x0.elv");
        root.open(QIODevice::WriteOnly);
        return QStringLiteral("[%1]\nPupilDir=%2\n").arg(name, dir.path() + folder);
    }
    void load(bool teacher) {
        the::user().TeacherMenus = teacher;
        rules.Load();
    }
    void select(const QString& section) {
        rules.view().selected = -1;
        for (size_t i = 0; i < rules.items().size(); ++i)
            if (rules.items()[i].section == section) rules.view().selected = static_cast<int>(i);
        ASSERT_GE(rules.view().selected, 0) << section.toStdString();
    }
    QStringList titles() const {
        QStringList t;
        for (const RegisterListItem& i : rules.items())
            t << i.title;
        return t;
    }

    RegisterAdministration rules;
    CountingWindow counting;
    DialogDouble dialog;
    std::optional<registeradmin::ChosenFolder> chosen;
    int chooserShown = 0;
};

// ---- the pupil start -----------------------------------------------------------

struct StartCase {
    const char* name;
    const char* ini;
    const char* tag;
    const char* opened; // the register gone on with; "" the window waits
    bool missingShown = false;
};

class PupilStart : public AdminTest, public testing::WithParamInterface<StartCase> {};

TEST_P(PupilStart, OpensOrWaits) {
    const StartCase& c = GetParam();
    writeIni(QString::fromUtf8(c.ini));
    load(false);
    rules.Tag = QString::fromUtf8(c.tag);
    rules.Activate();
    const QString opened = QString::fromUtf8(c.opened);
    EXPECT_EQ(rules.view().visible, opened.isEmpty());
    EXPECT_EQ(pupils().section(), opened);
    EXPECT_EQ(counting.shows, opened.isEmpty() ? 0 : 1);
    EXPECT_EQ(counting.resets, opened.isEmpty() ? 0 : 1);
    EXPECT_EQ(dialogs.showedText(TextNoSection), c.missingShown);
    EXPECT_FALSE(the::user().Administrator || the::user().Supervisor);
}

constexpr const char* ThreeRegisters =
    "[Pupils_A]\nNoStat=True\n[Pupils_B]\nNoStat=True\n[Pupils_C]\nNoStat=True\n";

INSTANTIATE_TEST_SUITE_P(
    Registers, PupilStart,
    testing::Values(
        StartCase{"None", "[SYSTEM]\nlanguage=English\n", "", ""},
        StartCase{"One", "[Pupils_A]\nNoStat=True\n[Pupils_B]\nInvisible=True\n", "", "PUPILS_A"},
        StartCase{"Several", ThreeRegisters, "", ""},
        StartCase{"PresetSecondOfThree", ThreeRegisters, "pupils_b", "PUPILS_B"},
        StartCase{"PresetNotListed", ThreeRegisters, "Pupils_X", "", true},
        StartCase{"PresetHidden", "[Pupils_A]\nNoStat=True\n[Pupils_H]\nInvisible=True\n",
                  "Pupils_H", "", true}),
    test::RowName());

TEST_F(AdminTest, GoOnWithAFailingCheckKeepsTheWindow) {
    writeIni(
        QStringLiteral("[Pupils_A]\nPupilDir=%1gone\n[Pupils_B]\nNoStat=True\n").arg(dir.path()));
    load(false);
    rules.Activate();
    select("Pupils_A");
    dialogs.answer(mb::No); // the folder is not made
    EXPECT_FALSE(rules.GoOn());
    EXPECT_TRUE(dialogs.showedText(TextFolderMissing));
    EXPECT_TRUE(rules.view().visible);
    EXPECT_EQ(counting.shows, 0);
    rules.view().selected = -1;
    EXPECT_FALSE(rules.GoOn()); // nothing selected
    EXPECT_TRUE(rules.view().visible);
}

TEST_F(AdminTest, ADoubleClickCountsWithinHalfASecond) {
    test::TestClock clock;
    writeIni(ThreeRegisters);
    load(false);
    rules.Activate();
    rules.ItemClick(2);
    clock.advance(0.6);
    rules.ListView1_DblClick();
    EXPECT_TRUE(rules.view().visible);
    rules.ItemClick(2);
    clock.advance(0.4);
    rules.ListView1_DblClick();
    EXPECT_FALSE(rules.view().visible);
    EXPECT_EQ(pupils().section(), "PUPILS_C");
}

// ---- the list's file -------------------------------------------------------------

TEST_F(AdminTest, TheIniFileMissingUnreachableOrWriteProtected) {
    QFile::remove(ini());
    load(true);
    EXPECT_TRUE(rules.items().empty());
    EXPECT_TRUE(dialogs.shown().empty());

    writeIni(QStringLiteral("[Pupils_A]\nTitle=A\n"));
    FileFaults::markReadOnly(ini());
    load(true);
    EXPECT_EQ(titles(), QStringList{"A"});
    EXPECT_TRUE(dialogs.showedText(TextWriteProtected));
    EXPECT_FALSE(rules.ChangesAllowed);
    EXPECT_EQ(rules.view().listView, registeradmin::Report);
    dialogs.clear();
    load(false); // pupils are not told
    EXPECT_FALSE(dialogs.showedText(TextWriteProtected));
    FileFaults::clear();

    home.write("plain", "x");
    the::system().Init({"Homedir=" + home.path(), "INI=" + home.path() + "plain/talvix.ini"});
    EXPECT_THROW(load(true), ProgramExit);
    EXPECT_TRUE(dialogs.showedText(TextPathMissing));
}

// ---- the menus ---------------------------------------------------------------------

TEST_F(AdminTest, TheFilesMenuFollowsTheSelectionTheKindAndTheRights) {
    writeIni(QStringLiteral("[PupilsNoStat]\nTitle=None\n[Pupils_S]\nSingleStat=True\n"
                            "[Pupils_F]\nTitle=Full\n"));
    struct Row {
        const char* section; // "" nothing selected
        bool writable;
        // check, paths, name, setup, invisible, delete, modify/track, create, rights
        std::array<bool, 9> on;
    };
    const Row rows[] = {
        {"", true, {false, false, false, false, false, false, false, true, false}},
        {"PupilsNoStat", true, {false, false, true, true, true, true, false, true, false}},
        {"Pupils_S", true, {true, true, true, true, true, true, false, true, false}},
        {"Pupils_F", true, {true, true, true, true, true, true, true, true, true}},
        {"Pupils_F", false, {true, true, false, false, false, false, true, false, true}},
        {"", false, {false, false, false, false, false, false, false, false, false}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.section) + (r.writable ? " writable" : " read-only"));
        FileFaults::markReadOnly(ini(), !r.writable);
        load(true);
        if (*r.section) select(r.section);
        rules.mnuActions_Click();
        rules.mnuInfo_Click();
        const RegisterAdminView& v = rules.view();
        const std::array<bool, 9> got{v.checkEnabled,
                                      v.pathsEnabled,
                                      v.nameEnabled,
                                      v.setupEnabled,
                                      v.invisibleEnabled,
                                      v.deleteEnabled,
                                      v.modifyEnabled && v.trackEnabled,
                                      v.createEnabled,
                                      v.rightsEnabled};
        EXPECT_EQ(got, r.on);
        EXPECT_EQ(v.itemChecked, *r.section != 0);
        EXPECT_EQ(v.itemCaption, *r.section ? rules.items()[v.selected].title : tx(223));
        EXPECT_FALSE(v.createNoStatEnabled); // a no-statistics register is listed
        if (QString(r.section) == "Pupils_F") {
            EXPECT_EQ(v.modifyCaption, the::texts().FyllI(224, "Full"));
        }
    }
}

TEST_F(AdminTest, ViewsSortAndTheTitleEditedInPlace) {
    writeIni(QStringLiteral("[Pupils_B]\nTitle=Bee\n[Pupils_A]\nTitle=Ay\n"));
    load(true);
    EXPECT_EQ(rules.view().listView, registeradmin::Report);
    rules.setListView(registeradmin::List);
    rules.mnuVisa_Click();
    EXPECT_TRUE(rules.view().checkList);
    EXPECT_FALSE(rules.view().checkReport || rules.view().checkIcons);
    rules.ColumnClick(1);
    EXPECT_EQ(rules.view().sortKey, 1);

    rules.Activate();
    EXPECT_TRUE(rules.view().autoEdit);
    select("Pupils_B");
    EXPECT_FALSE(rules.AfterLabelEdit(""));
    EXPECT_EQ(key("Pupils_B", "Title"), "Bee");
    EXPECT_TRUE(rules.AfterLabelEdit("Class 7B"));
    EXPECT_EQ(key("Pupils_B", "Title"), "Class 7B");
    EXPECT_EQ(titles(), (QStringList{"Class 7B", "Ay"}));
}

// ---- the create commands -----------------------------------------------------------

TEST_F(AdminTest, CreatingTheNoStatisticsRegister) {
    writeIni(QStringLiteral("[SYSTEM]\nlanguage=English\n"));
    load(true);
    rules.mnuActions_Click();
    EXPECT_TRUE(rules.view().createNoStatEnabled);
    rules.mnuCreateNoStat_Click();
    EXPECT_EQ(
        platform::ini::entries(ini(), "PupilsNoStat"),
        (std::vector<std::pair<QString, QString>>{{"Title", tx(202)}, {"Invisible", "False"}}));
    ASSERT_EQ(rules.items().size(), 1u);
    EXPECT_EQ(rules.items()[0].key, "PupilsNoStat");
    EXPECT_EQ(rules.items()[0].type, tx(202));
    EXPECT_TRUE(dialogs.shown().empty());
    // Disabled for the rest of the run, even once removed.
    rules.mnuItemDelete_Click();
    rules.BuildRegisterList();
    rules.mnuActions_Click();
    EXPECT_FALSE(rules.view().createNoStatEnabled);
}

TEST_F(AdminTest, CreatingAFullRegisterWritesItsFolderAsChosen) {
    writeIni(QStringLiteral("[SYSTEM]\nlanguage=English\n"));
    load(true);
    const QString folder = dir.path() + "Elever/Klass7";
    QDir().mkpath(folder);
    chosen = registeradmin::ChosenFolder{folder, "Klass7"};
    dialogs.answer(mb::OK).answer(mb::OK);
    EXPECT_TRUE(rules.mnuCreateFull_Click());
    EXPECT_EQ(dialogs.textNumbers(), (std::vector<int>{TextFindFolder, TextUpdated}));
    EXPECT_EQ(platform::ini::entries(ini(), "Pupils_Klass7"),
              (std::vector<std::pair<QString, QString>>{
                  {"PupilDir", folder}, {"PupilDrive", ""}, {"Invisible", "False"}}));
    ASSERT_EQ(rules.items().size(), 1u);
    EXPECT_EQ(rules.items()[0].title, "pupils_klass7");
    EXPECT_EQ(rules.items()[0].type, tx(204));
    EXPECT_EQ(rules.view().selected, 0);
    EXPECT_TRUE(rules.view().editSelected);
    // The register reads back the chosen folder.
    pupils().section("Pupils_Klass7");
    pupils().ReadDirDrive();
    EXPECT_EQ(pupils().Prefix(), folder + "/");

    dialogs.clear();
    dialogs.answer(mb::OK).answer(mb::OK).answer(mb::OK);
    chosen = registeradmin::ChosenFolder{dir.path() + "Elever/Klass8", "Klass8"};
    rules.mnuCreateSingle_Click();
    EXPECT_EQ(key("Pupils_Klass8", "SingleStat"), "True");
    EXPECT_EQ(rules.items().back().type, tx(203));
}

TEST_F(AdminTest, ACreateThatEndsWritesNothing) {
    struct Row {
        const char* name;
        int answer; // to text 213
        std::optional<registeradmin::ChosenFolder> folder;
        int message; // shown after the chooser, 0 none
    };
    const QString base = dir.path();
    const Row rows[] = {
        {"CancelOnTheQuestion", mb::Cancel, registeradmin::ChosenFolder{base + "a", "a"}, 0},
        {"ChooserCancelled", mb::OK, std::nullopt, 0},
        {"SectionThere", mb::OK, registeradmin::ChosenFolder{base + "x/Seven", "Seven"},
         TextExists},
        {"Bracket", mb::OK, registeradmin::ChosenFolder{base + "a[b", "a[b"}, TextFolderRefused},
        {"ClosingBracket", mb::OK, registeradmin::ChosenFolder{base + "a]", "a]"},
         TextFolderRefused},
        {"Equals", mb::OK, registeradmin::ChosenFolder{base + "a=b", "a=b"}, TextFolderRefused},
        {"Semicolon", mb::OK, registeradmin::ChosenFolder{base + ";a", ";a"}, TextFolderRefused},
        {"Control", mb::OK, registeradmin::ChosenFolder{base + "a\tb", "a\tb"}, TextFolderRefused},
        {"TheRoot", mb::OK, registeradmin::ChosenFolder{"/", ""}, TextFolderRefused},
    };
    writeIni(QStringLiteral("[pupils_seven]\nPupilDir=/elsewhere\n"));
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        load(true);
        const QByteArray before = iniBytes();
        const size_t items = rules.items().size();
        dialogs.clear();
        dialogs.answer(r.answer).answer(mb::OK);
        chooserShown = 0;
        chosen = r.folder;
        rules.mnuCreateSingle_Click();
        EXPECT_EQ(iniBytes(), before);
        EXPECT_EQ(rules.items().size(), items);
        EXPECT_EQ(chooserShown, r.answer == mb::OK ? 1 : 0);
        std::vector<int> shown{TextFindFolder};
        if (r.message) shown.push_back(r.message);
        EXPECT_EQ(dialogs.textNumbers(), shown);
    }
    // Nothing is written without the right to change the INI file.
    FileFaults::markReadOnly(ini());
    load(true);
    const QByteArray before = iniBytes();
    dialogs.clear();
    chosen = registeradmin::ChosenFolder{base + "b", "b"};
    rules.mnuCreateNoStat_Click();
    EXPECT_FALSE(rules.mnuCreateFull_Click());
    EXPECT_EQ(iniBytes(), before);
}

// ---- changing a register -------------------------------------------------------------

TEST_F(AdminTest, HideCheckRemoveAndCreateAgain) {
    writeIni(fullRegister("Pupils_Reg", "reg") + "Title=Class 7\n[Pupils_Other]\nTitle=O\n");
    QFile pupilFile(dir.path() + "reg/10101.elv");
    ASSERT_TRUE(pupilFile.open(QIODevice::WriteOnly));
    pupilFile.close();
    load(true);
    select("Pupils_Reg");
    rules.mnuItemInvisible_Click();
    EXPECT_EQ(key("Pupils_Reg", "Invisible"), "True");
    EXPECT_EQ(rules.items()[rules.view().selected].visibility, the::texts().caption("Osynlig"));
    rules.mnuItemInvisible_Click();
    EXPECT_EQ(key("Pupils_Reg", "Invisible"), "False");
    EXPECT_EQ(rules.items()[rules.view().selected].visibility, the::texts().caption("Synlig"));

    dialogs.answer(mb::OK);
    rules.mnuItemCheck_Click();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, tx(212) + "Class 7");

    rules.mnuItemDelete_Click();
    EXPECT_EQ(titles(), QStringList{"O"});
    EXPECT_TRUE(platform::ini::keys(ini(), "Pupils_Reg").isEmpty());
    EXPECT_TRUE(iniBytes().contains("[Pupils_Reg]"));
    rules.BuildRegisterList();
    EXPECT_EQ(titles(), QStringList{"O"});
    EXPECT_TRUE(QFile::exists(dir.path() + "reg/10101.elv"));

    chosen = registeradmin::ChosenFolder{dir.path() + "reg", "Reg"};
    dialogs.answer(mb::OK).answer(mb::OK);
    ASSERT_TRUE(rules.mnuCreateFull_Click());
    rules.BuildRegisterList();
    EXPECT_EQ(titles(), (QStringList{"Pupils_Reg", "O"}));
    select("Pupils_Reg");
    dialogs.clear();
    dialogs.answer(mb::OK);
    rules.mnuItemCheck_Click(); // its old root list is found: no question
    EXPECT_EQ(dialogs.textNumbers(), std::vector<int>{TextNoErrors});
}

TEST_F(AdminTest, PathsOpensTheSettingsAndTakesAChangedTitle) {
    writeIni(fullRegister("Pupils_Reg", "reg") + "Title=Class 7\n");
    load(true);
    select("Pupils_Reg");
    rules.mnuPaths_Click(); // the title read back in upper case is the same title
    EXPECT_EQ(dialog.shown, 1);
    EXPECT_EQ(titles(), QStringList{"Class 7"});
    dialog.newTitle = "Class 8";
    rules.mnuPaths_Click();
    EXPECT_EQ(titles(), QStringList{"Class 8"});
    EXPECT_EQ(key("Pupils_Reg", "Title"), "Class 8");

    rules.mnuÖvrigt_Click();
    EXPECT_EQ(dialog.shown, 3);
    EXPECT_TRUE(the::user().TeacherMenus);
}

// ---- the code-word gates -------------------------------------------------------------

struct GateCase {
    const char* name;
    bool asAdministrator;
    const char* setting; // the SYSTEM key RegisterKod, "" none
    std::optional<QString> typed;
    bool writeRights;
    bool passes;
};

class Gates : public AdminTest, public testing::WithParamInterface<GateCase> {};

TEST_P(Gates, LeaveTheRoleFlags) {
    const GateCase& c = GetParam();
    QString ini = QStringLiteral("[SYSTEM]\nlanguage=English\n");
    if (*c.setting) ini += QStringLiteral("RegisterKod=%1\n").arg(c.setting);
    writeIni(ini + fullRegister("Pupils_Reg", "reg") + "Title=Class 7\n");
    if (!c.writeRights) FileFaults::markReadOnly(dir.path() + "reg/x0.elv");
    load(true);
    rules.Activate();
    select("Pupils_Reg");
    if (c.typed)
        dialogs.answer(*c.typed);
    else
        dialogs.cancel();
    dialogs.answer(mb::OK);
    if (c.asAdministrator)
        rules.mnuItemModify_Click();
    else
        rules.mnuItemTrack_Click();
    clsUser& user = the::user();
    EXPECT_EQ(user.Administrator, c.passes && c.asAdministrator);
    EXPECT_EQ(user.Supervisor, c.passes && !c.asAdministrator);
    EXPECT_EQ(rules.view().visible, !c.passes);
    EXPECT_EQ(counting.loads, c.passes ? 1 : 0);
    EXPECT_EQ(pupils().section(), "PUPILS_REG");
    if (c.writeRights) {
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].kind, "codeWord");
        EXPECT_EQ(dialogs.shown()[0].textNumber, TextCode);
    } else {
        EXPECT_EQ(dialogs.textNumbers(), std::vector<int>{TextNoPermission});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Codes, Gates,
    testing::Values(GateCase{"SupervisorRightCode", true, "", "694", true, true},
                    GateCase{"SupervisorWrongCode", true, "", "695", true, false},
                    GateCase{"SupervisorEsc", true, "", std::nullopt, true, false},
                    GateCase{"SupervisorNoRights", true, "", "694", false, false},
                    GateCase{"FollowUpRightCode", false, "", "694", true, true},
                    GateCase{"FollowUpCodeWithABlank", false, "", "694 ", true, false},
                    GateCase{"FollowUpNoRights", false, "", "694", false, false},
                    GateCase{"TheSettingsCode", false, "Sesam-12", "Sesam-12", true, true},
                    GateCase{"TheDefaultIsNotTakenBesideASetting", true, "Sesam-12", "694", true,
                             false}),
    test::RowName());

TEST_F(AdminTest, TheIniViewerMasksTheCodeWord) {
    writeIni(
        QStringLiteral("[SYSTEM]\nlanguage=English\nRegisterKod=Sesam-12\n[Pupils_A]\nTitle=A\n"));
    load(true);
    QString shown;
    rules.windows.showText = [&](const QString&, const QString& text, int, int) { shown = text; };
    rules.mnuInfoSysIni_Click();
    EXPECT_TRUE(shown.contains("RegisterKod=***"));
    EXPECT_FALSE(shown.contains("Sesam-12"));
}

} // namespace
} // namespace talvix

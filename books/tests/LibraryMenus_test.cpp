// The library's menus and buttons: the Files menu's enabling as a table,
// book work (paths, write rights, the code word, the work copy kept as
// Recover<n>, the book server), extended rights and when the
// administrator's code is asked, the INI viewer's masking, the instruction
// entries, and the portfolio and statistics buttons.
#include "books/Library.h"

#include "books/tests/BookFixture.h"
#include "core/Logging.h"
#include "core/clsUser.h"
#include "platform/FileOps.h"
#include "tests/support/DisplayDouble.h"

#include <QDir>
#include <QFileInfo>
#include <QObject>

namespace talvix {
namespace {

using platform::FileFaults;
using platform::FileOp;
namespace mb = platform::mb;

// English1 (visible, with folders) and Secret (hidden, with folders); the
// system code word "sesam".
class MenusTest : public test::LibraryTest {
protected:
    void SetUp() override {
        LibraryTest::SetUp();
        writeIni("[SYSTEM]\nlanguage=English\nKod=sesam\n" +
                 book("English1", "Title=English one\n") +
                 book("Secret", "Title=Hidden one\nInvisible=True\n"));
        the::user().TeacherMenus = true;
        load();
    }
    void load() {
        library = Library();
        library.Load();
    }
    void select(const QString& section) {
        QString s = section;
        library.SetSelectedItem(s);
        ASSERT_FALSE(s.isEmpty()) << section.toStdString();
    }
    QString work() const { return home.path() + "english1/work/"; }
    // The INI file changed as it is on disk (CR LF kept).
    void changeIni(const std::function<void(QString&)>& change) {
        QString text = QString::fromLatin1(iniBytes());
        change(text);
        home.write("talvix.ini", text.toLatin1());
        platform::ini::clearCache();
    }

    Library library;
};

// ---- the Files menu ----------------------------------------------------------

struct EnablingRow {
    const char* name;
    const char* selected; // "" none
    bool canChange;
    const char* rights;
    bool supervisor;
    const char* caption; // mnuItem
    bool bookWork, check, changes, create;
};

class EnablingTest : public MenusTest, public ::testing::WithParamInterface<EnablingRow> {};

TEST_P(EnablingTest, EnablesTheEntries) {
    const EnablingRow& row = GetParam();
    if (*row.selected) select(row.selected);
    library.CanChange = row.canChange;
    library.RightsSections = row.rights;
    the::user().Supervisor = row.supervisor;
    library.mnuActions_Click();
    const LibraryView& v = library.view();
    EXPECT_EQ(v.itemCaption, row.caption);
    EXPECT_EQ(v.bookWorkEnabled, row.bookWork);
    EXPECT_EQ(v.checkEnabled, row.check);
    for (bool changes : {v.setupEnabled, v.renameEnabled, v.invisibleEnabled, v.deleteEnabled})
        EXPECT_EQ(changes, row.changes);
    EXPECT_EQ(v.createEnabled, row.create);
    EXPECT_EQ(v.findEnabled, row.create);
}

INSTANTIATE_TEST_SUITE_P(
    Library, EnablingTest,
    ::testing::Values(
        EnablingRow{"nothing selected", "", true, "", false, "T271 ]", false, false, false, true},
        EnablingRow{"nothing selected and unchangeable", "", false, "", false, "T271 ]", false,
                    false, false, false},
        EnablingRow{"a changeable library", "English1", true, "", false, "English one", true, true,
                    true, true},
        EnablingRow{"an unchangeable library", "English1", false, "", false, "English one", false,
                    true, false, false},
        EnablingRow{"rights for the book", "English1", false, "\\secret\\ENGLISH1", false,
                    "English one", true, true, false, false},
        EnablingRow{"rights given twice", "English1", false, "\\english1\\english1", false,
                    "English one", true, true, false, false},
        EnablingRow{"rights for a longer name only", "English1", false, "\\english12\\xenglish1",
                    false, "English one", false, true, false, false},
        EnablingRow{"the results follow-up", "English1", true, "\\english1", true, "T271 ]", false,
                    false, false, true}),
    test::RowName());

TEST_F(MenusTest, TheMenusNameTheSelectedBook) {
    select("Secret");
    library.mnuActions_Click();
    library.mnuInfo_Click();
    EXPECT_TRUE(library.view().invisibleChecked);
    EXPECT_EQ(library.view().bookWorkCaption, "T269 Hidden one");
    EXPECT_EQ(library.view().rightsCaption, "T230 ] Hidden one");
    EXPECT_TRUE(library.view().rightsEnabled);
    select("English1");
    library.mnuActions_Click();
    EXPECT_FALSE(library.view().invisibleChecked);
    library.view().selected = -1;
    library.mnuInfo_Click();
    EXPECT_FALSE(library.view().rightsEnabled);
}

// ---- book work -------------------------------------------------------------------

class BookWorkTest : public MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        contents.loadedSection = "english1";
        library.view().visible = true;
        select("English1");
    }
    // An earlier work copy, and rescues before it.
    void oldWorkCopy(std::initializer_list<int> rescued = {}) {
        home.write("english1/work/talvtemp/data.tqx", "old");
        for (int n : rescued)
            QDir().mkpath(work() + QString("Recover%1").arg(n));
    }
    bool opened() const {
        return the::user().Designer && !library.view().visible && contents.unloads == 1 &&
               the::book().section() == "english1";
    }
    bool leftClosed() const {
        return !the::user().Designer && library.view().visible && contents.unloads == 0 &&
               the::book().section().isEmpty();
    }
};

TEST_F(BookWorkTest, TheRightCodeWordOpensTheBookAsAuthor) {
    dialogs.answer("SESAM");
    library.mnuBookWork_Click();
    EXPECT_TRUE(opened());
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].kind, "codeWord");
    EXPECT_EQ(dialogs.shown()[0].textNumber, 200);
    EXPECT_TRUE(dialogs.shown()[0].text.endsWith("  "));
    EXPECT_FALSE(the::book().ExitRequest());
}

TEST_F(BookWorkTest, AWrongCodeWordLeavesEverythingAsItWas) {
    oldWorkCopy();
    changeIni(
        [](QString& t) { t.replace("Title=English one", "Title=English one\r\nInternet=True"); });
    load();
    select("English1");
    library.view().visible = true;
    for (const char* typed : {"wrong", ""}) {
        dialogs.clear();
        if (*typed)
            dialogs.answer(QString(typed));
        else
            dialogs.cancel(); // Esc
        library.mnuBookWork_Click();
        EXPECT_TRUE(leftClosed());
        EXPECT_EQ(dialogs.textNumbers(), std::vector<int>{200});
    }
    EXPECT_TRUE(QFileInfo(work() + "talvtemp/data.tqx").isFile());
    EXPECT_FALSE(the::book().hasNet());

    dialogs.clear();
    dialogs.answer("sesam").answer(mb::No);
    library.mnuBookWork_Click();
    EXPECT_TRUE(opened());
    EXPECT_TRUE(the::book().hasNet());
    EXPECT_EQ(dialogs.textNumbers(), (std::vector<int>{200, 405}));
    EXPECT_TRUE(QFileInfo(work() + "talvtemp/data.tqx").isFile()); // No keeps it in place
}

TEST_F(BookWorkTest, AKeptWorkCopyGetsTheNextFreeNumber) {
    oldWorkCopy({0, 1});
    home.write("english1/work/Recover2", "a file of that name");
    dialogs.answer("sesam").answer(mb::Yes);
    library.mnuBookWork_Click();
    EXPECT_TRUE(opened());
    EXPECT_TRUE(QFileInfo(work() + "Recover3/data.tqx").isFile());
    EXPECT_FALSE(QFileInfo(work() + "talvtemp").exists());
    EXPECT_EQ(dialogs.textNumbers(), (std::vector<int>{200, 405, 406}));
    EXPECT_EQ(dialogs.shown()[1].style, mb::YesNo);
    EXPECT_EQ(dialogs.shown()[2].text, "T406 " + work() + "Recover3");
}

TEST_F(BookWorkTest, AWorkCopyThatCannotBeMovedIsReported) {
    oldWorkCopy();
    FileFaults::fail(FileOp::Rename, work() + "talvtemp");
    dialogs.answer("sesam").answer(mb::Yes);
    library.mnuBookWork_Click();
    EXPECT_EQ(dialogs.textNumbers(), (std::vector<int>{200, 405, 4692}));
    EXPECT_TRUE(QFileInfo(work() + "talvtemp/data.tqx").isFile());
    EXPECT_TRUE(opened());
}

TEST_F(BookWorkTest, WithoutWriteRightsTheBookIsNotOpened) {
    home.write("english1/cont/X0.tvx", "root");
    FileFaults::markReadOnly(home.path() + "english1/cont/X0.tvx");
    library.mnuBookWork_Click();
    EXPECT_TRUE(leftClosed());
    EXPECT_EQ(dialogs.textNumbers(), std::vector<int>{229});
    EXPECT_EQ(dialogs.shown()[0].text, "T229 English one");
}

TEST_F(BookWorkTest, MissingFoldersAreReported) {
    changeIni([](QString& t) { t += "[Bare]\r\nTitle=Bare\r\n"; });
    load();
    select("Bare");
    library.view().visible = true;
    library.mnuBookWork_Click();
    EXPECT_TRUE(leftClosed());
    EXPECT_EQ(dialogs.textNumbers(), std::vector<int>{Library::TextPathsMissing});
    EXPECT_EQ(dialogs.shown()[0].buttons, QStringList{"OK"});
}

TEST_F(BookWorkTest, ABookWithoutCodeWordOpensAfterAPlainMessage) {
    changeIni([](QString& t) { t.remove("Kod=sesam\r\n"); });
    load();
    select("English1");
    library.mnuBookWork_Click();
    EXPECT_TRUE(opened());
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].kind, "message");
    EXPECT_EQ(dialogs.shown()[0].buttons, QStringList{""});
}

// ---- extended rights -----------------------------------------------------------------

TEST_F(MenusTest, ExtendedRightsWithTheAdministratorsCode) {
    the::user().TeacherMenus = false;
    load();
    ASSERT_EQ(library.items().size(), 1u); // pupils do not see Secret
    select("English1");
    dialogs.answer(mb::OK).answer("547");
    library.mnuInfoSysRights_Click();
    EXPECT_EQ(dialogs.textNumbers(), (std::vector<int>{233, 235}));
    EXPECT_EQ(dialogs.shown()[1].kind, "codeWord");
    EXPECT_EQ(library.RightsSections, "\\english1");
    EXPECT_TRUE(library.CanChange);
    EXPECT_TRUE(the::user().TeacherMenus);
    EXPECT_TRUE(library.view().actionsVisible);
    EXPECT_EQ(library.items().size(), 2u); // listed as for teachers now

    // Once the library can be changed, the code is not asked again.
    dialogs.clear();
    library.mnuInfoSysRights_Click();
    EXPECT_EQ(dialogs.textNumbers(), std::vector<int>{233});
    EXPECT_EQ(library.RightsSections, "\\english1\\english1");
}

TEST_F(MenusTest, AWrongAdministratorsCodeLeavesTheLibraryUnchangeable) {
    the::user().TeacherMenus = false;
    load();
    select("English1");
    dialogs.answer(mb::OK).answer("548");
    library.mnuInfoSysRights_Click();
    EXPECT_FALSE(library.CanChange);
    EXPECT_FALSE(the::user().TeacherMenus);
    EXPECT_EQ(library.RightsSections, "\\english1"); // book work is open all the same
    library.mnuActions_Click();
    EXPECT_TRUE(library.view().bookWorkEnabled);
}

TEST_F(MenusTest, TheAdministratorsCodeComesFromTheSettingAndNeverReachesTheLog) {
    ASSERT_TRUE(logging::start(home.path() + "log/"));
    platform::ini::write(iniPath(), "SYSTEM", "AdminKod", "Ab12");
    the::user().TeacherMenus = false;
    load();
    select("English1");
    dialogs.answer(mb::OK).answer("547");
    library.mnuInfoSysRights_Click();
    EXPECT_FALSE(library.CanChange);
    dialogs.answer(mb::OK).answer("aB12");
    library.mnuInfoSysRights_Click();
    EXPECT_TRUE(library.CanChange);
    logging::stop();
    const QByteArray log = home.read("log/logging.log");
    EXPECT_TRUE(log.contains("administrator's authority granted"));
    EXPECT_FALSE(log.toLower().contains("ab12"));
}

struct PromptRow {
    const char* name;
    bool canChange;
    bool iniReadOnly;
    bool writeRights;
    std::vector<int> texts;
};

class RightsPromptTest : public MenusTest, public ::testing::WithParamInterface<PromptRow> {};

TEST_P(RightsPromptTest, AsksForTheCodeOnlyWhenItCanOpenTheLibrary) {
    const PromptRow& row = GetParam();
    the::user().TeacherMenus = false;
    load();
    select("English1");
    library.CanChange = row.canChange;
    if (row.iniReadOnly) FileFaults::markReadOnly(iniPath());
    if (!row.writeRights) {
        home.write("english1/cont/X0.tvx", "root");
        FileFaults::markReadOnly(home.path() + "english1/cont/X0.tvx");
    }
    library.mnuInfoSysRights_Click();
    EXPECT_EQ(dialogs.textNumbers(), row.texts);
    EXPECT_EQ(library.RightsSections.isEmpty(), !row.writeRights);
    EXPECT_EQ(library.CanChange, row.canChange);
}

INSTANTIATE_TEST_SUITE_P(
    Library, RightsPromptTest,
    ::testing::Values(PromptRow{"an unchangeable library", false, false, true, {233, 235}},
                      PromptRow{"a changeable library", true, false, true, {233}},
                      PromptRow{"a read-only INI file", false, true, true, {233}},
                      PromptRow{"no rights to the book", false, false, false, {234}}),
    test::RowName());

// ---- information -----------------------------------------------------------------------

TEST(LibraryIniViewer, MasksCodeWordsAndPasswords) {
    const QByteArray ini =
        "[SYSTEM]\r\nKod=sesam\r\n  adminkod = 547 \r\nFtpDefaultPassword=pw1\r\n"
        "; Kod=comment\r\nlanguage=English\r\n[Pupils_7A]\r\nPassword=x\r\n"
        "UserPwd=y\r\n[Book]\r\nKod=\r\nTitle=Kod=none\r\n";
    EXPECT_EQ(library::maskedIniText(ini),
              "[SYSTEM]\r\nKod=***\r\n  adminkod =***\r\nFtpDefaultPassword=***\r\n"
              "; Kod=comment\r\nlanguage=English\r\n[Pupils_7A]\r\nPassword=***\r\n"
              "UserPwd=***\r\n[Book]\r\nKod=\r\nTitle=Kod=none\r\n");
}

TEST_F(MenusTest, TheIniViewerShowsTheFileMasked) {
    test::DisplayDouble display;
    display.install();
    QString caption, text;
    int colour = 0, size = 0;
    library.windows.showText = [&](const QString& c, const QString& t, int col, int s) {
        caption = c;
        text = t;
        colour = col;
        size = s;
    };
    library.mnuInfoSysIni_Click();
    EXPECT_EQ(caption, "T232 ]" + the::system().Ini());
    EXPECT_TRUE(text.contains("Kod=***"));
    EXPECT_FALSE(text.contains("sesam"));
    EXPECT_TRUE(text.contains("Title=English one"));
    EXPECT_EQ(colour, library::ListColour);
    EXPECT_EQ(size, 11);
}

class InstructionDisplay : public test::DisplayDouble {
public:
    void ShowRTF(const QString& rtf, const QString& title, int colour, bool onTop) override {
        shown << rtf + "|" + title + "|" + QString::number(colour) + "|" + (onTop ? "top" : "");
    }
    bool HideRTF(bool) override {
        ++hides;
        return true;
    }
    void ShowAgainRTF() override { ++showsAgain; }
    QStringList shown;
    int hides = 0;
    int showsAgain = 0;
};

TEST_F(MenusTest, TheInstructionEntries) {
    InstructionDisplay display;
    display.install();
    library.mnuInfoElev_Click();
    library.mnuInfoSysUser_Click();
    const QString colour = QString::number(library::ListColour);
    EXPECT_EQ(display.shown,
              (QStringList{"*T231 ]|T407 ]|" + colour + "|top", "|T236 ]|" + colour + "|top"}));
    int systemShown = 0;
    library.windows.showSystem = [&] {
        ++systemShown;
        EXPECT_EQ(display.hides, 1);
    };
    library.mnyInfoSysInst_Click();
    EXPECT_EQ(systemShown, 1);
    EXPECT_EQ(display.showsAgain, 1);
}

// ---- the shortcut buttons ----------------------------------------------------------------

class FakePortfolio : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* WList MEMBER WList)
    Q_PROPERTY(bool Linking MEMBER Linking)
    Q_PROPERTY(QObject* link READ linkObject CONSTANT)

public:
    Q_INVOKABLE void go() { calls << "go"; }
    Q_INVOKABLE void goFavourites() { calls << "goFavourites"; }
    Q_INVOKABLE void goHistory() { calls << "goHistory"; }
    Q_INVOKABLE void goRecomm() { calls << "goRecomm"; }
    QObject* linkObject() { return &link; }

    QObject* WList = nullptr;
    bool Linking = false;
    QObject link;
    QStringList calls;
};

TEST_F(MenusTest, ThePortfolioButtonsCallTheirMembersAndFollowALink) {
    FakePortfolio portfolio;
    QObject wordList;
    the::libraryParts().portfolio = [&] { return static_cast<QObject*>(&portfolio); };
    the::libraryParts().newWordList = [&] { return &wordList; };
    library.view().visible = true;
    using library::Button;
    library.portfolio_Click(Button::cmdicFavourites);
    EXPECT_EQ(portfolio.WList, nullptr);
    for (Button b : {Button::cmdicHistory, Button::cmdicPortfolio, Button::cmdIcRecomm}) {
        portfolio.WList = nullptr;
        library.portfolio_Click(b);
        EXPECT_EQ(portfolio.WList, &wordList);
    }
    EXPECT_EQ(portfolio.calls, (QStringList{"goFavourites", "goHistory", "go", "goRecomm"}));
    EXPECT_TRUE(library.view().visible);

    // A link into a book that is not listed: the library stays.
    portfolio.Linking = true;
    portfolio.link.setProperty("section", "Nowhere");
    select("Secret");
    library.portfolio_Click(Button::cmdicPortfolio);
    EXPECT_TRUE(library.view().visible);
    EXPECT_TRUE(the::book().section().isEmpty());

    portfolio.link.setProperty("section", "ENGLISH1");
    library.portfolio_Click(Button::cmdicPortfolio);
    EXPECT_FALSE(library.view().visible);
    EXPECT_EQ(the::book().section(), "English1");
    the::libraryParts().portfolio = nullptr;
    the::libraryParts().newWordList = nullptr;
}

struct CountingScores : test::ScoresDouble {
    void ViewStat() override { ++views; }
    int views = 0;
};

TEST_F(MenusTest, TheStatisticsButtonShowsThePupilsStatistics) {
    CountingScores scores;
    the::parts().scores.connect(scores);
    library.cmdicStatistik_Click();
    EXPECT_EQ(scores.views, 1);
}

} // namespace
} // namespace talvix

#include "LibraryMenus_test.moc"

// The library's rules: which sections become books in each mode and what
// is reported on the way; starting the selected book; the start paths on
// the test clock; finding books; whether the user has a choice; the
// designer run putting every flag back; the title edit; the start of a
// book through a link.
#include "books/Library.h"

#include "books/tests/BookFixture.h"
#include "core/LateBound.h"
#include "core/clsLink.h"
#include "core/clsUser.h"

#include <QObject>

namespace talvix {
namespace {

using test::LibraryTest;

std::vector<QString> keysOf(const Library& l) {
    std::vector<QString> keys;
    for (const LibraryItem& item : l.items())
        keys.push_back(item.key);
    return keys;
}

// ---- which sections are books ----------------------------------------------

struct ListRow {
    const char* name;
    const char* ini;
    bool teacher;
    std::vector<QString> keys;
    std::vector<int> messages; // text numbers shown
};

class BookListTest : public LibraryTest, public ::testing::WithParamInterface<ListRow> {};

TEST_P(BookListTest, ListsTheBooks) {
    const ListRow& row = GetParam();
    pupils.hiddenBooks = {"Secret"};
    writeIni(row.ini);
    the::user().TeacherMenus = row.teacher;
    Library library;
    library.Load();
    EXPECT_EQ(keysOf(library), row.keys);
    EXPECT_EQ(dialogs.textNumbers(), row.messages);
}

INSTANTIATE_TEST_SUITE_P(
    Library, BookListTest,
    ::testing::Values(
        ListRow{"reserved names",
                "[SYSTEM]\nlanguage=English\n[Mixer]\na=1\n[Pupils_7A]\na=1\n[PupilsNoStat]\na=1\n"
                "[2005]\na=1\n[3.5]\na=1\n[English1]\na=1\n",
                true,
                {"english1"},
                {}},
        ListRow{"a header without keys is no book",
                "[Empty]\n\n[OnlyVisible]\nInvisible=False\n",
                false,
                {"onlyvisible"},
                {}},
        ListRow{"a second section of the same name",
                "[English1]\na=1\n[French]\na=1\n[ENGLISH1]\nb=2\n",
                true,
                {"english1", "french"},
                {Library::TextNotPermissible}},
        ListRow{"odd header lines",
                "  [Spaced]  \na=1\nNo[Bracket]\nb=1\n[Unclosed\nc=1\n[Tail] rest\nd=1\n",
                false,
                {"spaced", "tail"},
                {}},
        ListRow{"hidden books in teacher mode",
                "[Shown]\na=1\n[Hidden]\nInvisible=true\n",
                true,
                {"shown", "hidden"},
                {}},
        ListRow{"hidden books in pupil mode",
                "[Shown]\na=1\n[Hidden]\nInvisible=True\n",
                false,
                {"shown"},
                {}},
        ListRow{"the register hides a book from pupils",
                "[Secret]\na=1\n[Open]\na=1\n",
                false,
                {"open"},
                {}},
        ListRow{"the register does not hide from teachers",
                "[Secret]\na=1\n[Open]\na=1\n",
                true,
                {"secret", "open"},
                {}}),
    test::RowName());

TEST_F(LibraryTest, ItemsCarryTitleSectionAndVisibility) {
    writeIni("[English1]\nTitle=English for beginners\n[NoTitle]\na=1\n[Off]\nInvisible=True\n");
    the::user().TeacherMenus = true;
    Library library;
    library.Load();
    ASSERT_EQ(library.items().size(), 3u);
    const LibraryItem& first = library.items()[0];
    EXPECT_EQ(first.title, "English for beginners");
    EXPECT_EQ(first.section, "English1");
    EXPECT_EQ(first.offset, "");
    EXPECT_EQ(first.visibility, "Visible");
    EXPECT_EQ(library.items()[1].title, "NoTitle");
    EXPECT_EQ(library.items()[1].key, "notitle");
    EXPECT_EQ(library.items()[2].visibility, "Invisible");
    EXPECT_TRUE(library.CanChange);
}

TEST_F(LibraryTest, AWriteProtectedIniIsReportedAndListedAllTheSame) {
    writeIni("[English1]\na=1\n");
    platform::FileFaults::markReadOnly(iniPath());
    the::user().TeacherMenus = true;
    Library library;
    library.CanChange = true;
    library.BuildBookList();
    EXPECT_FALSE(library.CanChange);
    EXPECT_EQ(dialogs.textNumbers(), std::vector<int>{Library::TextWriteProtected});
    EXPECT_TRUE(dialogs.shown()[0].text.contains(iniPath()));
    EXPECT_EQ(keysOf(library), std::vector<QString>{"english1"});
    // Pupils are not tested: no message, and no changes.
    dialogs.clear();
    the::user().TeacherMenus = false;
    library.BuildBookList();
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_FALSE(library.CanChange);
}

TEST_F(LibraryTest, AMissingIniGivesAnEmptyListAndAnUntestableOneEndsTheProgram) {
    Library library;
    library.BuildBookList();
    EXPECT_TRUE(library.items().empty());
    EXPECT_TRUE(dialogs.shown().empty());

    // A file where the home folder's INI file should have a folder.
    home.write("plain", "x");
    the::system().Init({"Homedir=" + home.path(), "INI=" + home.path() + "plain/talvix.ini"});
    EXPECT_THROW(library.BuildBookList(), ProgramExit);
    EXPECT_EQ(dialogs.textNumbers(), std::vector<int>{Library::TextPathMissing});
    EXPECT_EQ(dialogs.shown()[0].buttons, QStringList{"Exit Talvix"});
}

TEST_F(LibraryTest, SiteModeListsTheSiteBooksOnly) {
    writeIni("[English1]\na=1\n");
    SiteConfig& site = the::siteConfig();
    site.SiteConfiguredMode = true;
    site.SiteBookSections = "Verbs;Nouns;VERBS;Adjectives";
    site.SiteBookTitles = "Verbs in use;;Again";
    Library library;
    library.Load();
    ASSERT_EQ(keysOf(library), (std::vector<QString>{"verbs", "nouns", "adjectives"}));
    EXPECT_EQ(library.items()[0].title, "Verbs in use");
    EXPECT_EQ(library.items()[1].title, "Nouns"); // no title given
    EXPECT_EQ(library.items()[2].title, "Adjectives");
    EXPECT_EQ(library.items()[2].offset, "04");
    EXPECT_EQ(library.items()[0].visibility, "Visible");
    EXPECT_TRUE(dialogs.shown().empty());
}

// ---- starting the selected book --------------------------------------------

class GoOnTest : public LibraryTest {
protected:
    void SetUp() override {
        LibraryTest::SetUp();
        writeIni("[SYSTEM]\nlanguage=English\n" + book("English1", "Title=English one\n") +
                 "[NoFolders]\nTitle=Broken\n" + book("French"));
        library.Load();
        library.view().visible = true;
    }
    Library library;
};

TEST_F(GoOnTest, WithoutASelectionNothingHappens) {
    EXPECT_FALSE(library.GoOn());
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_TRUE(library.view().visible);
}

TEST_F(GoOnTest, MissingFoldersKeepTheLibraryOpen) {
    library.view().selected = 1;
    EXPECT_FALSE(library.GoOn());
    EXPECT_EQ(dialogs.textNumbers(), std::vector<int>{Library::TextPathsMissing});
    EXPECT_EQ(dialogs.shown()[0].buttons, QStringList{"OK"});
    EXPECT_TRUE(library.view().visible);
    EXPECT_EQ(the::book().section(), "NoFolders");
    EXPECT_EQ(the::book().longname, "Broken");
}

TEST_F(GoOnTest, StartsTheBookAndUnloadsAContentsWindowOfAnother) {
    contents.loadedSection = "french";
    library.view().selected = 0;
    EXPECT_TRUE(library.GoOn());
    EXPECT_FALSE(library.view().visible);
    EXPECT_EQ(the::book().section(), "English1");
    EXPECT_EQ(the::book().longname, "English one");
    EXPECT_EQ(contents.unloads, 1);
    // The same book again keeps its tree.
    contents.loadedSection = "ENGLISH1";
    EXPECT_TRUE(library.GoOn());
    EXPECT_EQ(contents.unloads, 1);
}

TEST_F(GoOnTest, StartPathsOnTheClock) {
    test::TestClock clock;
    RegisterContext& books = the::registers().BookRegister;
    // A double click counts only soon after an item click.
    library.ListView1_DblClick(); // no item clicked yet
    EXPECT_TRUE(library.view().visible);
    library.ItemClick(2);
    clock.advance(0.6);
    library.ListView1_DblClick();
    EXPECT_TRUE(library.view().visible);
    library.ItemClick(2);
    clock.advance(0.4);
    books.ChangesAllowed = true;
    the::book().setExitRequest(true);
    library.ListView1_DblClick();
    EXPECT_FALSE(library.view().visible);
    EXPECT_EQ(the::book().section(), "French");
    EXPECT_FALSE(books.ChangesAllowed);
    EXPECT_FALSE(the::book().ExitRequest());

    // Any key starts the selected book; the start button's release too.
    library.view().visible = true;
    library.view().selected = 0;
    library.ListView1_KeyPress();
    EXPECT_EQ(the::book().section(), "English1");
    library.view().visible = true;
    library.view().selected = 2;
    books.ChangesAllowed = true;
    the::book().setExitRequest(true);
    library.CmdicGoOn_MouseUp();
    EXPECT_EQ(the::book().section(), "French");
    EXPECT_FALSE(books.ChangesAllowed);
    EXPECT_FALSE(the::book().ExitRequest());
}

TEST_F(GoOnTest, TheStartButtonsTipNamesTheSelectedBook) {
    library.CmdicGoOn_MouseMove();
    EXPECT_EQ(library.view().goOnTip, "");
    library.view().selected = 0;
    library.CmdicGoOn_MouseMove();
    EXPECT_EQ(library.view().goOnTip, "T256 English one");
}

TEST_F(GoOnTest, LeavingTheLibrary) {
    ASSERT_TRUE(the::book().SetSection("English1"));
    the::book().ÖvningSelected = true;
    library.mnuExitTalvix_Click();
    EXPECT_TRUE(the::book().ExitRequest());
    EXPECT_EQ(the::book().section(), "");
    EXPECT_TRUE(the::book().ÖvningSelected);
    EXPECT_EQ(pupils.sends, 0);
    library.view().visible = true;
    library.cmdExitTalvix_Click();
    EXPECT_FALSE(the::book().ÖvningSelected);
    EXPECT_EQ(pupils.sends, 1);
    EXPECT_FALSE(library.view().visible);
}

TEST_F(GoOnTest, FindingBooks) {
    EXPECT_EQ(library.SectionNr("French"), 3);
    EXPECT_EQ(library.SectionNr("FRENCH"), 3);
    EXPECT_EQ(library.SectionNr("German"), -1);
    EXPECT_EQ(library.section(1), "english1");
    EXPECT_EQ(library.section(0), "");
    EXPECT_EQ(library.section(4), "");
    QString name = "NOFOLDERS";
    library.SetSelectedItem(name);
    EXPECT_EQ(name, "NOFOLDERS");
    EXPECT_EQ(library.view().selected, 1);
    name = "German";
    library.SetSelectedItem(name);
    EXPECT_EQ(name, "");
    EXPECT_EQ(library.view().selected, 1);
}

// ---- whether the user has a choice ------------------------------------------

struct ChoiceRow {
    const char* name;
    int books;
    bool teacher;
    const char* sectionOption;
    bool siteMode;
    const char* siteFolders;
    bool noOptions;
};

class NoOptionsTest : public LibraryTest, public ::testing::WithParamInterface<ChoiceRow> {};

TEST_P(NoOptionsTest, SaysWhetherThereIsAChoice) {
    const ChoiceRow& row = GetParam();
    QString ini;
    for (int i = 1; i <= row.books; ++i)
        ini += QString("[Book%1]\na=1\n").arg(i);
    writeIni(ini);
    QStringList args{"Homedir=" + home.path()};
    if (*row.sectionOption) args << QString("section=") + row.sectionOption;
    the::system().Init(args);
    the::user().TeacherMenus = row.teacher;
    SiteConfig& site = the::siteConfig();
    site.SiteConfiguredMode = row.siteMode;
    site.SiteBookSections = "A;B";
    site.SiteBookFolders = row.siteFolders;
    Library library; // loaded by the question
    EXPECT_EQ(library.NoOptions(), row.noOptions);
}

INSTANTIATE_TEST_SUITE_P(
    Library, NoOptionsTest,
    ::testing::Values(ChoiceRow{"pupil one book", 1, false, "", false, "", true},
                      ChoiceRow{"pupil two books", 2, false, "", false, "", false},
                      ChoiceRow{"teacher one book", 1, true, "", false, "", false},
                      ChoiceRow{"pupil section given", 3, false, "Book2", false, "", true},
                      ChoiceRow{"teacher section given", 3, true, "Book2", false, "", false},
                      ChoiceRow{"site with one folder", 3, true, "", true, "/x/a/", true},
                      ChoiceRow{"site with two folders", 3, false, "", true, "/x/a/;/x/b/", false}),
    test::RowName());

// ---- the designer run --------------------------------------------------------

// Records the flags as they are while it runs.
class DesignerDouble : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE void go() {
        ++runs;
        internetDuring = the::book().INTERNET();
        registerInternetDuring = the::registers().BookRegister.Internet;
        changesDuring = the::registers().BookRegister.ChangesAllowed;
        noStatDuring = the::parts().pupils->NoStat();
    }
    int runs = 0;
    bool internetDuring = true, registerInternetDuring = true;
    bool changesDuring = false, noStatDuring = false;
};

TEST_F(LibraryTest, GoDesignerPutsEveryFlagBack) {
    writeIni(book("English1", "Internet=True\nInterPath=english1\n"));
    for (bool withDesigner : {true, false}) {
        SCOPED_TRACE(withDesigner ? "with a designer" : "without a designer");
        ASSERT_TRUE(the::book().SetSection("English1"));
        the::book().setINTERNET(true);
        RegisterContext& books = the::registers().BookRegister;
        books.ChangesAllowed = true;
        pupils.noStat = false;
        the::user().Designer = true;
        DesignerDouble designer;
        the::libraryParts().designer = [&]() -> QObject* {
            return withDesigner ? &designer : nullptr;
        };
        dialogs.clear();
        Library().GoDesigner();
        if (withDesigner) {
            EXPECT_EQ(designer.runs, 1);
            EXPECT_FALSE(designer.internetDuring);
            EXPECT_FALSE(designer.registerInternetDuring);
            EXPECT_TRUE(designer.changesDuring);
            EXPECT_TRUE(designer.noStatDuring);
            EXPECT_TRUE(dialogs.shown().empty());
        } else {
            EXPECT_EQ(dialogs.shown().size(), 1u); // it says there is none
        }
        EXPECT_TRUE(the::book().INTERNET());
        EXPECT_TRUE(books.Internet);
        EXPECT_FALSE(books.ChangesAllowed);
        EXPECT_FALSE(pupils.noStat);
        EXPECT_FALSE(the::user().Designer);
        EXPECT_EQ(the::book().section(), "");
    }
}

// ---- the title edit ----------------------------------------------------------

TEST_F(LibraryTest, ATitleEditWritesOnlyItsTitleKey) {
    writeIni("[SYSTEM]\nlanguage=English\n; a note\n[English1]\nTitle=Old\nKod=x\n[Other]\n"
             "Title=Other\n");
    the::user().TeacherMenus = true;
    Library library;
    library.Load();
    library.view().selected = 0;
    const QByteArray before = iniBytes();
    EXPECT_FALSE(library.AfterLabelEdit("   "));
    EXPECT_EQ(iniBytes(), before);
    EXPECT_TRUE(library.AfterLabelEdit(" New title"));
    QByteArray expected = before;
    expected.replace("Title=Old\r\n", "Title= New title\r\n");
    EXPECT_EQ(iniBytes(), expected);
    EXPECT_EQ(library.items()[0].title, " New title");

    // A write that fails says so, and the list keeps the title it had.
    platform::FileFaults::markReadOnly(iniPath());
    EXPECT_FALSE(library.AfterLabelEdit("Newer"));
    EXPECT_EQ(dialogs.textNumbers(), std::vector<int>{Library::TextWriteProtected});
    EXPECT_EQ(library.items()[0].title, " New title");
    EXPECT_EQ(iniBytes(), expected);
}

// ---- the start of a book -----------------------------------------------------

// The window as the start of a book sees it; its modal show plays the user.
class FormDouble : public ILibraryForm {
public:
    Library& rules() override {
        if (!rules_.loaded()) rules_.Load();
        return rules_;
    }
    void ShowModal() override {
        ++shows;
        rules();
        rules_.Activate();
        if (rules_.view().visible && user) user(rules_);
    }
    bool isVisible() const override { return false; }
    void Hide() override {}
    std::function<void(Library&)> user;
    int shows = 0;

private:
    Library rules_;
};

TEST_F(LibraryTest, InitFollowsALinkIntoAnotherBookWithoutShowing) {
    writeIni(book("English1") + book("French"));
    FormDouble form;
    the::libraryParts().window.connect(form);
    the::system().StartLink = clsLink{"FRENCH", 0, 0};
    EXPECT_TRUE(the::book().Init());
    EXPECT_EQ(form.shows, 0);
    EXPECT_EQ(the::book().section(), "French");
    EXPECT_EQ(the::registers().BookRegister.Ext, ".Tvx");
    EXPECT_TRUE(the::registers().BookRegister.IsContents);

    // A link to a book the library does not list: the library is shown,
    // and leaving it starts nothing.
    the::system().StartLink = clsLink{"German", 0, 0};
    form.user = [](Library& l) { l.mnuExitTalvix_Click(); };
    EXPECT_FALSE(the::book().Init());
    EXPECT_EQ(form.shows, 1);
    EXPECT_TRUE(the::book().ExitRequest());

    // The user chooses a book.
    form.user = [](Library& l) {
        l.view().selected = 0;
        l.CmdicGoOn_MouseUp();
    };
    EXPECT_TRUE(the::book().Init());
    EXPECT_EQ(the::book().section(), "English1");
}

} // namespace
} // namespace talvix

#include "Library_test.moc"

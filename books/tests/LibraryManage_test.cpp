// Changing the library over a fixture INI file and folders: the name rules
// for new books, creating a book (new and existing folder, each way out),
// registering a book folder (missing exercise-file folder, resource and
// marking folders, a visible and a hidden section of that name), renaming,
// checking, the setup dialog, hiding twice and removing. Each writes
// exactly its keys, and the book then opens with the folders chosen.
#include "books/Library.h"

#include "books/tests/BookFixture.h"
#include "core/clsUser.h"
#include "platform/FileOps.h"

#include <QDir>
#include <QFileInfo>

namespace talvix {
namespace {

using Entries = std::vector<std::pair<QString, QString>>;
using platform::FileFaults;
using platform::FileOp;
namespace mb = platform::mb;

// ---- the name rules ----------------------------------------------------------

struct NameRow {
    const char* name;
    QString typed;
    int problem; // the text number, 0 accepted
};

class NameRuleTest : public ::testing::TestWithParam<NameRow> {};

TEST_P(NameRuleTest, RefusesWithItsText) {
    EXPECT_EQ(library::nameProblem(GetParam().typed), GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(
    Library, NameRuleTest,
    ::testing::Values(NameRow{"nine characters", "grammar12", 0},
                      NameRow{"ten characters", "grammar123", Library::TextTooLong},
                      NameRow{"a blank inside", "two words", Library::TextNoSpaces},
                      NameRow{"a blank at the end", "verbs ", Library::TextNoSpaces},
                      NameRow{"nothing typed", "", 0},
                      NameRow{"letters of the code page", QString::fromUtf8("Grüße"), 0},
                      NameRow{"a reserved section", "System", Library::TextNameRefused},
                      NameRow{"a pupil register", "Pupils7A", Library::TextNameRefused},
                      NameRow{"a number", "2005", Library::TextNameRefused},
                      NameRow{"a slash", "a/b", Library::TextNameRefused},
                      NameRow{"a backslash", "a\\b", Library::TextNameRefused},
                      NameRow{"dots up", "a..b", Library::TextNameRefused},
                      NameRow{"a bracket", "x]y", Library::TextNameRefused},
                      NameRow{"an equals sign", "a=b", Library::TextNameRefused},
                      NameRow{"a semicolon", "a;b", Library::TextNameRefused},
                      NameRow{"a colon", "c:x", Library::TextNameRefused},
                      NameRow{"a tab", "a\tb", Library::TextNameRefused},
                      NameRow{"outside the code page", QString::fromUtf8("漢字"),
                              Library::TextNameRefused}),
    test::RowName());

// ---- the library over a fixture ------------------------------------------------

// The dialogs, with the input boxes' defaults seen.
class DefaultsSeen : public test::ScriptedDialogs {
public:
    std::optional<QString> inputBox(const platform::Prompt& p, const QString& title,
                                    const QString& def, bool masked) override {
        defaults << def;
        return ScriptedDialogs::inputBox(p, title, def, masked);
    }
    QStringList defaults;
};

struct SetupDouble : IBookSetupWindow {
    void Setup(clsBook& book) override {
        ++shows;
        section = book.section();
        exercises = book.Xprefix2();
    }
    int shows = 0;
    QString section;
    QString exercises;
};

// Teacher mode over English1 (with its folders), a hidden book and a bare
// one; books/ in the home folder is where new books go.
class ManageTest : public test::LibraryTest {
protected:
    void SetUp() override {
        LibraryTest::SetUp();
        writeIni("[SYSTEM]\nlanguage=English\n" + book("English1", "Title=English one\n") +
                 "[Hidden]\nInvisible=True\nXDir2=/nowhere\n[Bare]\nTitle=Bare book\n");
        the::user().TeacherMenus = true;
        QDir().mkpath(books());
        library.Load();
        library.windows.chooseFolder = [this](const library::FolderChoice& choice) {
            choices.push_back(choice);
            return platform::UserDialogs::current().chooseFolder(choice.caption, QString());
        };
    }
    QString books() const { return home.path() + "books/"; }
    Entries entries(const QString& section) const {
        return platform::ini::entries(iniPath(), section);
    }
    // A folder that can be registered (with its exercise-file folder).
    QString bookFolder(const QString& name, const QStringList& more = {}) const {
        const QString f = books() + name + "/";
        for (const QString& sub : QStringList{"tvxfiler"} + more)
            QDir().mkpath(f + sub);
        return f;
    }
    // The keys every new or registered book gets, for its folder f.
    Entries folderKeys(const QString& f) const {
        const QString dir = f.chopped(1);
        return {{"XDrive2", ""},       {"XDir2", dir},
                {"Exercisedrive", ""}, {"Exercisedir", dir + "/tvxfiler"},
                {"XDrive1", ""},       {"XDir1", home.path() + "Talvix"}};
    }
    int select(const QString& section) {
        QString s = section;
        library.SetSelectedItem(s);
        return library.view().selected;
    }

    Library library;
    std::vector<library::FolderChoice> choices;
};

TEST_F(ManageTest, ANameIsAskedAgainWithTheTypedOneAsDefault) {
    DefaultsSeen seen;
    seen.answer("two words").answer(mb::OK).answer("grammar123").answer(mb::OK).answer("ENGLISH1");
    EXPECT_EQ(library.GetNewSectionName(), "");
    EXPECT_EQ(seen.textNumbers(),
              (std::vector<int>{801, Library::TextNoSpaces, 801, Library::TextTooLong, 801,
                                Library::TextExists}));
    EXPECT_EQ(seen.defaults, (QStringList{"", "two words", "grammar123"}));
    EXPECT_EQ(seen.shown().back().style, mb::OKCancel);
}

TEST_F(ManageTest, ANameTheBookRefusesIsAskedAgain) {
    dialogs.answer("Pupils7A").answer(mb::OK).answer("Verbs");
    EXPECT_EQ(library.GetNewSectionName(), "Verbs");
    EXPECT_EQ(dialogs.textNumbers(), (std::vector<int>{801, Library::TextNameRefused, 801}));
    EXPECT_TRUE(dialogs.shown()[1].text.contains("Pupils7A"));
}

TEST_F(ManageTest, AHiddenSectionOutsideTheListIsMadeVisibleInstead) {
    // Written after the list was built.
    platform::ini::write(iniPath(), "Later", "Invisible", "True");
    dialogs.answer("later");
    EXPECT_EQ(library.GetNewSectionName(), "");
    EXPECT_EQ(dialogs.textNumbers(), (std::vector<int>{801, Library::TextHiddenExists}));
    EXPECT_EQ(entries("Later"), (Entries{{"Invisible", "False"}}));
    EXPECT_GE(library.SectionNr("Later"), 1);
}

TEST_F(ManageTest, CreatingABookInANewFolder) {
    dialogs.answer("Verbs").answer(books()).answer(mb::OK);
    library.skapa();
    EXPECT_EQ(dialogs.textNumbers(), (std::vector<int>{801, 261, 145}));
    EXPECT_EQ(dialogs.shown()[2].text, "T261 Verbs T262 " + books().chopped(1));
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_TRUE(choices[0].newFolderButton);
    EXPECT_EQ(choices[0].label, "T258 Verbs T259 ]");

    const QString f = books() + "Verbs/";
    Entries expected{{"Invisible", "False"}};
    for (const auto& e : folderKeys(f))
        expected.push_back(e);
    EXPECT_EQ(entries("Verbs"), expected);
    EXPECT_TRUE(QFileInfo(f + "tvxfiler").isDir());
    const int at = library.view().selected;
    ASSERT_GE(at, 0);
    EXPECT_EQ(library.items()[static_cast<size_t>(at)].key, "verbs");
    EXPECT_EQ(library.items()[static_cast<size_t>(at)].visibility, "Visible");
    EXPECT_TRUE(library.view().editSelected);

    clsBook& book = the::book();
    ASSERT_TRUE(book.SetSection("Verbs"));
    EXPECT_EQ(book.Xprefix2(), f);
    EXPECT_EQ(book.ContPrefix(), f + "tvxfiler/");
    EXPECT_EQ(book.Xprefix1(), home.path() + "Talvix/");
    EXPECT_EQ(book.ResourcePrefix(), "");
}

TEST_F(ManageTest, CreatingABookInAnExistingFolderKeepsWhatIsThere) {
    QDir().mkpath(books() + "Verbs/old");
    dialogs.answer("Verbs").answer(books()).answer(mb::OK);
    library.skapa();
    EXPECT_EQ(dialogs.textNumbers(), (std::vector<int>{801, 260, 145}));
    EXPECT_TRUE(QFileInfo(books() + "Verbs/old").isDir());
    EXPECT_TRUE(QFileInfo(books() + "Verbs/tvxfiler").isDir());
    EXPECT_EQ(entries("Verbs").size(), 7u);
}

struct WayOutRow {
    const char* name;
    bool existing; // the book's folder is there before
    std::vector<test::ScriptedDialogs::Answer> answers;
};

class CreatingWayOutTest : public ManageTest, public ::testing::WithParamInterface<WayOutRow> {};

TEST_P(CreatingWayOutTest, WritesNothingAndLeavesTheFoldersAsTheyWere) {
    const WayOutRow& row = GetParam();
    if (row.existing) QDir().mkpath(books() + "Verbs");
    for (const auto& a : row.answers) {
        if (auto* s = std::get_if<QString>(&a))
            dialogs.answer(*s == "<books>" ? books() : *s);
        else if (auto* i = std::get_if<int>(&a))
            dialogs.answer(*i);
        else
            dialogs.cancel();
    }
    const QByteArray before = iniBytes();
    const size_t count = library.items().size();
    library.skapa();
    EXPECT_EQ(iniBytes(), before);
    EXPECT_EQ(library.items().size(), count);
    EXPECT_EQ(QFileInfo(books() + "Verbs").isDir(), row.existing);
    EXPECT_FALSE(dialogs.showedText(145));
}

INSTANTIATE_TEST_SUITE_P(
    Library, CreatingWayOutTest,
    ::testing::Values(WayOutRow{"no name", false, {std::nullopt}},
                      WayOutRow{"no folder chosen", false, {QString("Verbs"), std::nullopt}},
                      WayOutRow{"the new folder not wanted",
                                false,
                                {QString("Verbs"), QString("<books>"), mb::Cancel}},
                      WayOutRow{"the existing folder not wanted",
                                true,
                                {QString("Verbs"), QString("<books>"), mb::Cancel}}),
    test::RowName());

TEST_F(ManageTest, AFolderThatCannotBeMadeWritesNothing) {
    FileFaults::fail(FileOp::MakeDir, books() + "Verbs");
    dialogs.answer("Verbs").answer(books());
    const QByteArray before = iniBytes();
    library.skapa();
    EXPECT_EQ(dialogs.textNumbers(), (std::vector<int>{801, 2714}));
    EXPECT_EQ(iniBytes(), before);
    EXPECT_EQ(library.SectionNr("Verbs"), -1);
}

// ---- registering a book folder ---------------------------------------------------

TEST_F(ManageTest, RegisteringAFolderWithItsResourceAndMarkingFolders) {
    const QString f = bookFolder("grammar1", {"resource", "korrekt"});
    dialogs.answer(f);
    library.mnuFind_Click();
    EXPECT_EQ(dialogs.textNumbers(), (std::vector<int>{145}));
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_FALSE(choices[0].newFolderButton);
    Entries expected{{"Invisible", "False"}};
    for (const auto& e : folderKeys(f))
        expected.push_back(e);
    for (const auto& e : Entries{{"ResourceDrive", ""},
                                 {"Resourcedir", f + "resource"},
                                 {"Corrdrive", ""},
                                 {"Corrdir", f + "korrekt"}})
        expected.push_back(e);
    EXPECT_EQ(entries("grammar1"), expected);
    EXPECT_TRUE(library.view().editSelected);
    EXPECT_EQ(library.items()[static_cast<size_t>(library.view().selected)].key, "grammar1");

    clsBook& book = the::book();
    ASSERT_TRUE(book.SetSection("grammar1"));
    EXPECT_EQ(book.Xprefix2(), f);
    EXPECT_EQ(book.ContPrefix(), f + "tvxfiler/");
    EXPECT_EQ(book.ResourcePrefix(), f + "resource/");
    EXPECT_EQ(book.CorrPrefix(), f + "korrekt/");
}

TEST_F(ManageTest, AMarkingFolderInTheWorkingFolderIsTakenWhenTheBookHasNone) {
    const QString f = bookFolder("grammar1");
    const QString marking = home.path() + "Talvix/grammar1/korrekt";
    QDir().mkpath(marking);
    dialogs.answer(f);
    library.Sök();
    const Entries keys = entries("grammar1");
    EXPECT_EQ(keys.size(), 9u);
    EXPECT_EQ(keys.back(), (std::pair<QString, QString>{"Corrdir", marking}));
}

TEST_F(ManageTest, AFolderWithoutExerciseFilesIsChosenAgainOrNotAtAll) {
    QDir().mkpath(books() + "plain");
    const QString f = bookFolder("grammar1");
    dialogs.answer(books() + "plain").answer(mb::Retry).answer(f);
    library.Sök();
    EXPECT_EQ(dialogs.textNumbers(), (std::vector<int>{249, 145}));
    EXPECT_EQ(dialogs.shown()[1].text, "T249 ]" + books() + "plainT250 ]");
    EXPECT_EQ(dialogs.shown()[1].style, mb::RetryCancel);
    EXPECT_GE(library.SectionNr("grammar1"), 1);

    dialogs.clear();
    const QByteArray before = iniBytes();
    dialogs.answer(books() + "plain").answer(mb::Cancel);
    library.Sök();
    EXPECT_EQ(iniBytes(), before);
}

TEST_F(ManageTest, AFolderWhoseNameCannotBeABookIsRefused) {
    const QString f = bookFolder("Pupils1");
    dialogs.answer(f).answer(mb::Cancel);
    const QByteArray before = iniBytes();
    library.Sök();
    EXPECT_EQ(dialogs.textNumbers(), (std::vector<int>{Library::TextNameRefused}));
    EXPECT_EQ(iniBytes(), before);
}

TEST_F(ManageTest, AFolderOfAVisibleBookRewritesItsFolderKeysOnlyWhenAsked) {
    const QString f = bookFolder("english1");
    const size_t count = library.items().size();
    const QByteArray before = iniBytes();
    dialogs.answer(f).answer(mb::Cancel);
    library.Sök();
    EXPECT_EQ(dialogs.textNumbers(), (std::vector<int>{251}));
    EXPECT_EQ(iniBytes(), before);

    dialogs.clear();
    dialogs.answer(f).answer(mb::OK);
    library.Sök();
    EXPECT_EQ(library.items().size(), count);
    EXPECT_EQ(library.view().selected, 0);
    const Entries keys = entries("English1");
    const auto value = [&](const QString& key) {
        for (const auto& [k, v] : keys)
            if (k.compare(key, Qt::CaseInsensitive) == 0) return v;
        return QString("(none)");
    };
    EXPECT_EQ(value("Title"), "English one");
    EXPECT_EQ(value("XDir2"), f.chopped(1));
    EXPECT_EQ(value("Exercisedir"), f + "tvxfiler");
    EXPECT_EQ(value("Invisible"), "(none)"); // a book already listed keeps its visibility
}

TEST_F(ManageTest, AFolderOfAHiddenBookOnlyMakesItVisible) {
    const QString f = bookFolder("Hidden");
    dialogs.answer(f).answer(mb::OK);
    library.Sök();
    EXPECT_EQ(dialogs.textNumbers(), (std::vector<int>{251, 252}));
    EXPECT_EQ(entries("Hidden"), (Entries{{"Invisible", "False"}, {"XDir2", "/nowhere"}}));
    EXPECT_EQ(library.items()[static_cast<size_t>(library.SectionNr("Hidden") - 1)].visibility,
              "Visible");
}

TEST_F(ManageTest, ARemovedBookRegisteredAgainGetsTheDefaultKeys) {
    const QString f = bookFolder("grammar1", {"resource"});
    dialogs.answer(f);
    library.Sök();
    platform::ini::write(iniPath(), "grammar1", "Title", "Grammar");
    select("grammar1");
    library.mnuItemDelete_Click();
    EXPECT_EQ(library.SectionNr("grammar1"), -1);
    EXPECT_TRUE(entries("grammar1").empty());
    EXPECT_TRUE(QFileInfo(f + "resource").isDir());

    library.BuildBookList();
    EXPECT_EQ(library.SectionNr("grammar1"), -1);
    ASSERT_TRUE(QDir().rename(f + "resource", f + "other"));
    dialogs.clear();
    dialogs.answer(f);
    library.Sök();
    Entries expected{{"Invisible", "False"}};
    for (const auto& e : folderKeys(f))
        expected.push_back(e);
    EXPECT_EQ(entries("grammar1"), expected);
}

// ---- the selected book -----------------------------------------------------------

TEST_F(ManageTest, RenamingWritesTheTitleOnly) {
    library.mnuEigenNamn_Click();
    EXPECT_FALSE(library.view().editSelected); // nothing selected
    select("Bare");
    library.mnuEigenNamn_Click();
    ASSERT_TRUE(library.view().editSelected);
    EXPECT_TRUE(library.AfterLabelEdit("A title"));
    EXPECT_EQ(entries("Bare"), (Entries{{"Title", "A title"}}));
}

TEST_F(ManageTest, CheckingTellsWhetherTheFoldersAreInOrder) {
    library.Checkpaths();
    EXPECT_TRUE(dialogs.shown().empty());
    select("English1");
    library.Checkpaths();
    select("Bare");
    library.Checkpaths();
    EXPECT_EQ(dialogs.textNumbers(), (std::vector<int>{244, 245}));
    EXPECT_EQ(dialogs.shown()[0].text, "T244 English one");
    EXPECT_EQ(dialogs.shown()[0].style, mb::OKOnly);
    EXPECT_EQ(dialogs.shown()[1].text, "T245 Bare book");
    EXPECT_EQ(dialogs.shown()[1].style, mb::Exclamation);
}

TEST_F(ManageTest, SettingsShowTheSetupDialogForTheBook) {
    SetupDouble setup;
    the::bookSetupParts().window.connect(setup);
    const QByteArray before = iniBytes();
    select("English1");
    library.mnuItemSetup_Click();
    EXPECT_EQ(setup.shows, 1);
    EXPECT_EQ(setup.section, "english1");
    EXPECT_EQ(setup.exercises, home.path() + "english1/ex/");
    EXPECT_EQ(the::book().longname, "English one");
    EXPECT_EQ(iniBytes(), before);
}

TEST_F(ManageTest, HidingTwiceMakesTheBookVisibleAgain) {
    select("English1");
    const size_t at = static_cast<size_t>(library.view().selected);
    library.mnuItemInvisible_Click();
    EXPECT_EQ(platform::ini::read(iniPath(), "English1", "Invisible"), "True");
    EXPECT_EQ(library.items()[at].visibility, "Invisible");
    library.mnuItemInvisible_Click();
    EXPECT_EQ(platform::ini::read(iniPath(), "English1", "Invisible"), "False");
    EXPECT_EQ(library.items()[at].visibility, "Visible");
    EXPECT_EQ(dialogs.textNumbers(), (std::vector<int>{145, 145}));
    EXPECT_EQ(entries("English1").size(), 5u); // Title, three folders, Invisible

    // A write-protected INI file: told, and nothing changes.
    dialogs.clear();
    FileFaults::markReadOnly(iniPath());
    library.mnuItemInvisible_Click();
    EXPECT_EQ(dialogs.textNumbers(), (std::vector<int>{117}));
    EXPECT_EQ(library.items()[at].visibility, "Visible");
}

TEST_F(ManageTest, RemovingEmptiesTheSectionAndKeepsItsHeaderAndFolders) {
    select("English1");
    library.mnuItemDelete_Click();
    EXPECT_EQ(library.SectionNr("English1"), -1);
    EXPECT_EQ(library.view().selected, -1);
    EXPECT_EQ(dialogs.textNumbers(), (std::vector<int>{145}));
    EXPECT_TRUE(entries("English1").empty());
    EXPECT_TRUE(iniBytes().contains("[English1]"));
    EXPECT_TRUE(QFileInfo(home.path() + "english1/cont").isDir());
    EXPECT_EQ(entries("Hidden").size(), 2u);
}

} // namespace
} // namespace talvix

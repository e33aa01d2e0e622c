// The book on the book server, as the exercise designer calls it on the
// book object, on a loopback FTP server with the real transfer library made
// as the program makes it: the library lookup and bad library lists, the
// size limit and the password before publishing, publishing with and
// without the purge, fetching a mixed-case book from where it was
// published, the register list files there and back, the folders given
// fresh list files; and each wrapper owning its own transfer object.
#include "books/BookServer.h"

#include "books/tests/BookFixture.h"
#include "core/clsDLLObject.h"
#include "core/clsNet.h"
#include "tests/support/FarlinkObject.h"
#include "tests/support/FtpServer.h"

#include <QFile>

namespace talvix {
namespace {

namespace paths = platform::paths;

// The program's FTP services as app/talvix700 connects them.
struct ProgramNet : INetServices {
    std::unique_ptr<QObject> createTransfer() override {
        clsDLLObject& loader = the::componentLoader();
        return clsNet::transferOf(loader, loader.rowOf("Farlink32.clsFarlink"));
    }
    void switchInternetOff() override { ++switchedOff; }
    int switchedOff = 0;
};

// Dialogs that also note whether each input box was masked.
struct MaskDialogs : test::ScriptedDialogs {
    std::optional<QString> inputBox(const platform::Prompt& p, const QString& title,
                                    const QString& def, bool masked) override {
        maskedBoxes.push_back(masked);
        return ScriptedDialogs::inputBox(p, title, def, masked);
    }
    std::vector<bool> maskedBoxes;
};

struct WorkExercise : test::BookExercise {
    QString Workdir() const override { return folder; }
    QString folder;
};

constexpr int OK = platform::mb::OK;
constexpr int Cancel = platform::mb::Cancel;
constexpr int Yes = platform::mb::Yes;
const QString LibraryFolder = "books/lib/"; // Interpath below the server's root
const QString NotThere = "Boken Verbs finns ej på servern";

// The book Verbs (ChoosingTest) kept in the library folder "/books/lib/"
// of a loopback server; its exercise folder is verbs/ex/ below home.
class BookServerTest : public test::ChoosingTest {
protected:
    void SetUp() override {
        ChoosingTest::SetUp();
        ASSERT_TRUE(server.start()) << server.error();
        test::useLoopbackBookServer(server);
        the::parts().net.connect(programNet);
        workExercise.folder = home.path() + "exwork/";
        the::parts().exercise.connect(workExercise);
        openBook("Internet=True\nInterPath=lib");
        home.write("verbs/ex/10101/data.tqx", "exercise 1");
        home.write("verbs/ex/10103/data.tqx", "exercise 3");
    }
    void TearDown() override {
        if (book().hasNet()) book().net().Quit();
        ChoosingTest::TearDown();
    }

    void listBooks(const QByteArray& content) { server.put(LibraryFolder + "books.dat", content); }
    bool onServer(const QString& relative) const {
        return QFile::exists(server.file(LibraryFolder + relative));
    }
    bool shown(const QString& text) const {
        for (const auto& s : dialogs.shown())
            if (s.text == text) return true;
        return false;
    }
    bool listLeftInWorkFolder() const { return paths::isFile(workExercise.folder + "books.dat"); }
    // A file of the given size (its content not written) in the exercise folder.
    void sizeFile(const QString& relative, qint64 bytes) {
        QFile f(home.write("verbs/ex/" + relative, ""));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite) && f.resize(bytes));
    }

    test::FtpServer server;
    ProgramNet programNet;
    WorkExercise workExercise;
};

// ---- the library lookup ------------------------------------------------------

struct LookupRow {
    const char* name;
    std::optional<QByteArray> list; // nullopt: the server has none
    bool found;
    bool staleCopy = false; // a list naming the book left in the work folder
};

class Lookup : public BookServerTest, public ::testing::WithParamInterface<LookupRow> {};

TEST_P(Lookup, FindsTheBookOnlyInAGoodLine) {
    const LookupRow& row = GetParam();
    if (row.list) listBooks(*row.list);
    if (row.staleCopy) home.write("exwork/books.dat", "1\r\nVerbs,Verbs in use\r\n");
    if (!row.list) dialogs.answer(3); // the transfer's question: go on without the server
    dialogs.answer(row.found ? Cancel : OK);
    book().IntGet();
    EXPECT_EQ(dialogs.showedText(3422), row.found);
    EXPECT_EQ(shown(NotThere), !row.found);
    EXPECT_EQ(programNet.switchedOff, row.list ? 0 : 1);
    EXPECT_FALSE(listLeftInWorkFolder());
    EXPECT_EQ(dialogs.answersLeft(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, Lookup,
    ::testing::Values(
        LookupRow{"Listed", "2\r\nGrammar1,Grammar\r\nVerbs,Verbs in use\r\n", true},
        LookupRow{"CaseAndBlanksAroundTheSection", "1\r\n vERBS ,Verbs,,\r\n", true},
        LookupRow{"LineFeedsOnly", "1\nVerbs,Verbs in use\n", true},
        LookupRow{"CountBeyondTheEnd", "9\r\nVerbs,Verbs in use\r\n", true},
        LookupRow{"LineAfterTheCount", "1\r\nGrammar1,Grammar\r\nVerbs,Verbs in use\r\n", false},
        LookupRow{"CountZero", "0\r\nVerbs,Verbs in use\r\n", false},
        LookupRow{"CountNegative", "-1\r\nVerbs,Verbs in use\r\n", false},
        LookupRow{"CountNotANumber", "two\r\nVerbs,Verbs in use\r\n", false},
        LookupRow{"CountNotWhole", "1.5\r\nVerbs,Verbs in use\r\n", false},
        LookupRow{"EmptyFile", "", false},
        LookupRow{"ShortLines", "4\r\n\r\nVerbs\r\n,\r\n,Verbs\r\n", false},
        LookupRow{"OddFields", "3\r\n\"Verbs\",Verbs\r\nVerbs2,Verbs\r\nVerbs;Verbs\r\n", false},
        LookupRow{"NotText", QByteArray("\x01\xff\x00,\r\n\x00\x00", 7), false},
        LookupRow{"NoListOnTheServer", std::nullopt, false},
        LookupRow{"StaleCopyIsNotRead", "1\r\nGrammar1,Grammar\r\n", false, true}),
    test::RowName());

// ---- before publishing: the size limit and the password ----------------------

struct SizeRow {
    const char* name;
    QByteArray line; // the book's line
    qint64 bytes;    // the exercise folder's size beside its two small files
    bool allowed;
    int refusal = 0;   // its text number, 0 for none
    QString said = {}; // or its literal
};

class SizeLimit : public BookServerTest, public ::testing::WithParamInterface<SizeRow> {};

TEST_P(SizeLimit, RefusesALargerBookOrAFieldThatIsNoNumber) {
    const SizeRow& row = GetParam();
    listBooks("1\r\n" + row.line + "\r\n");
    // The two exercise files are 20 bytes: the rest makes up the size.
    sizeFile("10102/big.wav", row.bytes - 20);
    dialogs.answer(row.allowed ? Cancel : OK);
    book().IntPut();
    EXPECT_EQ(dialogs.showedText(3424), row.allowed);
    EXPECT_EQ(dialogs.showedText(4670), row.refusal == 4670);
    EXPECT_EQ(shown(row.said), !row.said.isEmpty());
    EXPECT_FALSE(onServer("verbs/10101/data.tqx"));
}

const QString TooLarge = "Boken Verbs är för stor.";
INSTANTIATE_TEST_SUITE_P(
    Limits, SizeLimit,
    ::testing::Values(SizeRow{"ExactlyTheLimit", "Verbs,Verbs,,5", 5000000, true},
                      SizeRow{"OneByteOver", "Verbs,Verbs,,5", 5000001, false, 0, TooLarge},
                      SizeRow{"Fraction", "Verbs,Verbs,, 0.5 ", 500001, false, 0, TooLarge},
                      SizeRow{"NoSizeField", "Verbs,Verbs", 9000000, true},
                      SizeRow{"BlankSizeField", "Verbs,Verbs,,  ", 9000000, true},
                      SizeRow{"NotANumber", "Verbs,Verbs,,5MB", 100, false, 4670},
                      SizeRow{"Negative", "Verbs,Verbs,,-1", 100, false, 4670}),
    test::RowName());

struct PasswordRow {
    const char* name;
    QByteArray field;             // field 2 of the book's line
    std::optional<QString> typed; // nullopt: no box expected, or the box cancelled
    bool asked;
    bool allowed;
};

class Password : public BookServerTest, public ::testing::WithParamInterface<PasswordRow> {
protected:
    MaskDialogs masking; // installed over the fixture's dialogs
};

TEST_P(Password, OnlyTheExactPasswordPublishes) {
    const PasswordRow& row = GetParam();
    ASSERT_TRUE(logging::start(home.path() + "log/"));
    listBooks("1\r\nVerbs,Verbs in use," + row.field + "\r\n");
    if (row.asked) {
        if (row.typed)
            masking.answer(*row.typed);
        else
            masking.cancel();
    }
    masking.answer(Cancel); // the last question before sending, when it comes
    book().IntPut();
    EXPECT_EQ(masking.maskedBoxes, row.asked ? std::vector<bool>{true} : std::vector<bool>{});
    EXPECT_EQ(masking.showedText(3424), row.allowed);
    // A refusal says nothing: the password box is the last thing shown.
    EXPECT_EQ(masking.shown().back().kind, row.allowed ? "msgBox" : "inputBox");
    const QString password = QString::fromLatin1(row.field).section(',', 0, 0).trimmed();
    if (password.isEmpty()) return;
    logging::log("probe " + password);
    QFile log(logging::file());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray written = log.readAll();
    EXPECT_TRUE(written.contains("probe ***"));
    EXPECT_FALSE(written.contains(password.toLatin1()));
}

INSTANTIATE_TEST_SUITE_P(
    Entries, Password,
    ::testing::Values(PasswordRow{"NoPassword", "", std::nullopt, false, true},
                      PasswordRow{"BlanksAreNoPassword", "   ,3", std::nullopt, false, true},
                      PasswordRow{"Right", "Sp1ndel", "Sp1ndel", true, true},
                      PasswordRow{"TrimmedInTheList", " Sp1ndel ,3", "Sp1ndel", true, true},
                      PasswordRow{"CaseCounts", "Sp1ndel", "sp1ndel", true, false},
                      PasswordRow{"BlanksTypedCount", "Sp1ndel", " Sp1ndel", true, false},
                      PasswordRow{"Cancelled", "Sp1ndel", std::nullopt, true, false}),
    test::RowName());

// ---- publishing and fetching ---------------------------------------------------

TEST_F(BookServerTest, PublishesIntoTheLowerCaseFolderAndPurgesOnlyWhenAsked) {
    listBooks("1\r\nVerbs,Verbs in use\r\n");
    server.put(LibraryFolder + "verbs/10102/old.tqx", "removed locally");
    server.put(LibraryFolder + "verbs/20202/data.tqx", "an exercise gone");
    dialogs.answer(OK).answer(Cancel);
    book().IntPut();
    EXPECT_TRUE(onServer("verbs/10101/data.tqx"));
    EXPECT_TRUE(onServer("verbs/10103/data.tqx"));
    EXPECT_FALSE(QDir(server.file("books/lib/Verbs")).exists());
    EXPECT_TRUE(onServer("verbs/10102/old.tqx"));
    EXPECT_TRUE(shown("Rensa på servern"));

    dialogs.answer(OK).answer(OK);
    book().IntPut();
    EXPECT_TRUE(onServer("verbs/10101/data.tqx"));
    EXPECT_FALSE(onServer("verbs/10102/old.tqx"));
    EXPECT_FALSE(QDir(server.file(LibraryFolder + "verbs/20202")).exists());
    EXPECT_EQ(dialogs.answersLeft(), 0);
}

TEST_F(BookServerTest, AMissingExerciseFolderIsNeitherSentNorPurged) {
    listBooks("1\r\nVerbs,Verbs in use\r\n");
    server.put(LibraryFolder + "verbs/10101/data.tqx", "published");
    QDir(home.path() + "verbs/ex").removeRecursively();
    dialogs.answer(OK).answer(OK).answer(OK);
    book().IntPut();
    EXPECT_TRUE(dialogs.showedText(4671));
    EXPECT_EQ(dialogs.answersLeft(), 2);
    EXPECT_TRUE(onServer("verbs/10101/data.tqx"));
}

TEST_F(BookServerTest, FetchesAMixedCaseBookFromWhereItWasPublished) {
    listBooks("1\r\nverbs,Verbs in use\r\n");
    dialogs.answer(OK).answer(Cancel);
    book().IntPut();
    ASSERT_TRUE(onServer("verbs/10103/data.tqx"));
    QDir(home.path() + "verbs/ex").removeRecursively();

    dialogs.answer(Cancel);
    book().IntGet();
    EXPECT_FALSE(paths::isFile(home.file("verbs/ex/10103/data.tqx")));

    dialogs.answer(OK).answer(Yes); // fetch, and replace the local files
    book().IntGet();
    EXPECT_TRUE(dialogs.showedText(2725));
    EXPECT_EQ(home.read("verbs/ex/10103/data.tqx"), "exercise 3");
    EXPECT_EQ(home.read("verbs/ex/10101/data.tqx"), "exercise 1");
    EXPECT_EQ(dialogs.answersLeft(), 0);
}

TEST_F(BookServerTest, RegisterListFilesGoThereAndBack) {
    ASSERT_TRUE(book().setInterPathKey("Lib")); // the server stores it as "lib"
    const QString remote = the::registers().BookRegister.RemoteFolder;
    ASSERT_EQ(remote, "/books/Lib/tvxfiler/");
    dialogs.answer(2); // the message form's Cancel
    book().IntSpecPut();
    EXPECT_TRUE(dialogs.showedText(3426));
    EXPECT_FALSE(onServer("tvxfiler/x0.tvx"));

    dialogs.answer(1);
    book().IntSpecPut();
    EXPECT_TRUE(onServer("tvxfiler/x0.tvx"));
    EXPECT_TRUE(onServer("tvxfiler/10101.tvx"));
    const QByteArray sent = home.read("verbs/cont/10101.Tvx");
    ASSERT_FALSE(sent.isEmpty());
    QDir(home.path() + "verbs/cont").removeRecursively();

    dialogs.answer(OK).answer(Yes);
    book().IntSpecGet();
    EXPECT_TRUE(dialogs.showedText(3428));
    QFile back(paths::resolve(listFile(0x10101)));
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    EXPECT_EQ(back.readAll(), sent);
    EXPECT_EQ(dialogs.answersLeft(), 0);
}

// ---- fresh list files ----------------------------------------------------------

struct ListFilesRow {
    const char* name;
    bool ownRegisterFolder; // else the default, the exercise folder's "tvxfiler/"
    bool resources;
};

class LocalListFiles : public BookServerTest, public ::testing::WithParamInterface<ListFilesRow> {};

TEST_P(LocalListFiles, GoIntoTheSubfoldersOfEachOfTheBooksFolders) {
    const ListFilesRow& row = GetParam();
    home.write("verbs/ex/tvxfiler/old/x.tvx", "");
    home.write("verbs/cont/old/x.tvx", "");
    home.write("verbs/res/pics/title.bmp", "");
    const QString contents =
        home.path() + (row.ownRegisterFolder ? "verbs/cont/" : "verbs/ex/tvxfiler/");
    ASSERT_TRUE(book().SetContDir(contents, false));
    ASSERT_TRUE(book().setResourcedir(row.resources ? home.path() + "verbs/res" : QString()));
    book().MakeLocalLogFiles();
    const auto listed = [&](const QString& folder) {
        return paths::isFile(home.file("verbs/" + folder + "/TalvLog.dat"));
    };
    EXPECT_TRUE(listed("ex/10101"));
    EXPECT_TRUE(listed("ex/tvxfiler"));
    EXPECT_FALSE(listed("ex/tvxfiler/old"));
    EXPECT_EQ(listed("cont/old"), row.ownRegisterFolder);
    EXPECT_EQ(listed("res/pics"), row.resources);
    EXPECT_FALSE(paths::isFile(home.file("verbs/ex/TalvLog.dat")));
}

INSTANTIATE_TEST_SUITE_P(Folders, LocalListFiles,
                         ::testing::Values(ListFilesRow{"DefaultRegisterFolder", false, false},
                                           ListFilesRow{"OwnRegisterFolder", true, false},
                                           ListFilesRow{"WithResources", true, true}),
                         test::RowName());

// ---- the program's transfer objects -------------------------------------------

TEST_F(BookServerTest, EachWrapperOwnsATransferObjectOfItsOwn) {
    auto bookNet = std::make_unique<clsNet>();
    auto statNet = std::make_unique<clsNet>();
    bookNet->SetNet(the::siteConfig().farlinkserver, "BOOK");
    statNet->SetNet(the::siteConfig().farlinkserver, "STAT");
    ASSERT_TRUE(bookNet->NetCreated() && statNet->NetCreated());
    EXPECT_NE(bookNet->transfer(), statNet->transfer());
    // The loader's end deletes what it keeps: neither object is among them.
    the::dropComponentLoader();
    EXPECT_EQ(bookNet->transfer()->Version(), 225);
    listBooks("1\r\nVerbs,Verbs in use\r\n");
    QDir().mkpath(home.path() + "fetched");
    EXPECT_TRUE(
        bookNet->funcGetFile("/books/lib/books.dat", home.file("fetched/books.dat"), "check"));
    bookNet->Quit();
    bookNet.reset();
    statNet.reset();
    EXPECT_EQ(home.read("fetched/books.dat"), "1\r\nVerbs,Verbs in use\r\n");
}

} // namespace
} // namespace talvix

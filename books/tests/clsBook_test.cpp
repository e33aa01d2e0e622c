// The book object over the system INI file: a book section's prefixes and
// book-register fields, the folder setters that write just their key, the
// folder checks, the per-book keys, hostile names and folders, and what the
// setup dialog stores.
#include "books/clsBook.h"

#include "books/tests/BookFixture.h"
#include "core/Exit.h"
#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/Logging.h"
#include "core/SiteConfig.h"
#include "core/clsSystem.h"
#include "platform/FileOps.h"
#include "platform/Ini.h"
#include "platform/Paths.h"
#include "registertree/RegisterContext.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace talvix {
namespace {

namespace paths = platform::paths;
namespace ini = platform::ini;

using test::BookTest;

TEST_F(BookTest, SectionGivesThePrefixesAndTheBookRegister) {
    writeFixture();
    ASSERT_TRUE(book.SetSection("GRAMMAR1"));
    EXPECT_EQ(book.section(), "GRAMMAR1");
    EXPECT_EQ(book.longname, "Grammar for beginners");
    EXPECT_EQ(book.Xprefix1(), at("work/"));
    EXPECT_EQ(book.Xprefix2(), at("g1/ex/"));
    EXPECT_EQ(book.ContPrefix(), at("g1/cont/"));
    EXPECT_EQ(book.ResourcePrefix(), at("g1/res/"));
    EXPECT_EQ(book.Resource(), book.ResourcePrefix());
    EXPECT_EQ(book.CorrPrefix(), "");
    EXPECT_EQ(book.Xdir1(), at("work"));
    EXPECT_TRUE(book.INTERNET());
    EXPECT_TRUE(book.IntOnlyTVX());
    EXPECT_EQ(book.Interpath(), "/srv/books/grammar1/");
    EXPECT_EQ(book.StartExercise().RegNr, 66051);
    EXPECT_EQ(book.StartExercise().section, "GRAMMAR1");
    EXPECT_EQ(book.TitleX(), 40);
    EXPECT_EQ(book.Kod(), "sesam"); // the SYSTEM code word, as written
    EXPECT_EQ(book.BackColor(), QColor(255, 255, 128));
    // The missing folders were made; the resource folder is not the book's to make.
    EXPECT_TRUE(paths::isFolder(at("work")) && paths::isFolder(at("g1/ex")) &&
                paths::isFolder(at("g1/cont")));
    EXPECT_EQ(book.Checkpaths(), 0);

    const RegisterContext& r = the::registers().BookRegister;
    EXPECT_EQ(r.Folder, at("g1/cont/"));
    EXPECT_EQ(r.RemoteFolder, "/srv/books/grammar1/tvxfiler/");
    EXPECT_TRUE(r.Internet);
    EXPECT_TRUE(r.IntReceive);
    EXPECT_FALSE(r.IntSendAlways);

    book.setINTERNET(false);
    book.setIntSendAlways(true);
    EXPECT_FALSE(r.Internet);
    EXPECT_TRUE(r.IntSendAlways);
    ASSERT_TRUE(book.setInterPathKey("other/g1"));
    EXPECT_EQ(r.RemoteFolder, "/srv/books/other/g1/tvxfiler/");
}

TEST_F(BookTest, StoredWindowsFoldersAndTheDefaultWorkingFolder) {
    writeFixture();
    paths::setDriveRoot(u'C', at("c"));
    ASSERT_TRUE(book.setSection("Windows"));
    book.ReadPaths();
    EXPECT_EQ(book.XDrive1(), "C:");
    EXPECT_EQ(book.Xdir1(), "/Talvix");
    EXPECT_EQ(book.Xprefix1(), at("c/Talvix/"));
    EXPECT_EQ(book.Xprefix2(), at("c/Books/Ex/"));

    ASSERT_TRUE(book.setSection("Bare"));
    book.ReadPaths();
    EXPECT_EQ(book.Xprefix1(), the::system().CHomedir() + "Talvix/");
    EXPECT_EQ(book.XDrive1(), "");
    EXPECT_EQ(book.Xprefix2(), "");
    EXPECT_EQ(book.ContPrefix(), "");
    EXPECT_EQ(the::registers().BookRegister.Folder, "");
}

// ---- setters write just their key ----------------------------------------

struct SetterRow {
    const char* name;
    std::function<bool(clsBook&, const QString&)> set;
    const char* line;   // the fixture's line of the key
    const char* key;    // the key written
    const char* value;  // the value set, "@" the temporary folder
    const char* stored; // what the key holds afterwards
    std::function<QString(const clsBook&)> prefix;
};

class FolderSetters : public BookTest, public ::testing::WithParamInterface<SetterRow> {};

TEST_P(FolderSetters, WriteJustTheirKeyAndReadBackTheSame) {
    const SetterRow& r = GetParam();
    writeFixture();
    paths::setDriveRoot(u'C', at("c"));
    ASSERT_TRUE(book.SetSection("Grammar1"));
    const QByteArray before = iniBytes();
    const QString value = QString(r.value).replace("@", dir.path());
    const QString stored = QString(r.stored).replace("@", dir.path());

    ASSERT_TRUE(r.set(book, value));
    QByteArray expected = before;
    const QByteArray oldLine = QString(r.line).replace("@", dir.path()).toLatin1() + "\r\n";
    ASSERT_EQ(expected.count(oldLine), 1) << oldLine.toStdString();
    expected.replace(oldLine, (QString(r.key) + "=" + stored).toLatin1() + "\r\n");
    EXPECT_EQ(iniBytes(), expected);

    const QString made = r.prefix(book);
    EXPECT_EQ(the::registers().BookRegister.Folder, book.ContPrefix());
    clsBook again;
    ASSERT_TRUE(again.setSection("Grammar1"));
    again.ReadPaths();
    EXPECT_EQ(r.prefix(again), made);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FolderSetters,
    ::testing::Values(
        SetterRow{"XDrive1", &clsBook::setXDrive1, "XDrive1=", "XDrive1",
                  "C:", "C:", &clsBook::Xprefix1},
        SetterRow{"XDir1", &clsBook::setXdir1, "XDir1=@work", "XDir1", "@w2/", "@w2",
                  &clsBook::Xprefix1},
        SetterRow{"XDrive2", &clsBook::setXDrive2, "XDrive2=", "XDrive2",
                  "C:", "C:", &clsBook::Xprefix2},
        SetterRow{"XDir2", &clsBook::setXdir2, "XDir2=@g1/ex", "XDir2", "@x2", "@x2",
                  &clsBook::Xprefix2},
        SetterRow{"Exercisedrive", &clsBook::setContDrive, "Exercisedrive=", "Exercisedrive",
                  "C:", "C:", &clsBook::ContPrefix},
        SetterRow{"Exercisedir", [](clsBook& b, const QString& v) { return b.SetContDir(v, true); },
                  "Exercisedir=@g1/cont", "Exercisedir", "@c2/", "@c2", &clsBook::ContPrefix},
        SetterRow{"ResourceDrive", &clsBook::setResourcedrive, "ResourceDrive=", "ResourceDrive",
                  "C:", "C:", &clsBook::ResourcePrefix},
        SetterRow{"Resourcedir", &clsBook::setResourcedir, "Resourcedir=@g1/res", "Resourcedir", "",
                  "", &clsBook::ResourcePrefix},
        SetterRow{"Corrdrive", &clsBook::setCorrdrive, "Corrdrive=", "Corrdrive",
                  "C:", "C:", &clsBook::CorrPrefix},
        SetterRow{"Corrdir", &clsBook::setCorrdir, "Corrdir=", "Corrdir", "@marks", "@marks",
                  &clsBook::CorrPrefix}),
    talvix::test::RowName());

TEST_F(BookTest, SetContDirWithoutWriteChangesMemoryOnly) {
    writeFixture();
    ASSERT_TRUE(book.SetSection("Grammar1"));
    const QByteArray before = iniBytes();
    ASSERT_TRUE(book.SetContDir(at("elsewhere"), false));
    EXPECT_EQ(book.ContPrefix(), at("elsewhere/"));
    EXPECT_EQ(the::registers().BookRegister.Folder, at("elsewhere/"));
    EXPECT_EQ(iniBytes(), before);
}

// ---- Checkpaths ----------------------------------------------------------

struct PathsRow {
    const char* name;
    const char* work;    // XDir1 below the temporary folder
    const char* ex;      // XDir2
    const char* cont;    // Exercisedir
    const char* marking; // Corrdir, "" for none
    QStringList made;    // folders that exist
    int faults;
};

class CheckpathsBits : public BookTest, public ::testing::WithParamInterface<PathsRow> {};

TEST_P(CheckpathsBits, GiveTheFolderFaults) {
    const PathsRow& r = GetParam();
    auto folder = [this](const char* name) { return *name ? dir.path() + name : QString(); };
    writeIni(QString("[B]\nXDir1=%1\nXDir2=%2\nExercisedir=%3\nCorrdir=%4\n")
                 .arg(folder(r.work), folder(r.ex), folder(r.cont), folder(r.marking)));
    for (const QString& f : r.made)
        QDir().mkpath(dir.file(f));
    ASSERT_TRUE(book.setSection("B"));
    book.ReadPaths();
    EXPECT_EQ(book.Checkpaths(), r.faults);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CheckpathsBits,
    ::testing::Values(PathsRow{"all_there", "w", "x", "c", "m", {"w", "x", "c", "m"}, 0},
                      PathsRow{"no_marking_folder_given", "w", "x", "c", "", {"w", "x", "c"}, 0},
                      PathsRow{"exercise_files_missing", "w", "x", "c", "", {"w", "x"}, 1},
                      PathsRow{"working_missing", "w", "x", "c", "", {"x", "c"}, 2},
                      PathsRow{"exercises_missing", "w", "x", "c", "", {"w", "c"}, 4},
                      PathsRow{"marking_given_missing", "w", "x", "c", "m", {"w", "x", "c"}, 8},
                      PathsRow{
                          "same_prefixes_case_ignored", "Same", "SAME", "c", "", {"Same", "c"}, 16},
                      PathsRow{"all_missing", "w", "x", "c", "m", {}, 1 | 2 | 4 | 8}),
    talvix::test::RowName());

TEST_F(BookTest, SetSectionIsFalseWhileFoldersStayMissing) {
    writeIni(QString("[B]\nXDir1=%1\nXDir2=%2\n").arg(at("w"), at("x")));
    EXPECT_FALSE(book.SetSection("B")); // no exercise-file folder given: nothing to make
    EXPECT_EQ(book.Checkpaths(), clsBook::ExerciseFileFolderMissing);
}

TEST_F(BookTest, AWorkingFolderThatCannotBeWrittenEndsTheProgram) {
    writeFixture();
    for (const char* f : {"work", "g1/ex", "g1/cont"})
        QDir().mkpath(at(f));
    platform::FileFaults::fail(platform::FileOp::Create, QString());
    EXPECT_THROW(book.SetSection("Grammar1"), ProgramExit);
    ASSERT_TRUE(dialogs.showedText(3420));
    EXPECT_TRUE(dialogs.shown().back().text.contains(at("work/")));
}

// ---- GetIniData ----------------------------------------------------------

TEST_F(BookTest, GetIniDataDefaults) {
    writeFixture();
    ASSERT_TRUE(logging::start(dir.path()));
    ASSERT_TRUE(book.setSection("Bare"));
    book.GetIniData();
    EXPECT_EQ(book.Kod(), "sesam");
    EXPECT_FALSE(book.NoPoints());
    EXPECT_EQ(book.DontShowStat(), 0);
    EXPECT_EQ(book.NoExpansion(), 0);
    EXPECT_TRUE(book.Grammow());
    EXPECT_FALSE(book.NoContext());
    EXPECT_FALSE(book.NoContent());
    EXPECT_EQ(book.StartExercise().RegNr, 0);
    EXPECT_EQ(book.TitleX(), 0);
    EXPECT_EQ(book.TitleY(), 0);
    EXPECT_EQ(book.Titelbild(), "");
    EXPECT_FALSE(book.INTERNET());
    EXPECT_FALSE(book.IntReceive());
    EXPECT_EQ(book.Interpath(), "/srv/books/");
    EXPECT_EQ(book.longname, "Bare"); // an empty Title gives the section name

    // The code word is a log secret.
    the::system().Log("code " + book.Kod());
    const QString logFile = logging::file();
    logging::stop();
    QFile log(logFile);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    EXPECT_FALSE(text.contains("sesam"));
    EXPECT_TRUE(text.contains("code ***"));
}

TEST_F(BookTest, NoContextStaysOnceSet) {
    writeIni("[A]\nNoContext=True\n[B]\nNoContext=False\n");
    ASSERT_TRUE(book.setSection("A"));
    book.GetIniData();
    EXPECT_TRUE(book.NoContext());
    ASSERT_TRUE(book.setSection("B"));
    book.GetIniData();
    EXPECT_TRUE(book.NoContext());
}

struct StartRow {
    const char* name;
    const char* value;
    int32_t regNr;
};

class StartExBounds : public BookTest, public ::testing::WithParamInterface<StartRow> {};

TEST_P(StartExBounds, GiveTheStartExercise) {
    writeIni(QString("[B]\nStartEX=%1\n").arg(GetParam().value));
    ASSERT_TRUE(book.setSection("B"));
    book.GetIniData();
    EXPECT_EQ(book.StartExercise().RegNr, GetParam().regNr);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StartExBounds,
    ::testing::Values(StartRow{"lowest", "10101", 0x10101}, StartRow{"below", "10100", 0},
                      StartRow{"highest", "ffffff", 0xFFFFFF}, StartRow{"above", "1000000", 0},
                      StartRow{"with_prefix", "&H10203", 66051}, StartRow{"theme", "101", 0},
                      StartRow{"negative", "-10101", 0}, StartRow{"not_hex", "1010G", 0},
                      StartRow{"empty", "", 0}),
    talvix::test::RowName());

// ---- hostile names and folders -----------------------------------------

class HostileSections : public BookTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(HostileSections, AreRefused) {
    writeFixture();
    ASSERT_TRUE(book.SetSection("Grammar1"));
    dialogs.clear();
    const QString name = QString::fromUtf8(GetParam());
    EXPECT_FALSE(book.SetSection(name));
    EXPECT_FALSE(book.setSection(name));
    EXPECT_EQ(book.section(), "Grammar1");
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_TRUE(dialogs.shown()[0].text.contains("cannot be used"));
}

INSTANTIATE_TEST_SUITE_P(Table, HostileSections,
                         ::testing::Values("a/b", "a\\b", "..", "up..", "C:", "[x", "x]", "a;b",
                                           "a=b", "a\tb", "a\nb", " lead", "SYSTEM", "mixer",
                                           "Pupils_7a", "42", "中文"));

struct FolderRow {
    const char* name;
    const char* value; // "@" the temporary folder
    bool inFile;       // also refused when read (a read "\" is a separator)
};

class HostileFolders : public BookTest, public ::testing::WithParamInterface<FolderRow> {};

TEST_P(HostileFolders, AreRefusedTypedAndMissingRead) {
    writeFixture();
    ASSERT_TRUE(book.SetSection("Grammar1"));
    const QString bad = QString::fromUtf8(GetParam().value).replace("@", dir.path());
    const QByteArray before = iniBytes();
    dialogs.clear();
    EXPECT_FALSE(book.setXdir2(bad));
    EXPECT_EQ(iniBytes(), before);
    EXPECT_EQ(book.Xprefix2(), at("g1/ex/"));
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_TRUE(dialogs.shown()[0].text.contains("cannot be used"));
    if (!GetParam().inFile) return;

    // The same value in the file is a missing folder.
    ASSERT_TRUE(ini::write(iniPath, "Grammar1", "XDir2", bad));
    ASSERT_TRUE(ini::write(iniPath, "Grammar1", "XDir1", bad));
    book.ReadPaths();
    EXPECT_EQ(book.Xprefix2(), "");
    EXPECT_EQ(book.Xprefix1(), the::system().CHomedir() + "Talvix/");
}

INSTANTIATE_TEST_SUITE_P(
    Table, HostileFolders,
    ::testing::Values(FolderRow{"parent", "@a/../b", true}, FolderRow{"dot", "@a/./b", true},
                      FolderRow{"colon", "@a:b", true}, FolderRow{"brackets", "@[x]", true},
                      FolderRow{"semicolon", "@a;b", true}, FolderRow{"equals", "@a=b", true},
                      FolderRow{"control", "@a\x01", true}, FolderRow{"backslash", "@a\\b", false},
                      FolderRow{"not_storable", "@中文", false},
                      FolderRow{"trailing_blank", "@x ", false},
                      FolderRow{"relative", "relative/path", false}),
    talvix::test::RowName());

TEST_F(BookTest, HostileDrivesAndServerFolders) {
    writeFixture();
    ASSERT_TRUE(book.SetSection("Grammar1"));
    const QByteArray before = iniBytes();
    EXPECT_FALSE(book.setXDrive1("/mnt"));
    EXPECT_FALSE(book.setXDrive1("C:\\x"));
    EXPECT_FALSE(book.setInterPathKey("../other"));
    EXPECT_FALSE(book.setInterPathKey("a\\b"));
    EXPECT_EQ(iniBytes(), before);

    ASSERT_TRUE(ini::write(iniPath, "Grammar1", "InterPath", "../../etc"));
    ASSERT_TRUE(ini::write(iniPath, "Grammar1", "XDrive2", "//server"));
    book.GetIniData();
    book.ReadPaths();
    EXPECT_EQ(book.Interpath(), "/srv/books/");
    EXPECT_EQ(book.Xprefix2(), "");
}

// ---- Book.Ini ------------------------------------------------------------

TEST_F(BookTest, BookIniValuesComeThroughAndDoNotOutliveTheirBook) {
    writeFixture();
    ASSERT_TRUE(ini::write(iniPath, "Grammar1", "Ordlista", "words.txt"));
    dir.write("g1/res/Book.Ini", "[Options]\r\nOkay=False\r\nMSGERROR=False\r\n");
    dir.write("g1/res/Cloze.rtf", "{\\rtf1}");
    dir.write("g1/res/MissPicture.jpg", "x");
    dir.write("g1/res/words.txt", "x");
    ASSERT_TRUE(book.SetSection("Grammar1"));
    EXPECT_FALSE(book.Okay());
    EXPECT_FALSE(book.ChkRättfel()); // the site's default is True
    EXPECT_EQ(book.InstructionFiles(), "Cloze");
    EXPECT_EQ(book.MissPicture(), at("g1/res/MissPicture.jpg"));
    EXPECT_EQ(book.ordlista().toLower(), at("g1/res/words.txt").toLower());

    EXPECT_FALSE(book.SetSection("Bare")); // no folders but the working folder
    EXPECT_TRUE(book.Okay());
    EXPECT_TRUE(book.ChkRättfel());
    EXPECT_EQ(book.MissPicture(), "");
    EXPECT_EQ(book.InstructionFiles(), "");
    EXPECT_EQ(book.ordlista(), "");
}

// ---- the setup ----------------------------------------------------------

TEST_F(BookTest, ApplySetupClearsAStoredDriveWithItsFolder) {
    writeFixture();
    paths::setDriveRoot(u'C', at("c"));
    ASSERT_TRUE(book.setSection("Windows"));
    book.GetIniData();
    book.ReadPaths();
    BookSetup s = book.setup();
    s.WorkFolder = at("newwork");
    ASSERT_TRUE(book.applySetup(s));
    EXPECT_EQ(ini::read(iniPath, "Windows", "XDrive1"), "");
    EXPECT_EQ(ini::read(iniPath, "Windows", "XDir1"), at("newwork"));
    EXPECT_EQ(ini::read(iniPath, "Windows", "XDrive2"), "C:"); // untouched
    EXPECT_EQ(book.Xprefix1(), at("newwork/"));
    EXPECT_TRUE(paths::isFolder(at("newwork")));
}

} // namespace
} // namespace talvix

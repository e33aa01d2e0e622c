// The FTP command layer against a real FTP server on loopback.
#include "transfer/frmInet.h"

#include "core/Globals.h"
#include "core/Logging.h"
#include "core/clsSystem.h"
#include "platform/FileOps.h"
#include "platform/Ini.h"
#include "platform/Paths.h"
#include "tests/support/FreshHome.h"
#include "tests/support/FtpServer.h"
#include "tests/support/TestSupport.h"
#include "transfer/FarlinkModule.h"
#include "transfer/RemoteFolder.h"
#include "transfer/tests/RecordingDisplay.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace talvix::farlink {
namespace {

using talvix::test::FtpServer;
using talvix::test::TempDir;
using Display = farlink::test::RecordingDisplay;

QStringList names(const std::vector<clsFile>& files) {
    QStringList out;
    for (const clsFile& f : files)
        out << f.name;
    return out;
}

// A fresh home, command layer and display for every test; the server is
// started by the test with the options it needs.
class CommandLayer : public talvix::test::FreshHome {
protected:
    void SetUp() override {
        FreshHome::SetUp();
        the::farlinkModule().Mess = &display;
    }
    // Starts the server and points the command layer at it.
    frmInet& connectTo(FtpServer& s) {
        EXPECT_TRUE(s.start()) << s.error();
        frmInet& f = the::inet();
        f.setHost(s.hostname());
        f.setUser(s.user());
        f.setPassword(s.password());
        return f;
    }
    frmInet& connect() { return connectTo(server); }

    TempDir local;
    Display display;
    FtpServer server;
};

TEST_F(CommandLayer, StartsWithAFolderThatIsNoRemoteFolder) {
    EXPECT_EQ(the::inet().CurrentFolder, "CCCDDGGH");
    EXPECT_EQ(the::inet().InetState, 0);
}

TEST_F(CommandLayer, ListingFillsFilesAndMarkedFolders) {
    server.put("book/a.elv", "a");
    server.put("book/b.elv", "b");
    server.put("book/sub/c.elv", "c");
    QDir().mkpath(server.file("book/empty"));
    frmInet& f = connect();
    ASSERT_EQ(f.GetDirectory("/book/"), 1);
    QStringList files = names(f.FilesColl), folders = names(f.cats);
    files.sort();
    folders.sort();
    EXPECT_EQ(files, (QStringList{"a.elv", "b.elv"}));
    EXPECT_EQ(folders, (QStringList{"empty/", "sub/"}));
    EXPECT_EQ(f.CurrentFolder, "/book/");
    EXPECT_EQ(f.Info(), "Läser katalogen /book/ OK!");
    EXPECT_EQ(display.texts(2).back(), "Läser katalogen /book/ OK!");
}

TEST_F(CommandLayer, ListingOfAMissingFolderFailsAndKeepsTheLastOne) {
    server.put("book/a.elv", "a");
    frmInet& f = connect();
    ASSERT_EQ(f.GetDirectory("/book/"), 1);
    EXPECT_EQ(f.GetDirectory("/nothing/"), 32);
    EXPECT_EQ(f.Info(), "Kontrollerar om /nothing/ existerar. Misslyckat! "
                        "550 No such file or directory. Misslyckat! ");
    EXPECT_EQ(f.CurrentFolder, "/book/");
    EXPECT_EQ(names(f.FilesColl), QStringList{"a.elv"});
}

// Servers that know no MLSD are listed with LIST.
TEST_F(CommandLayer, ListingWithoutMlsdReadsTheListLines) {
    FtpServer old({.mlsd = false});
    old.put("book/a b.elv", "a");
    QDir().mkpath(old.file("book/sub"));
    frmInet& f = connectTo(old);
    ASSERT_EQ(f.GetDirectory("/book/"), 1);
    EXPECT_EQ(names(f.FilesColl), QStringList{"a b.elv"});
    EXPECT_EQ(names(f.cats), QStringList{"sub/"});
    EXPECT_EQ(old.commands("MLSD").size(), 1);
    EXPECT_EQ(old.commands("LIST"), QStringList{"/book"});
}

// A server that lists a missing folder as an empty one: the folder is still
// found missing, and made.
TEST_F(CommandLayer, AnEmptyListingOfAMissingFolderIsNoFolder) {
    FtpServer lax({.missingListsEmpty = true});
    QDir().mkpath(lax.file("a/empty"));
    frmInet& f = connectTo(lax);
    EXPECT_EQ(f.GetDirectory("/a/empty/"), 1);
    EXPECT_EQ(f.Info(), "Läser katalogen /a/empty/ OK!");
    EXPECT_EQ(f.GetDirectory("/a/none/"), 32);
    EXPECT_EQ(f.Info(), "Kontrollerar om /a/none/ existerar. Misslyckat! "
                        "550 No such file or directory. Misslyckat! ");
    EXPECT_EQ(EnsureRemoteFolder(true, "/a/none/"), frmInet::FolderMade);
    EXPECT_TRUE(QFileInfo(lax.file("a/none")).isDir());
}

// --- one command each: result and Info ------------------------------------

struct Case {
    const char* name;
    std::function<int(frmInet&, const TempDir&)> run;
    int result;
    QString info;
    std::function<bool(const FtpServer&, const TempDir&)> after = nullptr;
    bool shown = true; // on status line 2 (a folder test is not shown)
};

bool exists(const QString& path) {
    return QFileInfo::exists(path);
}
QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}
QStringList sortedFiles(const QString& folder) {
    QStringList files = QDir(folder).entryList(QDir::Files);
    files.sort();
    return files;
}

class Commands : public CommandLayer, public ::testing::WithParamInterface<Case> {};

TEST_P(Commands, GiveTheirResultAndInfo) {
    server.put("a/one.txt", "first file");
    server.put("a/old/x", "");
    QDir().mkpath(server.file("a/empty"));
    local.write("kept.txt", "local copy");
    frmInet& f = connect();
    f.CurrentFolder = "/a/";
    EXPECT_EQ(GetParam().run(f, local), GetParam().result);
    EXPECT_EQ(f.Info(), GetParam().info);
    const QStringList shown = display.texts(2);
    EXPECT_EQ(shown.isEmpty() ? "<nothing>" : shown.back(),
              GetParam().shown ? GetParam().info : "<nothing>");
    if (GetParam().after) {
        EXPECT_TRUE(GetParam().after(server, local));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ftp, Commands,
    ::testing::Values(
        Case{"GetFile",
             [](frmInet& f, const TempDir& l) { return f.GetFile("one.txt", l.file("one.txt")); },
             1, "Hämtar filen /a/one.txt OK!",
             [](const FtpServer&, const TempDir& l) {
                 return bytesOf(l.file("one.txt")) == "first file";
             }},
        Case{"GetFileMissingKeepsTheLocalFile",
             [](frmInet& f, const TempDir& l) { return f.GetFile("none.txt", l.file("kept.txt")); },
             2, "Hämtar filen /a/none.txt Misslyckat! 550 No such file or directory.",
             [](const FtpServer&, const TempDir& l) {
                 return bytesOf(l.file("kept.txt")) == "local copy" &&
                        QDir(l.path()).entryList(QDir::Files) == QStringList{"kept.txt"};
             }},
        Case{"GetFileReplacesTheLocalFile",
             [](frmInet& f, const TempDir& l) { return f.GetFile("one.txt", l.file("KEPT.TXT")); },
             1, "Hämtar filen /a/one.txt OK!",
             [](const FtpServer&, const TempDir& l) {
                 return bytesOf(l.file("kept.txt")) == "first file" &&
                        QDir(l.path()).entryList(QDir::Files) == QStringList{"kept.txt"};
             }},
        Case{"GetFileThatCannotBeStoredKeepsTheLocalFile",
             [](frmInet& f, const TempDir& l) {
                 platform::FileFaults::fail(platform::FileOp::Rename, QString(), 1);
                 return f.GetFile("one.txt", l.file("kept.txt"));
             },
             2, "Hämtar filen /a/one.txt Misslyckat! Local file could not be written",
             [](const FtpServer&, const TempDir& l) {
                 return bytesOf(l.file("kept.txt")) == "local copy" &&
                        QDir(l.path()).entryList(QDir::Files) == QStringList{"kept.txt"};
             }},
        Case{"PutFile",
             [](frmInet& f, const TempDir& l) { return f.PutFile(l.file("kept.txt"), "up.txt"); },
             1, "Sänder filen /a/up.txt OK!",
             [](const FtpServer& s, const TempDir&) {
                 return bytesOf(s.file("a/up.txt")) == "local copy";
             }},
        Case{"PutFileWithABlankSendsNothing",
             [](frmInet& f, const TempDir& l) { return f.PutFile(l.file("kept.txt"), "up 1.txt"); },
             2, "Sänder filen /a/up 1.txt Felaktigt filnamn",
             [](const FtpServer& s, const TempDir&) { return s.commands("STOR").isEmpty(); }},
        Case{"PutFileOfAMissingLocalFile",
             [](frmInet& f, const TempDir& l) { return f.PutFile(l.file("none.txt"), "up.txt"); },
             2, "Sänder filen /a/up.txt Misslyckat! Local file could not be read"},
        Case{"IntMkdir", [](frmInet& f, const TempDir&) { return int(f.IntMkdir("new/")); }, 1,
             "Skapar mappen /a/new/ OK!",
             [](const FtpServer& s, const TempDir&) { return QFileInfo(s.file("a/new")).isDir(); }},
        Case{"IntMkdirOfAnExistingFolder",
             [](frmInet& f, const TempDir&) { return int(f.IntMkdir("empty/")); }, 0,
             "Skapar mappen /a/empty/ Misslyckat! 550 File exists."},
        Case{"IntDelete", [](frmInet& f, const TempDir&) { return int(f.IntDelete("/a/one.txt")); },
             1, "Radera /a/one.txt OK!",
             [](const FtpServer& s, const TempDir&) { return !exists(s.file("a/one.txt")); }},
        Case{"IntDeleteOfAMissingFile",
             [](frmInet& f, const TempDir&) { return int(f.IntDelete("/a/none.txt")); }, 0,
             "Radera /a/none.txt Misslyckat! 550 No such file or directory."},
        Case{"IntDeleteOfABareNameActsInTheTestedFolder",
             [](frmInet& f, const TempDir&) { return f.QExist("/a/old/") * 10 + f.IntDelete("x"); },
             11, "Radera x OK!",
             [](const FtpServer& s, const TempDir&) { return !exists(s.file("a/old/x")); }},
        Case{"IntRMDIR", [](frmInet& f, const TempDir&) { return int(f.IntRMDIR("/a/empty/")); }, 1,
             "Raderar mappen /a/empty/ OK!",
             [](const FtpServer& s, const TempDir&) { return !exists(s.file("a/empty")); }},
        Case{"IntRMDIROfAFolderWithFiles",
             [](frmInet& f, const TempDir&) { return int(f.IntRMDIR("/a/old/")); }, 0,
             "Raderar mappen /a/old/ Misslyckat! 550 Directory not empty."},
        Case{"QExist", [](frmInet& f, const TempDir&) { return f.QExist("/a/old/"); }, 1,
             "Kontrollerar om /a/old/ existerar. OK!", nullptr, false},
        Case{"QExistOfAMissingFolder", [](frmInet& f, const TempDir&) { return f.QExist("/b/"); },
             32, "Kontrollerar om /b/ existerar. Misslyckat! 550 No such file or directory.",
             nullptr, false}),
    talvix::test::RowName());

TEST_F(CommandLayer, CreatePathMakesEachMissingLevel) {
    QDir().mkpath(server.file("a"));
    frmInet& f = connect();
    EXPECT_EQ(f.CreatePath("/a/b/c/"), 2);
    EXPECT_TRUE(QFileInfo(server.file("a/b/c")).isDir());
    EXPECT_EQ(f.CurrentFolder, "/a/b/c/");
    EXPECT_EQ(server.commands("MKD"), (QStringList{"/a/b", "/a/b/c"}));
    EXPECT_EQ(f.Info(), "Skapar mappen /a/b/c/ OK!");
    EXPECT_TRUE(f.FilesColl.empty() && f.cats.empty());
    EXPECT_EQ(f.CreatePath("/a/b/c/"), 1);
}

// A download whose size disagrees with what the server announced is not a
// file: the local copy stays as it was.
struct SizeCase {
    const char* name;
    qint64 announced;
};

class LyingSizes : public CommandLayer, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(LyingSizes, FailTheDownloadAndKeepTheLocalFile) {
    FtpServer liar({.sizeReply = GetParam().announced});
    liar.put("a/f.bin", QByteArray(12000, 'n'));
    local.write("f.bin", "the old copy");
    frmInet& f = connectTo(liar);
    f.CurrentFolder = "/a/";
    EXPECT_EQ(f.GetFile("f.bin", local.file("f.bin")), 2) << f.Info();
    EXPECT_TRUE(f.Info().startsWith("Hämtar filen /a/f.bin Misslyckat! ")) << f.Info();
    EXPECT_EQ(bytesOf(local.file("f.bin")), "the old copy");
    EXPECT_EQ(QDir(local.path()).entryList(QDir::Files), QStringList{"f.bin"});
}

INSTANTIATE_TEST_SUITE_P(Ftp, LyingSizes,
                         ::testing::Values(SizeCase{"Smaller", 10}, SizeCase{"Larger", 20000}),
                         talvix::test::RowName());

TEST_F(CommandLayer, AnHonestSizeIsCheckedAndPasses) {
    server.put("a/f.bin", QByteArray(12000, 'n'));
    frmInet& f = connect();
    f.CurrentFolder = "/a/";
    EXPECT_EQ(f.GetFile("f.bin", local.file("f.bin")), 1) << f.Info();
    EXPECT_EQ(bytesOf(local.file("f.bin")), QByteArray(12000, 'n'));
}

// A download killed midway leaves its temporary file; the next download of
// that file clears it, and nothing else.
TEST_F(CommandLayer, StaleTemporaryFilesOfADownloadAreCleared) {
    server.put("a/x.txt", "fresh");
    for (const char* name : {"x.txt.0.part", "x.txt.17.part", "x.txt.part", "x.txt.0.part.keep",
                             "y.txt.0.part", "x.txt.a.part", "X.TXT.0.part"})
        local.write(name, "left");
    frmInet& f = connect();
    f.CurrentFolder = "/a/";
    ASSERT_EQ(f.GetFile("x.txt", local.file("x.txt")), 1) << f.Info();
    EXPECT_EQ(sortedFiles(local.path()),
              (QStringList{"X.TXT.0.part", "x.txt", "x.txt.0.part.keep", "x.txt.a.part",
                           "x.txt.part", "y.txt.0.part"}));
}

// Two computers making one folder at once: the one whose MKD loses the race
// finds the folder there and carries on.
TEST_F(CommandLayer, AFolderMadeMeanwhileBySomeoneElseCountsAsThere) {
    FtpServer raced({.mkdLoses = true});
    QDir().mkpath(raced.file("a"));
    frmInet& f = connectTo(raced);
    EXPECT_EQ(f.CreatePath("/a/b/c/"), 1) << f.Info();
    EXPECT_TRUE(QFileInfo(raced.file("a/b/c")).isDir());
    EXPECT_EQ(EnsureRemoteFolder(true, "/a/d/"), 1) << f.Info();
    EXPECT_EQ(f.CurrentFolder, "/a/d/"); // listed, as an existing folder is
}

// A server that refuses the connection is asked once, and its own reply is
// what the user sees.
TEST_F(CommandLayer, ARefusedLogInEndsTheFolderCreationWithTheServersReply) {
    FtpServer full({.refuseLogin = true});
    frmInet& f = connectTo(full);
    // The start-up's own test of the port was refused first.
    ASSERT_TRUE(full.waitForEvent("REFUSED"));
    const qsizetype before = full.events().count("REFUSED");
    EXPECT_EQ(EnsureRemoteFolder(true, "/books/demo/kap1/"), frmInet::FolderNotMade);
    EXPECT_EQ(f.Info(), "Kontrollerar om /books/demo/kap1/ existerar. Misslyckat! "
                        "421 Too many connections. Service temporarily unavailable. "
                        "Misslyckat! ");
    EXPECT_EQ(full.events().count("REFUSED"), before + 1);
    EXPECT_EQ(f.CreatePath("/books/demo/kap1/"), frmInet::FolderNotMade);
    EXPECT_EQ(f.Info(), "Kontrollerar om /books/demo/kap1/ existerar. Misslyckat! "
                        "421 Too many connections. Service temporarily unavailable.");
    EXPECT_EQ(full.events().count("REFUSED"), before + 2);
}

TEST_F(CommandLayer, CreatePathFailsWhenALevelCannotBeMade) {
    server.put("a/file", "x"); // a file where a folder must go
    frmInet& f = connect();
    f.CurrentFolder = "/kept/";
    EXPECT_EQ(f.CreatePath("/a/file/c/"), 4);
    EXPECT_EQ(f.CurrentFolder, "/kept/");
}

// --- the connection ----------------------------------------------------------

TEST_F(CommandLayer, OneLoginServesEveryCommand) {
    for (int i = 0; i < 10; ++i)
        server.put(QStringLiteral("a/f%1.txt").arg(i), "x");
    frmInet& f = connect();
    ASSERT_EQ(f.GetDirectory("/a/"), 1);
    for (const clsFile& file : std::vector<clsFile>(f.FilesColl))
        ASSERT_EQ(f.GetFile(file.name, local.file(file.name)), 1) << f.Info();
    EXPECT_EQ(f.QExist("/nothing/"), 32); // a refused command keeps the connection
    ASSERT_EQ(f.PutFile(local.file("f0.txt"), "back.txt"), 1);
    EXPECT_EQ(server.logins(), 1);
    EXPECT_EQ(f.client().logins(), 1);
}

TEST_F(CommandLayer, AfterQuitTheNextCommandLogsInAgain) {
    frmInet& f = connect();
    ASSERT_EQ(f.QExist("/"), 1);
    f.Quit();
    EXPECT_TRUE(server.waitForEvent("LOGOUT " + server.user()));
    ASSERT_EQ(f.QExist("/"), 1);
    EXPECT_EQ(server.logins(), 2);
}

TEST_F(CommandLayer, AWrongPasswordFailsTheCommand) {
    frmInet& f = connect();
    f.setPassword("not-the-password");
    EXPECT_EQ(f.GetDirectory("/"), 32);
    EXPECT_EQ(f.Info(), "Kontrollerar om / existerar. Misslyckat! 530 Authentication failed. "
                        "Misslyckat! ");
    EXPECT_EQ(f.InetState, frmInet::StateError);
    EXPECT_EQ(server.logins(), 0);
}

TEST_F(CommandLayer, AnUnusableHostIsRefused) {
    frmInet& f = connect();
    f.setHost("evil.example/x@y");
    EXPECT_EQ(f.QExist("/"), 16);
    EXPECT_EQ(f.GetDirectory("/"), 16);
    EXPECT_EQ(f.Info(), "Kontrollerar om / existerar. Misslyckat! Invalid host name Misslyckat! ");
}

// A user and password that are not assigned come from the settings, by
// default the anonymous log-in of the system.
TEST_F(CommandLayer, LogsInWithTheDefaultLogInFromTheSettings) {
    FtpServer anonymous({.user = "anonymous", .password = "pomelo"});
    ASSERT_TRUE(anonymous.start()) << anonymous.error();
    the::inet().setHost(anonymous.hostname());
    EXPECT_EQ(the::inet().QExist("/"), 1);
    EXPECT_EQ(anonymous.logins(), 1);

    FtpServer guest({.user = "guest", .password = "g-pass"});
    ASSERT_TRUE(guest.start()) << guest.error();
    ASSERT_TRUE(platform::ini::write(the::system().Ini(), "SYSTEM", "FtpDefaultUser", "guest"));
    ASSERT_TRUE(
        platform::ini::write(the::system().Ini(), "SYSTEM", "FtpDefaultPassword", "g-pass"));
    the::dropInet();
    the::inet().setHost(guest.hostname());
    EXPECT_EQ(the::inet().QExist("/"), 1);
    EXPECT_EQ(guest.logins(), 1);
}

TEST_F(CommandLayer, ThePortComesFromTheSettingWithoutOneInTheHostName) {
    ASSERT_TRUE(server.start()) << server.error();
    ASSERT_TRUE(platform::ini::write(the::system().Ini(), "SYSTEM", "FtpPort",
                                     QString::number(server.port())));
    the::dropInet();
    frmInet& f = the::inet();
    f.setHost("127.0.0.1");
    f.setUser(server.user());
    f.setPassword(server.password());
    EXPECT_EQ(f.QExist("/"), 1);
}

// --- cancel, events and the silence limit -----------------------------------

TEST_F(CommandLayer, CancelEndsALongDownloadAndLeavesNoHalfFile) {
    FtpServer slow({.sendRate = 256 * 1024});
    slow.put("big.bin", QByteArray(4 * 1024 * 1024, 'x')); // 16 s at that rate
    local.write("big.bin", "the old copy");
    frmInet& f = connectTo(slow);
    f.CurrentFolder = "/";
    display.pressCancelAfter(0.5);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(f.GetFile("big.bin", local.file("big.bin")), 2);
    EXPECT_LT(clock.elapsed(), 8000);
    EXPECT_EQ(f.InetState, frmInet::StateError);
    EXPECT_EQ(f.Info(), "Hämtar filen /big.bin"); // a cancel appends nothing
    EXPECT_EQ(bytesOf(local.file("big.bin")), "the old copy");
    EXPECT_EQ(QDir(local.path()).entryList(QDir::Files), QStringList{"big.bin"});
    // The next command is served again.
    slow.put("small.txt", "s");
    EXPECT_EQ(f.GetFile("small.txt", local.file("small.txt")), 1);
}

TEST_F(CommandLayer, WaitsLetWindowEventsRun) {
    FtpServer slow({.sendRate = 64 * 1024});
    slow.put("file.bin", QByteArray(128 * 1024, 'x'));
    frmInet& f = connectTo(slow);
    f.CurrentFolder = "/";
    bool fired = false;
    QTimer::singleShot(200, [&] { fired = true; });
    EXPECT_EQ(f.GetFile("file.bin", local.file("file.bin")), 1);
    EXPECT_TRUE(fired);
    EXPECT_GT(display.asked, 0);
}

// A transfer that keeps moving may take longer than the silence limit; a
// server that stops answering fails the command once the limit has passed.
TEST_F(CommandLayer, TheTimeOutIsALimitOnSilence) {
    ASSERT_TRUE(platform::ini::write(the::system().Ini(), "SYSTEM", "FtpTimeout", "1"));
    FtpServer slow({.sendRate = 64 * 1024});
    slow.put("file.bin", QByteArray(160 * 1024, 'x')); // 2 to 3 s
    frmInet& f = connectTo(slow);
    f.CurrentFolder = "/";
    EXPECT_EQ(f.GetFile("file.bin", local.file("file.bin")), 1) << f.Info();

    FtpServer silent({.silentAfterLogin = true});
    connectTo(silent);
    EXPECT_EQ(f.QExist("/"), 32);
    EXPECT_TRUE(f.Info().startsWith("Kontrollerar om / existerar. Misslyckat! ")) << f.Info();
}

// A server that drips its data (a few bytes a second) is as good as silent:
// the download fails within the time-out. One at full speed that takes
// longer than the time-out is not cut.
TEST_F(CommandLayer, ADripFeedingServerCountsAsSilent) {
    ASSERT_TRUE(platform::ini::write(the::system().Ini(), "SYSTEM", "FtpTimeout", "1"));
    FtpServer drip({.sendRate = 4, .sendChunk = 2});
    drip.put("slow.bin", QByteArray(4000, 'd')); // 1000 s at that rate
    local.write("slow.bin", "the old copy");
    frmInet& f = connectTo(drip);
    f.CurrentFolder = "/";
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(f.GetFile("slow.bin", local.file("slow.bin")), 2) << f.Info();
    EXPECT_LT(clock.elapsed(), 15000);
    EXPECT_EQ(bytesOf(local.file("slow.bin")), "the old copy");

    server.put("big.bin", QByteArray(10 * 1024 * 1024, 'b'));
    connect();
    f.CurrentFolder = "/";
    EXPECT_EQ(f.GetFile("big.bin", local.file("big.bin")), 1) << f.Info();
    EXPECT_EQ(QFileInfo(local.file("big.bin")).size(), 10 * 1024 * 1024);
}

// --- data from a hostile server ---------------------------------------------

TEST_F(CommandLayer, AHostileListingChangesNothingOutsideTheTargetFolder) {
    const QByteArray listing = "type=file;size=1; ../x\r\n"
                               "type=file;size=1; ok.txt\r\n"
                               "type=file;size=1; evil\r\nDELE ok.txt\r\n"
                               "type=file;size=1; cr\rinside\r\n"
                               "type=file;size=1; sub/../../y\r\n"
                               "type=file;size=1; back\\slash\r\n"
                               "type=dir;size=1; ..\r\n"
                               "type=dir;size=1; \x01z\r\n";
    FtpServer hostile({.listing = listing});
    hostile.put("ok.txt", "fine");
    const TempDir outer;
    const QString target = outer.path() + "target/";
    QDir().mkpath(target);
    frmInet& f = connectTo(hostile);
    ASSERT_EQ(f.GetDirectory("/"), 1);
    // What is left are the plain names; a CR inside a name does not cut it
    // into made-up ones.
    EXPECT_EQ(names(f.FilesColl), (QStringList{"ok.txt", "evil"}));
    EXPECT_TRUE(f.cats.empty());
    for (const clsFile& file : std::vector<clsFile>(f.FilesColl))
        f.GetFile(file.name, target + file.name);
    // Names that a caller might still take from elsewhere are refused too.
    for (const char* name : {"../x", "..", "sub/../../y", "a\\b", "x\r\nDELE ok.txt", "\x01z"}) {
        EXPECT_EQ(f.GetFile(name, target + QString::fromUtf8(name)), 8) << name;
        EXPECT_TRUE(f.Info().endsWith(" Misslyckat! Invalid file name")) << f.Info();
        EXPECT_EQ(f.PutFile(target + "ok.txt", name), 2) << name;
        EXPECT_TRUE(f.Info().endsWith(" Felaktigt filnamn")) << f.Info();
    }
    EXPECT_FALSE(f.IntDelete("/ok.txt\r\nRMD /"));
    EXPECT_FALSE(f.IntMkdir("new\r\nDELE ok.txt/"));
    EXPECT_EQ(QDir(outer.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"target"});
    EXPECT_EQ(QDir(target).entryList(QDir::Files), QStringList{"ok.txt"});
    EXPECT_TRUE(hostile.commands("DELE").isEmpty());
    EXPECT_TRUE(hostile.commands("RMD").isEmpty());
    EXPECT_TRUE(hostile.commands("MKD").isEmpty());
    for (const QString& e : hostile.events())
        EXPECT_FALSE(e.contains("\\r") || e.contains("\\n") || e.contains("DELE ok")) << e;
}

TEST_F(CommandLayer, UserAndPasswordNeverShow) {
    const TempDir logs;
    ASSERT_TRUE(logging::start(logs.path()));
    FtpServer s({.user = "zebra-user", .password = "Qx7-secret"});
    frmInet& f = connectTo(s);
    EXPECT_EQ(f.QExist("/"), 1);
    EXPECT_EQ(f.GetDirectory("/none/"), 32);
    f.setPassword("Wr0ng-secret");
    EXPECT_EQ(f.GetDirectory("/"), 32);
    const QString logFile = logging::file();
    logging::stop();
    QFile log(logFile);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString all = QString::fromUtf8(log.readAll()) + f.Info();
    for (const auto& l : display.lines)
        EXPECT_FALSE(l.text.contains("secret") || l.text.contains("zebra")) << l.text;
    EXPECT_FALSE(all.contains("secret")) << all;
    EXPECT_FALSE(all.contains("zebra")) << all;
}

} // namespace
} // namespace talvix::farlink

#include "moc_RecordingDisplay.cpp"

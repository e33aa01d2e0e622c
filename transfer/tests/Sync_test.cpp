// Keeping a book in step with its server, end to end: the program's FTP
// client wrapper (clsNet) drives the real transfer object against a real
// FTP server on loopback. A book goes up (SendTree, PutInternet), comes down
// (ReceiveTree, funcGetFile), changes, loses files (kill entries, purge),
// and survives the server stopping in the middle of a transfer.
#include "core/Exit.h"
#include "core/Globals.h"
#include "core/ITransfer.h"
#include "core/clsNet.h"
#include "core/clsSystem.h"
#include "platform/FileAttributes.h"
#include "platform/FileOps.h"
#include "platform/Ini.h"
#include "tests/support/DisplayDouble.h"
#include "tests/support/FakeTransfer.h"
#include "tests/support/FreshHome.h"
#include "tests/support/FtpServer.h"
#include "tests/support/TestSupport.h"
#include "transfer/FarlinkModule.h"
#include "transfer/ListFiles.h"
#include "transfer/clsFarlink.h"
#include "transfer/frmInet.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <utility>

namespace talvix::farlink {
namespace {

using talvix::test::FtpServer;
using talvix::test::ScriptedDialogs;
using talvix::test::TempDir;

const QString Remote = QStringLiteral("/books/demo");
const QStringList Folders{"", "kap1/", "kap2/", "kap2/ljud/"};
constexpr FileTime BaseTime = 133'500'000'000'000'123; // early 2024, odd 100 ns

// The message display object: stops the server once a command has shown the
// trigger text on status line 2 and its transfer has run for delayMs (a
// download asks Avbryt a few times a second while it runs), or at once,
// before the command goes out, for delayMs 0.
class StoppingDisplay : public talvix::test::DisplayDouble {
    Q_OBJECT

public:
    Q_INVOKABLE void interstatusLabel(int index, const QString& text) override {
        if (index != 2 || !server_ || text != trigger_) return;
        since_.start();
        if (delayMs_ == 0) Avbryt();
    }
    Q_INVOKABLE bool Avbryt() override {
        if (server_ && since_.isValid() && since_.elapsed() >= delayMs_)
            std::exchange(server_, nullptr)->stop();
        return false;
    }
    Q_INVOKABLE void Message(const QString&) {}

    void stopServerAt(FtpServer* server, const QString& trigger, int delayMs) {
        server_ = server;
        trigger_ = trigger;
        delayMs_ = delayMs;
        since_.invalidate();
    }
    bool stopped() const { return !server_ && since_.isValid(); }

private:
    FtpServer* server_ = nullptr;
    QString trigger_;
    int delayMs_ = 0;
    QElapsedTimer since_;
};

struct Seen {
    QByteArray bytes;
    FileTime time = 0;
    bool operator==(const Seen&) const = default;
};
using Tree = std::map<QString, Seen>;

// Every file below root but the list files, by relative path; with times
// when asked.
Tree tree(const QString& root, bool withTimes) {
    Tree out;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileName() == kListFileName) continue;
        Seen seen;
        platform::readWholeFile(path, seen.bytes);
        if (withTimes) GetLocalFileTime(path, seen.time);
        out[path.mid(root.size())] = seen;
    }
    return out;
}

// A list file read straight from its bytes:
//   record 1      0   2  count, little-endian
//   record k + 1  0 100  name, blank-padded
//               100   4  time, low 32 bits;  104  4  time, high 32 bits
struct Decoded {
    int count = 0;
    qint64 length = 0;
    std::vector<ListEntry> entries;
};

uint32_t le32(const QByteArray& b, qint64 at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = v << 8 | uint8_t(b[at + i]);
    return v;
}

Decoded decodeList(const QString& path) {
    QByteArray b;
    Decoded d;
    if (!platform::readWholeFile(path, b) || b.size() < 2) return d;
    d.length = b.size();
    d.count = int16_t(uint8_t(b[0]) | uint8_t(b[1]) << 8);
    for (int k = 1; k <= d.count && qint64(k) * 512 + 108 <= b.size(); ++k) {
        const qint64 at = qint64(k) * 512;
        d.entries.push_back({QString::fromLatin1(b.mid(at, 100)).trimmed(),
                             FileTime(le32(b, at + 104)) << 32 | le32(b, at + 100)});
    }
    return d;
}

// The files of one book folder with their times, by name.
std::map<QString, FileTime> timesIn(const QString& folder) {
    std::map<QString, FileTime> out;
    for (const QString& name : QDir(folder).entryList(QDir::Files))
        if (name != kListFileName) GetLocalFileTime(folder + name, out[name]);
    return out;
}

std::map<QString, FileTime> named(const std::vector<ListEntry>& entries) {
    std::map<QString, FileTime> out;
    for (const ListEntry& e : entries)
        if (!e.name.isEmpty()) out[e.name] = e.time;
    return out;
}

QByteArray bytesOf(const QString& path) {
    QByteArray b;
    platform::readWholeFile(path, b);
    return b;
}

QStringList sorted(QStringList list) {
    list.sort();
    return list;
}

class Sync : public talvix::test::FreshHome {
protected:
    Sync() { startArguments = {"Workdir=" + home.path() + "work"}; }
    void SetUp() override {
        FreshHome::SetUp();
        throwOnExit(true); // an unexpected failure question must not end the tests
        services.connect();
        services.make = [] { return std::make_unique<clsFarlink>(); };
        the::setDisplay(&display);
    }
    void TearDown() override {
        closeQueue();
        FreshHome::TearDown();
    }

    // Starts the server (again: it then listens on a new port) and binds the
    // wrapper to it as the program does.
    void serve(FtpServer::Options options = {}) {
        if (!server) server = std::make_unique<FtpServer>(options);
        ASSERT_TRUE(server->start()) << server->error();
        clsServer site;
        site.Hostname = server->hostname();
        site.UserID = server->user();
        site.Password = server->password();
        site.Path = "/books/";
        site.Putfile = "putlist.dat";
        net.SetNet(site, "BOOK");
    }

    // perFolder files in each folder of the author's book, a second apart.
    void writeBook(int perFolder) {
        int n = 0;
        for (const QString& folder : Folders)
            for (int i = 0; i < perFolder; ++i, ++n) {
                const QString name = folder + QString("ex%1.elv").arg(i, 3, 10, QChar('0'));
                author.write(name, (name + " version 1\n").toUtf8().repeated(1 + i % 7));
                SetLocalFileTime(author.file(name), BaseTime + FileTime(n) * 10'000'017);
            }
    }
    // A new version of an author's file, with a later time.
    void change(const QString& name, const QByteArray& bytes = "version 2\n") {
        author.write(name, bytes);
        SetLocalFileTime(author.file(name), BaseTime + 864'000'000'000 + FileTime(++changes_));
    }

    bool publish() {
        return net.SendTree(author.path(), Remote, true) && net.PutInternet("Skickar boken");
    }
    bool fetch() { return net.ReceiveTree(Remote, pupil.path(), "Hämtar boken", false, true); }

    // The queue's count (its first field, laid out as a list's).
    int queued() const { return decodeList(home.file("work/putlist.dat")).count; }
    QString onServer(const QString& relative) const {
        return server->file("books/demo/" + relative);
    }
    // The commands of a verb sent since the given count of them.
    QStringList since(const QString& verb, qsizetype from) const {
        return sorted(server->commands(verb).mid(from));
    }

    TempDir author, pupil;
    talvix::test::TestNetServices services;
    std::unique_ptr<FtpServer> server;
    StoppingDisplay display;
    clsNet net;

private:
    int changes_ = 0;
};

TEST_F(Sync, ABookGoesUpAndComesDownIdentical) {
    serve();
    writeBook(75);
    ASSERT_TRUE(publish()) << net.transfer()->formInfo();
    EXPECT_EQ(tree(onServer(""), false), tree(author.path(), false));
    EXPECT_EQ(server->commands("STOR").size(), 300u + 4u); // each file and each folder's list
    EXPECT_EQ(queued(), 0);

    // Each folder's list on the server names its files with the author's times.
    for (const QString& folder : Folders) {
        const Decoded list = decodeList(onServer(folder + kListFileName));
        EXPECT_EQ(list.count, 75) << folder;
        EXPECT_EQ(list.length, 75 * 512 + 108) << folder;
        EXPECT_EQ(named(list.entries), timesIn(author.file(folder))) << folder;
    }

    ASSERT_TRUE(fetch()) << net.transfer()->formInfo();
    EXPECT_EQ(tree(pupil.path(), true), tree(author.path(), true));
    for (const QString& folder : Folders) // the local copies are the server's lists
        EXPECT_EQ(pupil.read(folder + kListFileName), bytesOf(onServer(folder + kListFileName)));
}

TEST_F(Sync, LaterRunsMoveOnlyWhatChanged) {
    serve();
    writeBook(20);
    ASSERT_TRUE(publish());
    ASSERT_TRUE(fetch());

    change("kap1/ex004.elv");
    change("kap2/ljud/ex010.elv");
    const qsizetype stored = server->commands("STOR").size();
    ASSERT_TRUE(publish()); // the whole tree queued again
    EXPECT_EQ(since("STOR", stored),
              sorted({"/books/demo/kap1/ex004.elv", "/books/demo/kap1/TalvLog.dat",
                      "/books/demo/kap2/ljud/ex010.elv", "/books/demo/kap2/ljud/TalvLog.dat"}));

    change("ex000.elv");
    net.MkPutList(author.file("ex000.elv"), Remote + "/ex000.elv");
    ASSERT_TRUE(net.PutInternet("Skickar"));

    // The lists that changed come down again, though in the same second as
    // the copies the pupil has; kap2's did not change and is not fetched.
    const qsizetype fetched = server->commands("RETR").size();
    ASSERT_TRUE(fetch());
    EXPECT_EQ(since("RETR", fetched),
              sorted({"/books/demo/ex000.elv", "/books/demo/kap1/ex004.elv",
                      "/books/demo/kap2/ljud/ex010.elv", "/books/demo/TalvLog.dat",
                      "/books/demo/kap1/TalvLog.dat", "/books/demo/kap2/ljud/TalvLog.dat"}));
    EXPECT_EQ(tree(pupil.path(), true), tree(author.path(), true));
}

TEST_F(Sync, KillEntriesDeleteTheirRemoteFilesAndBlankTheirListEntries) {
    serve();
    writeBook(4);
    author.write("kap1/notes.tmp", "n");
    author.write("kap1/old.tmp", "o");
    ASSERT_TRUE(publish());

    net.mkKillList(Remote + "/kap1/*.tmp");
    net.mkKillList(Remote + "/ex002.elv");
    ASSERT_TRUE(net.PutInternet("Rensar"));
    EXPECT_EQ(sorted(server->commands("DELE")),
              sorted({"/books/demo/kap1/notes.tmp", "/books/demo/kap1/old.tmp",
                      "/books/demo/ex002.elv"}));
    EXPECT_FALSE(QFile::exists(onServer("kap1/notes.tmp")));
    EXPECT_FALSE(QFile::exists(onServer("ex002.elv")));
    EXPECT_TRUE(QFile::exists(onServer("kap1/ex000.elv")));
    EXPECT_EQ(queued(), 0);

    const Decoded kap1 = decodeList(onServer("kap1/TalvLog.dat"));
    EXPECT_EQ(kap1.count, 6); // the entries stay, their names blank
    QFile::remove(author.file("kap1/notes.tmp"));
    QFile::remove(author.file("kap1/old.tmp"));
    EXPECT_EQ(named(kap1.entries), timesIn(author.file("kap1/")));
    const Decoded top = decodeList(onServer("TalvLog.dat"));
    EXPECT_EQ(top.count, 4);
    EXPECT_EQ(named(top.entries).count("ex002.elv"), 0u);
    EXPECT_EQ(named(top.entries).size(), 3u);
}

TEST_F(Sync, PurgeRemovesWhatHasNoLocalCounterpartAndCompactsTheList) {
    serve();
    writeBook(8);
    ASSERT_TRUE(publish());
    const Decoded before = decodeList(onServer("kap1/TalvLog.dat"));

    QFile::remove(author.file("kap1/ex003.elv"));
    QFile::remove(author.file("kap1/ex005.elv"));
    QDir(author.file("kap2/ljud")).removeRecursively();
    net.purge(Remote, author.path(), true);

    EXPECT_EQ(tree(onServer(""), false), tree(author.path(), false));
    EXPECT_FALSE(QFileInfo::exists(onServer("kap2/ljud")));
    EXPECT_EQ(server->commands("RMD"), QStringList{"/books/demo/kap2/ljud"});

    const Decoded after = decodeList(onServer("kap1/TalvLog.dat"));
    std::vector<ListEntry> kept;
    for (const ListEntry& e : before.entries)
        if (e.name != "ex003.elv" && e.name != "ex005.elv") kept.push_back(e);
    EXPECT_EQ(after.count, 6);
    EXPECT_EQ(after.entries, kept); // in list order, no blank left
    EXPECT_EQ(after.length, before.length);
    // The local copy is the list sent.
    EXPECT_EQ(author.read("kap1/TalvLog.dat"), bytesOf(onServer("kap1/TalvLog.dat")));
}

// The remote name is the queued one in lower case; the file sent is the one
// the queue names, though a file with the lower-case name lies beside it.
TEST_F(Sync, UploadsSendTheQueuedFileUnderALowerCaseName) {
    serve();
    author.write("Kap3/Intro.ELV", "queued");
    author.write("Kap3/intro.elv", "not queued");
    net.MkPutList(author.file("Kap3/Intro.ELV"), Remote + "/Kap3/Intro.ELV");
    ASSERT_TRUE(net.PutInternet("Skickar"));
    EXPECT_EQ(server->commands("STOR"),
              (QStringList{"/books/demo/kap3/intro.elv", "/books/demo/kap3/TalvLog.dat"}));
    EXPECT_EQ(bytesOf(onServer("kap3/intro.elv")), "queued");
    EXPECT_EQ(
        named(decodeList(onServer("kap3/TalvLog.dat")).entries),
        (std::map<QString, FileTime>{{"intro.elv", timesIn(author.file("Kap3/"))["Intro.ELV"]}}));
}

// A download leaves its folder listed; an upload into it right after still
// reads the folder's list and sends it back with the new file.
TEST_F(Sync, AnUploadRightAfterADownloadOfItsFolderKeepsTheList) {
    serve();
    writeBook(3);
    ASSERT_TRUE(publish());
    QDir().mkpath(pupil.file("kap1"));
    ASSERT_TRUE(
        net.funcGetFile(Remote + "/kap1/ex000.elv", pupil.file("kap1/ex000.elv"), "", true));
    change("kap1/ex002.elv");
    net.MkPutList(author.file("kap1/ex002.elv"), Remote + "/kap1/ex002.elv");
    ASSERT_TRUE(net.PutInternet("Skickar"));
    EXPECT_EQ(named(decodeList(onServer("kap1/TalvLog.dat")).entries),
              timesIn(author.file("kap1/")));
}

// More than 80,000 bytes into one folder send its list in between.
TEST_F(Sync, AFolderListGoesUpAgainPast80000Bytes) {
    serve();
    for (const char* name : {"a.wav", "b.wav", "c.wav"}) {
        author.write(name, QByteArray(50000, 'x'));
        net.MkPutList(author.file(name), Remote + "/" + name);
    }
    ASSERT_TRUE(net.PutInternet("Skickar"));
    const QString list = Remote + "/TalvLog.dat";
    EXPECT_EQ(server->commands("STOR"),
              (QStringList{Remote + "/a.wav", Remote + "/b.wav", list, Remote + "/c.wav", list}));
}

// A run that stops early (here: a folder that cannot be made, as a file holds
// its name) fails, and its queue keeps every entry for the next run.
TEST_F(Sync, ARunThatStopsEarlyFailsAndKeepsItsQueue) {
    serve();
    server->put("books/demo/kap9", "a file");
    author.write("kap9/a.elv", "a");
    author.write("b.elv", "b");
    net.MkPutList(author.file("kap9/a.elv"), Remote + "/kap9/a.elv");
    net.MkPutList(author.file("b.elv"), Remote + "/b.elv");
    ScriptedDialogs dialogs;
    dialogs.answer(platform::mb::OK).answer(clsNet::ContinueWithout);
    EXPECT_FALSE(net.PutInternet("Skickar", true));
    EXPECT_TRUE(dialogs.showedText(2724));
    EXPECT_EQ(queued(), 2);
    EXPECT_TRUE(server->commands("STOR").isEmpty());

    QFile::remove(server->file("books/demo/kap9"));
    ASSERT_TRUE(net.PutInternet("Skickar"));
    EXPECT_EQ(queued(), 0);
    EXPECT_EQ(bytesOf(onServer("kap9/a.elv")), "a");
}

// A folder in which nothing changed costs its listing alone, both ways: no
// folder change, no size asked, no list fetched again.
TEST_F(Sync, AnUnchangedFolderCostsOneListing) {
    serve();
    writeBook(3);
    ASSERT_TRUE(publish());
    ASSERT_TRUE(fetch());
    const QStringList verbs{"RETR", "CWD", "SIZE", "STOR", "MDTM"};
    for (const auto& run : {std::function<bool()>([&] { return fetch(); }),
                            std::function<bool()>([&] { return publish(); })}) {
        const qsizetype before = server->events().size();
        ASSERT_TRUE(run());
        QStringList commands;
        for (const QString& e : server->events().mid(before))
            if (e.startsWith("CMD ")) commands << e.mid(4).section(u' ', 0, 0);
        EXPECT_LE(commands.size(), 3 * Folders.size()) << commands.join(" ").toStdString();
        EXPECT_EQ(commands.count("EPSV"), Folders.size()); // one data connection each
        for (const QString& verb : verbs)
            EXPECT_EQ(commands.count(verb), 0) << verb.toStdString();
    }
}

// A new computer's first download: the local folder does not exist yet
// (asked of the transfer object itself, as other programs do).
TEST_F(Sync, ATreeComesDownIntoAFolderThatDoesNotExistYet) {
    serve();
    writeBook(2);
    ASSERT_TRUE(publish());
    const QString fresh = pupil.path() + "new/book/";
    ASSERT_EQ(net.transfer()->ReceiveTree(Remote, fresh), ITransfer::Done)
        << net.transfer()->formInfo();
    EXPECT_EQ(tree(fresh, true), tree(author.path(), true));
}

// One name this computer cannot store does not stop the rest of its folder.
TEST_F(Sync, ANameTooLongForThisComputerIsPassedOver) {
    const QByteArray longName(300, 'n');
    serve({.listing = "type=file;size=2; ok.elv\r\ntype=file;size=2; " + longName +
                      "\r\ntype=dir; " + longName + "\r\ntype=file;size=2; ok2.elv\r\n"});
    server->put("books/demo/ok.elv", "ok");
    server->put("books/demo/ok2.elv", "o2");
    ASSERT_TRUE(fetch()) << net.transfer()->formInfo();
    EXPECT_EQ(sorted(QDir(pupil.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot)),
              (QStringList{"ok.elv", "ok2.elv"}));
}

// Two computers sending into one new folder at once: the one whose MKD loses
// the race finds the folder made and sends its files all the same.
TEST_F(Sync, AnUploadIntoAFolderMadeMeanwhileSucceeds) {
    serve({.mkdLoses = true});
    writeBook(2);
    ASSERT_TRUE(publish()) << net.transfer()->formInfo();
    EXPECT_EQ(tree(onServer(""), false), tree(author.path(), false));
    EXPECT_EQ(queued(), 0);
}

// A server with no room for another connection: one refused log-in, and the
// user sees the server's reply.
TEST_F(Sync, ARefusedLogInIsTriedOnceAndShowsTheServersReply) {
    serve({.refuseLogin = true});
    // The start-up's own test of the port was refused first.
    ASSERT_TRUE(server->waitForEvent("REFUSED"));
    const qsizetype before = server->events().count("REFUSED");
    author.write("kap1/a.elv", "a");
    net.MkPutList(author.file("kap1/a.elv"), Remote + "/kap1/a.elv");
    ScriptedDialogs dialogs;
    dialogs.answer(platform::mb::OK).answer(clsNet::ContinueWithout);
    EXPECT_FALSE(net.PutInternet("Skickar", true));
    EXPECT_EQ(server->events().count("REFUSED"), before + 1);
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_TRUE(dialogs.shown().front().text.contains(
        "Kontrollerar om /books/demo/kap1/ existerar. Misslyckat! 421 Too many connections."))
        << dialogs.shown().front().text;
    EXPECT_EQ(queued(), 1);
}

// Replacing the local tree (as the program asks): what the server lacks goes,
// what it has stays, read-only marks are cleared.
TEST_F(Sync, AReplacingDownloadDeletesWhatTheServerLacks) {
    serve();
    writeBook(2);
    ASSERT_TRUE(publish());
    ASSERT_TRUE(fetch());
    pupil.write("kap1/stray.elv", "mine");
    platform::setReadOnly(pupil.file("kap2/ex001.elv"), true);
    ASSERT_TRUE(net.ReceiveTree(Remote, pupil.path(), "Hämtar boken", true, true));
    EXPECT_EQ(tree(pupil.path(), true), tree(author.path(), true));
    EXPECT_FALSE(platform::isReadOnly(pupil.file("kap2/ex001.elv")));
}

// Single files of one folder cost one listing a minute, on the monotonic
// clock, and a file with the listed time stays (losing its read-only mark).
TEST_F(Sync, SingleFilesAreListedOnceAMinute) {
    test::TestClock clock(QDateTime(QDate(2026, 3, 14), QTime(23, 59, 30)));
    serve();
    writeBook(3);
    ASSERT_TRUE(publish());
    QDir().mkpath(pupil.file("kap1"));
    const auto get = [&](const QString& name) {
        return net.funcGetFile(Remote + "/kap1/" + name, pupil.file("kap1/" + name), "Hämtar",
                               true);
    };
    const qsizetype listed = server->commands("MLSD").size();
    ASSERT_TRUE(get("ex000.elv"));
    ASSERT_TRUE(get("ex001.elv"));
    EXPECT_EQ(server->commands("MLSD").size(), listed + 1);
    EXPECT_EQ(tree(pupil.path(), true).at("kap1/ex001.elv"),
              tree(author.path(), true).at("kap1/ex001.elv"));

    platform::setReadOnly(pupil.file("kap1/ex001.elv"), true);
    clock.advance(45); // past midnight on the wall clock
    const qsizetype fetched = server->commands("RETR").size();
    ASSERT_TRUE(get("ex001.elv"));
    EXPECT_EQ(server->commands("MLSD").size(), listed + 1);
    EXPECT_EQ(server->commands("RETR").size(), fetched);
    EXPECT_FALSE(platform::isReadOnly(pupil.file("kap1/ex001.elv")));

    clock.advance(16);
    ASSERT_TRUE(get("ex002.elv"));
    EXPECT_EQ(server->commands("MLSD").size(), listed + 2);
}

// The interruption tests' book: a large file among small ones, sent slowly
// (pyftpdlib lets the first 16 kB of each second through at once, then
// pauses), so that the server can be stopped in the middle of it.
class Interrupted : public Sync {
protected:
    void SetUp() override {
        Sync::SetUp();
        serve({.sendRate = 16384});
        writeBook(3);
        author.write("kap1/big.wav", QByteArray(36 * 1024, 'a'));
    }
    void changeBook() {
        change("kap1/ex000.elv");
        change("kap1/big.wav", QByteArray(36 * 1024, 'b'));
        change("kap2/ex001.elv");
    }
};

TEST_F(Interrupted, DownloadKeepsWholeFilesAndResumes) {
    // The pupil has the book as it was; the server has it changed.
    for (const auto& [name, seen] : tree(author.path(), true)) {
        pupil.write(name, seen.bytes);
        SetLocalFileTime(pupil.file(name), seen.time);
    }
    const Tree old = tree(pupil.path(), true);
    changeBook();
    ASSERT_TRUE(publish());
    const Tree fresh = tree(author.path(), true);

    // A folder below the top failed: the user is asked, and goes on without.
    ScriptedDialogs dialogs;
    dialogs.answer(clsNet::ContinueWithout);
    display.stopServerAt(server.get(), "Hämtar filen /books/demo/kap1/big.wav", 300);
    EXPECT_FALSE(fetch());
    ASSERT_TRUE(display.stopped());
    EXPECT_EQ(dialogs.answersLeft(), 0);
    const Tree now = tree(pupil.path(), true); // no partial file left either
    ASSERT_EQ(now.size(), old.size());
    for (const auto& [name, seen] : now)
        EXPECT_TRUE(seen == old.at(name) || seen == fresh.at(name)) << name;
    EXPECT_EQ(now.at("kap1/big.wav"), old.at("kap1/big.wav"));

    serve();
    ASSERT_TRUE(fetch()) << net.transfer()->formInfo();
    EXPECT_EQ(tree(pupil.path(), true), fresh);
}

TEST_F(Interrupted, UploadKeepsItsQueueAndResumes) {
    ASSERT_TRUE(publish());
    changeBook();
    ScriptedDialogs dialogs;
    dialogs.answer(platform::mb::OK).answer(clsNet::ContinueWithout);
    ASSERT_TRUE(net.SendTree(author.path(), Remote, true));
    const int entries = queued();
    display.stopServerAt(server.get(), "Sänder filen /books/demo/kap1/big.wav", 0);
    EXPECT_FALSE(net.PutInternet("Skickar", true));
    ASSERT_TRUE(display.stopped());
    EXPECT_TRUE(dialogs.showedText(2724));
    EXPECT_EQ(queued(), entries);
    // The server's list still has the old time, so the next run sends it again.
    EXPECT_NE(named(decodeList(onServer("kap1/TalvLog.dat")).entries).at("big.wav"),
              timesIn(author.file("kap1/")).at("big.wav"));

    serve();
    ASSERT_TRUE(net.PutInternet("Skickar")) << net.transfer()->formInfo();
    EXPECT_EQ(queued(), 0);
    EXPECT_EQ(tree(onServer(""), false), tree(author.path(), false));
    EXPECT_EQ(named(decodeList(onServer("kap1/TalvLog.dat")).entries),
              timesIn(author.file("kap1/")));
}

} // namespace
} // namespace talvix::farlink

#include "Sync_test.moc"

// Talvix's incremental book sync beside lftp's mirror, in one run, on two
// loopback FTP servers: vsftpd (the Debian package, started here on a free
// port with a configuration of its own, stopped at the end) and pyftpdlib
// (the tests' fixture, tests/support/FtpServer.h).
//
// For each server a book of --folders exercise folders (3 small files each,
// 3 more in the top folder) is made in an author's folder, sent up once by
// each tool and brought down once into a pupil's copy of each tool: Talvix
// to /talvix/book, lftp to /lftp/book. That first sync is timed for
// information only. Then each of --rounds rounds changes 10 files in 5
// folders of the author's tree and times
//   upload    Talvix: SendTree + PutInternet         lftp: mirror -R --only-newer
//   download  Talvix: ReceiveTree into its pupil     lftp: mirror --only-newer
// Talvix runs in this process, through the program's FTP client wrapper and
// the transfer library loaded as the program loads it (libfarlink.so from
// ../lib/talvix). Every timed run logs in and out once: Talvix ends its
// connection (Quit) inside the timing, lftp is a new process each time (its
// start included). Which tool goes first alternates from round to round.
// After each round both pupils' copies must equal the author's tree, names
// and bytes (Talvix's list files, TalvLog.dat, are left out of the comparison
// and of lftp's upload), so that a fast but wrong run shows.
//
// Printed per server and direction: median, minimum and maximum wall time of
// each tool, the ratio (Talvix / lftp) of the medians and the median of the
// rounds' ratios, and the median per run of the commands the server logged,
// of the data connections opened (PASV, EPSV, PORT, EPRT) and of the files
// moved (STOR, RETR).
//
// Run:
//   make bench && build-bench/bench/sync_vs_lftp
//   build-bench/bench/sync_vs_lftp --folders 200 --rounds 3     (a quick run)
//   options: --rounds N (5), --folders N (2000), --server vsftpd|pyftpdlib (both)
// Needs lftp, vsftpd and /usr/bin/python3 with pyftpdlib
// (scripts/install-deps.sh); vsftpd needs root (it chroots into its folder
// and serves it to the user "ftp"). A server that cannot be started is
// reported and left out. The exit status is 1 when a run failed or a copy
// differed.
#include "bench/FtpPeers.h"
#include "bench/NoQuestions.h"

#include "core/Globals.h"
#include "core/clsNet.h"
#include "core/clsSystem.h"
#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

using talvix::clsNet;
using namespace talvix::bench;

constexpr int ChangedFolders = 5;
const QStringList TopFiles = {QStringLiteral("book.ini"), QStringLiteral("contents.txt"),
                              QStringLiteral("cover.txt")};
const QStringList ExerciseFiles = {QStringLiteral("exercise.ini"), QStringLiteral("text.txt"),
                                   QStringLiteral("answers.txt")};
const QString TalvixRemote = QStringLiteral("/talvix/book");
const QString LftpRemote = QStringLiteral("/lftp/book");
const QString ListFile = QStringLiteral("TalvLog.dat");

// --- the book ------------------------------------------------------------------------

QString folderName(int k) {
    return QStringLiteral("ex%1").arg(k + 1, 4, 10, QChar(u'0'));
}

// A few hundred bytes that name the file.
QByteArray contents(const QString& relative, const QByteArray& extra = {}) {
    return extra + (relative.toUtf8() + " of the benchmark book\n").repeated(8);
}

// The author's book, written a day ago (whole seconds), as a book that was
// made before the pupils fetch it.
bool buildBook(const QString& root, int folders) {
    const QDateTime made =
        QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() - 86400);
    auto put = [&](const QString& relative) {
        QFile f(root + u'/' + relative);
        const QByteArray bytes = contents(relative);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
               f.write(bytes) == bytes.size() && f.flush() &&
               f.setFileTime(made, QFileDevice::FileModificationTime);
    };
    for (const QString& name : TopFiles)
        if (!put(name)) return false;
    for (int k = 0; k < folders; ++k) {
        if (!QDir(root).mkdir(folderName(k))) return false;
        for (const QString& name : ExerciseFiles)
            if (!put(folderName(k) + u'/' + name)) return false;
    }
    return true;
}

// Round r changes two files in each of five folders spread over the book
// (other folders each round); they get new contents of another length.
bool changeBook(const QString& root, int folders, int round) {
    for (int j = 0; j < ChangedFolders; ++j) {
        const int k = (j * (folders / ChangedFolders) + round * 7) % folders;
        for (int i = 1; i <= 2; ++i) {
            const QString relative = folderName(k) + u'/' + ExerciseFiles[i];
            if (!writeFile(root + u'/' + relative,
                           contents(relative, "round " + QByteArray::number(round) + "\n")))
                return false;
        }
    }
    return true;
}

class Talvix {
public:
    bool bind(const Server& server) {
        talvix::clsServer site;
        site.Hostname = QStringLiteral("127.0.0.1:%1").arg(server.port());
        site.UserID = server.user();
        site.Password = server.password();
        site.Putfile = QStringLiteral("putlist.dat");
        net_.SetNet(site, QStringLiteral("BOOK"));
        return net_.NetCreated();
    }
    bool upload(const QString& author) {
        const bool ok = net_.SendTree(author, TalvixRemote, true) &&
                        net_.PutInternet(QStringLiteral("Sending"), true);
        return done(ok);
    }
    bool download(const QString& pupil) {
        return done(net_.ReceiveTree(TalvixRemote, pupil, QStringLiteral("Fetching"), false, true));
    }
    QString error() const { return error_; }

private:
    bool done(bool ok) {
        error_ = ok ? QString() : net_.transfer()->formInfo().simplified();
        net_.Quit();
        return ok;
    }

    clsNet net_;
    QString error_;
};

// lftp's two mirrors of the book, list files left out of the upload.
struct LftpBook {
    Lftp& lftp;
    bool upload(const QString& author) {
        return lftp.run(QStringLiteral("mirror -R --only-newer -X %1 \"%2\" %3")
                            .arg(ListFile, author, LftpRemote));
    }
    bool download(const QString& pupil) {
        return lftp.run(QStringLiteral("mirror --only-newer %1 \"%2\"").arg(LftpRemote, pupil));
    }
};

// --- one server -------------------------------------------------------------------------

struct Results {
    QString server;
    std::vector<Sample> talvixUp, lftpUp, talvixDown, lftpDown;
    int rounds = 0;
    int wrong = 0;
    bool failed = false;
};

Results runServer(Server& server, const Options& options) {
    Results r;
    r.server = server.name();
    auto failed = [&](const QString& what) {
        say(QStringLiteral("  FAILED: ") + what);
        say(QStringLiteral("  the server's last commands: ") +
            server.commands()
                .mid(std::max<qsizetype>(0, server.commands().size() - 12))
                .join(" | "));
        r.failed = true;
        return r;
    };
    QTemporaryDir dir;
    const QString author = dir.path() + QStringLiteral("/author");
    const QString pupilT = dir.path() + QStringLiteral("/pupil-talvix");
    const QString pupilL = dir.path() + QStringLiteral("/pupil-lftp");
    for (const QString& d : {author, pupilT, pupilL})
        QDir().mkpath(d);
    if (!buildBook(author, options.count)) return failed(QStringLiteral("cannot write the book"));
    const int files = int(TopFiles.size() + options.count * ExerciseFiles.size());
    say(QStringLiteral("%1 on 127.0.0.1:%2 as %3: %4 folders (the top folder and its "
                       "exercises), %5 files; each round changes %6 files in %7 folders")
            .arg(server.name())
            .arg(server.port())
            .arg(server.user())
            .arg(options.count + 1)
            .arg(files)
            .arg(2 * ChangedFolders)
            .arg(ChangedFolders));

    Talvix talvix;
    if (!talvix.bind(server)) return failed(QStringLiteral("no transfer object"));
    Lftp lftp(server);
    LftpBook lftpBook{lftp};
    auto upT = [&] { return talvix.upload(author); };
    auto upL = [&] { return lftpBook.upload(author); };
    auto downT = [&] { return talvix.download(pupilT); };
    auto downL = [&] { return lftpBook.download(pupilL); };
    auto check = [&](QString& why) {
        const auto original = snapshot(author, ListFile);
        const QString t = difference(original, pupilT, ListFile);
        const QString l = difference(original, pupilL, ListFile);
        why.clear();
        if (!t.isEmpty()) why += QStringLiteral(" talvix's copy: ") + t;
        if (!l.isEmpty()) why += QStringLiteral(" lftp's copy: ") + l;
        return why.isEmpty();
    };

    // The first sync: everything goes up and comes down once.
    const auto firstUpT = measure(server, upT);
    if (!firstUpT) return failed(QStringLiteral("talvix's first upload: ") + talvix.error());
    const auto firstDownT = measure(server, downT);
    if (!firstDownT) return failed(QStringLiteral("talvix's first download: ") + talvix.error());
    const auto firstUpL = measure(server, upL);
    if (!firstUpL) return failed(QStringLiteral("lftp's first upload: ") + lftp.error());
    const auto firstDownL = measure(server, downL);
    if (!firstDownL) return failed(QStringLiteral("lftp's first download: ") + lftp.error());
    say(QStringLiteral("  first sync (not in the results): talvix up %1 s, down %2 s; "
                       "lftp up %3 s, down %4 s")
            .arg(firstUpT->ms / 1000, 0, 'f', 2)
            .arg(firstDownT->ms / 1000, 0, 'f', 2)
            .arg(firstUpL->ms / 1000, 0, 'f', 2)
            .arg(firstDownL->ms / 1000, 0, 'f', 2));
    QString why;
    if (!check(why)) {
        say(QStringLiteral("  WRONG after the first sync:") + why);
        ++r.wrong;
    }

    for (int round = 1; round <= options.rounds && !stopping; ++round) {
        if (!changeBook(author, options.count, round))
            return failed(QStringLiteral("cannot change the book"));
        // Which tool goes first alternates.
        const bool talvixFirst = round % 2;
        std::optional<Sample> s[4];
        const std::function<bool()> runs[4] = {upT, upL, downT, downL};
        const int order[4] = {talvixFirst ? 0 : 1, talvixFirst ? 1 : 0, talvixFirst ? 2 : 3,
                              talvixFirst ? 3 : 2};
        for (int i : order) {
            if (stopping) {
                say(QStringLiteral("  stopped"));
                return r;
            }
            s[i] = measure(server, runs[i]);
            if (!s[i])
                return failed(QStringLiteral("round %1, %2: %3")
                                  .arg(round)
                                  .arg(i == 0   ? QStringLiteral("talvix upload")
                                       : i == 1 ? QStringLiteral("lftp upload")
                                       : i == 2 ? QStringLiteral("talvix download")
                                                : QStringLiteral("lftp download"))
                                  .arg(i % 2 ? lftp.error() : talvix.error()));
        }
        r.talvixUp.push_back(*s[0]);
        r.lftpUp.push_back(*s[1]);
        r.talvixDown.push_back(*s[2]);
        r.lftpDown.push_back(*s[3]);
        ++r.rounds;
        const bool right = check(why);
        r.wrong += !right;
        say(QStringLiteral("  round %1: upload talvix %2 ms (%3 commands), lftp %4 ms (%5); "
                           "download talvix %6 ms (%7), lftp %8 ms (%9); %10")
                .arg(round)
                .arg(ms(s[0]->ms))
                .arg(s[0]->counts.commands)
                .arg(ms(s[1]->ms))
                .arg(s[1]->counts.commands)
                .arg(ms(s[2]->ms))
                .arg(s[2]->counts.commands)
                .arg(ms(s[3]->ms))
                .arg(s[3]->counts.commands)
                .arg(right ? QStringLiteral("copies equal the author's")
                           : QStringLiteral("WRONG:") + why));
    }
    return r;
}

void printSummary(const Results& r, int folders) {
    if (r.rounds == 0) return;
    say(QStringLiteral("  %1  %2 rounds, %3 with a wrong copy")
            .arg(r.server)
            .arg(r.rounds)
            .arg(r.wrong));
    printTableHead();
    const QString goal = QStringLiteral("<= 0.50");
    printDirection(QStringLiteral("upload"), r.talvixUp, r.lftpUp, folders + 1, goal);
    printDirection(QStringLiteral("download"), r.talvixDown, r.lftpDown, folders + 1, goal);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Options options;
    options.count = 2000;
    std::vector<Results> all;
    return runBench(
        QStringLiteral("sync_vs_lftp"), QStringLiteral("--folders"), ChangedFolders, 9999, options,
        [&](const QString& version) {
            return QStringLiteral(
                       "talvix beside lftp %1 (\"%2\", otherwise its defaults; a new process "
                       "per run). Every run logs in and out once; %3 rounds.")
                .arg(version, LftpSettings)
                .arg(options.rounds);
        },
        [&](Server& server) {
            all.push_back(runServer(server, options));
            return !all.back().failed && all.back().wrong == 0;
        },
        [&] {
            say(QStringLiteral("\nsummary (%1 folders):").arg(options.count + 1));
            for (const Results& r : all)
                printSummary(r, options.count);
        });
}

// The teacher's register window sending a pupil register to the statistics
// server and fetching it on another computer, beside lftp's mirror of the
// same tree, in one run, on the loopback servers of bench/FtpPeers.h.
//
// The register (section "Pupils_7a") holds its root list, --pupils pupil
// files and, for each pupil, a folder of saved work (a recording and a
// typed text). The server lists the register in its "stats.dat". Talvix
// runs the window's own commands with every question answered OK: sending
// (the register looked up in "stats.dat", the tree sent, the purge of what
// the local tree lacks) to /talvix/stats/7a/, and fetching (the look-up,
// the tree received) into a second computer's register folder, the
// register's folder switched between the two outside the timing. lftp
// sends with mirror -R --only-newer --delete (its purge) to /lftp/stats/7a
// and fetches with mirror --only-newer into a copy of its own.
//
// The first send and fetch move the whole register: timed and printed
// with their ratio. Then each of --rounds rounds changes the pupil files of
// 10 pupils and adds a saved recording to each of their folders, and times
// the send and the fetch of both tools. Which tool goes first alternates.
// After each run both fetched copies must equal the teacher's register,
// names and bytes (the list files "TalvLog.dat" left out; names compared
// in lower case, as the transfer library names the server's files), so that
// a fast but wrong run shows.
//
// Run:
//   make bench && build-bench/bench/register_vs_lftp
//   options: --rounds N (5), --pupils N (1000), --server vsftpd|pyftpdlib (both)
// Needs lftp, vsftpd and /usr/bin/python3 with pyftpdlib
// (scripts/install-deps.sh); vsftpd needs root. A server that cannot be
// started is reported and left out. The exit status is 1 when a run failed
// or a copy differed.
#include "bench/FtpPeers.h"
#include "bench/NoQuestions.h"

#include "core/Globals.h"
#include "core/SiteConfig.h"
#include "core/clsNet.h"
#include "core/clsSystem.h"
#include "platform/Dialogs.h"
#include "platform/Ini.h"
#include "pupils/TeacherRegister.h"
#include "pupils/clsPupils.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

namespace {

using namespace talvix::bench;

const QString Section = QStringLiteral("Pupils_7a");
const QString ListFile = QStringLiteral("TalvLog.dat");
const QString TalvixBase = QStringLiteral("/talvix/stats");
const QString LftpRemote = QStringLiteral("/lftp/stats/7a");
constexpr int ChangedPupils = 10;

QString pupilName(int k) {
    return QString::number(0x10101 + k, 16);
}

// A pupil file of a few records, its bytes naming the pupil and the round.
QByteArray pupilFile(int k, int round) {
    QByteArray record =
        "pupil " + pupilName(k).toLatin1() + " round " + QByteArray::number(round) + '\n';
    return record.leftJustified(512, ' ').repeated(4);
}

bool buildRegister(const QString& root, int pupils) {
    if (!QDir().mkpath(root)) return false;
    if (!writeFile(root + QStringLiteral("/x0.elv"), QByteArray(512, 'r'))) return false;
    for (int k = 0; k < pupils; ++k) {
        const QString name = pupilName(k);
        if (!writeFile(root + u'/' + name + QStringLiteral(".elv"), pupilFile(k, 0)) ||
            !QDir(root).mkdir(name) ||
            !writeFile(root + u'/' + name + QStringLiteral("/ex1_1.wav"),
                       QByteArray(8000, char(k))) ||
            !writeFile(root + u'/' + name + QStringLiteral("/ex1_1.X"),
                       "typed by " + name.toLatin1() + "\r\n"))
            return false;
    }
    return true;
}

// Round r rewrites the pupil files of ten pupils spread over the register
// and adds a recording to each of their folders.
bool changeRegister(const QString& root, int pupils, int round) {
    for (int j = 0; j < ChangedPupils; ++j) {
        const int k = (j * (pupils / ChangedPupils) + round * 7) % pupils;
        const QString name = pupilName(k);
        if (!writeFile(root + u'/' + name + QStringLiteral(".elv"), pupilFile(k, round)) ||
            !writeFile(root + u'/' + name + QStringLiteral("/ex%1_1.wav").arg(round + 1),
                       QByteArray(8000, char(round))))
            return false;
    }
    return true;
}

// The register's folder on this computer: the section's Pupildir key.
void useFolder(const QString& folder) {
    talvix::platform::ini::write(talvix::the::system().Ini(), Section,
                                 {{QStringLiteral("Pupildir"), folder}});
    talvix::clsPupils& pupils = talvix::the::pupils();
    pupils.InitSel();
    pupils.section(Section);
    pupils.ReadDirDrive();
}

struct Results {
    QString server;
    std::optional<Sample> firstSend[2], firstFetch[2];
    std::vector<Sample> talvixSend, lftpSend, talvixFetch, lftpFetch;
    int rounds = 0;
    int wrong = 0;
    bool failed = false;
};

Results runServer(Server& server, const Options& options) {
    Results r;
    r.server = server.name();
    auto failed = [&](const QString& what) {
        say(QStringLiteral("  FAILED: ") + what);
        r.failed = true;
        return r;
    };
    QTemporaryDir dir;
    const QString teacher = dir.path() + QStringLiteral("/teacher");
    const QString otherT = dir.path() + QStringLiteral("/other-talvix");
    const QString otherL = dir.path() + QStringLiteral("/other-lftp");
    if (!buildRegister(teacher, options.count))
        return failed(QStringLiteral("cannot write the register"));
    QDir().mkpath(otherT);
    QDir().mkpath(otherL);
    say(QStringLiteral("%1 on 127.0.0.1:%2 as %3: a register of %4 pupil files and %4 folders "
                       "(%5 files); each round changes %6 pupils")
            .arg(server.name())
            .arg(server.port())
            .arg(server.user())
            .arg(options.count)
            .arg(1 + 3 * options.count)
            .arg(ChangedPupils));

    Lftp lftp(server);
    // The server lists the register.
    const QString stats = dir.path() + QStringLiteral("/stats.dat");
    if (!writeFile(stats, "1\r\n7a,2026\r\n") ||
        !lftp.run(QStringLiteral("mkdir -p %1; put \"%2\" -o %1/stats.dat").arg(TalvixBase, stats)))
        return failed(QStringLiteral("cannot list the register: ") + lftp.error());

    talvix::clsServer& site = talvix::the::siteConfig().statserver;
    site.Hostname = QStringLiteral("127.0.0.1:%1").arg(server.port());
    site.UserID = server.user();
    site.Password = server.password();
    site.Path = TalvixBase;
    site.Putfile = QStringLiteral("statput.dat");
    useFolder(teacher);
    talvix::TeacherRegister window;
    window.Load();
    talvix::clsNet& net = talvix::the::pupils().connection();
    if (!net.NetCreated()) return failed(QStringLiteral("no transfer object"));

    auto sendT = [&] {
        window.mnuIntPut_Click();
        net.Quit();
        return true;
    };
    auto fetchT = [&] {
        useFolder(otherT);
        const auto s = measure(server, [&] {
            window.mnuIntGet_Click();
            net.Quit();
            return true;
        });
        useFolder(teacher);
        return s;
    };
    auto sendL = [&] {
        return lftp.run(QStringLiteral("mirror -R --only-newer --delete -X %1 \"%2\" %3")
                            .arg(ListFile, teacher, LftpRemote));
    };
    auto fetchL = [&] {
        return lftp.run(QStringLiteral("mirror --only-newer %1 \"%2\"").arg(LftpRemote, otherL));
    };
    auto check = [&](QString& why) {
        const auto original = snapshot(teacher, ListFile, Qt::CaseInsensitive);
        const QString t = difference(original, otherT, ListFile, Qt::CaseInsensitive);
        const QString l = difference(original, otherL, ListFile, Qt::CaseInsensitive);
        why.clear();
        if (!t.isEmpty()) why += QStringLiteral(" talvix's copy: ") + t;
        if (!l.isEmpty()) why += QStringLiteral(" lftp's copy: ") + l;
        return why.isEmpty();
    };
    auto error = [&](int tool) {
        return tool             ? lftp.error()
               : net.transfer() ? net.transfer()->formInfo().simplified()
                                : QString();
    };

    // The whole register up and down once.
    r.firstSend[0] = measure(server, sendT);
    r.firstFetch[0] = fetchT();
    r.firstSend[1] = measure(server, sendL);
    if (!r.firstSend[1]) return failed(QStringLiteral("lftp's first send: ") + error(1));
    r.firstFetch[1] = measure(server, fetchL);
    if (!r.firstFetch[1]) return failed(QStringLiteral("lftp's first fetch: ") + error(1));
    QString why;
    if (!check(why)) return failed(QStringLiteral("after the first send and fetch:") + why);
    say(QStringLiteral("  whole register: send talvix %1 ms, lftp %2 ms (ratio %3); "
                       "fetch talvix %4 ms, lftp %5 ms (ratio %6)")
            .arg(ms(r.firstSend[0]->ms), ms(r.firstSend[1]->ms))
            .arg(r.firstSend[0]->ms / r.firstSend[1]->ms, 0, 'f', 2)
            .arg(ms(r.firstFetch[0]->ms), ms(r.firstFetch[1]->ms))
            .arg(r.firstFetch[0]->ms / r.firstFetch[1]->ms, 0, 'f', 2));

    for (int round = 1; round <= options.rounds && !stopping; ++round) {
        if (!changeRegister(teacher, options.count, round))
            return failed(QStringLiteral("cannot change the register"));
        const bool talvixFirst = round % 2;
        std::optional<Sample> send[2], fetch[2];
        for (int i = 0; i < 2; ++i) {
            const int tool = talvixFirst ? i : 1 - i;
            send[tool] = tool ? measure(server, sendL) : measure(server, sendT);
            if (!send[tool])
                return failed(QStringLiteral("round %1, lftp's send: ").arg(round) + error(1));
        }
        for (int i = 0; i < 2; ++i) {
            const int tool = talvixFirst ? i : 1 - i;
            fetch[tool] = tool ? measure(server, fetchL) : fetchT();
            if (!fetch[tool])
                return failed(QStringLiteral("round %1, lftp's fetch: ").arg(round) + error(1));
        }
        r.talvixSend.push_back(*send[0]);
        r.lftpSend.push_back(*send[1]);
        r.talvixFetch.push_back(*fetch[0]);
        r.lftpFetch.push_back(*fetch[1]);
        ++r.rounds;
        const bool right = check(why);
        r.wrong += !right;
        say(QStringLiteral("  round %1: send talvix %2 ms, lftp %3 ms; fetch talvix %4 ms, "
                           "lftp %5 ms; %6")
                .arg(round)
                .arg(ms(send[0]->ms), ms(send[1]->ms), ms(fetch[0]->ms), ms(fetch[1]->ms))
                .arg(right ? QStringLiteral("copies equal the teacher's")
                           : QStringLiteral("WRONG:") + why));
    }
    window.Unload();
    site = talvix::clsServer{};
    return r;
}

void printSummary(const Results& r, int pupils) {
    if (r.rounds == 0) return;
    say(QStringLiteral("  %1  %2 rounds, %3 with a wrong copy (cmds/folder: per pupil)")
            .arg(r.server)
            .arg(r.rounds)
            .arg(r.wrong));
    printTableHead();
    printDirection(QStringLiteral("send"), r.talvixSend, r.lftpSend, pupils, {});
    printDirection(QStringLiteral("fetch"), r.talvixFetch, r.lftpFetch, pupils, {});
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Options options;
    options.count = 1000;
    std::vector<Results> all;
    return runBench(
        QStringLiteral("register_vs_lftp"), QStringLiteral("--pupils"), ChangedPupils, 50000,
        options,
        [&](const QString& version) {
            return QStringLiteral("talvix's register window beside lftp %1 (\"%2\", otherwise its "
                                  "defaults; a new process per run); %3 rounds.")
                .arg(version, LftpSettings)
                .arg(options.rounds);
        },
        [&](Server& server) {
            all.push_back(runServer(server, options));
            return !all.back().failed && all.back().wrong == 0;
        },
        [&] {
            say(QStringLiteral("\nsummary (%1 pupils):").arg(options.count));
            for (const Results& r : all)
                printSummary(r, options.count);
        });
}

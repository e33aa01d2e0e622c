// The pupil log-in and the register settings, each beside one plain read
// of the files it reads:
// - BM_LogIn: a register of 1,000 pupils (4 classes of 10 groups of 25),
//   from the pupil's choice in the tree window to LoggedIn (the pupil file's
//   record 1 read, the names set, the pupil's folder looked for), beside one
//   read of that pupil's record 1 (open, read, close);
// - BM_ReadDirDrive: the settings of one register read from a system INI
//   file of 100 register sections, beside one read of that file;
// - BM_BuildRegisterList: the administration window's register list read
//   from a system INI file of 1,000 sections of which 100 are registers
//   (the file read, decoded and parsed), beside one read of that file.
// The "ratio" counter is our time over the plain read's, both timed in the
// same iterations.
#include "bench/NoQuestions.h"
#include "core/Globals.h"
#include "core/clsSystem.h"
#include "platform/FileOps.h"
#include "platform/Ini.h"
#include "platform/RecordFile.h"
#include "platform/Vb.h"
#include "pupils/ClsStudent.h"
#include "pupils/PupilParts.h"
#include "pupils/PupilRegisterList.h"
#include "pupils/clsPupils.h"
#include "registertree/RegisterContext.h"
#include "registertree/RegisterTreeWindow.h"
#include "registertree/tests/RegisterFixture.h"
#include "tests/support/ExerciseWindowDouble.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <vector>

namespace {

using namespace talvix;
using Clock = std::chrono::steady_clock;

constexpr int Classes = 4;
constexpr int Groups = 10;
constexpr int PupilsPerGroup = 25;
constexpr int Sections = 100;

double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

struct NoAdministration : IRegisterAdministration {
    void ShowModal(const QString&) override {}
};
struct NoPanel : IPupilControlPanel {
    void ButtVisible(int, bool) override {}
};
struct NoPortfolio : IPupilPortfolio {
    void CreatePortfolio() override { the::student().PortfolioSet = true; }
};

// The tree window: the pupil "chosen" is the next one.
struct ChoosingTree : IRegisterTreeWindow {
    void Load() override {}
    void Unload() override {}
    bool isLoaded() const override { return true; }
    void ShowModal() override {
        RegisterListRecord& r = the::registers().WorkingRegister.Path[3];
        r.RegNr = pupils[next++ % pupils.size()];
        r.Name = QStringLiteral("Pupil");
    }
    bool Cancelled() const override { return false; }
    QString LoadedSection() const override { return {}; }
    RegisterTreeModel& model() override { std::abort(); }
    clsNet* RegisterNet() override { return nullptr; }
    std::optional<bool> CreateNewItem() override { return std::nullopt; }
    void ImportElevfil() override {}
    void Exportera(int) override {}
    void Rename() override {}
    std::vector<int32_t> pupils;
    size_t next = 0;
};

// The home with its system INI file of 100 register sections and the
// register of 1,000 pupils, each with its folder made.
struct School {
    School() {
        platform::UserDialogs::install(&dialogs);
        home = dir.path() + "/";
        the::system().Init({"Homedir=" + home});
        QByteArray ini = "[SYSTEM]\r\nMp3=MCI\r\n";
        for (int s = 0; s < Sections; ++s)
            ini +=
                QString("[Pupils_%1]\r\nPupildir=%2reg%1\r\nTitle=Class %1\r\nCancelresults=2\r\n"
                        "NoStat=False\r\nSingleStat=False\r\nSelfAdd=True\r\nMP3=True\r\n"
                        "LOGGING=True\r\nVisibleBooks=BOOK1 BOOK2 BOOK3\r\n\r\n")
                    .arg(s)
                    .arg(home)
                    .toLatin1();
        QFile f(home + "talvix.ini");
        f.open(QIODevice::WriteOnly);
        f.write(ini);
        f.close();
        platform::ini::clearCache();
        test::FixtureItem root{0, "School", {}};
        for (int c = 1; c <= Classes; ++c) {
            test::FixtureItem form{c, QString("Class %1").arg(c), {}};
            for (int g = 1; g <= Groups; ++g) {
                const int32_t group = c * 256 + g;
                test::FixtureItem inGroup{group, QString("Group %1").arg(g), {}};
                for (int p = 1; p <= PupilsPerGroup; ++p) {
                    const int32_t pupil = group * 256 + p;
                    inGroup.children.push_back({pupil, QString("Pupil %1").arg(p)});
                    inGroup.children.back().personalCode = 1;
                    tree.pupils.push_back(pupil);
                    QDir().mkpath(home + "reg0/" + platform::vb::Hex(pupil));
                }
                form.children.push_back(inGroup);
            }
            root.children.push_back(form);
        }
        test::writeRegister(home + "reg0/", ".elv", root);
        the::pupilParts().administration.connect(administration);
        the::pupilParts().controlPanel.connect(panel);
        the::pupilParts().portfolio.connect(portfolio);
        the::registerTreeWindows().pupils.connect(tree);
        window.connect();
        the::pupils().InitSel();
        the::pupils().section("Pupils_0");
        the::pupils().ReadDirDrive();
    }
    QTemporaryDir dir;
    QString home;
    bench::NoQuestions dialogs;
    NoAdministration administration;
    NoPanel panel;
    NoPortfolio portfolio;
    ChoosingTree tree;
    test::ExerciseWindowDouble window;
};

School& school() {
    static School s;
    return s;
}

void BM_LogIn(benchmark::State& state) {
    School& s = school();
    the::pupils().section("Pupils_0");
    the::pupils().ReadDirDrive();
    Clock::duration ours{}, plain{};
    for (auto _ : state) {
        the::state().LoggedIn = false;
        const auto start = Clock::now();
        the::student().anmälan2();
        const auto end = Clock::now();
        if (!the::state().LoggedIn) state.SkipWithError("not logged in");
        platform::RecordFile file;
        const int32_t chosen = s.tree.pupils[(s.tree.next - 1) % s.tree.pupils.size()];
        file.open(s.home + "reg0/" + platform::vb::Hex(chosen) + ".elv", 512,
                  platform::RecordFile::Mode::Read);
        benchmark::DoNotOptimize(file.read(1));
        file.close();
        plain += Clock::now() - end;
        ours += end - start;
    }
    state.counters["pupils"] = static_cast<double>(s.tree.pupils.size());
    state.counters["ratio"] = seconds(ours) / seconds(plain);
}
BENCHMARK(BM_LogIn);

// 900 book sections and 100 register sections, mixed.
QString bigIni(const QString& folder) {
    const QString path = folder + "big.ini";
    QByteArray ini = "[SYSTEM]\r\nMp3=MCI\r\n";
    for (int s = 0; s < 1000; ++s) {
        if (s % 10 == 0)
            ini += QString("[Pupils_%1]\r\nPupildir=/reg%1\r\nTitle=Class %1\r\n"
                           "NoStat=False\r\nSingleStat=False\r\nInvisible=False\r\n\r\n")
                       .arg(s)
                       .toLatin1();
        else
            ini += QString("[Book%1]\r\nTitle=Book %1\r\nXDrive1=\r\nXDir1=/books/b%1\r\n"
                           "Invisible=False\r\n\r\n")
                       .arg(s)
                       .toLatin1();
    }
    platform::writeWholeFile(path, ini);
    return path;
}

void BM_BuildRegisterList(benchmark::State& state) {
    School& s = school();
    const QString path = bigIni(s.home);
    const PupilRegisterList::Words words{"No statistics", "Single statistics", "Full statistics",
                                         "Invisible", "Visible"};
    Clock::duration ours{}, plain{};
    size_t listed = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        QByteArray bytes;
        platform::readWholeFile(path, bytes);
        const PupilRegisterList list(platform::fromCp1252(bytes), true, words);
        listed = list.items().size();
        const auto end = Clock::now();
        QByteArray again;
        platform::readWholeFile(path, again);
        benchmark::DoNotOptimize(again);
        plain += Clock::now() - end;
        ours += end - start;
    }
    state.counters["listed"] = static_cast<double>(listed);
    state.counters["ratio"] = seconds(ours) / seconds(plain);
}
BENCHMARK(BM_BuildRegisterList);

void BM_ReadDirDrive(benchmark::State& state) {
    School& s = school();
    Clock::duration ours{}, plain{};
    int k = 0;
    for (auto _ : state) {
        the::pupils().section(QString("Pupils_%1").arg(k++ % Sections));
        const auto start = Clock::now();
        the::pupils().ReadDirDrive();
        const auto end = Clock::now();
        QFile f(s.home + "talvix.ini");
        f.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(f.readAll());
        f.close();
        plain += Clock::now() - end;
        ours += end - start;
    }
    state.counters["sections"] = Sections;
    state.counters["ratio"] = seconds(ours) / seconds(plain);
}
BENCHMARK(BM_ReadDirDrive);

} // namespace

BENCHMARK_MAIN();

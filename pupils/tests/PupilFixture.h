#pragma once
// The pupil register's test fixture: a fresh home whose system INI file
// gets the register sections a test writes, a register folder below a
// temporary folder, scripted dialogs, and doubles of what the register and
// the log-in reach above them: the administration window, the control
// panel, the portfolio, the exercise window and the pupil-register tree
// window (which "chooses" the record a test gives it).

#include "core/Exit.h"
#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/ProgramParts.h"
#include "core/clsSystem.h"
#include "platform/Ini.h"
#include "platform/RecordFile.h"
#include "pupils/ClsStudent.h"
#include "pupils/PupilParts.h"
#include "pupils/clsPupils.h"
#include "registertree/RegisterContext.h"
#include "registertree/RegisterListRecord.h"
#include "registertree/RegisterTreeWindow.h"
#include "registertree/tests/RegisterFixture.h"
#include "tests/support/ExerciseWindowDouble.h"
#include "tests/support/FreshHome.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <optional>
#include <utility>
#include <vector>

namespace talvix::test {

struct AdministrationDouble : IRegisterAdministration {
    void ShowModal(const QString& tag) override { tags.push_back(tag); }
    std::vector<QString> tags;
};

struct ControlPanelDouble : IPupilControlPanel {
    void ButtVisible(int index, bool visible) override { shown.emplace_back(index, visible); }
    std::vector<std::pair<int, bool>> shown;
};

struct PortfolioDouble : IPupilPortfolio {
    void CreatePortfolio() override {
        ++made;
        the::student().PortfolioSet = true;
    }
    int made = 0;
};

// The pupil-register tree window: ShowModal copies the chosen record into
// the working register's path (or leaves it cancelled) and notes the
// working register as it was handed over.
struct PupilTreeDouble : IRegisterTreeWindow {
    void Load() override { loaded = true; }
    void Unload() override {
        loaded = false;
        ++unloads;
    }
    bool isLoaded() const override { return loaded; }
    void ShowModal() override {
        handed.push_back(the::registers().WorkingRegister);
        cancelled = !choice;
        if (choice) the::registers().WorkingRegister.Path[3] = *choice;
    }
    bool Cancelled() const override { return cancelled; }
    QString LoadedSection() const override { return {}; }
    RegisterTreeModel& model() override { std::abort(); }
    clsNet* RegisterNet() override { return nullptr; }
    std::optional<bool> CreateNewItem() override { return std::nullopt; }
    void ImportElevfil() override {}
    void Exportera(int) override {}
    void Rename() override {}

    std::optional<RegisterListRecord> choice;
    std::vector<RegisterContext> handed;
    bool loaded = false;
    bool cancelled = false;
    int unloads = 0;
};

class PupilFixture : public FreshHome {
protected:
    void SetUp() override {
        FreshHome::SetUp();
        throwOnExit(true);
        the::pupilParts().administration.connect(administration);
        the::pupilParts().controlPanel.connect(panel);
        the::pupilParts().portfolio.connect(portfolio);
        the::registerTreeWindows().pupils.connect(tree);
        window.connect();
    }
    void TearDown() override {
        throwOnExit(false);
        FreshHome::TearDown();
    }

    QString ini() const { return the::system().Ini(); }
    // Writes keys of a section of the system INI file.
    void section(const QString& name, const std::vector<std::pair<QString, QString>>& keys) {
        ASSERT_TRUE(platform::ini::write(ini(), name, keys));
    }
    QString key(const QString& section, const QString& name) const {
        return platform::ini::read(ini(), section, name, QStringLiteral("<none>"));
    }
    // The register "Pupils_7a" in folder (below the temporary folder), read.
    void useRegister(std::vector<std::pair<QString, QString>> keys = {},
                     const QString& folder = QStringLiteral("reg")) {
        keys.emplace_back(QStringLiteral("Pupildir"), dir.path() + folder);
        section(QStringLiteral("Pupils_7a"), keys);
        pupils().InitSel();
        pupils().section(QStringLiteral("Pupils_7a"));
        pupils().ReadDirDrive();
    }
    // A register of one class (1), one group (&H101) and pupils in it, with
    // their pupil files (their own list files).
    void writePupils(const std::vector<FixtureItem>& inGroup) {
        QDir().mkpath(pupils().Prefix());
        writeRegister(pupils().Prefix(), QStringLiteral(".elv"),
                      {0, "School", {{1, "7A", {{0x101, "Group", inGroup}}}}});
    }
    static RegisterListRecord pupil(int32_t regNr, const QString& name) {
        RegisterListRecord r;
        r.RegNr = regNr;
        r.Name = name.leftJustified(RegisterListRecord::NameLength);
        return r;
    }
    // Record 1 of a pupil file.
    RegisterListRecord head(const QString& file) const {
        platform::RecordFile f;
        RegisterListRecord r;
        if (f.open(file, 512, platform::RecordFile::Mode::Read))
            r = RegisterListRecord::fromBuffer(f.read(1));
        return r;
    }
    QString pupilFile(const QString& hex) const { return pupils().Prefix() + hex + ".elv"; }

    static clsPupils& pupils() { return the::pupils(); }
    static ClsStudent& student() { return the::student(); }
    static bool loggedIn() { return the::state().LoggedIn; }

    ScriptedDialogs dialogs;
    TempDir dir;
    AdministrationDouble administration;
    ControlPanelDouble panel;
    PortfolioDouble portfolio;
    PupilTreeDouble tree;
    ExerciseWindowDouble window;
};

} // namespace talvix::test

#pragma once
// Doubles of the program parts the register tree window calls (the pupil
// register, the scores, the exercise), texts that show how each caption was
// put together, and a pupil register to show. No test framework: the
// benchmark uses them too.

#include "core/ITexts.h"
#include "core/ProgramParts.h"
#include "core/clsNet.h"
#include "registertree/RegisterListRecord.h"
#include "registertree/RegisterNodes.h"
#include "registertree/tests/RegisterFixture.h"
#include "tests/support/ExerciseDouble.h"

#include <QStringList>

namespace talvix::test {

// Texts that name their parts: tx(n) is "<n>", a level noun "B1.0.3" (book
// or pupils, level, form, determiner), a caption "cap:" and its name, an
// instruction text "rtf:" and its screen id. FyllI appends its value after a
// blank (no "<n>" has a "]").
class NamingTexts : public ITexts {
public:
    QString tx(int number) override { return QStringLiteral("<%1>").arg(number); }
    bool LoadLanguage(const QString&) override { return true; }
    QString caption(const QString& name) override { return QStringLiteral("cap:") + name; }
    QString Selnamn(bool typ, int level, int form, int förord) override {
        return QStringLiteral("%1%2.%3.%4")
            .arg(typ ? QStringLiteral("B") : QStringLiteral("P"))
            .arg(level)
            .arg(form)
            .arg(förord);
    }
    QString getRTF(const QString& id) override { return QStringLiteral("rtf:") + id; }
};

struct PupilsDouble : IPupilRegister {
    bool noStat = true;
    bool selfAdd = false;
    clsNet statNet;
    bool hasNet = false;
    void SelectPup() override {}
    bool CheckPupils() override { return true; }
    void UnloadRegisterTree() override {}
    void SendPupilData() override {}
    bool NoStat() const override { return noStat; }
    bool SelfAdd() const override { return selfAdd; }
    clsNet* net() override { return hasNet ? &statNet : nullptr; }
    void setTempNoStat(bool on) override { noStat = on; }
    bool IsBookVisible(const QString&) const override { return true; }
};

struct ScoresDouble : IScores {
    int symbolCalls = 0;
    int nodesSeen = 0;
    void GoTracking() override {}
    void ViewStat() override {}
    bool DoneBefore(const RegisterListRecord&) override { return false; }
    void SetSymbol(RegisterNodes& nodes) override {
        ++symbolCalls;
        nodesSeen = nodes.count();
    }
};

struct TreeExercise : ExerciseDouble {
    QStringList calls;
    int32_t lastLoaded = -1; // the exercise LastLoaded answers true for
    QString sectionName = QStringLiteral("Grammar");
    bool newDir = true;
    bool readData = true;
    bool LastLoaded(int32_t regNr, const QString& section) override {
        calls << QStringLiteral("LastLoaded %1 %2").arg(regNr, 0, 16).arg(section);
        return regNr == lastLoaded && section == sectionName;
    }
    int32_t RegNr() const override { return lastLoaded; }
    QString section() const override { return sectionName; }
    void SetupNewRegNr(int32_t regNr) override {
        calls << QStringLiteral("SetupNewRegNr %1").arg(regNr, 0, 16);
    }
    bool SetNewDir(int32_t regNr, bool create) override {
        calls << QStringLiteral("SetNewDir %1 %2").arg(regNr, 0, 16).arg(create);
        return newDir;
    }
    bool ReadData() override {
        calls << QStringLiteral("ReadData");
        return readData;
    }
    void ShowFilledIn() override { calls << QStringLiteral("ShowFilledIn"); }
    int resetLastLoadedCalls = 0;
    void ResetLastLoaded() override { ++resetLastLoadedCalls; }
};

// A pupil register: classes, groups, pupils. Pupil 10101 has the personal
// code 1234 in its group's list.
inline FixtureItem pupilRegister() {
    return {0,
            QStringLiteral("School"),
            {{1,
              QStringLiteral("Class 7A"),
              {{0x101,
                QStringLiteral("Group 1"),
                {{0x10101, QStringLiteral("Anna"), {}, 0, 250, 0, {}, 1234},
                 {0x10102, QStringLiteral("Bert")}}},
               {0x102, QStringLiteral("Group 2"), {{0x10201, QStringLiteral("Cecilia")}}}}},
             {2, QStringLiteral("Class 7B"), {{0x201, QStringLiteral("Group 3")}}}}};
}

} // namespace talvix::test

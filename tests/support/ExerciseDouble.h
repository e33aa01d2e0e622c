#pragma once
// A current exercise that does nothing: nothing opens, prepares or reads,
// no exercise was loaded last. A test derives from it and overrides what it
// watches.

#include "core/ProgramParts.h"

#include <QString>

namespace talvix::test {

struct ExerciseDouble : IExercise {
    bool BytNSetup() override { return true; }
    void RemoveWorkdir() override {}
    bool LastLoaded(int32_t, const QString&) override { return false; }
    int32_t RegNr() const override { return 0; }
    QString section() const override { return {}; }
    void SetupNewRegNr(int32_t) override {}
    bool SetNewDir(int32_t, bool) override { return true; }
    bool ReadData() override { return true; }
    void ShowFilledIn() override {}
    bool OpenWebFile() override { return false; }
    QString Workdir() const override { return {}; }
    void setWorkdir(const QString&) override {}
    QString KORRDIR() const override { return markingFolder; }
    void setKORRDIR(const QString& folder) override { markingFolder = folder; }
    void ResetLastLoaded() override {}
    int Version() const override { return 0; }
    int AntalOrd() const override { return 0; }
    QString pOrd(int) const override { return {}; }
    int antalknappar() const override { return 0; }
    void DrawPictures() override {}
    void PrintButtons() override {}
    void ClearLinks() override {}
    bool TypeSelected() const override { return false; }
    void setTypeSelected(bool) override {}

    QString markingFolder;
};

} // namespace talvix::test

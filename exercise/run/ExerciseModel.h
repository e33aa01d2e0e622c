#pragma once
// IExerciseModel: what the exercise's helpers (the page's parts, the
// opening, the start, the type help, the import) reach of the exercise that
// owns them: its data (ExerciseState), the few steps they call back, and
// the sub-objects it owns. clsExercise implements it; the helpers include
// this, never clsExercise.h, so that the exercise stays the one unit above
// them.

namespace talvix {

struct ExerciseState;
class clsBackGround;
class clsIntroAv;
class clsKnappar;
class clsRättning;
class clsTypData;

class IExerciseModel {
public:
    virtual ~IExerciseModel() = default;

    // Which exercise it is, where its files are, its mode, its header.
    virtual ExerciseState& state() = 0;
    virtual const ExerciseState& state() const = 0;

    // The steps of clsExercise of the same names (clsExercise.h says what
    // each does).
    virtual bool ReadData() = 0;
    virtual bool SaveData(bool withText) = 0;
    virtual void DrawPictures() = 0;
    virtual void SetupControls() = 0;
    virtual bool startup(int mode) = 0;
    virtual bool BytNSetup() = 0;

    // The sub-objects the exercise owns.
    virtual clsRättning& Rättning() = 0;
    virtual clsIntroAv& IntroAv() = 0;
    virtual clsKnappar& Knappar() = 0;
    virtual clsBackGround& Background() = 0;
    virtual clsTypData& Typdata() = 0;
};

namespace the {
// The program's current exercise (the::exercise()) as its helpers reach
// it.
IExerciseModel& exerciseModel();
} // namespace the

} // namespace talvix

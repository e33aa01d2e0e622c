#pragma once
// The program's central single instances, created on first use and reached
// only through these functions; reset() drops them all (tests).

#include <QString>
#include <cstdint>

namespace talvix {

class clsSystem;
class clsGeneral;
class clsUser;
class clsBasicData;
class SiteConfig;
class ITexts;

// Program-wide values.
struct ProgramState {
    bool LoggedIn = false;        // a pupil or teacher is logged in
    bool WebMode = false;         // started to run a web package
    QString WebPackagePath;       // the web package named on the command line
    bool ScoresChanged = false;   // the pupil's work in the exercise changed
    bool ExerciseChanged = false; // the pupil has worked in the exercise
    bool KeyInProgress = false;   // a key in the answer box is being handled
    int32_t MixerTaskId = 0;      // the started mixer program, 0 when none
    // The punctuation set used when words are compared.
    QString Skiljetecken = QStringLiteral("\"([])-¡¿,.;?!:«»");
};

namespace the {
clsSystem& system();
clsGeneral& general();
clsUser& user();
clsBasicData& basicData();
SiteConfig& siteConfig();
ProgramState& state();
// The texts object: the stand-in until one is installed.
ITexts& texts();
// Installs the texts object (owned by the caller); nullptr: the stand-in.
void setTexts(ITexts* texts);
// Drops every instance; the next use makes new ones.
void reset();
} // namespace the

} // namespace talvix

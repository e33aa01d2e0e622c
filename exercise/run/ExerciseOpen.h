#pragma once
// Opening the chosen exercise (clsExercise.BytNSetup), once its work folder
// is prepared. In this order:
//   1. The type, sub-type and number of the exercise open before are noted.
//   2. Every sound is stopped and closed (flags 1).
//   3. The data file is read (clsExercise.ReadData); false at once when it
//      cannot be.
//   4. The sound control made ready, the page's background drawn, the
//      browser and media-player panes shown.
//   5. The book register's path brought up to date (UpdatePath).
//   6. The intro page laid out (IntroAv.Setup) when the exercise has an
//      intro or closing text.
//   7. The window's caption and control panel (clsExercise.SetupControls).
//   8. cmdIntro takes cmdGoOn's height.
//   9. When the pupil arrives by a link from elsewhere (the history's last
//      link names another number, or another book section, case ignored),
//      the intro page (with the intro sound when Finns bit 2 is set), and
//      a wait, letting window events run, while cmdGoOn shows. Nothing
//      waits while the dialogs answer unattended.
//  10. The start mode (ExerciseStartup::StartMode).
//  11. The start (clsExercise.startup), whose result is the opening's.
//  12. The exercise window gets the focus.
// An opening asked for while an exercise wait lets events run is refused
// (false, nothing done); the intro page's wait is such a wait.

#include <cstdint>

namespace talvix {

class IExerciseModel;

class ExerciseOpen {
public:
    static constexpr int CloseFlags = 1; // MMControl1 and the media-player pane

    explicit ExerciseOpen(IExerciseModel& exercise) : exercise_(exercise) {}

    // The opening above; true when the exercise runs.
    bool BytNSetup();

    // Unless the book has NoContext: when the path's theme record is not
    // the theme of regNr (regNr \ 256), the chapter record (when it is not
    // regNr \ 65536) and then the theme record are read as record 1 of
    // their list files (ContPrefix & Hex & the register's extension). A
    // list file that cannot be opened or read leaves its record as it was.
    static void UpdatePath(int32_t regNr);

private:
    bool arrivesFromElsewhere() const;
    void introPage();

    IExerciseModel& exercise_;
};

} // namespace talvix

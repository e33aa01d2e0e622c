#pragma once
// WorkFolder: the current exercise's work folder. An exercise is opened from
// a work folder holding a fresh copy of its files; this class prepares that
// copy (SetNewDir) and removes the exercise's files again when they are no
// longer wanted. It works on the exercise's data (ExerciseState: xdir2 the
// storage folder, xdir1 and workdir the work folder, korrDir the marking
// folder) and on the open book (the::book()).
//
// Preparing (SetNewDir): the exercise is made current, its folders made,
// the players closed, the work folder cleared, the exercise fetched from
// the book server when the book asks for it, the storage folder's plain
// files copied in with their times (hidden files and sub-folders are
// not), the marking folder's data.tqx, bakgrund.tvx, intro.tvx and
// avslut.tvx laid over them as a set (a file the marking folder lacks is
// missing afterwards) and its copy.tvx over the work copy, then the
// collected sound prepared. A busy
// pointer and the loading notice (the book's loading picture, else text
// 3406) are shown meanwhile.
//
// Clearing: stale scratch folders beside the work folder ("talvtemp" and
// one or two more characters) are removed; the work folder's files are
// deleted in passes, ten retries for the whole folder with 0.1 s waits
// that let window events run, then by force; when a file still stays, the
// exercise moves to a fresh folder ("talvtemp1" to "talvtempFF") that the
// next clearing sweeps away.
//
// Fetching: the storage folder is made the server's copy of the exercise
// folder (Interpath & Hex(RegNr)): every file of it loses its archive mark,
// the fetch marks what the server lists, and only after a fetch that
// succeeded are the unmarked files deleted. The fetch takes the folder's
// own files only, so its sub-folders are left alone, and the folder's list
// file (TalvLog.dat) is the transfer library's and always stays.
//
// A book whose work folder is the exercise's own storage folder (equal
// prefixes) keeps every stored file: there is no clearing, no copy, no
// marking overlay (the reader takes the marking copy itself), no collected
// sound written, and neither RemoveWorkdir nor the program's end removes
// the folder.
//
// Failures: a missing exercise gives text 3403 (an author is asked, text
// 3407, whether to make it); a storage or work folder that cannot be made
// gives text 2714; an exercise the server does not have ends the
// preparation, and so does a collected sound that cannot be prepared (its
// routine shows why). Each gives false with the previous exercise current
// again; once the work folder was cleared, that exercise no longer counts
// as loaded (clsExercise::LastLoaded), so choosing it prepares it anew. A
// file that cannot be copied into the work folder shows text 3217 and ends
// the program (the exit routine). Clearing and the clean-ups report nothing.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace talvix {

struct ExerciseState;

class WorkFolder {
public:
    // A clearing that must go to a fresh folder moves the exercise's work
    // side (xdir1 and workdir) there.
    explicit WorkFolder(ExerciseState& exercise);

    // Makes regNr the current exercise and prepares its work folder. create:
    // for an author, whether an exercise that does not exist is made
    // (nullopt: the author is asked). True when the work folder is ready (for
    // a new exercise: empty); false with the previous exercise current.
    bool SetNewDir(int32_t regNr, std::optional<bool> create = std::nullopt);

    // Closes the players, deletes the work folder's files and the folder
    // (what cannot be deleted stays), and forgets the exercise loaded last.
    void RemoveWorkdir();
    // Deletes the files of the pupil's work folder; the folder stays.
    // Nothing without a pupil's folder.
    void Cleanupworkfiles();
    // Deletes each file of the work folder that the storage folder does not
    // have. False at the first file that cannot be deleted (read-only, for
    // example); the ones before it stay deleted.
    bool RemoveTempFiles();
    // Deletes what the intonation display wrote beside the model sounds:
    // main, or line sounds 1 to 99 followed by "main", with the suffix d, s
    // or ds, ".wav" (case ignored). False as RemoveTempFiles.
    bool RemoveTempScopeFiles();

    // The clearing of a preparation (see above); it forgets the exercise
    // loaded last.
    void ClearWorkdir();
    // True when the work folder is the exercise's storage folder.
    bool SharesStorage() const;

    // Copies a file's bytes and its modification time, replacing a file of
    // that name. False when it could not be read or written.
    static bool copyFile(const QString& from, const QString& to);

    // The names the intonation display gives its files (RemoveTempScopeFiles).
    static bool isScopeFile(const QString& name);
    // A folder name the clearing sweeps away: "talvtemp" and one or two
    // more characters, case ignored.
    static bool isStaleScratchFolder(const QString& name);

    static constexpr int ClearRetries = 10;
    static constexpr double RetryWait = 0.1; // seconds
    static constexpr int FreshFolders = 255;
    // Word counts above this leave the word labels as they are.
    static constexpr int MaxLabelsHidden = 372;

private:
    bool missingExercise(int32_t previous, std::optional<bool> create);
    bool refuse(int32_t previous, const QString& folder);
    // The preparation given up once the loading notice is shown.
    bool abandon(int32_t previous);
    bool fetch();
    void copyStorage();
    void overlayMarking();
    void loadingNotice(bool on) const;
    void hidePreviousPage() const;
    void sweepStaleFolders() const;
    // The passes; true when a failure was pending at their end.
    bool deleteInPasses(const QString& work) const;
    // The forced pass; true when every file went.
    bool deleteByForce(const QString& work) const;
    void moveToFreshFolder();
    void forgetLoaded();
    [[noreturn]] void copyFailed(const QString& folder, const QString& name) const;

    ExerciseState& exercise_;
};

} // namespace talvix

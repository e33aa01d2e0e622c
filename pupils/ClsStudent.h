#pragma once
// ClsStudent: the logged-in pupil and the log-in itself.
//
// The pupil's names: the registration string (the pupil's RegNr in
// hexadecimal, "10203"; "1000000" for the anonymous pupil of a register
// without statistics or with one shared pupil file), the pupil folder
// (register folder & the string, no final "/"), the pupil file (the folder
// & ".elv") and the same two on the statistics server (Interfil,
// InterMapp).
//
// The personal code is the Single at byte 80 of the pupil's register
// record, record 1 of the pupil file: 0 none chosen yet (the pupil chooses
// one at the next log-in), 1 no code used, any other value the code to
// type, compared character by character with the value written as text
// ("1234"). Neither the code nor what was typed is ever logged.
//
// anmälan2, the four ways in, by the register (the::pupils()):
//   no statistics      the anonymous pupil at once, no dialog, no folder;
//   single statistics  the shared file: name and code asked the first
//                      time (record 1 read and written under a lock, so
//                      two copies at once ask once), the code afterwards;
//                      a file that cannot be used or a wrong code ends the
//                      program;
//   a preset pupil     (the section's PregNr) the pupil and its class and
//                      group records, without a code;
//   otherwise          the pupil chosen in the pupil-register tree window
//                      and the code checked; a wrong code, a file that
//                      cannot be read or a window left without a choice
//                      leave nobody logged in (a teacher who leaves it works
//                      on as the anonymous pupil of "PupilsNoStat").
// A log-in sets the program's LoggedIn and shows the control panel's
// statistics button.
//
// The pupil's saved work (PupilDataFiles.cpp): when an exercise closes,
// SaveDataFiles copies the pupil's recordings of its lines and the texts
// typed into it into the pupil folder under the exercise's save stem
// (GetSaveFileName) and, in an internet register, queues them for the
// statistics server:
//   recording of line n   stem & "." & Hex(n)  (".m" & Hex(n) in an MP3
//                         register; a line whose encoding fails is saved
//                         as wave under stem & "." & Hex(n))
//   typed texts           stem & ".X"
//   on the server         Interpath & registration & "/" & section &
//                         Hex(RegNr) & "." & Hex(n), and section & StatID
//                         ("000000.000000") & ".X"
// A copy is written beside its target and renamed over it, so a copy that
// fails keeps the old file; a folder that cannot be made or a file that
// cannot be copied is named in a message, and the other files are still
// saved. AppendHistory adds one record to "Logging.Y" (PupilHistory.h).
//
// One instance, the::student().

#include "core/ProgramParts.h"
#include "exercise/needs/Pupil.h"
#include "pupils/PupilParts.h"

#include <QString>
#include <cstdint>

class QObject;

namespace talvix {

struct RegisterListRecord;
class StatExerciseRecord;

class ClsStudent : public IStudent, public IPupilSession, public IPupilPortfolio {
public:
    static constexpr int32_t AnonymousRegNr = 0x1000000;

    QString Name;
    bool PortfolioSet = false;
    QObject* Portfolio = nullptr; // made by CreatePortfolio, not owned

    QString elevfil() const override { return pupilFile_; }
    void elevfil(const QString& file) { pupilFile_ = file; }
    QString Prefix() const { return prefix_; }
    void Prefix(const QString& prefix) { prefix_ = prefix; }
    QString ElevReg() const override { return registration_; }
    // Makes the pupil current: the names; with statistics kept, the pupil
    // folder made, fetched from the statistics server when the register
    // asks for it, and the portfolio made once.
    void ElevReg(const QString& registration);
    void anmälan2() override;
    QString Interfil() const { return remoteFile_; }
    // The remote file, and the remote folder: the file without ".elv".
    void SetInterfil(const QString& path);
    // A teacher window's choice of a pupil in the tree window (changes
    // allowed); the pupil's names are set, and LoggedIn.
    void Anmälan();
    void PRegNr(int32_t regNr) { presetPupil_ = regNr; }
    int32_t PRegNr() const { return presetPupil_; }
    QString Elevmapp() const override { return pupilFolder_; }
    // The start link's book: the text given goes into its section.
    void StartEx(const QString& text);
    QString InterMapp() const { return remoteFolder_; }
    QString Workdir() const override { return workFolder_; }
    void setWorkdir(const QString& folder) override { workFolder_ = folder; }
    bool HasPortfolio() const override { return Portfolio != nullptr; }

    // The saved work (see above).
    QString GetSaveFileName(int32_t regNr) const override;
    bool Internet() const override;
    QString Interpath() const override;
    void SaveDataFiles() override;
    // Appends record to the pupil's "Logging.Y" (the folder made when
    // missing); an exercise event whose name was never filled in shows
    // "Nil", the record written all the same.
    void AppendHistory(const StatExerciseRecord& record);
    // The portfolio component, handed the program's objects; PortfolioSet.
    void CreatePortfolio() override;

private:
    // The names ElevReg sets, without the folder, fetch or portfolio.
    void setNames(const QString& registration);
    void logInAnonymous();
    void logInShared();
    void logInPreset();
    void logInChosen();
    void loggedIn();

    // Fields not in the public part, in the order they are kept.
    QString prefix_;
    QString registration_;
    QString pupilFile_;
    QString remoteFolder_;
    QString remoteFile_;
    int32_t presetPupil_ = 0;
    QString pupilFolder_;
    QString workFolder_;
};

namespace the {
// The logged-in pupil, made on first use (the::reset() drops it).
ClsStudent& student();
} // namespace the

} // namespace talvix

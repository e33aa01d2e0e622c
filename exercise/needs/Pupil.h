#pragma once
// What the exercise model asks of the pupil's session (ClsStudent, with
// the register's statistics server of clsPupils): the logged-in pupil's
// folders and the names of the pupil's saved files, and the save of the
// pupil's data when an exercise is left. The register's server connection
// is the pupil register's (IPupilRegister::net, core/ProgramParts.h).

#include <QString>
#include <cstdint>

namespace talvix {

class IPupilSession {
public:
    virtual ~IPupilSession() = default;
    // The pupil's own folder, without a final "/" (Elevmapp); "" while
    // nobody is logged in.
    virtual QString Elevmapp() const = 0;
    // The pupil's work folder for the current exercise (recordings and the
    // other files the pupil makes), ending with "/"; "" while nobody is
    // logged in or no book is open.
    virtual QString Workdir() const = 0;
    // The pupil's registration number in hexadecimal (ElevReg).
    virtual QString ElevReg() const = 0;
    // The stem of the pupil's saved files of exercise regNr: the pupil's
    // folder, "/", the book section, "_" and the exercise's StatID
    // formatted "000000.000000" (its number in hexadecimal when the book
    // has no StatIDs).
    virtual QString GetSaveFileName(int32_t regNr) const = 0;
    // The register keeps its pupils' files on the statistics server, and
    // its folder there (Interpath); the pupil's registration string
    // follows it directly.
    virtual bool Internet() const = 0;
    virtual QString Interpath() const = 0;
    // Saves the pupil's recordings and typed answers of the exercise into
    // the pupil's folder (closing the typed-answer file), queues them for
    // the statistics server, then saves the result record.
    virtual void SaveDataFiles() = 0;
};

} // namespace talvix

#pragma once
// What the history line and the typed-answer file (exercise/HistoryAndAnswers.h)
// need of the parts above the exercise model: the logged-in pupil's folders
// and the names of the pupil's saved files (ClsStudent), the pupil
// register's statistics server (clsPupils), and the word labels of the
// exercise window (frmRecord.Label1).
//
// The program connects them (the::historyAndAnswersParts()); a use of one
// that nobody connected ends the program with a message naming it. Tests
// connect doubles.

#include "core/Wiring.h"

#include <QString>
#include <cstdint>

namespace talvix {

class clsNet;

// The logged-in pupil's folders and saved files.
class IPupilFiles {
public:
    virtual ~IPupilFiles() = default;
    // The pupil's own folder, without a final "/" (Elevmapp); "" while
    // nobody is logged in.
    virtual QString Elevmapp() const = 0;
    // The pupil's work folder for the current exercise, ending with "/";
    // "" while nobody is logged in or no book is open.
    virtual QString Workdir() const = 0;
    // The pupil's registration number in hexadecimal (ElevReg).
    virtual QString ElevReg() const = 0;
    // The stem of the pupil's saved files of exercise regNr: the pupil's
    // folder, "/", the book section, "_" and the exercise's StatID
    // formatted "000000.000000" (its number in hexadecimal when the book
    // has no StatIDs).
    virtual QString GetSaveFileName(int32_t regNr) const = 0;
};

// The pupil register's statistics server.
class IPupilServer {
public:
    virtual ~IPupilServer() = default;
    // The register keeps its pupils' files on the statistics server.
    virtual bool Internet() const = 0;
    // The register's folder on the statistics server (Interpath); the
    // pupil's registration string follows it directly.
    virtual QString Interpath() const = 0;
    // The register's statistics-server connection; nullptr when it has none.
    virtual clsNet* net() = 0;
};

// The word labels of the exercise window: element w - 1 shows word w.
class IAnswerLabels {
public:
    virtual ~IAnswerLabels() = default;
    // The number of elements of the label array.
    virtual int count() const = 0;
    virtual QString Caption(int index) const = 0;
    virtual void setCaption(int index, const QString& text) = 0;
};

struct HistoryAndAnswersParts {
    wiring::Needed<IPupilFiles> pupil{"the pupil's folders and saved files (IPupilFiles)"};
    wiring::Needed<IPupilServer> server{"the pupil register's statistics server (IPupilServer)"};
    wiring::Needed<IAnswerLabels> labels{"the exercise window's word labels (IAnswerLabels)"};
};

namespace the {
// Made on first use; the::reset() disconnects its links.
HistoryAndAnswersParts& historyAndAnswersParts();
} // namespace the

} // namespace talvix

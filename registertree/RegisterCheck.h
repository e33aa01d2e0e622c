#pragma once
// RegisterCheck: the file-structure check of a register (a book's contents
// or a pupil register) against the tree built from it, with its error log.
//
// The check goes through the tree's nodes in index order and looks for
//  - illegal numbers: a number outside the range of its level (the root 0,
//    a chapter 1..FF, a theme 101..FFFF, an exercise 10101..FFFFFF);
//  - wrong order: a node whose number is not its parent's * 256 + place,
//    or that does not follow its previous sibling in rising numbers;
//  - internal errors: an own list file whose record 1 names the item
//    otherwise than the tree (the user is asked whether to correct it: OK
//    writes the tree's name into record 1 and logs nothing), carries another
//    number, or is missing, empty or shorter than one record;
//  - book contents only: exercise folders (numbers above &H10100) that no
//    node has;
//  - files in the register folder whose name, less its last four
//    characters, is a number that no node has (the root's files never).
// The error log "err" & n & ".log" in the register folder takes the lowest
// n of 0 to 19 that is free (19, overwritten, when all are taken): two head
// lines (the time, "yy mm dd / hh mm", and the folder), an empty line, then
// the sections that have entries. Windows-1252, CR LF. Fields of the wrong
// order and name lines are laid out in print zones of 14 columns.
//
// With errors the log stays, the user is told where it is and its items
// are shown through the viewer; without errors it is deleted. Text 455 is
// the message display's one-line message while the check runs.

#include "core/FileSystemObject.h"
#include "registertree/RegisterContext.h"
#include "registertree/RegisterNodes.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace talvix {

// Shows a text modally to the user, who may print it (the window hands the
// rich-text viewer). An empty function shows nothing.
using RegisterTextViewer = std::function<void(const QString& text)>;

class RegisterCheck {
public:
    static constexpr int LastLogNumber = 19;
    static constexpr int PrintZone = 14;

    // bookExercisePrefix: the book's exercise-folder prefix (ends "/"); not
    // used for a pupil register.
    RegisterCheck(const RegisterContext& reg, const RegisterNodes& nodes,
                  QString bookExercisePrefix, RegisterTextViewer viewer = {});

    // True when errors were found or the log could not be made.
    bool CheckErrors();

    // The log the check writes in a register folder (ends "/").
    static QString errorLogName(const QString& folder);
    // Makes the log at path anew and writes its three head lines (the
    // folder named is the one path lies in); nullptr, after a message box
    // naming it, when it cannot be made.
    static std::unique_ptr<TextStream> WriteErrorLog(const QString& path);
    // Fields laid out in print zones: each after the first starts at the
    // next column 14 * k + 1 after the end of the one before.
    static QString zoned(const QStringList& fields);
    // The items of a log as read back: an item ends at a comma or a line's
    // end, leading blanks dropped, an item in double quotes without them.
    static QStringList logItems(const QByteArray& bytes);

private:
    class Run;
    const RegisterContext& reg_;
    const RegisterNodes& nodes_;
    QString exercisePrefix_;
    RegisterTextViewer viewer_;
};

} // namespace talvix

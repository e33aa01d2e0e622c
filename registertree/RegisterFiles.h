#pragma once
// Names, opening and reading of a register's list files, and the rule that
// decides whether a hidden item is shown.
//
// Every function works on the register context it is given; the register
// tree window passes the::registers().WorkingRegister.
//
// Names on disk are compared without regard to case ("X0.Tvx", "x0.tvx"):
// local names go through the case-insensitive resolver, so an existing file
// is found whichever way its name is spelled and a new one is made as
// spelled here. Server names are spelled as given.

#include "registertree/RegisterContext.h"

#include <QString>
#include <vector>

namespace talvix {

// Folder & Hex(regNr) & Ext; 0 gives Folder & "x0" & Ext.
QString FileName(const RegisterContext& reg, int32_t regNr);
// The same name as spelled here, not looked up on disk: FileName gives it
// whenever a file of exactly that name exists.
QString spelledFileName(const RegisterContext& reg, int32_t regNr);
// RemoteFolder & Hex(regNr) & Ext; 0 gives RemoteFolder & "x0" & Ext.
QString RemoteFileName(const RegisterContext& reg, int32_t regNr);
// The folder prefix of the register's data folders: the book's exercise
// prefix for book contents, the pupils' prefix otherwise.
QString DataPrefix(const RegisterContext& reg, const QString& bookExercisePrefix,
                   const QString& pupilsPrefix);

// Opens the root list file through the shared data-file routine: Folder &
// "X0" & Ext when it exists, else an older register's Folder & "0" & Ext;
// when neither exists, -1 for a read-only open, else "X0" is made empty.
// Returns the file number, or the data-file routine's own failure values
// (-n an empty file opened read-only, -99 a read-only file opened for
// writing, -1 a missing folder).
int OpenCheck0(const RegisterContext& reg, bool readOnly);

// Whether a record is shown in the tree. A record marked hidden (see
// RegisterListRecord::markedHidden) is left out when HideHidden is set and
// changes are not allowed, and shown with image 5 when changes are allowed;
// every other record is shown with its image unchanged.
constexpr int HiddenImage = 5;
bool IsItemShown(const RegisterContext& reg, const RegisterListRecord& record, int& image);

// ---- Whole list files ------------------------------------------------------

// One list file read whole: the item's own record and its children in
// display order.
struct RegisterList {
    RegisterListRecord own;
    std::vector<RegisterListRecord> children;
};

enum class ListReadResult {
    Ok,
    Missing,    // no such file
    Unreadable, // it could not be opened
    Truncated,  // shorter than its own record or than ChildCount records
    BadCount,   // ChildCount below 0 or above 255
};

// Reads the list file at path (found without regard to case). Nothing is
// kept from a file that is not Ok; list is then left empty.
ListReadResult readRegisterList(const QString& path, RegisterList& list);

// A stored name without the blanks it is padded with at both ends.
QString trimBlanks(const QString& text);
// True for a name of 1 to 8 hexadecimal digits, letters in either case (the
// number part of a list file's or a folder's name).
bool isHexName(const QString& name);

} // namespace talvix

#pragma once
// The rules for a book's section name and folders in the system INI file.
//
// Stored form. Each folder of a book is a pair of keys in its section: a
// drive key and a folder key (XDrive1/XDir1, ...). On Linux the drive key is
// empty; a value stored in Windows form ("C:" with "\Talvix") is joined and
// mapped through paths::fromStored, the one mapping of stored paths. As
// read, a drive key keeps only its drive letter and colon ("c:\" gives
// "C:"), a folder key gets one leading "/" and no trailing one ("\a\b\"
// gives "/a/b"). The folder's prefix is the mapped pair with a final "/";
// it is empty when both keys are empty.
//
// Safe names. A section name becomes an INI header (and a part of file and
// folder names); every part of a folder (between "/") becomes a folder.
// Neither may hold "/" (a section name), "\", "..", ":", "[", "]", ";", "="
// or a control character, and both must come back unchanged from the system
// INI file: Windows-1252 characters only, at most 254 characters, no blank
// at either end. A section name may also not be one of the reserved
// sections (SYSTEM, MIXER, Pupils...), nor a number.
//
// The problem functions return a short English reason ("" when the value is
// fine); the book object shows it and refuses the value.

#include <QString>
#include <optional>

namespace talvix::bookfolders {

// Why the name cannot be a book's section name; "" when it can.
QString sectionProblem(const QString& name);
// Why a Linux folder (a prefix or a typed folder, absolute, a final "/"
// allowed) cannot be a book's folder; "" when it can. An empty folder is
// fine: it means the book has none.
QString folderProblem(const QString& folder);
// Why a text cannot be stored as a value of the system INI file (control
// characters, characters outside Windows-1252, longer than 254, blanks at
// either end); "" when it can.
QString valueProblem(const QString& value);
// Why a text cannot be a book's folder on the book server below the
// server's base folder (parts joined by "/"; no "..", "\", ":", control
// characters; storable as valueProblem says); "" when it can.
QString remoteProblem(const QString& folder);

// A drive key as read: "" or a drive letter and colon; nullopt when it is
// neither (the key is then treated as missing).
std::optional<QString> readDrive(const QString& stored);
// A folder key as read, in Windows or Linux form, as "/a/b" ("" stays "").
QString readDir(const QString& stored);
// The folder prefix of a drive key and a folder key, ending with "/"; ""
// when both are empty.
QString prefix(const QString& drive, const QString& dir);
// A typed Linux folder as its folder key: "/a/b/" gives "/a/b" ("" and "/"
// stay as they are).
QString dirKey(const QString& folder);

} // namespace talvix::bookfolders

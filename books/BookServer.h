#pragma once
// BookServer: the book on the site's book server, for the author. It fetches
// the whole book (IntGet) or publishes it (IntPut), fetches or sends only its
// register list files (IntSpecGet, IntSpecPut), and writes fresh folder list
// files for its local folders (MakeLocalLogFiles), so that the next
// incremental transfer compares against what is on disk now. Nothing in the
// program calls these: the exercise designer does, on the book object.
//
// Every transfer goes through the book's FTP wrapper (IServerBook::net()),
// which shows progress and puts failed transfers to the user; these
// operations then go on with what the transfer gave.
//
// The library list "books.dat" lies in the book's server folder
// (IServerBook::Interpath()) and names the books the server accepts:
//   line 1        n, the number of book lines
//   lines 2..n+1  section,title[,password[,size limit]]  (split at ",")
// A book's line is the first whose section equals the book's, letter case
// ignored, with at least the section and the title. The password is
// trimmed, "" for none; the size limit, in millions of bytes, bounds the
// book's exercise folder tree (blank or missing: no limit). A list that
// cannot be fetched, or whose count is not a positive whole number, holds
// no book; lines past the count, or past the end of the file, are not read.
// The list is fetched into the exercise work folder and deleted there
// again whatever happened.
//
// On the server a book lives in its section's folder, in lower case, below
// Interpath (uploads are stored in lower case, so a fetch asks for the same
// names); its register list files in "tvxfiler/" below Interpath.
//
// Publishing is refused (nothing queued or sent, nothing purged) when the
// book is not in the list, its exercise folder is missing, its size limit is
// not a number or is exceeded, or the typed password differs from the
// list's (exactly, letter case counting; refused without a message). The
// password is typed masked and registered as a log secret.
//
// Some prompts are fixed Swedish texts of the book server's dialogs and
// appear so in every language.

#include "books/IServerBook.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace talvix {

// A book's line of the library list.
struct LibraryEntry {
    QString section;
    QString title;
    QString password;  // trimmed; "" when none
    QString sizeLimit; // trimmed field 3; "" when none
};

// The book's line in the lines of a library list as
// clsGeneral::ReadLinesFromFile gives them (element 0 the count); nullopt
// when it has none.
std::optional<LibraryEntry> findLibraryEntry(const QStringList& lines, const QString& section);

// A size limit in bytes: nullopt for a field that is not a number that is
// not below 0; a blank field gives no limit (-1).
std::optional<double> sizeLimitBytes(const QString& field);

// The folder a book is published to on the server: the library folder
// (Interpath, ending with "/"), the section and "/", in lower case.
QString publishedFolder(const QString& interpath, const QString& section);

class BookServer {
public:
    explicit BookServer(IServerBook& book) : book_(book) {}

    void IntGet();
    void IntPut();
    void IntSpecGet();
    void IntSpecPut();
    void MakeLocalLogFiles();

    // The library lookup: the book's line of the server's library list.
    std::optional<LibraryEntry> lookUp();
    // The book's folder on the server: Interpath, the section and "/", in
    // lower case.
    QString serverFolder() const;

private:
    // The checks before publishing that give a message; true when the book
    // may be sent.
    bool sizeAllowed(const LibraryEntry& entry) const;
    bool passwordGiven(const LibraryEntry& entry) const;
    // An OK/Cancel question; true for OK.
    bool confirmed(int textNumber, const QString& value, const QString& to) const;

    IServerBook& book_;
};

} // namespace talvix

#pragma once
// The state of one open register (a book's contents or a pupil register)
// and the program's three copies of it.
//
// BookRegister belongs to the open book, PupilRegister to the open pupil
// register; WorkingRegister is the one the register tree window reads and
// changes. Callers hand a register to the window by copying it whole into
// WorkingRegister (and may then set its ChangesAllowed); a caller that wants
// the user's choice copies WorkingRegister back. BookRegister.Path[3] is the
// current exercise's own record (its title record), Path[2] and Path[1] its
// theme and chapter.
//
// The book and pupil-register objects write Folder, Internet, IntReceive,
// IntSendAlways and RemoteFolder into their copy whenever those settings
// change; Ext, Depth, Title, HideHidden and IsContents are set once, when
// the copy is made (forContents / forPupils).
//
// Folders are Linux folders ending with "/".

#include "registertree/RegisterListRecord.h"

#include <QString>
#include <array>

namespace talvix {

struct RegisterContext {
    static constexpr int PathSize = 5; // root, level 1, 2, 3, scratch
    static constexpr int TitleLength = 20;

    // Records of the current path: 0 root, 1 chapter or class, 2 theme or
    // group, 3 exercise or pupil, 4 scratch for repair work.
    std::array<RegisterListRecord, PathSize> Path{};
    QString Ext;                 // list-file extension, 4 characters: ".Tvx" / ".elv"
    int Depth = 3;               // levels below the root the tree shows; Path index chosen
    int Reserved = 0;            // kept with the context; 0 for both kinds
    bool ChangesAllowed = false; // the register may be changed in the tree window
    QString Title;               // the register's caption, at most 20 characters
    bool HideHidden = false;     // hidden items left out when changes are not allowed
    QString Folder;              // register folder, ends with "/"
    bool Internet = false;       // the register is kept on an FTP server too
    bool IntReceive = false;     // list files fetched from the server at tree build
    bool IntSendAlways = false;  // changes sent to the server at once
    QString RemoteFolder;        // folder on the server, ends with "/"
    bool IsContents = false;     // book contents rather than a pupil register

    // The record at a Path index, nullptr for an index outside 0..4.
    RegisterListRecord* pathAt(int index);
    const RegisterListRecord* pathAt(int index) const;

    // A book's contents: ".Tvx", depth 3, hidden items hidden, the given
    // caption (cut to 20 characters).
    static RegisterContext forContents(const QString& title);
    // A pupil register: ".elv", depth 3, hidden items shown.
    static RegisterContext forPupils(const QString& title);
};

// The three program-wide copies.
struct Registers {
    RegisterContext BookRegister = RegisterContext::forContents(QString());
    RegisterContext PupilRegister = RegisterContext::forPupils(QString());
    RegisterContext WorkingRegister = RegisterContext::forContents(QString());
};

namespace the {
// The program's registers, made on first use (the::reset() drops them).
Registers& registers();
} // namespace the

} // namespace talvix

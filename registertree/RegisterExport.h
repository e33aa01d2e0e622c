#pragma once
// Import, export and print of a register tree window's register: the
// printed and the text table of contents, the pupil-list file written from
// the tree and read into a pupil register.
//
// Table of contents: one line per node in the order of the tree build
// (root, each chapter or class followed by its topics or groups, each of
// those followed by its exercises or pupils). A node's number is its key
// without the trailing "X" (the root's "&H0"), indented by as many blanks
// as the key has characters. Printed: 5 blanks, the indentation, the
// number, 1 blank and the text, in bold; five empty lines, the heading
// (text 354 and the register folder) and an empty line open the first
// page; after every 46 node lines come two empty lines, the footer "Page
// n" (text 469) and a new page headed by the folder; the last page has no
// footer. Text file: the indentation, the number, 2 blanks and the text.
//
// Pupil-list file (Windows-1252 text, CR LF): one line per class ("**" and
// its name), group ("*" and its name) and pupil (the name, optionally "\"
// and the personal code), in tree order. Export writes every node but the
// root and no codes; names are written as their parents' lists hold them
// (the tree's cleaning of blanks, tabs and "\" left out), so an exported
// file reads back into the same classes, groups and pupils with the same
// names. A name that no line reads back as it is (a group's or pupil's
// beginning with "*", a pupil's holding "\" or only blanks, any holding a
// line break) stops the export before the file is chosen, with text 4625
// naming each such item.
// Reading classifies each line exactly as read: "**" a class, "*" a group
// in the last class, an empty line nothing once a group has been read,
// any other line a pupil in the last class's last group. A code is the
// number the part after the first "\" begins with when it is at most 9999;
// otherwise the pupil has none (0). Names are cut to 60 characters.
//
// The import reads and checks the whole file before it changes anything:
// a line out of place (texts 423, 424), a pupil line whose name is empty or
// blanks (text 4626), a file that is empty or not text,
// more than 255 items under one item (text 4622) or a file that cannot be
// read (text 4620) stop it with the register as it was. Only then are the
// old list files erased (when the user chose so before the file chooser)
// and the new ones written; every record written starts from blanks and
// zeros. The tree is rebuilt whenever the files changed.
//
// Export files are written whole beside the chosen name and renamed into
// place, so a failure (text 4621) leaves an existing file as it was.

#include "registertree/LinePrinter.h"
#include "registertree/RegisterFiles.h"

#include <QString>
#include <QStringList>
#include <map>

namespace talvix {

class IRegisterTreeRules;

class RegisterExport {
public:
    // Node lines on a printed page before the footer.
    static constexpr int NodeLinesPerPage = 46;

    explicit RegisterExport(IRegisterTreeRules& window);

    // Skrivut: asks printer or file, then Exportera (file: mode 2 for book
    // contents, 4 for a pupil register).
    void Skrivut();
    // 1 the printed table of contents, 2 the text table of contents, 4 the
    // pupil-list file; any other mode does nothing.
    void Exportera(int mode);
    // Reads a pupil-list file into the register shown.
    void ImportElevfil();

    // The printers of the printed table of contents; unset, printing is
    // refused with a message (text 4623).
    LinePrinterFactory printer;

private:
    void print();
    void writeTextFile(int mode);
    QStringList contentsLines(bool printed) const;
    // The pupil list's lines; the items whose names would not read back
    // as they are go to notCarried ("number name").
    QStringList pupilListLines(QStringList& notCarried) const;
    QString storedName(int index, std::map<int, RegisterList>& lists) const;
    QString nodeText(int index) const;
    int lastNode() const;

    IRegisterTreeRules& window_;
};

} // namespace talvix

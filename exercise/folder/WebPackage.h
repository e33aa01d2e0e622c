#pragma once
// Web packages: one file (".webquill" or ".web") that carries a whole
// exercise, its title record and every plain file of its work folder, each
// stored unchanged. The program is started with a package on its command
// line to run it (web mode); the authoring side writes packages.
//
// Package file (little-endian; names are Windows-1252 bytes without
// terminator or padding):
//   offset    size  field
//        0     126  the exercise's title record (registertree/
//                   RegisterListRecord.h)
//      126       4  n: length of the first file's name, signed 32-bit
//      130       n  the file's name, without folder
//    130+n       4  m: length of the file's content, signed 32-bit
//    134+n       m  the content
//   134+n+m    ...  further entries of the same form, to the end of the file
// There is no count and no end mark; a package may hold no entry.
//
// Names in a package must be bare file names (no "/", "\", ":", "..", not
// empty); a package that breaks off inside an entry, or whose lengths or
// names do not hold, is refused whole.

#include <QString>

namespace talvix {

struct ExerciseState;

namespace webpackage {

// Writes a package of the current exercise to fileName (an existing file
// of that name is replaced; a failure leaves it as it was): the title
// record (the book register's path record 3) and every plain file of the
// exercise's work folder (hidden files and sub-folders left out; so is a
// file whose name cannot be written in Windows-1252, with a log line).
// False after text 4621 when a file could not be read or the package not
// written.
bool SaveWebFile(const ExerciseState& exercise, const QString& fileName);

// Unpacks the package named on the command line (the argument that names
// a file, core/CommandLine.h) into the book's working folder (Xprefix1),
// which becomes the exercise's work folder, and takes its title record
// into the book register's path record 3. A missing package ends the
// program after "Command line error " and the name (" missing" added when
// a name was given). The whole package is checked before anything
// changes: a damaged one gives "Error reading file " and the name, and
// changes no file and no record. An entry replaces a file of its name in
// any letter case; a link of that name is removed first and never written
// through. A package without files takes its title record and gives the
// same message. False after a message, true when
// files were unpacked.
bool OpenWebFile(ExerciseState& exercise);

} // namespace webpackage
} // namespace talvix

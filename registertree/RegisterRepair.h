#pragma once
// The repair of a book's contents: its list files rebuilt from the
// exercise folders, after a backup of the register folder.
//
// RebuildListsFromFolders makes the list files anew from the folders below
// the book's exercise prefix whose names are exercise numbers (Hex of a
// number from &H10101 to &HFFFFFF with no place 0, in either case): every
// exercise gets its own list file with the name and marking-option word of
// its data file's header ("data.tqx"; without one, the noun name
// "Exercise # 10101" in the texts' language), and is put at its place in
// its theme, its theme in its chapter, its chapter in the root. Themes and
// chapters that the exercises call for are named by their noun and number
// ("Topic # 10A"), the root "Title"; a place below a parent that holds no
// item becomes a "Dummy" filler when a later place holds one. The old list
// files and error logs are deleted first. Other folder names are left
// alone (the check lists them as unregistered).
//
// Korrigera (the service menu's repair): copies the register folder, with
// its subfolders, to the first free "TVXBkUp" & n beside it and makes sure
// the copy holds every file before anything is deleted; writes the tree's
// keys, names and StatIDs to "cnt.txt", rebuilds, gives the items their
// names and StatIDs back from it and every exercise its own old record
// back from the backup, rebuilds the tree and deletes "cnt.txt". When
// "cnt.txt" or a list file cannot be written, the repair stops there with
// text 4529, which names the file and the backup that holds the register;
// what was written stays, and the tree is not rebuilt. Text files are
// Windows-1252 with CR LF.

#include "registertree/RegisterContext.h"
#include "registertree/RegisterTreeModel.h"

#include <QString>

namespace talvix {

class clsNet;

enum class RebuildResult {
    Rebuilt,
    NotDeleted, // the old list files or error logs could not all be deleted; nothing rebuilt
    NotWritten, // a list file could not be written; the rebuild stopped there
};

// Rebuilds the list files of a book's contents (reg) from the folders
// below exercisePrefix. capacity is the number of folders the caller
// expects; more are taken all the same. The list files are written in
// number order, and the first one that cannot be written stops the
// rebuild: its name goes to notWritten (when given).
RebuildResult RebuildListsFromFolders(const RegisterContext& reg, const QString& exercisePrefix,
                                      int capacity, QString* notWritten = nullptr);

class RegisterRepair {
public:
    static constexpr int ExtraCapacity = 500; // folders beyond the tree's nodes

    enum class Result {
        Rebuilt,
        BackupIncomplete, // the copy failed; nothing changed
        NotDeleted,       // old list files could not be deleted
        RebuildStopped,   // the rebuild could not delete; "cnt.txt" and the backup stay
        NotWritten,       // a list file or "cnt.txt" could not be written (told); the
                          // backup holds the register
    };

    // reg is the window's working copy, model its tree (rebuilt here), net
    // its server connection (nullptr for none).
    RegisterRepair(RegisterContext& reg, RegisterTreeModel& model, clsNet* net = nullptr);

    Result Korrigera();
    // The folder the backup went to ("" before one was made).
    QString backupFolder() const { return backup_; }

    // The first free backup folder beside a register folder (ends "/"):
    // its parent & "TVXBkUp" & n, without a final "/".
    static QString freeBackupFolder(const QString& registerFolder);
    // Every file below folder (subfolders too) has a copy of the same size
    // at the same place below copy.
    static bool holdsEveryFile(const QString& copy, const QString& folder);

private:
    void rebuildTree();
    bool writeContents(const QString& path) const;
    void restoreFromContents(const QString& path) const;
    void restoreOwnRecords() const;

    RegisterContext& reg_;
    RegisterTreeModel& model_;
    clsNet* net_;
    QString backup_;
};

} // namespace talvix

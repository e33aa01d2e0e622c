#pragma once
// What one transfer object keeps between its transfers, and the steps that
// downloads, the upload run and the purge share: making sure of a remote
// folder and reading the server's list file of the folder just listed.
//
// Each transfer object has its own FarlinkState; the FTP connection, the
// current folder and the last listing (frmInet.h) are shared by all of them.
//
// Failures are results; nothing throws.

#include "transfer/ListFiles.h"

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace talvix::farlink {

struct FarlinkState {
    QString PutFile; // the put-list file (the queue)
    QString LocInfo; // the running operation, or the last local error
    // The local copy of the list file of the folder worked on.
    QString ListFilePath;
    // The server's list of that folder, at most kMaxListEntries entries.
    std::vector<ListEntry> RemoteList;
    // When (monotonic seconds) and which folder the download last listed,
    // and with what result (EnsureRemoteFolder).
    std::optional<double> LastListTime;
    QString ListedFolder;
    int32_t LastListResult = 0;
    // The server's time of change of that folder's list file, as last seen
    // or set (invalid when unknown).
    QDateTime ListModified;

    // The next download lists its folder again.
    void forgetListing() {
        LastListTime.reset();
        ListedFolder.clear();
    }
};

// Lists the remote folder (absolute, ends with "/"): frmInet::CommandOk
// listed, PathRefused refused; when it is missing or cannot be listed:
// FolderNotListed unless create, FolderNotMade for an empty path or a server
// that did not let us in, else frmInet::CreatePath's result (FolderMade,
// FolderNotMade a level could not be made, PathRefused); a folder that
// CreatePath finds existing is listed: CommandOk, or FolderNotListed.
int32_t EnsureRemoteFolder(bool create, const QString& path);

enum class RemoteListResult {
    Read,    // RemoteList holds the server's list (empty for a file of length 0)
    Missing, // the folder has no list file: RemoteList empty, the local copy deleted
    Failed,  // the list file is there but could not be fetched or read: RemoteList empty
};

// Reads the list file of the folder listed last (frmInet's FilesColl and
// CurrentFolder) into state.RemoteList, fetching it to state.ListFilePath.
//
// A fetched or sent copy notes which server list it is (platform's file
// note: the server, the path, the list's time of change there, from the
// listing or from MDTM where the listing gives none to the second, and its
// size). A copy unchanged since, whose note matches the listing, is the
// server's list and is read without fetching it again. That holds because
// every list this library sends gets a time of change later than the one it
// replaces (SendListFile), so a list replaced within the same second is
// still told apart.
RemoteListResult ReadRemoteList(FarlinkState& state);

// Uploads state.ListFilePath as the list file of frmInet's CurrentFolder
// and gives it a time of change later than the last one seen of that list
// (state.ListModified) and not before now; the local copy notes that
// version. False when the upload failed; on a server that cannot
// set file times the copy gets no note (and is fetched again next time).
bool SendListFile(FarlinkState& state);

// True for the list file's name (case ignored).
bool isListFileName(const QString& name);

// The local folder that a local path names a file or pattern in: the path
// without name at its end (case ignored), else the part before the first
// place name occurs in it, else the path's parent folder.
QString LocalFolderOf(const QString& localPath, const QString& name);

// Sets LocInfo and shows it on status line 1.
void showLocInfo(FarlinkState& state, const QString& text);

// The deepest remote tree that downloads and purges walk: a deeper one is
// taken as a server that lists a folder within itself.
constexpr int kMaxTreeDepth = 32;

} // namespace talvix::farlink

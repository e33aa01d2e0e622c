#pragma once
// Downloads: brings one file, the matching files of one remote folder, or a
// whole remote tree into local folders, fetching only what changed.
//
// Whether a file changed is decided by the server's list file of its folder
// (ListFiles.h): a local file whose last-write time equals the listed time
// is kept. A fetched file that the list names gets the listed time, so a
// later run sees it as current. Kept and fetched files get the attributes
// "archive only" (read-only cleared, archive set).
//
// A folder's listing and list file are read again only when another folder
// was listed since, when another transfer ended (an upload run or a purge of
// this object), or when more than 60 seconds have passed on the monotonic
// clock since the last listing; so fetching many single files of one folder
// costs one listing.
//
// Files arrive under a temporary name beside the local file and replace it
// only when whole (frmInet::GetFile): a failed download keeps the local file.
//
// Results: ITransfer::Done (-1) when everything needed is in place;
// FileFailed (2) when the folder could not be listed, its list file could
// not be fetched, or a file failed (files fetched before stay); ReceiveTree
// gives SubfolderFailed (0) when a folder below the top failed. The outcome
// of the last command is in frmInet::Info.

#include "transfer/RemoteFolder.h"

#include <QString>
#include <cstdint>

namespace talvix::farlink {

// The relisting interval in seconds.
constexpr double kRelistSeconds = 60.0;

// remotefile: an absolute remote path; "?" or "*" in it makes its name a
// pattern ("?", "*", "#", [a-c], [!a-c]; matched against the names in lower
// case) and fetches every matching file except the list file. localfile:
// the local path ending in the same name or pattern (letter case aside);
// the folder before the name receives the files under their listed names
// (a path that does not hold the name: its parent folder).
//
// By pattern, a local file the list does not name is kept; a single file
// the list does not name is fetched again. Without a list on the server,
// existing local files are kept and missing ones fetched.
int32_t funcGetFile(FarlinkState& state, const QString& remotefile, const QString& localfile);

// Fetches every file of intpath ("*.*") into path, makes path and each
// local subfolder when missing, and walks every remote subfolder in listing
// order. By pattern and in trees, a listed name longer than the local file
// system allows is passed over with a log line.
int16_t ReceiveTree(FarlinkState& state, const QString& intpath, const QString& path);

} // namespace talvix::farlink

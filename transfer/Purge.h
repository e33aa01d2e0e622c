#pragma once
// Purge: makes a remote folder hold no more than its local counterpart. It
// deletes the remote files and removes the remote subfolders that the local
// folder does not have (names looked up locally without regard to case),
// with tree first purging every remote subfolder the same way, and rewrites
// the folder's list file without the deleted files.
//
// The remote folder is taken in lower case. The list file is compacted: the
// remaining entries in list order, uploaded again (its local copy at the
// local folder's "TalvLog.dat"); a list left with no named entry is deleted
// on the server and locally. When the server's list exists but cannot be
// fetched, files are still deleted but the list is left as it is.
//
// A remote folder that is missing or cannot be listed ends the purge of that
// folder without a message. The results of DELETE and RMDIR are not tested:
// a folder that still holds files stays. The result is always 0; the
// command outcomes are in frmInet::Info.

#include "transfer/RemoteFolder.h"

#include <QString>
#include <cstdint>

namespace talvix::farlink {

int32_t Purge(FarlinkState& state, const QString& intfolder, const QString& folder, bool Tree);

} // namespace talvix::farlink

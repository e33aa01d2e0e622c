#pragma once
// The upload run: works through the queue (the put-list file, ListFiles.h),
// uploading each queued file whose last-write time differs from the time in
// the server's list file of its folder and deleting the remote files that
// deletion entries name; and SendTree, which queues a whole local tree.
//
// Remote paths are taken in lower case (folders and names alike); the
// local file is read by the path stored in the queue. A missing remote
// folder is made with all its missing parents. Each remote folder touched
// ends with a list file naming every file uploaded into it with the local
// file's time, and with blank names for the files deleted from it; the list
// is uploaded when the run leaves the folder, at the end, and in between
// whenever more than 80,000 bytes went into the folder since it was last
// sent. The local copy of a folder's list lies in the local folder of the
// run's last upload entry: beside the uploaded files, and for a deletion in
// another folder beside the files of the upload before it (before any
// upload, beside the put-list file).
//
// Deletion entries ("kill") hold a pattern as name ("?", "*", "#", [a-c];
// letter case ignored), matched against the folder's listing.
//
// An entry whose local file does not exist, or whose remote path is not an
// absolute path ending in a plain name, cannot be sent: it is logged, status
// line 1 shows LocInfo and " Failed!", and it stays queued while the run
// goes on with the other entries; the run then fails. Entries for
// "TalvLog.dat" are passed over (done).
//
// Results: true when every entry was done; the queue then loses the entries
// it held when the run began (entries queued while the run waited, or turned
// into deletions meanwhile, stay). False when an entry could not be sent
// (the run loses only the entries it is done with), and when the run stopped
// early or failed: a file or list upload failed, a remote folder could not
// be listed or made, a list file could not be fetched, opened or written,
// the queue could not be opened (LocInfo: "Local file access denied!: " and
// the put-list path) or its done entries could not be removed. Then the
// queue keeps all its entries; a later run sends again every file whose time
// differs from the server's list at that time. The queue file is closed at
// the end of every run.

#include "transfer/RemoteFolder.h"

#include <QString>

namespace talvix::farlink {

// Bytes uploaded into one folder after which its list is sent in between.
constexpr qint64 kListUploadBytes = 80000;

bool PutInternet(FarlinkState& state);

// Queues every file of the local folder tree path (hidden files and
// symbolic links left out) for upload to the same relative place under the
// remote folder intpath, without the duplicate test. closefile: the queue
// file is closed and deleted first, so a new queue begins, and closed at
// the end. Always false.
bool SendTree(FarlinkState& state, const QString& path, const QString& intpath, bool closefile);

} // namespace talvix::farlink

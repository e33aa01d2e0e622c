#pragma once
// FtpListing: reads a folder listing as the server sent it into names of
// files and subfolders.
//
// Lines end with LF; one CR before it is dropped and nothing else, so a
// listing whose lines end with LF alone loses no character. The forms read:
//   MLSD  "type=file;size=12;modify=20240101120000; name" (RFC 3659): the
//         facts, one blank, the name. type=file is a file, type=dir a
//         folder; the folder itself, its parent and other types are left out.
//         size and modify are kept with the entry.
//   LIST  Unix "drwxr-xr-x 2 user group 4096 Jan 12 10:00 name" ("d" a
//         folder, "-" a file, links left out) and DOS
//         "01-12-24  10:00AM  <DIR>  name" lines.
// Names are UTF-8, with leading and trailing blanks (only blanks) removed.
//
// A name that is not a plain name of the listed folder (empty, ".", "..",
// or holding "/", "\", a NUL or another control character) is refused: it
// is left out and counted, as is a line that none of the forms describe.

#include "transfer/FtpClient.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <vector>

namespace talvix::farlink {

struct FtpListing {
    struct Entry {
        QString name;
        bool folder = false;
        // What the server said of the entry, where it said it: its size in
        // bytes (MLSD size=, the size column of LIST) and its last change
        // in UTC to the second (MLSD modify=); -1 and invalid when unknown.
        qint64 size = -1;
        QDateTime modified = {};
        // One entry is another with the same name and kind.
        bool operator==(const Entry& o) const { return name == o.name && folder == o.folder; }
    };
    std::vector<Entry> entries; // in listing order
    int refused = 0;            // lines left out as unreadable or unsafe

    static FtpListing parse(const QByteArray& text, FtpClient::ListingForm form);
    // A time as MLSD and MDTM give it, "YYYYMMDDHHMMSS" in UTC with an
    // optional fraction (dropped); invalid when the text is not one.
    static QDateTime timeOf(const QString& text);
    // The lines of a listing: cut at LF, one CR before each LF dropped;
    // text after the last LF is one more line. Empty lines are kept.
    static std::vector<QByteArray> lines(const QByteArray& text);
};

} // namespace talvix::farlink

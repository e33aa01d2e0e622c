#pragma once
// Which addresses the browser pane's page may go to.
//
// An address is allowed when it is the start address (case ignored), the
// start address with "/" after it, or, with sub-pages allowed, below it
// (the start address, "/" and more). A start address without a scheme takes
// over the scheme of the first address that has one. A start address
// beginning with "$" names a file in the exercise's work folder: then an
// address "$..." (an existing file) or a path or file URL in the work
// folder is allowed, both taken as canonical paths that must stay inside
// the folder ("..", links).
//
// Otherwise a region allows the address: "*" allows every address, an
// empty region none, and a region allows an address whose host is the
// region or ends with "." and the region, or which begins with the region
// (case ignored). Text of a region elsewhere in the address (its path, its
// query) allows nothing.

#include <QString>
#include <QStringList>
#include <optional>

namespace talvix::browsernavigation {

// True when the page must not go to address. startadress may change (the
// scheme taken over); regions are regions 1 to the region count.
bool cancel(const QString& address, QString& startadress, const QString& workdir, bool allowInSite,
            const QStringList& regions);

bool regionAllows(const QString& region, const QString& address);

// The canonical path of path (a local path or a file URL) when it lies
// inside the folder workdir; nullopt otherwise. A path that does not exist
// is cleaned of "." and "..".
std::optional<QString> insideWorkFolder(const QString& workdir, const QString& path);

} // namespace talvix::browsernavigation

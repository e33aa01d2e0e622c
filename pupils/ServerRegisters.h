#pragma once
// The list of registers made on the statistics server ("stats.dat" in its
// base folder): a first line holding the count n, then n lines of
// comma-separated fields, the first naming a register (its section name
// after "Pupils_").

#include <QString>
#include <QStringList>

namespace talvix::serverregisters {

inline const char* const FileName = "stats.dat";

// Whether section (a "Pupils_" section name) is among the first n listed
// registers, names compared without regard to case. A count that is not a
// number, or that goes past the lines present, and empty names count as
// registers that are not listed.
bool listed(const QStringList& lines, const QString& section);

} // namespace talvix::serverregisters

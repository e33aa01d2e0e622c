#pragma once
// The program's log: off unless the command line says DEBUG or LOGG; then one
// plain line per logged step, without time stamps, to "logging.log" in the
// user's state folder (~/.local/state/talvix/), made anew at each start.
//
// Secrets never reach the log: every code word, personal code and password
// the program handles is registered with addSecret(), and any line holding
// one, in any letter case, has it replaced by "***" before it is written.

#include <QString>

namespace talvix::logging {

// Starts logging into folder (default: the user's state folder); the file is
// made anew. False when it cannot be written (logging stays off).
bool start(const QString& folder = QString());
void stop();
bool enabled();
QString file();
// Writes one line when logging is on.
void log(const QString& line);
// A value that must never appear in the log (empty values are ignored).
void addSecret(const QString& secret);
void clearSecrets();
// The default folder of the log file (ends with "/").
QString defaultFolder();

} // namespace talvix::logging

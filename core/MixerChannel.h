#pragma once
// The requests the program makes of the mixer program it started, over a
// local socket in the user's runtime folder named after the mixer's
// process: "raise" (bring its window to the front) and "close" (end it).
// The mixer answers "ok" to each; the program waits for nothing else and
// the mixer reports nothing back.
//
// A process number names a mixer only while that process still runs the
// mixer program: a finished task's number may belong to another program.

#include <QByteArray>
#include <QString>

namespace talvix::mixerchannel {

enum class Request { Raise, Close };

// The request as sent, one line.
QByteArray line(Request request);
// The request of a received line; false for anything else.
bool parse(const QByteArray& line, Request& request);
inline const QByteArray Answer = QByteArrayLiteral("ok\n");

// The socket of the mixer of process pid.
QString socketPath(qint64 pid);

// Process pid runs program (compared by canonical path).
bool runs(qint64 pid, const QString& program);

// Sends the request to the mixer of pid and waits up to timeoutMs for its
// answer; a mixer that runs but does not listen yet (just started) is
// tried again until then. True when it answered.
bool ask(qint64 pid, Request request, int timeoutMs);

// Starts program detached, with no arguments; its process number, 0 when
// it could not be started.
qint64 start(const QString& program);

// The exit step: the mixer started (ProgramState::MixerTaskId) is asked to
// close, and gets the terminate signal when it is still there after a
// short wait. A task that no longer runs the mixer program is left alone.
// MixerTaskId is 0 afterwards.
void closeMixer();

} // namespace talvix::mixerchannel

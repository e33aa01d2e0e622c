#pragma once
// The talvdisp32 program around the message display object: its
// registration and its service on the session bus. app/talvdisp32/main.cpp
// only calls these.
//
// Registration ("/Regserver" or "-Regserver", case ignored) writes
//   - the program's row in the component registry: section
//     Talvdisp32.clsMessage, File = the program's absolute path,
//     Kind = Program, Version = clsMessage::ProgramVersion;
//   - the bus's service file
//     $XDG_DATA_HOME/dbus-1/services/<service>.service (else
//     ~/.local/share/...), so that the session bus starts the program when
//     the service is first called.
//
// Serving: the object at /clsMessage under the bus name
// (core/DisplayBus.h: displaybus::service()). The object is served before
// the name is taken, so whoever sees the name can call it at once; the
// windows are built when first used (clsMessage), so the name is taken, and
// the first calls answered, soon after the program starts. When another
// instance holds the name, the program ends at once. It also ends when the
// bus goes away.

#include <QString>
#include <QStringList>

namespace talvix::display {

// True when the arguments (without the program name) ask for registration.
bool isRegserver(const QStringList& arguments);

// Writes the registry row and the service file for the executable (an
// absolute path). False when either cannot be written.
bool registerProgram(const QString& executable);

// Where the service file goes.
QString serviceFilePath();

// Process exit codes of serve().
enum ServeResult { Served = 0, NoBus = 1, AlreadyRunning = 3 };

// Serves the display object until quit (runs the application's event loop).
// The test hooks are served too when TALVIX_DISPLAY_TESTING is "1".
int serve();

} // namespace talvix::display

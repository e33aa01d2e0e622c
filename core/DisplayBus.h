#pragma once
// The names under which the display program (talvdisp32) serves the message
// display object on the session bus; its proxy (core/displayproxy/) and the
// program itself (display/windows/) use them.

#include <QString>

namespace talvix {

// Where the display program serves the message display object.
namespace displaybus {
inline constexpr char ProgId[] = "Talvdisp32.clsMessage";
inline constexpr char DefaultService[] = "org.talvix.Talvdisp32";
inline constexpr char ObjectPath[] = "/clsMessage";
inline constexpr char Interface[] = "org.talvix.MessageDisplay";
// Served only when the program starts with TALVIX_DISPLAY_TESTING=1: test
// hooks that act as the user would (press cancel, close or move the
// instruction window) and report the windows.
inline constexpr char TestingInterface[] = "org.talvix.MessageDisplay.Testing";
// The bus name: $TALVIX_DISPLAY_SERVICE when it holds a well-formed bus
// name (tests that share one bus give each test program its own name), else
// DefaultService.
QString service();
} // namespace displaybus

} // namespace talvix

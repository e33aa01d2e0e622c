#pragma once
// What the library's rule files (Library.cpp, LibraryManage.cpp,
// LibraryMenus.cpp) share: the log line, the texts, the system INI file's
// path, the one-line message and the neighbours the program may not have
// connected yet.

#include "core/Globals.h"
#include "core/IMessageDisplay.h"
#include "core/ITexts.h"
#include "core/Logging.h"
#include "core/ProgramParts.h"
#include "core/clsSystem.h"
#include "platform/Paths.h"
#include "registertree/RegisterTreeWindow.h"

#include <QString>

namespace talvix::library::detail {

inline void log(const QString& line) {
    logging::log(QStringLiteral("Library: ") + line);
}

inline ITexts& texts() {
    return the::texts();
}

// The path of the system INI file as the file system spells it.
inline QString iniPath() {
    return platform::paths::resolve(the::system().Ini());
}

inline void lineMessage(const QString& text = QString()) {
    if (IMessageDisplay* display = the::display()) display->Message(text);
}

inline IPupilRegister* pupils() {
    auto& link = the::parts().pupils;
    return link.connected() ? &link.get() : nullptr;
}

inline IStudent* student() {
    auto& link = the::parts().student;
    return link.connected() ? &link.get() : nullptr;
}

inline IRegisterTreeWindow* contentsWindow() {
    auto& link = the::registerTreeWindows().contents;
    return link.connected() ? &link.get() : nullptr;
}

} // namespace talvix::library::detail

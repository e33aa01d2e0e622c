#include "core/Wiring.h"

#include "core/Logging.h"
#include "core/ProgramEnd.h"
#include "platform/Dialogs.h"

#include <algorithm>
#include <vector>

namespace talvix::wiring {

namespace {

std::vector<Link*>& links() {
    static std::vector<Link*> all;
    return all;
}

[[noreturn]] void fail(const QString& text) {
    logging::log(text);
    platform::UserDialogs::current().msgBox(platform::Prompt(text),
                                            platform::mb::OKOnly | platform::mb::Critical,
                                            QStringLiteral("Talvix"));
    exitProgram(1);
}

} // namespace

Link::Link(const char* what) : what_(what) {
    links().push_back(this);
}

Link::~Link() {
    auto& all = links();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void unconnected(const char* what) {
    fail(QStringLiteral("Talvix cannot go on: %1 is not connected.").arg(QString::fromUtf8(what)));
}

QStringList missing() {
    QStringList names;
    for (const Link* link : links())
        if (!link->connected()) names << QString::fromUtf8(link->what());
    return names;
}

void requireAll(const QStringList& extra) {
    const QStringList names = missing() + extra;
    if (names.isEmpty()) return;
    fail(QStringLiteral("Talvix cannot start: these parts of the program are not connected: %1.")
             .arg(names.join(QStringLiteral(", "))));
}

void disconnectAll() {
    for (Link* link : links())
        link->disconnect();
}

} // namespace talvix::wiring

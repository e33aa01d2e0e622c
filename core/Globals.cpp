#include "core/Globals.h"

#include "core/IMessageDisplay.h"
#include "core/ITexts.h"
#include "core/ProgramParts.h"
#include "core/Wiring.h"

#include <QObject>
#include <QPointer>
#include <memory>

namespace talvix::the {

namespace {

struct Objects {
    std::unique_ptr<ProgramState> state;
    ITexts* texts = nullptr;
    QPointer<QObject> display;
    IMessageDisplay* messageDisplay = nullptr;
};

Objects& all() {
    static Objects o;
    return o;
}

} // namespace

ProgramState& state() {
    return single(all().state);
}

ITexts& texts() {
    static StandInTexts standIn;
    return all().texts ? *all().texts : standIn;
}

void setTexts(ITexts* texts) {
    all().texts = texts;
}

IMessageDisplay* display() {
    return all().display ? all().messageDisplay : nullptr;
}

QObject* displayObject() {
    return all().display ? all().display.data() : nullptr;
}

void setDisplay(QObject* object) {
    all().display = object;
    all().messageDisplay = qobject_cast<IMessageDisplay*>(object);
}

void reset() {
    dropInstances();
    wiring::disconnectAll();
    parts().designer = {};
    setTexts(nullptr);
    setDisplay(nullptr);
}

} // namespace talvix::the

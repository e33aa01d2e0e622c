#include "core/Globals.h"

#include "core/IMessageDisplay.h"
#include "core/ITexts.h"
#include "core/ProgramParts.h"
#include "core/SiteConfig.h"
#include "core/Wiring.h"
#include "core/clsBasicData.h"
#include "core/clsGeneral.h"
#include "core/clsSystem.h"
#include "core/clsUser.h"

#include <QObject>
#include <QPointer>
#include <memory>

namespace talvix::the {

namespace {

struct Instances {
    std::unique_ptr<clsSystem> system;
    std::unique_ptr<clsGeneral> general;
    std::unique_ptr<clsUser> user;
    std::unique_ptr<clsBasicData> basicData;
    std::unique_ptr<SiteConfig> site;
    std::unique_ptr<ProgramState> state;
    ITexts* texts = nullptr;
    QPointer<QObject> display;
    IMessageDisplay* messageDisplay = nullptr;
};

Instances& all() {
    static Instances i;
    return i;
}

} // namespace

clsSystem& system() {
    return single(all().system);
}
clsGeneral& general() {
    return single(all().general);
}
clsUser& user() {
    return single(all().user);
}
clsBasicData& basicData() {
    return single(all().basicData);
}
SiteConfig& siteConfig() {
    return single(all().site);
}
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

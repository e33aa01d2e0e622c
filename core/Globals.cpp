#include "core/Globals.h"

#include "core/ITexts.h"
#include "core/SiteConfig.h"
#include "core/clsBasicData.h"
#include "core/clsDLLObject.h"
#include "core/clsGeneral.h"
#include "core/clsSystem.h"
#include "core/clsUser.h"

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
};

Instances& all() {
    static Instances i;
    return i;
}

template <typename T> T& make(std::unique_ptr<T>& p) {
    if (!p) p = std::make_unique<T>();
    return *p;
}

} // namespace

clsSystem& system() { return make(all().system); }
clsGeneral& general() { return make(all().general); }
clsUser& user() { return make(all().user); }
clsBasicData& basicData() { return make(all().basicData); }
SiteConfig& siteConfig() { return make(all().site); }
ProgramState& state() { return make(all().state); }

ITexts& texts() {
    static StandInTexts standIn;
    return all().texts ? *all().texts : standIn;
}

void setTexts(ITexts* texts) { all().texts = texts; }

void reset() {
    auto& i = all();
    i.system.reset();
    i.general.reset();
    i.user.reset();
    i.basicData.reset();
    i.site.reset();
    i.state.reset();
    i.texts = nullptr;
    resetComponentLoader();
}

} // namespace talvix::the

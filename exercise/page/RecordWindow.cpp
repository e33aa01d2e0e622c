#include "exercise/page/RecordWindow.h"

#include "core/Globals.h"

#include <array>
#include <memory>

namespace talvix {

namespace recordwindow {

namespace {

struct CtlName {
    const char* name;
    bool array;
};

constexpr std::array<CtlName, CtlCount> Names{{
    {"Label1", true},     {"Text1", false},     {"cmdIntro", false},     {"cmdGoOn", false},
    {"lblIntro", false},  {"lblCopy", false},   {"PlayB", true},         {"KnappPict", true},
    {"RtfBox1", false},   {"rtfBox2", false},   {"Picture3", false},     {"Picture4", false},
    {"cmdLink", true},    {"cmdaux", true},     {"SSPanel1", false},     {"ControlPanel1", false},
    {"OptMChoice", true}, {"lblMChoice", true}, {"Flerval", false},      {"Image1", true},
    {"lblHidden", false}, {"Recording", false}, {"lblRecording", false}, {"BrowsPicture", true},
}};

} // namespace

QString name(Ctl ctl) {
    return QString::fromLatin1(Names[static_cast<size_t>(ctl)].name);
}

bool isArray(Ctl ctl) {
    return Names[static_cast<size_t>(ctl)].array;
}

QString objectName(Ctl ctl, int index) {
    if (!isArray(ctl)) return name(ctl);
    return name(ctl) + QLatin1Char('_') + QString::number(index);
}

} // namespace recordwindow

RecordWindowParts& the::recordWindowParts() {
    static std::unique_ptr<RecordWindowParts> parts;
    return single(parts);
}

} // namespace talvix

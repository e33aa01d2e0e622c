#include "sound/clsOxmereConn.h"

#include "core/Globals.h"
#include "core/ITexts.h"
#include "sound/clsSound.h"

namespace talvix {

namespace {
constexpr int AnalysisRow = 4;
constexpr int BothPlayers = 3;
} // namespace

clsOxmereConn::clsOxmereConn()
    : AnalysisLink(AnalysisComponent::Oxmere, AnalysisRow, SetupVersion) {}

QString clsOxmereConn::mainFile() const {
    return the::sound().MMCTRL1().FileName();
}

void clsOxmereConn::handObjects() {
    set("Mess", QVariant::fromValue(the::displayObject()));
    set("Ljud", QVariant::fromValue(window().soundObject()));
    set("SSystem", QVariant::fromValue(window().systemObject()));
}

void clsOxmereConn::start(int n, int kind) {
    if (!enabled_) return;
    Signals s;
    if (!chooseSignals(n, kind, nullptr, s)) return;
    IAnalysisLinkWindow& w = window();
    set("General", QVariant::fromValue(w.general()));
    set("textwindow", QVariant::fromValue(w.textWindow()));
    set("sanvis", QVariant::fromValue(textsObject()));
    set("SWorkdir", exercise().pupilWorkdir());
    handSignals(s);
    set("Text", s.text);
    the::sound().sClose(BothPlayers);
    w.doEvents();
    if (!succeeds("go")) {
        // The component's own recovery: its wave-display control made and
        // let go again.
        createRow(WaveDisplayRow);
        releaseRow(WaveDisplayRow);
    }
    w.bringToFront();
}

} // namespace talvix

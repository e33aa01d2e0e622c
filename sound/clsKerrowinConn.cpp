#include "sound/clsKerrowinConn.h"

#include "core/Globals.h"
#include "core/IKerrowin.h"
#include "core/IMessageDisplay.h"
#include "core/ITexts.h"
#include "core/LateBound.h"
#include "core/clsSystem.h"
#include "sound/clsSound.h"

namespace talvix {

namespace {
constexpr int TextKerrowinFailed = 4803;
constexpr int BothPlayers = 3;
} // namespace

clsKerrowinConn::clsKerrowinConn()
    : AnalysisLink(AnalysisComponent::Kerrowin, IKerrowin::Row, SetupVersion) {}

QString clsKerrowinConn::mainFile() const {
    return exercise().Workdir() + QStringLiteral("main.wav");
}

void clsKerrowinConn::handObjects() {
    set("Mess", QVariant::fromValue(the::displayObject()));
    set("ljud", QVariant::fromValue(window().soundObject()));
    set("LAnvis", QVariant::fromValue(textsObject()));
    set("homedir", the::system().CHomedir());
}

void clsKerrowinConn::start(int n, int kind) {
    if (!enabled_) return;
    if (IMessageDisplay* display = the::display()) display->HideRTF(false);
    Mp3Mode mode;
    Signals s;
    if (!chooseSignals(n, kind, &mode, s)) return;

    set("TextWindow", QVariant::fromValue(window().textWindow()));
    handSignals(s);
    set("Talvversion", the::system().Version);
    clsSound& sound = the::sound();
    int row = 0;
    const int panel = kind == Line ? sound.PanelNr(n + 1, row) : 0;
    if (kind == Line) set("Score", exercise().panelScore(panel, row));
    set("Text", s.text);
    set("Charset", exercise().charset());

    sound.sClose(BothPlayers);
    window().doEvents();
    const bool done = succeeds("Go");
    window().bringToFront();
    if (!done) {
        if (IMessageDisplay* display = the::display()) display->Message();
        showMessage(TextKerrowinFailed, the::texts().caption(QStringLiteral("OK")));
        enabled_ = false;
    } else if (kind == Line) {
        exercise().setPanelScore(panel, row,
                                 int16_t(getByName(component_, QStringLiteral("Score")).toInt()));
    }
    exercise().DisplayHelp();
    mode.restore();
    sound.openControl1();
}

} // namespace talvix

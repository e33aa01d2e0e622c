#include "DragWorld.h"

#include "core/LateBound.h"
#include "core/Logging.h"
#include "core/clsBasicData.h"
#include "core/windows/Main20.h"
#include "exercise/page/clsBackGround.h"
#include "exercise/run/ExerciseModel.h"
#include "exercise/run/ExerciseState.h"
#include "exercise/run/clsRattning.h"
#include "sound/clsBrowser.h"
#include "sound/clsMediaPlayer.h"
#include "words/WordsNeeds.h"
#include "words/clsMainTx.h"

namespace talvix::app {

DragExercise DragWorld::exercise() const {
    IExerciseModel& model = the::exerciseModel();
    const ExerciseState& state = model.state();
    DragExercise e;
    e.kombi = state.IsKombi();
    e.flytt = state.IsFlytt();
    e.luckFlytt = state.IsLuckFlytt();
    e.ordFöljd = state.header.OrdFöljd;
    if (e.ordFöljd) e.ordFöljdWord = state.header.OrdFöljdOther ? state.header.OrdFöljdOther : -1;
    e.hjälp = model.Rättning().Hjälp();
    return e;
}

IDragLayout& DragWorld::layout(IDragLayouts::Kind kind) {
    switch (kind) {
    case IDragLayouts::Kind::Kombi:
        return text_.KombiX();
    case IDragLayouts::Kind::Flytt:
        return text_.FlyttX();
    case IDragLayouts::Kind::Ordföljd:
        return text_.OrdföljdX();
    case IDragLayouts::Kind::LuckFlytt:
        break;
    }
    return text_.LuckFlytt();
}

void DragWorld::setNoLabelToolTip(bool on) {
    the::wordsNeeds().window->setNoLabelToolTip(on);
}

void DragWorld::Makepanel(bool column) {
    the::wordsNeeds().controlPanel->Makepanel(column);
}

bool DragWorld::designMode() const {
    return the::exerciseModel().Background().Designer;
}

void DragWorld::BGDesign(int16_t kind, int16_t& button, int16_t& shift, float& x, float& y) {
    QObject* designer = Main20::objects().designer;
    bool ok = false;
    callByName(designer, QStringLiteral("BGDesign"), {kind, button, shift, x, y}, &ok);
    if (!ok) logging::log(QStringLiteral("BGDesign %1: no designer to take it").arg(kind));
}

bool DragWorld::paneDesigner(Pane pane) const {
    return (pane == Pane::Browser ? the::browser().Designer() : the::mediaPlayer().Designer()) != 0;
}

int16_t DragWorld::ModificMode(Pane pane) const {
    return pane == Pane::Browser ? the::browser().ModificMode() : the::mediaPlayer().ModificMode();
}

void DragWorld::setModificMode(Pane pane, int16_t mode) {
    if (pane == Pane::Browser)
        the::browser().setModificMode(mode);
    else
        the::mediaPlayer().setModificMode(mode);
}

int16_t DragWorld::unit() const {
    return the::basicData().space;
}

} // namespace talvix::app

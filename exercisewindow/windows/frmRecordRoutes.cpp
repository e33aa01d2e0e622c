// The exercise window's routing and its own worlds, as the window sets
// them up, and the window's press on the page.
#include "exercisewindow/windows/frmRecordRoutes.h"

#include "books/clsBook.h"
#include "exercisewindow/windows/UCFlerval.h"
#include "words/windows/WList.h"

namespace talvix {

using recordwindow::Ctl;

// ---- the window's side ------------------------------------------------------------------

void frmRecord::setKeyWorld(IRecordKeyWorld* world) {
    if (!world) {
        if (!ownKeyWorld_) ownKeyWorld_ = std::make_unique<KeyWorld>(*this);
        world = ownKeyWorld_.get();
    }
    keys_ = std::make_unique<RecordKeys>(*world);
}

void frmRecord::setButtonWorld(IRecordButtonWorld* world) {
    if (!world) {
        if (!ownButtonWorld_) ownButtonWorld_ = std::make_unique<ButtonWorld>(*this);
        world = ownButtonWorld_.get();
    }
    buttons_ = std::make_unique<RecordButtons>(*world);
}

void frmRecord::setRoutes(IRecordRoutes* routes) {
    if (!routes) {
        if (!ownRoutes_) ownRoutes_ = std::make_unique<Routes>(*this);
        routes = ownRoutes_.get();
    }
    routes_ = routes;
}

bool frmRecord::route(int source, recordroutes::Event event, RecordEvent& args) {
    return RecordRoutes(*routes_).route(source, event, args);
}

bool frmRecord::Form_KeyPress(int16_t& keyAscii) {
    RecordEvent args;
    args.key = keyAscii;
    route(recordroutes::Window, recordroutes::Event::KeyPress, args);
    keyAscii = args.key;
    return args.taken;
}

bool frmRecord::pageMouseDown(int16_t shift, int x, int y) {
    bool taken = false;
    const QString bookList = the::book().ordlista();
    if (!bookList.isEmpty() && shift != 0) {
        if (wordList_) wordList_->showFromPage(bookList);
        taken = true;
    } else if (flerval_) {
        taken = flerval_->pagePressed(x, y);
    }
    IRecordControl& choices = control(Ctl::SSPanel1);
    if (choices.Visible()) {
        choices.setVisible(false);
        text1_.setText(QString());
        taken = true;
    }
    return taken;
}

} // namespace talvix

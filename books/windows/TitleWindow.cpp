#include "books/windows/TitleWindow.h"

#include "core/Globals.h"
#include "core/clsBasicData.h"
#include "core/windows/GenPurpWindows.h"
#include "core/windows/clsGeneralWindows.h"
#include "core/windows/frmTalvix.h"

#include <QLabel>
#include <QPainter>

namespace talvix {

namespace {
constexpr int32_t White = 0xFFFFFF; // left out of a transparent picture
}

void TitleWindow::OnTop(bool on) {
    if (!on && !frmTalvix::isLoaded()) return; // a window not there is not top-most
    GeneralWindows::OnTop(&frmTalvix::instance(), on);
}

bool TitleWindow::ShowPicture(const QString& picture, int x, int y) {
    frmTalvix& form = frmTalvix::instance();
    for (QLabel* label : {form.Label4(), form.Label3(), form.Label2(), form.Label1()})
        label->hide();
    form.Cls();
    const clsBasicData& screen = the::basicData();
    int16_t width = 0;
    int16_t height = 0;
    bool drawn = false;
    {
        QPainter painter(&form.canvas());
        drawn = GenPurp::DrawTransparent(painter, picture, x, y, White, screen.wspix, screen.hspix,
                                         true, false, width, height);
    }
    // The start procedure closed the window before the book loop: it is
    // shown again for the picture.
    if (drawn) form.show();
    form.Refresh();
    return drawn;
}

void TitleWindow::Refresh() {
    if (frmTalvix::isLoaded()) frmTalvix::instance().Refresh();
}

void TitleWindow::Unload() {
    frmTalvix::unload();
}

} // namespace talvix

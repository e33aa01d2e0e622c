#pragma once
// How the register dialogs are shown: where nobody can answer, not at all
// (what, the dialog's name, is logged); else with their help text in the
// display program, modally.

#include "core/Globals.h"
#include "core/IMessageDisplay.h"
#include "core/ITexts.h"
#include "core/Logging.h"
#include "platform/Dialogs.h"
#include "pupils/clsPupils.h"

#include <QDialog>

namespace talvix::registerdialog {

inline void showModal(QDialog& dialog, const QString& infoId, const QString& what) {
    if (platform::UserDialogs::answersUnattended()) {
        logging::log(what + QStringLiteral(": nobody to answer, nothing changed"));
        return;
    }
    if (IMessageDisplay* display = the::display())
        display->UpdateRTF(the::texts().getRTF(infoId), dialog.windowTitle(),
                           the::pupils().BackColor());
    dialog.exec();
}

} // namespace talvix::registerdialog

#include "sound/frmMM.h"

#include "platform/Dialogs.h"

namespace talvix::sound {

frmMM::frmMM(const MciDeviceFactory& devices, const std::function<void()>& watch)
    : MMControl1(devices), MMControl2(devices) {
    Timer1.setInterval(WatchInterval);
    QObject::connect(&Timer1, &QTimer::timeout, [watch] {
        if (watch) watch();
    });
    Timer1.start();
}

bool frmMM::SelPrinter() {
    const std::optional<QString> chosen = platform::UserDialogs::current().choosePrinter(QString());
    if (!chosen) return false;
    PrinterName = *chosen;
    return true;
}

} // namespace talvix::sound

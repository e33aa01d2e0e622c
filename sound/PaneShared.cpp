#include "sound/PaneShared.h"

#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/clsBasicData.h"
#include "core/clsGeneral.h"
#include "platform/Dialogs.h"
#include "platform/FileOps.h"

namespace talvix::panes {

namespace {
constexpr int TextFileNotCorrect = 4700; // "The file ] is not correct"
} // namespace

bool readFile(const QString& path,
              const std::function<panefiles::ReadResult(const QByteArray&)>& read) {
    QByteArray bytes;
    if (!platform::fileExists(path) || !platform::readWholeFile(path, bytes)) return false;
    if (read(bytes) == panefiles::ReadResult::Overrun)
        the::general().MyMsgBox({the::texts().FyllI(TextFileNotCorrect, path), TextFileNotCorrect});
    return true;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QByteArray old;
    if (platform::fileExists(path)) platform::readWholeFile(path, old);
    platform::writeWholeFile(path, panefiles::overStart(old, bytes));
}

Erase askErase(int16_t visa, const QString& question, const QString& path) {
    if (visa != 0) return Erase::NotAsked;
    if (the::general().MyMsgBox(platform::Prompt(question), platform::mb::YesNo) !=
        platform::mb::Yes)
        return Erase::No;
    if (platform::fileExists(path)) platform::removeFile(path);
    return Erase::Yes;
}

void placeFrame(IPaneWindow& window, IPaneWindow::Frame frame, IPaneControl& control,
                const panefiles::Placement& p) {
    window.setFrameVisible(frame, true);
    window.moveFrame(frame, p.frame.left, p.frame.top, p.frame.width, p.frame.height);
    control.Move(p.control.left, p.control.top, p.control.width, p.control.height);
    control.setVisible(true);
}

float pageWidth() {
    return the::basicData().sw;
}

float pageHeight() {
    return the::basicData().sh;
}

} // namespace talvix::panes

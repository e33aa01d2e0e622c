#include "exercise/folder/CollectedSoundPrep.h"

#include "core/Globals.h"
#include "core/IMessageDisplay.h"
#include "core/ITexts.h"
#include "core/clsGeneral.h"
#include "platform/Paths.h"
#include "sound/CollectedSound.h"
#include "sound/Mp3Convert.h"

namespace talvix {

namespace {

constexpr int TextFileNotCorrect = 4700; // "The file ] is not correct"

void showStatus(const QString& text) {
    if (IMessageDisplay* display = the::display()) display->Message(text);
}

} // namespace

bool prepareCollectedSound(const QString& workdir) {
    namespace paths = platform::paths;
    const QString mp3 = paths::resolve(workdir + QStringLiteral("assembly.mp3"));
    const QString list = paths::resolve(workdir + QStringLiteral("assembly.lst"));
    if (!paths::isFile(mp3) || !paths::isFile(list)) return true;
    showStatus(QStringLiteral("Förbereder ljudet"));
    QString converted;
    sound::convert(workdir + QStringLiteral("assembly.mp3"), true, converted);
    const QString wave = paths::resolve(workdir + QStringLiteral("assembly.wav"));
    const bool ok = paths::isFile(wave) && sound::sndSplitFile(wave, list);
    showStatus(QString());
    if (!paths::isFile(wave))
        the::general().MyMsgBox({the::texts().FyllI(TextFileNotCorrect, mp3), TextFileNotCorrect});
    return ok;
}

} // namespace talvix

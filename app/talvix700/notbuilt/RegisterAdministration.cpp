#include "RegisterAdministration.h"

#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/Logging.h"
#include "core/clsGeneral.h"
#include "core/clsSystem.h"
#include "platform/Dialogs.h"
#include "platform/Ini.h"
#include "pupils/clsPupils.h"

namespace talvix::app::notbuilt {

namespace {

constexpr int TextRegisterCaption = 131;
constexpr int TextExitTalvix = 115;

QString firstRegister() {
    for (const QString& section : platform::ini::sections(the::system().Ini()))
        if (section.startsWith(QLatin1String("Pupils_"), Qt::CaseInsensitive)) return section;
    return QLatin1String(clsPupils::NoStatSection);
}

// Once more into the register, or the end of the program.
bool logInAgain(const QString& title) {
    if (platform::UserDialogs::answersUnattended()) return false;
    ITexts& texts = the::texts();
    const platform::Prompt prompt(texts.tx(TextRegisterCaption) + QStringLiteral(": ") + title,
                                  TextRegisterCaption);
    return platform::UserDialogs::current().message(
               prompt, {texts.caption(QStringLiteral("ok")), texts.tx(TextExitTalvix)}) == 1;
}

} // namespace

void RegisterAdministration::ShowModal(const QString& tag) {
    clsPupils& pupils = the::pupils();
    if (shownBefore_ && !logInAgain(pupils.longname())) the::general().ExitTalvix();
    shownBefore_ = true;
    pupils.section(tag.isEmpty() ? firstRegister() : tag);
    logging::log(QStringLiteral("Pupil register (administration not built yet): ") +
                 pupils.section());
    pupils.ReadDirDrive();
    if (!pupils.CheckPupils()) the::general().ExitTalvix();
}

void RegisterAdministration::Show() {
    logging::log(QStringLiteral("Teacher's register window (not built yet): nothing shown"));
}

} // namespace talvix::app::notbuilt

#include "core/clsUser.h"

#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/Instances.h"
#include "core/ProgramParts.h"
#include "core/SiteConfig.h"
#include "core/clsSystem.h"

namespace talvix {

bool clsUser::SetLanguage(const QString& language) {
    auto& sys = the::system();
    const QString current = sys.Language();
    if (language.compare(current, Qt::CaseInsensitive) == 0) return false;
    if (!the::siteConfig().offers(language)) return false;
    sys.Log(QStringLiteral("Loading Language: ") + language);
    the::texts().LoadLanguage(language);
    if (!current.isEmpty()) the::parts().exerciseWindow->InitFrmRecord();
    sys.setLanguage(language);
    return true;
}

clsUser& the::user() {
    static std::unique_ptr<clsUser> made;
    return single(made);
}

} // namespace talvix

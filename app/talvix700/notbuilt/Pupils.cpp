#include "Pupils.h"

#include "books/clsBook.h"
#include "core/Globals.h"
#include "core/Logging.h"
#include "core/clsGeneral.h"
#include "core/clsLink.h"
#include "core/clsSystem.h"
#include "core/clsUser.h"

namespace talvix::app::notbuilt {

void Pupils::SelectPup() {
    logging::log(QStringLiteral("Pupil register (not built yet): no register yet"));
}

void Pupils::anmälan2() {
    logging::log(QStringLiteral("Log-in (not built yet): guest"));
    the::state().LoggedIn = true;
    window_.Show();
}

void Pupils::SaveDataFiles() {
    logging::log(QStringLiteral("pupil data: not kept (no pupil files yet)"));
}

bool BookWithoutLogIn::Init() {
    const bool started = the::book().Init();
    if (!started && the::user().TeacherMenus)
        the::general().ExitTalvix(); // the log-in would only bring the library back
    return started;
}

void BookWithoutLogIn::StartaUpp(bool showTitle) {
    // The exercise loop stays in the book while the start link names it. An
    // author's book runs the designer instead, which leaves no book open: a
    // link into it would start it again at once, as a pupil's.
    clsLink& link = the::system().StartLink;
    const QString section = the::book().section();
    if (!the::user().Designer && link.section.compare(section, Qt::CaseInsensitive) != 0)
        link = clsLink{section, 0, 0};
    the::book().StartaUpp(showTitle);
}

bool BookWithoutLogIn::väljÖvning(clsLink& link) {
    return the::book().väljÖvning(link);
}

bool BookWithoutLogIn::GoToNext(bool back, bool skipChecks) {
    return the::book().GoToNext(back, skipChecks);
}

bool BookWithoutLogIn::ExitBook() {
    return the::book().ExitBook();
}

int BookWithoutLogIn::DontShowStat() const {
    return the::book().DontShowStat();
}

QString BookWithoutLogIn::section() const {
    return the::book().section();
}

} // namespace talvix::app::notbuilt

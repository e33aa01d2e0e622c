#include "ServicesNotBuilt.h"

#include "books/clsBook.h"
#include "core/Globals.h"
#include "core/Logging.h"
#include "core/clsGeneral.h"
#include "core/clsLink.h"
#include "core/clsSystem.h"
#include "core/clsUser.h"
#include "exercise/RecordWindow.h"

namespace talvix::app {

bool BookNotBuilt::Init() {
    const bool started = the::book().Init();
    if (!started && the::user().TeacherMenus)
        the::general().ExitTalvix(); // the log-in would only bring the library back
    return started;
}

void BookNotBuilt::StartaUpp(bool showTitle) {
    clsLink& link = the::system().StartLink;
    const QString section = the::book().section();
    // A link into another book names nothing of this one.
    if (link.section.compare(section, Qt::CaseInsensitive) != 0) link = clsLink{section, 0, 0};
    the::book().StartaUpp(showTitle);
}

bool BookNotBuilt::ExitBook() {
    return the::book().ExitBook();
}

bool BookNotBuilt::väljÖvning(clsLink& link) {
    return the::book().väljÖvning(link);
}

bool BookNotBuilt::GoToNext(bool back, bool skipChecks) {
    return the::book().GoToNext(back, skipChecks);
}

int BookNotBuilt::DontShowStat() const {
    return the::book().DontShowStat();
}

QString BookNotBuilt::section() const {
    return the::book().section();
}

void PupilRegisterNotBuilt::SelectPup() {
    logging::log(QStringLiteral("Pupil register (not built yet): no register yet"));
}

void LogInNotBuilt::anmälan2() {
    logging::log(QStringLiteral("Log-in (not built yet): guest"));
    the::state().LoggedIn = true;
    window_.Show();
}

int RecordAnswerLabels::count() const {
    return window_.count(recordwindow::Ctl::Label1);
}

QString RecordAnswerLabels::Caption(int index) const {
    return window_.control(recordwindow::Ctl::Label1, index).Caption();
}

void RecordAnswerLabels::setCaption(int index, const QString& text) {
    window_.control(recordwindow::Ctl::Label1, index).setCaption(text);
}

} // namespace talvix::app

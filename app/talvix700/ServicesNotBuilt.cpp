#include "ServicesNotBuilt.h"

#include "books/clsBook.h"
#include "core/Globals.h"
#include "core/Logging.h"
#include "core/clsGeneral.h"
#include "core/clsLink.h"
#include "core/clsSystem.h"
#include "core/clsUser.h"

#include <QCloseEvent>
#include <QWidget>

namespace talvix::app {

namespace {

const QColor PageColour(0x7f, 0x9f, 0xff); // the program's page colour

} // namespace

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

ExerciseWindowNotBuilt::ExerciseWindowNotBuilt() = default;

ExerciseWindowNotBuilt::~ExerciseWindowNotBuilt() = default;

namespace {
// The program's full-screen window: closing it leaves the program through
// the exit routine, as every other way out does.
class PageWindow : public QWidget {
protected:
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        the::general().ExitTalvix();
    }
};
} // namespace

void ExerciseWindowNotBuilt::Load() {
    if (window_) return;
    window_ = std::make_unique<PageWindow>();
    window_->setObjectName(QStringLiteral("frmRecord"));
    window_->setWindowState(Qt::WindowMaximized);
    window_->setAutoFillBackground(true);
    InitFrmRecord();
    Reset();
}

void ExerciseWindowNotBuilt::Reset() {
    if (!window_) return;
    QPalette palette = window_->palette();
    palette.setColor(QPalette::Window, PageColour);
    window_->setPalette(palette);
}

void ExerciseWindowNotBuilt::Maximize() {
    if (window_) window_->setWindowState(Qt::WindowMaximized);
}

void ExerciseWindowNotBuilt::Show() {
    if (window_) window_->showMaximized();
}

void ExerciseWindowNotBuilt::Hide() {
    if (window_) window_->hide();
}

void ExerciseWindowNotBuilt::InitFrmRecord() {
    if (window_) window_->setWindowTitle(QStringLiteral("Talvix"));
}

} // namespace talvix::app

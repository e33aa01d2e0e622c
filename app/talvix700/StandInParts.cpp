#include "StandInParts.h"

#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/Logging.h"
#include "core/clsGeneral.h"
#include "core/clsUser.h"
#include "platform/Dialogs.h"

#include <QGuiApplication>
#include <QWidget>
#include <cstdio>

namespace talvix::app {

namespace {

const QString NoBooks = QStringLiteral(
    "Talvix has no books to open yet: the library comes with a later part of the program.");
const QColor PageColour(0x7f, 0x9f, 0xff); // the program's page colour

// Nobody can press a button on the offscreen platform.
bool canAsk() {
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

} // namespace

bool StandInBook::Init() {
    logging::log(QStringLiteral("Library (stand-in): ") + NoBooks);
    if (canAsk()) {
        platform::UserDialogs::current().message(platform::Prompt(NoBooks),
                                                 {the::texts().caption("ExitTalvix")});
    } else {
        std::fprintf(stderr, "talvix700: %s\n", qPrintable(NoBooks));
    }
    if (the::user().TeacherMenus)
        the::general().ExitTalvix(); // the log-in would only come back here
    return false;
}

void StandInPupils::SelectPup() {
    logging::log(QStringLiteral("Pupil register (stand-in): no register yet"));
}

void StandInStudent::anmälan2() {
    logging::log(QStringLiteral("Log-in (stand-in): guest"));
    the::state().LoggedIn = true;
    window_.Show();
}

StandInExerciseWindow::StandInExerciseWindow() = default;

StandInExerciseWindow::~StandInExerciseWindow() = default;

void StandInExerciseWindow::Load() {
    if (window_) return;
    window_ = std::make_unique<QWidget>();
    window_->setObjectName(QStringLiteral("frmRecord"));
    window_->setWindowState(Qt::WindowMaximized);
    window_->setAutoFillBackground(true);
    InitFrmRecord();
    Reset();
}

void StandInExerciseWindow::Reset() {
    if (!window_) return;
    QPalette palette = window_->palette();
    palette.setColor(QPalette::Window, PageColour);
    window_->setPalette(palette);
}

void StandInExerciseWindow::Show() {
    if (window_) window_->showMaximized();
}

void StandInExerciseWindow::Hide() {
    if (window_) window_->hide();
}

void StandInExerciseWindow::InitFrmRecord() {
    if (window_) window_->setWindowTitle(QStringLiteral("Talvix"));
}

void StandInParts::install() {
    ProgramParts& parts = the::parts();
    parts.book = &book_;
    parts.pupils = &pupils_;
    parts.student = &student_;
    parts.scores = &scores_;
    parts.exercise = &exercise_;
    parts.exerciseWindow = &window_;
    parts.library = &library_;
    parts.registerAdmin = &admin_;
}

} // namespace talvix::app

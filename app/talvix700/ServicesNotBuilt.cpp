#include "ServicesNotBuilt.h"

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

constexpr int TextNoBooksYet = 4532;       // "No books can be opened yet."
const QColor PageColour(0x7f, 0x9f, 0xff); // the program's page colour

// Nobody can press a button on the offscreen platform.
bool canAsk() {
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

} // namespace

bool BookNotBuilt::Init() {
    ITexts& texts = the::texts();
    const QString noBooks = texts.tx(TextNoBooksYet);
    logging::log(QStringLiteral("Library (not built yet): ") + noBooks);
    if (canAsk()) {
        platform::UserDialogs::current().message(platform::Prompt(noBooks, TextNoBooksYet),
                                                 {texts.caption(QStringLiteral("ExitTalvix"))});
    } else {
        std::fprintf(stderr, "talvix700: %s\n", qUtf8Printable(noBooks));
    }
    if (the::user().TeacherMenus)
        the::general().ExitTalvix(); // the log-in would only come back here
    return false;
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

void ExerciseWindowNotBuilt::Load() {
    if (window_) return;
    window_ = std::make_unique<QWidget>();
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

#include "ServicesNotBuilt.h"

#include "books/BookFolders.h"
#include "books/clsBook.h"
#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/Logging.h"
#include "core/clsGeneral.h"
#include "core/clsLink.h"
#include "core/clsSystem.h"
#include "core/clsUser.h"
#include "platform/Dialogs.h"
#include "platform/Ini.h"
#include "platform/Paths.h"
#include "registertree/RegisterContext.h"

#include <QCloseEvent>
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

// A book's section: a name the book object takes (not SYSTEM, MIXER,
// Pupils..., a number) that holds at least one key.
bool isBook(const QString& ini, const QString& section) {
    return bookfolders::sectionProblem(section).isEmpty() &&
           !platform::ini::keys(ini, section).isEmpty();
}

// The book the start link names when it is one, else the first book.
QString bookToStart() {
    const QString ini = platform::paths::resolve(the::system().Ini());
    const QString linked = the::system().StartLink.section;
    QString first;
    for (const QString& section : platform::ini::sections(ini)) {
        if (!isBook(ini, section)) continue;
        if (section.compare(linked, Qt::CaseInsensitive) == 0) return section;
        if (first.isEmpty()) first = section;
    }
    return first;
}

// Makes the section the open book, its contents register made anew.
bool startBook(const QString& section) {
    RegisterContext& books = the::registers().BookRegister;
    books = RegisterContext::forContents(the::texts().caption(QStringLiteral("Contents")));
    clsBook& book = the::book();
    if (!book.SetSection(section)) return false; // it fills the register's folders
    book.setExitRequest(false);
    return true;
}

} // namespace

bool BookNotBuilt::Init() {
    if (started_) {
        // The book was left; the library that would come next is not built.
        if (the::user().TeacherMenus) the::general().ExitTalvix();
        return false;
    }
    const QString section = bookToStart();
    if (!section.isEmpty() && startBook(section)) {
        logging::log(QStringLiteral("Library (not built yet): starting the book ") + section);
        started_ = true;
        return true;
    }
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

void BookNotBuilt::StartaUpp(bool) {
    clsLink& link = the::system().StartLink;
    const QString section = the::book().section();
    // A link into another book names nothing of this one.
    if (link.section.compare(section, Qt::CaseInsensitive) != 0) link = clsLink{section, 0, 0};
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

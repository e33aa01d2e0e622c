#include "books/BookStart.h"

#include "books/BookServer.h"

#include "core/Globals.h"
#include "core/IMessageDisplay.h"
#include "core/ITexts.h"
#include "core/ProgramParts.h"
#include "core/SiteConfig.h"
#include "core/clsGeneral.h"
#include "core/clsLink.h"
#include "core/clsNet.h"
#include "core/clsSystem.h"
#include "core/clsUser.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "registertree/RegisterContext.h"

#include <QDir>

namespace talvix::bookstart {

namespace {

constexpr int TextReadingContents = 393; // "Reading list of contents"
constexpr int TextDownloading = 3437;    // "Downloading exercises frm the net"
constexpr int TextNotReached = 3438;     // "... Try to continue locally?"
constexpr int TextLeave = 171;           // "Do you want to leave ]?"
constexpr int YesButton = 1;
constexpr int StatisticsOnLeaving = 1; // DontShowStat
constexpr int AllPlayers = 3;          // sClose: MMControl1 and the panes, the MP3 player

void log(const QString& line) {
    the::system().Log(QStringLiteral("Book start: ") + line);
}

int askYesNo(const platform::Prompt& prompt) {
    ITexts& texts = the::texts();
    return platform::UserDialogs::current().message(
        prompt, {texts.caption(QStringLiteral("Ja")), texts.caption(QStringLiteral("Nej"))});
}

// The local copy serves while the book stays open.
void useLocalCopy(IStartingBook& book) {
    book.setINTERNET(false);
    the::registers().BookRegister.IntReceive = false;
}

void update(IStartingBook& book) {
    const int answer = the::general().MyMsgBox(
        platform::Prompt(QStringLiteral("Vill du uppdatera från Internet?")),
        platform::mb::YesNo | platform::mb::Question);
    if (answer != platform::mb::Yes) {
        log(QStringLiteral("no update, the local copy of ") + book.section());
        useLocalCopy(book);
        return;
    }
    clsNet& net = book.net();
    net.SetNet(the::siteConfig().farlinkserver, QStringLiteral("Book"));
    the::parts().titleWindow->OnTop(false);
    ITexts& texts = the::texts();
    bool arrived = false;
    const bool wholeBook = !book.IntOnlyTVX();
    if (wholeBook) {
        // The book's own folder, where publishing put it: the library folder
        // above it holds the other books, which a replacing download would
        // bring in while it deleted every local file they lack.
        arrived = net.ReceiveTree(publishedFolder(book.Interpath(), book.section()),
                                  book.Xprefix2(), texts.tx(TextDownloading), true);
        the::registers().BookRegister.IntReceive = false;
    } else {
        arrived = net.ReceiveTree(book.Interpath() + QStringLiteral("tvxfiler/"), book.ContPrefix(),
                                  texts.tx(TextReadingContents), true);
    }
    if (!arrived) {
        if (askYesNo({texts.tx(TextNotReached), TextNotReached}) != YesButton)
            the::general().ExitTalvix();
        log(QStringLiteral("not reached, going on locally"));
        book.setINTERNET(false);
        // Setting INTERNET renews the register's fields from the book.
        if (wholeBook) the::registers().BookRegister.IntReceive = false;
    }
    net.Quit();
    if (IMessageDisplay* display = the::display()) display->Message();
}

bool showsStatistics(const IStartingBook& book) {
    return book.DontShowStat() == StatisticsOnLeaving && !book.NoPoints();
}

} // namespace

void StartaUpp(IStartingBook& book, bool showTitle) {
    // The exercise loop stays in the book while the start link names it. An
    // author's start runs the designer instead, which leaves no book open:
    // a link into it would start it again at once.
    clsLink& link = the::system().StartLink;
    if (!the::user().Designer && link.section.compare(book.section(), Qt::CaseInsensitive) != 0)
        link = clsLink{book.section(), 0, 0};
    if (book.INTERNET() && !book.IntSendAlways()) update(book);
    ProgramParts& parts = the::parts();
    if (showTitle) {
        QString pictRef;
        bool pageFolders = false;
        book.GetTitleIni(pictRef, pageFolders);
        platform::Clock::current().processEvents();
        parts.titleSurface->Maximize();
        parts.exerciseWindow->Reset();
    }
    const QString work = book.Xprefix1();
    if (work.isEmpty() || !QDir::setCurrent(platform::paths::resolve(work)))
        log(QStringLiteral("the working folder %1 cannot be made current").arg(work));
}

bool ExitBook(IStartingBook& book) {
    if (the::user().Designer) return true;
    IMessageDisplay* display = the::display();
    if (display) display->HideRTF(false);
    ProgramParts& parts = the::parts();
    ITexts& texts = the::texts();
    bool left = false;
    if (parts.library->NoOptions()) {
        if (askYesNo({texts.FyllI(TextLeave, QStringLiteral("Talvix")), TextLeave}) == YesButton) {
            if (showsStatistics(book)) parts.scores->ViewStat();
            parts.exercise->RemoveWorkdir();
            the::general().ExitTalvix();
        }
    } else if (askYesNo({texts.FyllI(TextLeave, book.title()), TextLeave}) == YesButton) {
        the::system().StartLink.clear();
        parts.sound->sClose(AllPlayers);
        if (showsStatistics(book)) parts.scores->ViewStat();
        parts.exercise->ClearLinks();
        left = true;
    }
    if (display) display->ShowAgainRTF();
    return left;
}

} // namespace talvix::bookstart

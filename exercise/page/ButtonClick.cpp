#include "exercise/page/ButtonClick.h"

#include "books/clsBook.h"
#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/Logging.h"
#include "core/ProgramParts.h"
#include "core/clsGeneral.h"
#include "core/clsSystem.h"
#include "core/clsUser.h"
#include "exercise/needs/ExerciseNeeds.h"
#include "exercise/page/RecordWindow.h"
#include "exercise/page/clsKnapp.h"
#include "exercise/page/clsKnappar.h"
#include "exercise/page/clsLinks.h"
#include "exercise/run/ExerciseModel.h"
#include "exercise/run/ExerciseSeams.h"
#include "exercise/run/ExerciseState.h"
#include "platform/Dialogs.h"
#include "platform/Vb.h"
#include "registertree/RegisterNodes.h"
#include "registertree/RegisterTreeModel.h"
#include "registertree/RegisterTreeWindow.h"

#include <QProcess>
#include <QRegularExpression>
#include <QUrl>
#include <limits>

namespace talvix {

using recordwindow::Ctl;

namespace {

constexpr int SoundLetters = 20; // "buttona" to "buttont"
const QLatin1String SoundWord("button");

bool isSound(int16_t kind) {
    return kind == linkKind::Button || kind == linkKind::Karaoke || kind == linkKind::MPlayer;
}

bool author() {
    return the::user().Designer;
}

IRecordControl& textWindow(IRecordWindow& window) {
    return window.control(window.ButtonTextBox());
}

// Sound n (1 for A to 20 for T) of a "button" link code; 0 for another
// letter.
int soundNumber(const QString& linkB) {
    const QString letter = linkB.mid(SoundWord.size(), 1).toUpper();
    const int n = letter.isEmpty() ? 0 : letter[0].unicode() + 1 - u'A';
    return n >= 1 && n <= SoundLetters ? n : 0;
}

void playSound(const clsKnapp& button, int16_t kind) {
    ExerciseNeeds& needs = the::exerciseNeeds();
    if (kind == linkKind::Button) {
        const int n = soundNumber(button.LinkB());
        if (n > 0) the::parts().sound->StartPlaying(needs.sound->SpecialFile(n));
    } else if (kind == linkKind::MPlayer) {
        needs.panes->Play();
    } else {
        needs.sound->KaraokePlay();
    }
}

// ---- web addresses and programs -------------------------------------------

// The address as the browser gets it; "" when it is refused. An address
// without a scheme is a web address ("www.x.se", "host:8080/page").
QString webAddress(const QString& text) {
    QString address = text.trimmed();
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:(?![0-9])"));
    if (!scheme.match(address).hasMatch()) address.prepend(QStringLiteral("http://"));
    const QUrl url(address);
    const QString name = url.scheme().toLower();
    const bool web = name == QLatin1String("http") || name == QLatin1String("https");
    return url.isValid() && web && !url.host().isEmpty() ? address : QString();
}

// The web browser started on the address, not waited for.
void openWebAddress(const QString& text) {
    const QString address = webAddress(text);
    if (address.isEmpty()) {
        logging::log(QStringLiteral("not a web address, not opened: ") + text);
        buttonclick::tell(the::texts().FyllI(clsKnapp::TextNoWebAddress, text.trimmed()),
                          clsKnapp::TextNoWebAddress);
        return;
    }
    QStringList command = QProcess::splitCommand(the::system().bBrowser());
    if (command.isEmpty()) {
        logging::log(QStringLiteral("no web browser for ") + address);
        return;
    }
    const QString program = command.takeFirst();
    command << address;
    if (!QProcess::startDetached(program, command))
        logging::log(QStringLiteral("the web browser did not start: ") + program);
}

// An exercise that came from elsewhere: from a web package, or from a book
// kept on a book server. Its programs run only with the user's leave.
bool foreignExercise() {
    return the::state().WebMode || the::book().INTERNET();
}

// The user's leave to run what a foreign exercise asks for.
bool mayRun(const QStringList& command) {
    QStringList lines{command.first()};
    for (qsizetype i = 1; i < command.size(); ++i)
        lines << u'"' + command[i] + u'"';
    const QString text =
        the::texts().FyllI(clsKnapp::TextRunProgram, lines.join(QStringLiteral("\r\n")));
    namespace mb = platform::mb;
    return the::general().MyMsgBox({text, clsKnapp::TextRunProgram},
                                   mb::YesNo | mb::Question | mb::DefaultButton2) == mb::Yes;
}

// The program of an execute link, run with the exercise window disabled
// until it ends.
void runProgram(const QString& commandLine) {
    const QStringList command = QProcess::splitCommand(commandLine);
    if (command.isEmpty()) return;
    if (foreignExercise() && !mayRun(command)) {
        logging::log(QStringLiteral("the program of the link was refused: ") + command.first());
        return;
    }
    IRecordWindow& window = the::recordWindow();
    window.setEnabled(false);
    the::general().ExecCmd(commandLine, true);
    window.setEnabled(true);
}

// ---- links to exercises ---------------------------------------------------

// The current exercise as the link that leaves it records it
// (clsLink::SetFromExercise).
struct LinkedExercise {
    const ExerciseState& exercise;
    QString section() const { return exercise.section; }
    int32_t RegNr() const { return exercise.regNr; }
    QString Chapter() const { return exercise.Chapter(); }
    QString Theme() const { return exercise.Theme(); }
    QString Name() const { return exercise.Name(); }
    double StatID() const { return exercise.statId; }
};

// A link to another book that the author cannot follow: the exercise opens
// again.
void refuseForAuthor(const QString& target) {
    ITexts& texts = the::texts();
    buttonclick::tell(texts.tx(clsKnapp::TextOtherBookFrom) + target +
                          texts.tx(clsKnapp::TextOtherBookUntil),
                      clsKnapp::TextOtherBookFrom);
    buttonclick::reopenExercise();
}

// A book the library does not list: text 2683, and the exercise opens
// again.
void notListed(const QString& section) {
    buttonclick::tell(the::texts().FyllI(clsKnapp::TextBookNotListed, section),
                      clsKnapp::TextBookNotListed);
    buttonclick::reopenExercise();
}

bool listed(const QString& section) {
    if (!section.isEmpty() && buttonclick::SectionNr(section) != -1) return true;
    notListed(section);
    return false;
}

// LinkX read as "&H" & LinkX (blanks ignored, up to the first character
// that is no hexadecimal digit); 0 when it is no 32-bit number.
int32_t hexNumber(const QString& linkX) {
    const double v = platform::vb::Val(QStringLiteral("&H") + linkX);
    const bool fits =
        v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
    return fits ? static_cast<int32_t>(v) : 0;
}

// The exercise of the book's contents whose bookmark is the code (blanks
// round both and case ignored); the last in tree order wins; 0 for none
// and for an empty code.
int32_t bookmarked(const QString& linkX) {
    const QString mark = linkX.trimmed().toLower();
    if (mark.isEmpty()) return 0;
    const RegisterNodes& nodes = the::registerTreeWindows().contents->model().nodes;
    int32_t found = 0;
    for (int i = 1; i <= nodes.count(); ++i)
        if (nodes.tag(i).trimmed().toLower() == mark) found = regNumber(nodes, i);
    return found;
}

} // namespace

void clsKnapp::Click(int index) {
    const int16_t kind = IsSpecial();
    IRecordWindow& window = the::recordWindow();
    clsKnappar& buttons = the::exerciseModel().Knappar();
    const bool again = buttons.Knappknäppt() == index;
    if (isSound(kind)) {
        if (textWindow(window).Visible() && again)
            the::parts().sound->StopPlaying();
        else
            playSound(*this, kind);
    }
    if (!DisplayText().isEmpty()) {
        IRecordControl& frame = window.control(Ctl::Picture4);
        if ((textWindow(window).Visible() || frame.Visible()) && again) {
            frame.setVisible(false);
            textWindow(window).setVisible(false);
            window.control(Ctl::cmdLink, 1).setVisible(false);
        } else {
            the::exerciseSeams().showWindow(*this);
        }
    } else if (kind != linkKind::None || author()) {
        Länka();
    } else {
        if (!the::exerciseSeams().exerciseLeaving().FörsökAvsluta()) return;
        Länka();
    }
    buttons.setKnappknäppt(static_cast<int16_t>(index));
}

void clsKnapp::Länka() {
    std::shared_ptr<clsLink> left = the::links().GetLinkItem();
    left->SetFromExercise(LinkedExercise{the::exerciseModel().state()});
    clsLink& start = the::system().StartLink;
    if (Version() < LinkCodesVersion) {
        const QString help = HelpText();
        if (help.startsWith(u']')) {
            openWebAddress(help.mid(1));
            return;
        }
        if (help.startsWith(u'[')) {
            if (author()) return refuseForAuthor(help);
            // "[" without "]" names no book that the library lists.
            const qsizetype close = help.indexOf(u']');
            const QString section = help.mid(1, close < 0 ? -1 : close - 1).trimmed();
            if (close < 0) return notListed(section);
            if (!listed(section)) return;
            start.section = section;
        }
        start.RegNr = link();
    } else if (const QString book = LinkB().trimmed(); !book.isEmpty()) {
        switch (IsSpecial()) {
        case linkKind::Http:
            if (the::system().bBrowser().isEmpty()) break; // followed as a book
            return openWebAddress(HelpText());
        case linkKind::Execute:
            return runProgram(HelpText());
        case linkKind::Button:
        case linkKind::Karaoke:
        case linkKind::MPlayer:
            return; // the click played it
        default:
            break;
        }
        if (author()) return refuseForAuthor(book);
        if (!listed(book)) return;
        start.section = book;
        start.RegNr = hexNumber(LinkX());
    } else {
        start.RegNr = bookmarked(LinkX());
        start.section = the::book().section();
    }
    start.StatID = 0;
    the::links().AddLink(left);
    the::recordWindow().ControlPanel().setAvsluta(LinkLeave);
}

void clsKnappar::Click(int button) {
    if (clsKnapp* pressed = PKnapp(button)) pressed->Click(button);
}

void clsKnappar::LinkClicked() {
    clsKnapp* last = PKnapp(Knappknäppt());
    if (!last || !the::exerciseSeams().exerciseLeaving().FörsökAvsluta()) return;
    last->Länka();
}

// ---- the window's own buttons and the shared steps -------------------------

void ExerciseWindowEvents::playPageSound(bool closing) {
    the::exerciseNeeds().sound->playPageSound(closing);
}

void ExerciseWindowEvents::stopPageSound() {
    the::exerciseNeeds().sound->stopPageSound();
}

void ExerciseWindowEvents::pageButtonClicked(int button) {
    the::exerciseModel().Knappar().Click(button);
}

void ExerciseWindowEvents::linkButtonClicked(int /*index*/) {
    // Every link button follows the link of the button clicked last.
    the::exerciseModel().Knappar().LinkClicked();
}

} // namespace talvix

// Talvix700, the main program. Every connection between the parts of the
// program is made here, in connect(): the user dialogs, the display
// program's creator, the services core calls (the::parts()), what the
// register tree and the books need. Start-up (Main20) refuses to run while
// one of them is missing and names it.
#include "NotBuiltButtonClick.h"
#include "NotBuiltCheckHelp.h"
#include "NotBuiltClosing.h"
#include "NotBuiltExercisePrint.h"
#include "NotBuiltTextDrawing.h"
#include "NotBuiltTypData.h"
#include "ServicesNotBuilt.h"
#include "books/BookIni.h"
#include "books/Library.h"
#include "books/clsBook.h"
#include "books/windows/TitleWindow.h"
#include "books/windows/frmBookSetup.h"
#include "books/windows/frmicLibrary.h"
#include "core/CommandLine.h"
#include "core/DisplayBus.h"
#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/ProgramParts.h"
#include "core/StartupTexts.h"
#include "core/clsDLLObject.h"
#include "core/clsNet.h"
#include "core/displayproxy/MessageDisplayProxy.h"
#include "core/windows/Main20.h"
#include "core/windows/QtDialogs.h"
#include "exercise/ExerciseDocumentationModel.h"
#include "exercise/ExerciseOpenParts.h"
#include "exercise/ExerciseStartupParts.h"
#include "exercise/HistoryAndAnswersParts.h"
#include "exercise/IntroPagesParts.h"
#include "exercise/ReadDataParts.h"
#include "exercise/RecordWindow.h"
#include "exercise/SetupControlsParts.h"
#include "exercise/WorkFolderParts.h"
#include "exercise/clsExercise.h"
#include "exercisewindow/windows/frmRecord.h"
#include "platform/Dialogs.h"
#include "registertree/BuildRegisterTree.h"
#include "registertree/ExerciseDocumentation.h"
#include "registertree/RegisterTreeWindow.h"
#include "registertree/windows/GSelect.h"

#include <QApplication>
#include <QGuiApplication>
#include <optional>

namespace talvix::app {

namespace {

constexpr int TransferRow = 2; // the component loader's row of the transfer library

// Each FTP wrapper gets a transfer object of its own from the transfer
// library, never one the loader keeps; "Continue without Internet" switches
// the book's internet working off.
class NetServices : public INetServices {
public:
    std::unique_ptr<QObject> createTransfer() override {
        return clsNet::transferOf(the::componentLoader(), TransferRow);
    }
    void switchInternetOff() override { the::book().setINTERNET(false); }
};

class BookScreen : public IBookScreen {
public:
    void SetScreenScale(float width, float height) override {
        Main20::SetScreenScale(width, height);
    }
};

// The book's setup dialog for the exercise designer's ChangeSetup.
class BookSetupWindow : public IBookSetupWindow {
public:
    void Setup(clsBook& book) override { frmBookSetup::Setup(book); }
};

struct Program {
    ServicesNotBuilt notBuilt;
    NetServices net;
    BookScreen bookScreen;
    BookSetupWindow bookSetup;
    TitleWindow titleWindow;
    ExerciseDocumentationModel documentation{the::exercise()};
    TypDataNotBuilt typData{the::exercise()};
    ButtonClickNotBuilt buttonClick;
    ClosingNotBuilt closing;
    CheckHelpNotBuilt checkHelp{the::exercise()};
    TextPageTools textPageTools;
    ScaledTextNotBuilt scaledText{textPageTools};
    ExercisePrintNotBuilt exercisePrint{the::exercise()};
    QtDocumentPrinters printers;
};

void connect(Program& program) {
    // Nobody sees the windows of the offscreen platform: questions take the
    // answer that changes nothing, and messages go to stderr.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        platform::UserDialogs::install(&platform::UserDialogs::unattended());
    else
        QtDialogs::install();
    the::componentLoader().setProgramCreator(QString::fromLatin1(displaybus::ProgId), [] {
        if (!MessageDisplayProxy::hasSessionBus()) {
            // Registering the program again cannot mend this.
            the::componentLoader().noteCreationFailure(platform::Prompt(
                the::texts().tx(startuptexts::NoSessionBus), startuptexts::NoSessionBus));
            return static_cast<QObject*>(nullptr);
        }
        return static_cast<QObject*>(MessageDisplayProxy::create().release());
    });
    ProgramParts& parts = the::parts();
    ServicesNotBuilt& s = program.notBuilt;
    parts.book.connect(s.book);
    parts.pupils.connect(s.pupils);
    parts.student.connect(s.student);
    parts.scores.connect(s.scores);
    parts.exercise.connect(the::exercise());
    frmRecord& record = frmRecord::instance();
    parts.exerciseWindow.connect(record);
    the::recordWindowParts().window.connect(record);
    the::workFolderParts().labels.connect(record.wordLabels());
    the::workFolderParts().pupil.connect(s.exerciseParts);
    ReadDataParts& reading = the::readDataParts();
    reading.sound.connect(s.exerciseParts);
    reading.links.connect(s.exerciseParts);
    reading.controls.connect(s.exerciseParts);
    reading.page.connect(the::exercise().pageParts());
    the::printAllParts().exercise.connect(program.documentation);
    the::introPagesParts().player.connect(s.pageSoundPlayer);
    ExerciseStartupParts& starting = the::exerciseStartupParts();
    starting.scores.connect(s.exerciseStart);
    starting.sound.connect(s.exerciseStart);
    starting.display.connect(s.exerciseStart);
    the::setupControlsParts().mainText.connect(s.exerciseStart);
    ExerciseOpenParts& opening = the::exerciseOpenParts();
    opening.sound.connect(s.exerciseOpen);
    opening.panes.connect(s.exerciseOpen);
    connectButtonClickNotBuilt(program.buttonClick);
    connectClosingNotBuilt(program.closing);
    connectCheckHelpNotBuilt(program.checkHelp);
    connectTextDrawingNotBuilt(program.textPageTools, program.scaledText);
    connectExercisePrintNotBuilt(program.exercisePrint, program.printers);
    connectTypDataNotBuilt(program.typData);
    HistoryAndAnswersParts& answers = the::historyAndAnswersParts();
    answers.pupil.connect(s.pupilFiles);
    answers.server.connect(s.pupilFiles);
    answers.labels.connect(s.answerLabels);
    frmicLibraryInstance& library = frmicLibraryInstance::instance();
    parts.library.connect(library);
    the::libraryParts().window.connect(library);
    the::libraryParts().designer = [] { return Main20::objects().designer; };
    parts.registerAdmin.connect(s.registerAdmin);
    parts.net.connect(program.net);
    parts.sound.connect(s.sound);
    parts.titleWindow.connect(program.titleWindow);
    the::registerTreeParts().book.connect(the::book());
    the::registerTreeWindows().contents.connect(GSelectInstance::contents());
    the::registerTreeWindows().pupils.connect(GSelectInstance::pupils());
    the::bookParts().screen.connect(program.bookScreen);
    the::bookSetupParts().window.connect(program.bookSetup);
}

} // namespace

} // namespace talvix::app

int main(int argc, char** argv) {
    // Help and unknown options need no display: they are answered before Qt
    // looks for one.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (const std::optional<int> code = talvix::CommandLine(arguments).answerBeforeStart())
        return *code;
    QApplication app(argc, argv);
    talvix::app::Program program; // lives until the exit routine ends the process
    talvix::app::connect(program);
    talvix::Main20::Main(QApplication::arguments().mid(1));
}

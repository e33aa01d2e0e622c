#include "Connect.h"
#include "DragWorld.h"

#include "books/BookIni.h"
#include "books/DesignerBook.h"
#include "books/Library.h"
#include "books/clsBook.h"
#include "books/windows/frmBookSetup.h"
#include "books/windows/frmicLibrary.h"
#include "core/DisplayBus.h"
#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/Logging.h"
#include "core/ProgramParts.h"
#include "core/StartupTexts.h"
#include "core/clsDLLObject.h"
#include "core/clsGeneral.h"
#include "core/clsNet.h"
#include "core/displayproxy/MessageDisplayProxy.h"
#include "core/windows/Main20.h"
#include "core/windows/QtDialogs.h"
#include "exercise/needs/ExerciseNeeds.h"
#include "exercise/page/RecordWindow.h"
#include "exercise/run/ExerciseModel.h"
#include "exercise/run/clsExercise.h"
#include "exercise/run/clsRattning.h"
#include "exercisewindow/ChoiceNeeds.h"
#include "exercisewindow/DragLayouts.h"
#include "exercisewindow/clsDisplayScores.h"
#include "exercisewindow/windows/UCControlPanel.h"
#include "exercisewindow/windows/UCFlerval.h"
#include "exercisewindow/windows/frmRecord.h"
#include "platform/Dialogs.h"
#include "pupils/ClsStudent.h"
#include "pupils/PupilParts.h"
#include "pupils/clsPupils.h"
#include "pupils/windows/frmSchools.h"
#include "registertree/BuildRegisterTree.h"
#include "registertree/ExerciseDocumentation.h"
#include "registertree/RegisterTreeWindow.h"
#include "registertree/windows/GSelect.h"
#include "sound/Mp3Control.h"
#include "sound/SoundNeeds.h"
#include "sound/clsBrowser.h"
#include "sound/clsSound.h"
#include "sound/windows/frmShowData.h"
#include "words/AnswerBox.h"
#include "words/WordsNeeds.h"
#include "words/clsWords.h"
#include "words/windows/WList.h"
#include "words/windows/frmReaction.h"

#include <QFileInfo>
#include <QGuiApplication>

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

// The current exercise's sound fields, folders and mode.
class SoundExercise : public ISoundExercise {
public:
    SoundHeader soundHeader() const override {
        const ExerciseHeaderRecord& h = the::exercise().state().header;
        SoundHeader s;
        s.lines = h.AntalRader;
        s.Source = h.Source;
        s.StartTid = h.StartTid;
        s.Repeat = h.Repeat;
        s.Track = h.Track;
        s.TrackLen = h.TrackLen;
        s.Titel = h.Titel;
        s.Finns = h.Finns;
        s.Version = h.SoundVersion;
        s.Karaoke = h.Karaoke;
        s.Extrapanels = h.Extrapanels;
        s.PanFirstLine = h.PanFirstLine;
        s.PanTop = h.PanTop;
        s.PanLeft = h.PanLeft;
        s.PanAttrib = h.PanAttrib;
        return s;
    }
    void setSoundHeader(const SoundHeader& s) override {
        ExerciseHeaderRecord& h = the::exercise().state().header;
        h.Source = s.Source;
        h.StartTid = s.StartTid;
        h.Repeat = s.Repeat;
        h.Track = s.Track;
        h.TrackLen = s.TrackLen;
        h.Titel = s.Titel;
        h.Finns = s.Finns;
        h.SoundVersion = s.Version;
        h.Karaoke = s.Karaoke;
        h.Extrapanels = s.Extrapanels;
        h.PanFirstLine = s.PanFirstLine;
        h.PanTop = s.PanTop;
        h.PanLeft = s.PanLeft;
        h.PanAttrib = s.PanAttrib;
    }
    QString Workdir() const override { return the::exercise().state().workdir; }
    QString pupilWorkdir() const override { return the::exerciseNeeds().pupil->Workdir(); }
    QString Xprefix1() const override { return the::book().Xprefix1(); }
    bool ModeIsUttal() const override { return the::exercise().state().ModeIsUttal(); }
    bool hasPanel() const override { return the::exercise().state().hasPanel(); }
};

// The exercise window's control panel and page sound button.
class SoundWindow : public ISoundWindow {
public:
    SoundWindow(UCControlPanel& panel, SoundPanels& panels) : panel_(panel), panels_(panels) {}
    int avsluta() const override { return the::recordWindow().ControlPanel().avsluta(); }
    void ButtVisible(int button, bool visible) override { panel_.ButtVisible(button, visible); }
    QString introTag() const override { return intro().Tag(); }
    void setIntroTag(const QString& tag) override { intro().setTag(tag); }
    void restorePlayPicture() override { panels_.Panel(0).GetPlayPicture(intro()); }

private:
    static IRecordControl& intro() {
        return the::recordWindow().control(recordwindow::Ctl::cmdIntro);
    }
    UCControlPanel& panel_;
    SoundPanels& panels_;
};

// The main text's words as karaoke lights them: the window's word labels.
class KaraokeText : public ISoundText {
public:
    explicit KaraokeText(clsMainTx& text) : text_(text) {}
    int16_t AntalOrd() const override { return text_.AntalOrd(); }
    int32_t FacitFore() const override { return text_.FacitFore(); }
    int32_t Textcolor() const override { return text_.Textcolor(); }
    int32_t wordColor(int w) const override {
        IRecordControl* label = labelOf(w);
        return label ? label->ForeColor() : 0;
    }
    void setWordColor(int w, int32_t colour) override {
        if (IRecordControl* label = labelOf(w)) label->setForeColor(colour);
    }
    int16_t FirstOrd(int k) const override { return text_.Line().FirstOrd(k).value_or(0); }
    int16_t LastOrd(int k) const override { return text_.Line().LastOrd(k).value_or(0); }

private:
    static IRecordControl* labelOf(int w) {
        IRecordWindow& window = the::recordWindow();
        if (w < 1 || w > window.count(recordwindow::Ctl::Label1)) return nullptr;
        return &window.control(recordwindow::Ctl::Label1, w - 1);
    }
    clsMainTx& text_;
};

// The pupil file the pupil-file watch looks at, and the results it saves.
class WatchedPupilFile : public ISoundPupilFile {
public:
    explicit WatchedPupilFile(IExerciseResults& results) : results_(results) {}
    QString elevfil() const override { return the::student().elevfil(); }
    void saveResults() override { results_.save(); }

private:
    IExerciseResults& results_;
};

// The word and line sounds of the answer box and the multiple-choice
// control: the sound service's.
class WordSounds : public IAnswerSounds, public IChoiceSounds {
public:
    int16_t Version() const override { return the::sound().Version(); }
    QString PostWord(int n) const override { return the::sound().PostWord(n); }
    QString PreWord(int n) const override { return the::sound().PreWord(n); }
    bool Exists(const QString& file) const override { return QFileInfo::exists(file); }
    bool PlayPostWord(int n) override { return the::sound().PlayPostWord(n); }
    bool PlayPreWord(int n) override { return the::sound().PlayPreWord(n); }
    void PlayLine(int line) override { the::sound().PlayLine(line); }
    bool IsPlaying2() override { return the::sound().IsPlaying2(); }
    bool PlaySpecial(int k) override { return the::sound().PlaySpecial(k); }
    void Stopp(int which) override { the::sound().Stopp(which); }
};

// The feedback dialog after a wrong typed answer, made the first time it
// is needed and kept: what it plays is the sound service's, its word-list
// button shows the book's list in the word-list window.
class FeedbackDialog : public IFeedbackDialog, public IFeedbackParts {
public:
    FeedbackDialog(clsMainTx& text, WList& wordList) : text_(text), wordList_(wordList) {}
    void ShowModal(Reaction& reaction, int left, int top, int32_t backColor) override {
        if (!form_) form_ = std::make_unique<frmReaction>(text_, *this);
        form_->ShowModal(reaction, left, top, backColor);
    }

    void StartPlaying(const QString& file) override { the::sound().StartPlaying(file); }
    void SetVolume() override { the::sound().SetVolume(0); }
    void PlayMain(int line, int) override { the::sound().PlayMain(line); }
    void PlayPreWord(int n) override { the::sound().PlayPreWord(n); }
    void showWordList(const QString& key) override { wordList_.showBookListAt(key); }

private:
    clsMainTx& text_;
    WList& wordList_;
    std::unique_ptr<frmReaction> form_;
};

// The exercise window's parts: the control panel's set-up, the
// multiple-choice control's closing, and the re-laying of a word's line,
// which the answer box does.
class WindowParts : public IExerciseWindowParts {
public:
    explicit WindowParts(clsMainTx& text) : text_(text) {}
    void SetKontroll() override { the::recordWindow().ControlPanel().SetKontroll(); }
    void FlervalAvsluta() override { frmRecord::instance().flerval().avsluta(); }
    void reposita(int16_t word, int oldWidth) override {
        the::answerValues().EdOrdNr = word;
        text_.answerBox().reposita(oldWidth, 0);
    }

private:
    clsMainTx& text_;
};

// The control panel's extra characters, for Ctrl and a letter in the
// answer box.
class PanelCharacters : public IExtraCharacters {
public:
    explicit PanelCharacters(UCControlPanel& panel) : panel_(panel) {}
    QString spectecken() const override { return panel_.spectecken(); }

private:
    UCControlPanel& panel_;
};

// The multiple-choice exercise as the main text, the exercise and the book
// hold it.
class ChoiceExercise : public IChoiceExercise {
public:
    explicit ChoiceExercise(clsMainTx& text) : text_(text) {}
    bool IsMulti() const override { return the::exercise().state().IsMulti(); }
    int16_t AntalStrofer() const override { return text_.AntalStrofer(); }
    int16_t Version() const override { return text_.header().Version; }
    int16_t posX() const override { return text_.posX(); }
    int16_t posY() const override { return text_.posY(); }
    int16_t tabb0() const override { return text_.tabb(0).value_or(0); }
    std::optional<int16_t> FirstOrd(int n) const override { return text_.Line().FirstOrd(n); }
    std::optional<int16_t> LastOrd(int n) const override { return text_.Line().LastOrd(n); }
    QString pOrd(int w) const override { return text_.pOrd(static_cast<int16_t>(w)); }
    bool Hjälp() const override { return the::exerciseModel().Rättning().Hjälp(); }
    std::optional<int16_t> textX(int i) const override { return text_.textX(i); }
    std::optional<int16_t> TextY(int i) const override { return text_.TextY(i); }
    ChoiceLookValues look() const override {
        return {text_.Fontname(),  text_.Fontsize(),  text_.Fontbold(),  text_.charset(),
                text_.Textcolor(), text_.BackColor(), text_.FacitFore(), text_.FacitBack(),
                text_.LjudFore(),  text_.LjudBack(),  text_.RamBak(),    text_.backstyle()};
    }
    int pageLabelTop() const override {
        return the::recordWindow().control(recordwindow::Ctl::lblCopy).Top();
    }
    QString bookMultipleChoice() const override { return the::book().MultipleChoice(); }
    bool bookMsgError() const override { return the::book().ChkRättfel(); }
    QString missPicture() const override { return the::book().MissPicture(); }
    uint8_t ChoiceLook() const override { return text_.header().ChoiceLook; }
    void setChoiceLook(uint8_t look) override { text_.header().ChoiceLook = look; }

private:
    clsMainTx& text_;
};

// The MP3 control, made by the component loader.
std::unique_ptr<IMp3Control> makeMp3Control() {
    QObject* control = the::componentLoader().create(QStringLiteral("BWMP3OCX300b.BWMP3"));
    if (!control) return nullptr;
    return std::make_unique<Mp3ControlObject>(control);
}

// Nobody sees the windows of the offscreen platform: questions take the
// answer that changes nothing, and messages go to stderr.
void connectDialogs() {
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        platform::UserDialogs::install(&platform::UserDialogs::unattended());
    else
        QtDialogs::install();
}

// The picture viewer as the multiple-choice control opens it: on the
// exercise window's page, with the book's miss sound.
class PictureWindow : public IPictureWindow {
public:
    void SetSource(const QString& file, int top, int left) override {
        frmShowData& viewer = frmShowData::instance();
        viewer.setPage(&frmRecord::instance());
        viewer.setMissSound(the::book().MissSound());
        viewer.SetSource(file, top, left);
    }
    bool GoOn() const override { return frmShowData::isLoaded() && frmShowData::instance().GoOn; }
    void Unload() override { frmShowData::unload(); }
};

void connectDisplayProgram() {
    the::componentLoader().setProgramCreator(QString::fromLatin1(displaybus::ProgId), [] {
        if (!MessageDisplayProxy::hasSessionBus()) {
            // Registering the program again cannot mend this.
            the::componentLoader().noteCreationFailure(platform::Prompt(
                the::texts().tx(startuptexts::NoSessionBus), startuptexts::NoSessionBus));
            return static_cast<QObject*>(nullptr);
        }
        return static_cast<QObject*>(MessageDisplayProxy::create().release());
    });
}

} // namespace

struct Program::Own {
    NetServices net;
    BookScreen bookScreen;
    BookSetupWindow bookSetup;
    DesignerBook designerBook;
    SoundExercise soundExercise;
    std::unique_ptr<SoundWindow> soundWindow;
    std::unique_ptr<KaraokeText> karaokeText;
    std::unique_ptr<WatchedPupilFile> pupilFile;
    WordSounds wordSounds;
    PictureWindow pictureWindow;
    std::unique_ptr<WindowParts> windowParts;
    std::unique_ptr<PanelCharacters> panelCharacters;
    std::unique_ptr<ChoiceExercise> choiceExercise;
    std::unique_ptr<DragWorld> dragWorld;
    std::unique_ptr<WList> wordList;
    std::unique_ptr<WList> portfolioWordList;
    std::unique_ptr<FeedbackDialog> feedbackDialog;
    DragLayouts dragLayouts;
};

Program::Program()
    : own(std::make_unique<Own>()), documentation(the::exercise()), mainText(the::exercise()),
      soundPanels(the::exercise(), mainText), results(the::exercise()) {}

Program::~Program() = default;

void connect(Program& program) {
    connectDialogs();
    connectDisplayProgram();
    ProgramParts& parts = the::parts();
    ExerciseNeeds& needs = the::exerciseNeeds();

    // The book, the library and the register tree windows.
    parts.book.connect(the::book());
    frmicLibraryInstance& library = frmicLibraryInstance::instance();
    parts.library.connect(library);
    the::libraryParts().window.connect(library);
    the::libraryParts().designer = [] { return Main20::objects().designer; };
    parts.designer.book = &program.own->designerBook;
    parts.designer.exercise = &the::exercise();
    parts.titleWindow.connect(program.titleWindow);
    the::bookParts().screen.connect(program.own->bookScreen);
    the::bookSetupParts().window.connect(program.own->bookSetup);
    the::registerTreeParts().book.connect(the::book());
    the::registerTreeWindows().contents.connect(GSelectInstance::contents());
    the::registerTreeWindows().pupils.connect(GSelectInstance::pupils());
    parts.net.connect(program.own->net);

    // The exercise model and its own windows library.
    parts.exercise.connect(the::exercise());
    the::printAllParts().exercise.connect(program.documentation);
    needs.pageTools.connect(program.textPageTools);
    needs.printers.connect(program.printers);

    // The exercise window.
    frmRecord& record = frmRecord::instance();
    parts.exerciseWindow.connect(record);
    parts.titleSurface.connect(record);
    the::recordWindowParts().window.connect(record);
    the::recordWindowParts().events = &program.windowEvents;
    needs.labels.connect(record.wordLabels());
    program.own->windowParts = std::make_unique<WindowParts>(program.mainText);
    needs.window.connect(*program.own->windowParts);
    // The score counters, shown on the control panel, and the results window.
    needs.scoreDisplay.connect(the::displayScores());
    UCControlPanel& panel = record.controlPanel();
    panel.programWorld()->mainText = &program.mainText;
    panel.programWorld()->focusText1 = [&record] {
        if (QWidget* box = record.widget(recordwindow::Ctl::Text1)) box->setFocus();
    };
    the::scoreNeeds().panel.connect(panel);

    // The sound service and the panes.
    parts.sound.connect(program.sound);
    needs.sound.connect(program.sound);
    needs.panes.connect(program.panes);
    needs.links.connect(program.links);
    SoundNeeds& sound = the::soundNeeds();
    sound.exercise.connect(program.own->soundExercise);
    program.own->soundWindow = std::make_unique<SoundWindow>(panel, program.soundPanels);
    sound.window.connect(*program.own->soundWindow);
    sound.panels.connect(program.soundPanels);
    program.soundPanels.connect(record, program.links.kerrowin, program.links.oxmere,
                                program.panelDesigner);
    program.panes.connect(record);
    sound.mp3Control = makeMp3Control;
    program.own->karaokeText = std::make_unique<KaraokeText>(program.mainText);
    sound.text.connect(*program.own->karaokeText);
    program.own->pupilFile = std::make_unique<WatchedPupilFile>(program.results);
    sound.pupilFile.connect(*program.own->pupilFile);

    // The word model: the window's current one, the words the exercise
    // reads and saves, the words of the main text.
    the::wordsNeeds().window.connect(record);
    IExerciseModel& exercise = the::exerciseModel();
    auto words = std::make_unique<clsWords>(exercise.state(), exercise.Rättning());
    program.mainText.setWords(*words);
    the::exercise().setWords(std::move(words));

    // The main text with its sound panels, control panel, multiple-choice
    // control and drag layouts, and the scaled printing of a page's rich
    // text.
    needs.mainText.connect(program.mainText);
    the::wordsNeeds().panels.connect(program.soundPanels);
    the::wordsNeeds().controlPanel.connect(panel);
    the::wordsNeeds().choice.connect(record.flerval().choiceControl());
    program.own->choiceExercise = std::make_unique<ChoiceExercise>(program.mainText);
    the::choiceNeeds().exercise.connect(*program.own->choiceExercise);
    the::choiceNeeds().sounds.connect(program.own->wordSounds);
    the::choiceNeeds().picture.connect(program.own->pictureWindow);
    the::wordsNeeds().layouts.connect(program.own->dragLayouts);
    needs.scaledText.connect(program.rtfScale);

    // The answer box: the window's box, the feedback dialog, the control
    // panel's extra characters and the sounds.
    AnswerBoxNeeds& answer = the::answerBoxNeeds();
    answer.box.connect(record);
    // The book's word list, which leaving an exercise closes.
    program.own->wordList = std::make_unique<WList>();
    program.mainText.setWordListWindow(program.own->wordList.get());
    program.own->feedbackDialog =
        std::make_unique<FeedbackDialog>(program.mainText, *program.own->wordList);
    answer.feedback.connect(*program.own->feedbackDialog);
    program.own->panelCharacters = std::make_unique<PanelCharacters>(panel);
    answer.extraCharacters.connect(*program.own->panelCharacters);
    // An extra-character button types its character as the window's key
    // press does.
    panel.programWorld()->formKeyPress = [&record](int key) {
        int16_t ascii = static_cast<int16_t>(key);
        record.Form_KeyPress(ascii);
    };
    answer.sounds.connect(program.own->wordSounds);
    // The word list that a modifier click on the page and F1 show (the
    // window's keys and buttons reach the program's parts themselves).
    record.setWordList(program.own->wordList.get());
    // The window's drags: the exercise, its layouts, the designer, the panes.
    program.own->dragWorld = std::make_unique<DragWorld>(program.mainText);
    record.setDragWorld(program.own->dragWorld.get());

    // The pupil register, the log-in and the pupil's session.
    parts.pupils.connect(the::pupils());
    parts.student.connect(the::student());
    parts.registerAdmin.connect(program.teacherRegisterWindow);
    the::pupilParts().administration.connect(frmSchoolsInstance::instance());
    the::pupilParts().settingsDialog.connect(program.registerSettings);
    the::pupilParts().visibleBooksDialog.connect(program.visibleBooks);
    the::pupilParts().controlPanel.connect(panel);
    the::pupilParts().portfolio.connect(the::student());
    the::libraryParts().portfolio = [] { return the::student().Portfolio; };
    // The portfolio gets a word-list window of its own (kept for the run),
    // for whatever list file it names.
    the::libraryParts().newWordList = [&program]() -> QObject* {
        if (!program.own->portfolioWordList)
            program.own->portfolioWordList = std::make_unique<WList>();
        return program.own->portfolioWordList.get();
    };
    needs.pupil.connect(the::student());
    the::pupilParts().resultsWindow.connect(program.results);
    GSelectInstance::contents().studentPage = &program.studentPage;
    GSelectInstance::pupils().studentPage = &program.studentPage;

    // The results.
    parts.scores.connect(program.results);
    needs.results.connect(program.results);
    the::scoreNeeds().resultsWindow.connect(program.results);

    // The intonation display and the outside speech analysis: the exercise's
    // intonation link, the links' set-up and the designer's two links.
    needs.intonation.connect(program.links);
    program.links.connect(record, program.mainText, program.soundPanels.array(),
                          [&panel] { panel.programWorld()->CallMixer(); });
}

} // namespace talvix::app

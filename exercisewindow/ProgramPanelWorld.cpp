#include "exercisewindow/ProgramPanelWorld.h"

#include "books/clsBook.h"
#include "core/Globals.h"
#include "core/Logging.h"
#include "core/ProgramParts.h"
#include "core/clsSystem.h"
#include "core/clsUser.h"
#include "exercise/needs/ExerciseNeeds.h"
#include "exercise/page/RecordWindow.h"
#include "exercise/page/clsBackGround.h"
#include "exercise/page/clsKnappar.h"
#include "exercise/page/clsLinks.h"
#include "exercise/run/ExerciseModel.h"
#include "exercise/run/ExerciseSeams.h"
#include "exercise/run/ExerciseState.h"
#include "exercise/run/ExerciseWait.h"
#include "exercise/run/clsRattning.h"
#include "exercise/run/clsTypData.h"
#include "exercisewindow/clsDisplayScores.h"
#include "platform/Dialogs.h"
#include "pupils/ClsStudent.h"
#include "sound/clsSound.h"
#include "words/WordsNeeds.h"
#include "words/clsMainTx.h"

#include <QMetaObject>
#include <QVariant>

namespace talvix {

using recordwindow::Ctl;

namespace {

ExerciseState& state() {
    return the::exerciseModel().state();
}

IRecordControl& answerBox() {
    return the::recordWindow().control(Ctl::Text1);
}

void note(const QString& text) {
    logging::log(text);
}

} // namespace

int16_t& ProgramPanelWorld::PanelBits() {
    return state().header.PanelBits;
}

int16_t& ProgramPanelWorld::tecken() {
    return state().header.tecken;
}

int16_t& ProgramPanelWorld::PanelPos() {
    return state().header.PanelPos;
}

int16_t ProgramPanelWorld::Version() const {
    return state().header.Version;
}

PanelExercise ProgramPanelWorld::exercise() const {
    const ExerciseState& s = state();
    IExerciseModel& model = the::exerciseModel();
    PanelExercise e;
    e.textExercise = s.IsDiktut();
    e.pronunciation = s.ModeIsUttal();
    e.multi = s.IsMulti();
    e.flytt = s.IsFlytt();
    e.kombi = s.IsKombi();
    e.ordFöljd = s.header.OrdFöljd;
    e.noPoints = model.Rättning().NoPoints();
    e.help = model.Rättning().Hjälp();
    e.textBased = s.IsTextBased();
    if (the::exerciseNeeds().results.connected())
        e.clicks = the::exerciseNeeds().results->ClickCount();
    if (mainText) e.fontName = mainText->Fontname();
    e.backColor = model.Background().BackColor();
    e.hasCopy = !s.pageLabel.isEmpty();
    IRecordControl& copy = the::recordWindow().control(Ctl::lblCopy);
    e.copyWidth = copy.Width();
    e.copyHeight = copy.Height();
    e.maxPoints = the::displayScores().Max();
    return e;
}

int32_t ProgramPanelWorld::Textcolor() const {
    return mainText ? mainText->Textcolor() : 0;
}

int32_t ProgramPanelWorld::FacitFore() const {
    return mainText ? mainText->FacitFore() : 0;
}

int32_t ProgramPanelWorld::LjudBack() const {
    return mainText ? mainText->LjudBack() : 0;
}

bool ProgramPanelWorld::waitRuns(const char* what) {
    return exercisewait::refuses(what);
}

bool ProgramPanelWorld::FörsökAvsluta() {
    return the::exerciseSeams().exerciseLeaving().FörsökAvsluta();
}

bool ProgramPanelWorld::LoggedIn() const {
    return the::state().LoggedIn;
}

bool ProgramPanelWorld::ScoresChanged() const {
    return the::state().ScoresChanged;
}

void ProgramPanelWorld::setScoresChanged(bool on) {
    the::state().ScoresChanged = on;
}

bool ProgramPanelWorld::KeyInProgress() const {
    return the::state().KeyInProgress;
}

void ProgramPanelWorld::setKeyInProgress(bool on) {
    the::state().KeyInProgress = on;
}

bool ProgramPanelWorld::Designer() const {
    return the::user().Designer;
}

clsLink& ProgramPanelWorld::startLink() {
    return the::system().StartLink;
}

bool ProgramPanelWorld::NoContext() const {
    return the::book().NoContext();
}

int32_t ProgramPanelWorld::Menu() const {
    return the::book().Menu;
}

bool ProgramPanelWorld::GoToNext(bool back) {
    return the::book().GoToNext(back, false);
}

bool ProgramPanelWorld::ExitBook() {
    return the::book().ExitBook();
}

QString ProgramPanelWorld::bookSection() const {
    return the::book().section();
}

QString ProgramPanelWorld::bookName() const {
    return the::book().longname;
}

bool ProgramPanelWorld::NoOptions() const {
    return the::parts().library.connected() && the::parts().library->NoOptions();
}

QString ProgramPanelWorld::exerciseSection() const {
    return state().section;
}

int16_t ProgramPanelWorld::mode() const {
    return state().mode;
}

bool ProgramPanelWorld::IsDiktut() const {
    return state().IsDiktut();
}

bool ProgramPanelWorld::IsMulti() const {
    return state().IsMulti();
}

bool ProgramPanelWorld::facit() const {
    return the::exerciseModel().Rättning().facit();
}

bool ProgramPanelWorld::prov() const {
    return the::exerciseModel().Rättning().prov();
}

bool ProgramPanelWorld::startup(int mode) {
    return the::exerciseModel().startup(mode);
}

void ProgramPanelWorld::CheckHelp() {
    bool done = false;
    bool show = true;
    the::exerciseModel().Rättning().CheckHelp(done, show);
}

void ProgramPanelWorld::ShowFacit() {
    the::exerciseModel().Rättning().ShowFacit();
}

void ProgramPanelWorld::DisplayHelp(bool refresh) {
    the::exerciseModel().Typdata().DisplayHelp(refresh);
}

void ProgramPanelWorld::showButtonsAgain() {
    the::exerciseModel().Knappar().ShowAgain();
}

void ProgramPanelWorld::choiceInit() {
    the::wordsNeeds().choice->Init();
}

int ProgramPanelWorld::points(int item) const {
    return the::exerciseNeeds().results->points(item);
}

void ProgramPanelWorld::SetFacit(int item) {
    the::exerciseNeeds().results->SetFacit(item);
}

void ProgramPanelWorld::saveResults() {
    the::exerciseNeeds().results->save();
}

void ProgramPanelWorld::resetResults() {
    the::exerciseNeeds().results->Reset();
}

int16_t ProgramPanelWorld::Max() const {
    return the::displayScores().Max();
}

int16_t ProgramPanelWorld::Total() const {
    return the::displayScores().Total();
}

void ProgramPanelWorld::setUpDateMode(bool on) {
    the::displayScores().setUpDateMode(on);
}

int16_t ProgramPanelWorld::Bigshow(int16_t options) {
    return the::displayScores().Bigshow(options);
}

void ProgramPanelWorld::recount() {
    the::displayScores().DisplayScores();
}

bool ProgramPanelWorld::NoStat() const {
    return the::parts().pupils->NoStat();
}

int16_t ProgramPanelWorld::AntalOrd() const {
    return mainText ? mainText->AntalOrd() : 0;
}

void ProgramPanelWorld::relabel() {
    IMainText& text = the::exerciseNeeds().mainText.get();
    text.FinnGivna();
    text.FillLabels();
    text.PositionLabels();
}

bool ProgramPanelWorld::answerBoxVisible() const {
    return answerBox().Visible();
}

void ProgramPanelWorld::Text_KeyPress(int keyAscii) {
    the::exerciseNeeds().mainText->Text_KeyPress(keyAscii);
}

void ProgramPanelWorld::focusAnswerBox() {
    if (focusText1) focusText1();
}

void ProgramPanelWorld::clearAnswerBox() {
    IRecordControl& box = answerBox();
    box.setCaption(QString());
    box.setVisible(false);
}

void ProgramPanelWorld::Form_KeyPress(int keyAscii) {
    if (formKeyPress)
        formKeyPress(keyAscii);
    else
        note(QStringLiteral("extra character %1: the window's key handling is not there")
                 .arg(keyAscii));
}

int ProgramPanelWorld::linkCount() const {
    return the::exerciseSeams().linkHistory().Count();
}

bool ProgramPanelWorld::GoBack() {
    return the::links().GoBack();
}

PortfolioView ProgramPanelWorld::portfolio() {
    PortfolioView view;
    QObject* folder = the::student().Portfolio;
    if (!folder) return view;
    view.present = true;
    view.Linking = folder->property("Linking").toBool();
    if (auto* link = folder->property("link").value<QObject*>()) {
        view.link.section = link->property("section").toString();
        view.link.RegNr = link->property("RegNr").toInt();
        view.link.StatID = link->property("ID").toDouble();
    }
    return view;
}

void ProgramPanelWorld::goHistory() {
    if (QObject* folder = the::student().Portfolio) QMetaObject::invokeMethod(folder, "goHistory");
}

void ProgramPanelWorld::stopAllSound() {
    ISoundService& sound = the::exerciseNeeds().sound.get();
    sound.Stopp(3);
    sound.setBreakout(true);
    sound.setPlayAll(false);
}

void ProgramPanelWorld::SetVolume(int) {}

void ProgramPanelWorld::CallMixer() {
    the::sound().CallMixer();
}

int ProgramPanelWorld::message(const QString& text, const QString& first, const QString& second) {
    return platform::UserDialogs::current().message(platform::Prompt(text), {first, second});
}

void ProgramPanelWorld::tell(const QString& text) {
    platform::UserDialogs::current().msgBox(platform::Prompt(text), platform::mb::OKOnly,
                                            QString());
}

} // namespace talvix

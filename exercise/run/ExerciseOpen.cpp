#include "exercise/run/ExerciseOpen.h"

#include "books/clsBook.h"
#include "core/GenPurp.h"
#include "core/Globals.h"
#include "core/ProgramParts.h"
#include "exercise/needs/ExerciseNeeds.h"
#include "exercise/page/RecordWindow.h"
#include "exercise/page/clsIntroAv.h"
#include "exercise/run/ExerciseModel.h"
#include "exercise/run/ExerciseSeams.h"
#include "exercise/run/ExerciseStartup.h"
#include "exercise/run/ExerciseState.h"
#include "platform/RecordFile.h"
#include "platform/Vb.h"
#include "registertree/RegisterContext.h"
#include "registertree/RegisterListRecord.h"

#include <memory>

namespace talvix {

namespace {

using recordwindow::Ctl;

constexpr int ChapterRecord = 1;
constexpr int ThemeRecord = 2;
constexpr int32_t ThemeDivisor = 256;
constexpr int32_t ChapterDivisor = 65536;

ExerciseNeeds& needs() {
    return the::exerciseNeeds();
}

// Record 1 of the list file of item n into record; left as it was when the
// file cannot be opened (the shared routine has shown why) or read.
void readPathRecord(int32_t n, RegisterListRecord& record) {
    const QString file =
        the::book().ContPrefix() + platform::vb::Hex(n) + the::registers().BookRegister.Ext;
    const int16_t number = GenPurp::OpenDataFile(file, true);
    if (number <= 0) return;
    RegisterListRecord read;
    if (readListRecord(number, 1, read)) record = read;
    platform::FileNumbers::close(number);
}

} // namespace

void ExerciseOpen::UpdatePath(int32_t regNr) {
    if (the::book().NoContext()) return;
    auto& path = the::registers().BookRegister.Path;
    const int32_t theme = regNr / ThemeDivisor;
    if (path[ThemeRecord].RegNr == theme) return;
    const int32_t chapter = regNr / ChapterDivisor;
    if (path[ChapterRecord].RegNr != chapter) readPathRecord(chapter, path[ChapterRecord]);
    readPathRecord(theme, path[ThemeRecord]);
}

bool ExerciseOpen::arrivesFromElsewhere() const {
    const ILinkHistory& links = the::exerciseSeams().linkHistory();
    if (links.Count() < 1) return false;
    const clsLink last = links.Last();
    const ExerciseState& exercise = exercise_.state();
    return last.RegNr != exercise.regNr ||
           last.section.compare(exercise.section, Qt::CaseInsensitive) != 0;
}

void ExerciseOpen::introPage() {
    clsIntroAv& pages = exercise_.IntroAv();
    const bool withSound = (exercise_.state().header.Finns & clsIntroAv::HasIntroSoundBit) != 0;
    const QString sound = withSound ? needs().sound->Intro() : QString();
    const exercisewait::Scope wait;
    pages.DisplayAndListen(sound, pages.Intro(), QString(), QStringLiteral(" "), false);
    const IRecordControl& goOn = the::recordWindow().control(Ctl::cmdGoOn);
    exercisewait::eventsWhile([&goOn] { return goOn.Visible(); });
}

bool ExerciseOpen::BytNSetup() {
    if (exercisewait::refuses("open an exercise")) return false;
    const ExerciseStartup::OpenedBefore before = ExerciseStartup::note(exercise_.state());
    needs().sound->Stopp(CloseFlags);
    the::parts().sound->sClose(CloseFlags);
    if (!exercise_.ReadData()) return false;

    needs().sound->openControl1();
    exercise_.DrawPictures();
    needs().panes->showBrowser(true);
    needs().panes->showMediaPlayer(true);

    UpdatePath(exercise_.state().regNr);

    clsIntroAv& pages = exercise_.IntroAv();
    if (!(pages.Intro() + pages.Avslut()).isEmpty()) pages.Setup();
    exercise_.SetupControls();
    IRecordWindow& window = the::recordWindow();
    window.control(Ctl::cmdIntro).setHeight(window.control(Ctl::cmdGoOn).Height());
    if (arrivesFromElsewhere()) introPage();

    const int mode = ExerciseStartup::StartMode(exercise_, before);
    const bool result = exercise_.startup(mode);
    window.SetFocus();
    return result;
}

} // namespace talvix

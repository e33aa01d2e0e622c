#pragma once
// Every link the exercise model needs of the parts around it, one per part
// that provides it: the sound service, the window's panes, the result
// counters, the main text, the pupil's session, the exercise window and
// its score display, the intonation link, and the exercise's own windows
// library. Each interface is declared in the header of its provider
// (exercise/needs/, sound/SoundService.h).
//
// The program connects one object to each (app/talvix700/Connect.cpp);
// start-up refuses to run while one is missing, and a use of one that
// nobody connected ends the program with a message naming it. Tests
// connect doubles (tests/support/NeedsDoubles.h).

#include "core/Wiring.h"
#include "exercise/needs/Intonation.h"
#include "exercise/needs/MainText.h"
#include "exercise/needs/PageTools.h"
#include "exercise/needs/Panes.h"
#include "exercise/needs/Pupil.h"
#include "exercise/needs/Results.h"
#include "exercise/needs/Window.h"
#include "sound/SoundService.h"

namespace talvix {

struct ExerciseNeeds {
    wiring::Needed<ISoundService> sound{"the sound service (ISoundService)"};
    wiring::Needed<IExercisePanes> panes{"the browser and media panes (IExercisePanes)"};
    wiring::Needed<IAnalysisLinkSetup> links{
        "the intonation and speech-analysis links' set-up (IAnalysisLinkSetup)"};
    wiring::Needed<IExerciseResults> results{"the exercise's result counters (IExerciseResults)"};
    wiring::Needed<IMainText> mainText{"the main text and its words (IMainText)"};
    wiring::Needed<IScaledTextPrinter> scaledText{
        "the scaled printing of rich text (frmRtfScale, IScaledTextPrinter)"};
    wiring::Needed<IPupilSession> pupil{"the pupil's folders and files (IPupilSession)"};
    wiring::Needed<IWordLabels> labels{"the exercise window's word labels (IWordLabels)"};
    wiring::Needed<IExerciseWindowParts> window{
        "the exercise window's control panel and choice control (IExerciseWindowParts)"};
    wiring::Needed<IScoreDisplay> scoreDisplay{"the score display (IScoreDisplay)"};
    wiring::Needed<IIntonation> intonation{"the intonation link (IIntonation)"};
    wiring::Needed<ITextPageTools> pageTools{
        "the page's hidden rich-text box and print surfaces (ITextPageTools)"};
    wiring::Needed<IDocumentPrinters> printers{
        "the printers of the exercise sheet (IDocumentPrinters)"};
};

namespace the {
// Made on first use; the::reset() disconnects its links.
ExerciseNeeds& exerciseNeeds();
} // namespace the

} // namespace talvix

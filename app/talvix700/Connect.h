#pragma once
// Every connection between the parts of the program, made in one place:
// the user dialogs, the display program's creator, the services core calls
// (the::parts()), what the register tree, the books and the exercise model
// need (the::registerTreeParts(), the::bookParts(), the::exerciseNeeds(),
// ...). Start-up (Main20) refuses to run while one of them is missing and
// names it.
//
// A part that is not built yet is one object of notbuilt/, connected where
// the part will be: landing the part replaces that object's type in
// Program and deletes its file.

#include "AnalysisLinks.h"
#include "Panes.h"
#include "SoundPanels.h"
#include "books/windows/TitleWindow.h"
#include "exercise/page/ButtonClick.h"
#include "exercise/print/ExerciseDocumentationModel.h"
#include "exercise/windows/QtDocumentPrinter.h"
#include "exercise/windows/TextPageTools.h"
#include "notbuilt/Results.h"
#include "notbuilt/SoundPanelLinks.h"
#include "pupils/windows/FrmSchool.h"
#include "pupils/windows/elvSetup.h"
#include "pupils/windows/frmElevEgenskaper.h"
#include "pupils/windows/frmStudent.h"
#include "sound/SoundServiceLink.h"
#include "words/clsMainTx.h"
#include "words/frmRtfScale.h"

#include <memory>

namespace talvix::app {

// The program's own objects behind the links, for the whole run.
struct Program {
    Program();
    ~Program();

    // Built parts that need an object of their own to be reached.
    struct Own;
    std::unique_ptr<Own> own;
    TitleWindow titleWindow;
    TextPageTools textPageTools;
    QtDocumentPrinters printers;
    ExerciseWindowEvents windowEvents;
    ExerciseDocumentationModel documentation;
    frmRtfScale rtfScale;
    SoundServiceLink sound;
    clsMainTx mainText;
    SoundPanels soundPanels;
    elvSetupDialog registerSettings;
    frmElevEgenskaperDialog visibleBooks;
    FrmSchoolInstance teacherRegisterWindow;
    frmStudentPage studentPage;
    AnalysisLinks links;
    Panes panes;

    // Parts still to come, one object each.
    notbuilt::Results results;
    notbuilt::PanelDesigner panelDesigner;
};

void connect(Program& program);

} // namespace talvix::app

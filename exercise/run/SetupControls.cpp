#include "exercise/run/SetupControls.h"

#include "books/clsBook.h"
#include "core/Globals.h"
#include "core/ProgramParts.h"
#include "exercise/needs/ExerciseNeeds.h"
#include "exercise/page/RecordWindow.h"
#include "exercise/run/ExerciseSeams.h"
#include "exercise/run/ExerciseState.h"
#include "registertree/RegisterContext.h"
#include "registertree/RegisterListRecord.h"
#include "registertree/RegisterNodes.h"
#include "registertree/RegisterTreeModel.h"
#include "registertree/RegisterTreeWindow.h"

#include <memory>

namespace talvix {

namespace {

const QString ProgramName = QStringLiteral("TALVIX    ");
constexpr int PupilRecord = 3;
constexpr int StartPrintmode = 0;

int state(bool available) {
    return available ? SetupControls::Available : SetupControls::NotAvailable;
}

// number has the node at position, or is a hidden exercise left out of the
// tree.
bool isNeighbour(const RegisterTreeModel& tree, int position, int32_t number) {
    return (position > 0 && regNumber(tree.nodes, position) == number) ||
           tree.FindInvisible(number);
}

} // namespace

void SetupControls::run() {
    const QString text = caption();
    IRecordWindow& window = the::recordWindow();
    IRecordControlPanel& panel = window.ControlPanel();
    panel.setIsPrevious(NotAvailable);
    panel.setIsNext(NotAvailable);
    if (neighboursCount()) setNeighbours();
    window.setCaption(ProgramName + text);

    IMainText& mainText = the::exerciseNeeds().mainText.get();
    mainText.setPrintmode(StartPrintmode);
    panel.setIsMultimode(state(exercise_.NrOfModes() > 1));
    const bool links = the::exerciseSeams().linkHistory().Count() > 0;
    panel.setIsLink(state(links || the::parts().student->HasPortfolio()));
    mainText.PrintText();
}

QString SetupControls::caption() const {
    // A name padded with NULs shows blanks as one padded with blanks does.
    const QString pupil = the::registers().PupilRegister.Path[PupilRecord].nameText();
    QString text = exercise_.Title() + QStringLiteral("  ") +
                   pupil.leftJustified(RegisterListRecord::NameLength, QLatin1Char(' '), true);
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return text;
}

bool SetupControls::neighboursCount() const {
    return !the::state().WebMode && (exercise_.header.Version >= 2 || !the::book().NoContext());
}

void SetupControls::setNeighbours() {
    const int32_t regNr = exercise_.regNr;
    // Chapters and themes have numbers next to each other too; only an
    // exercise has neighbours to step to.
    if (!isLeafRegNr(regNr)) return;
    const RegisterTreeModel& tree = the::registerTreeWindows().contents->model();
    const int at = GetIndex(tree.nodes, regNr);
    const int next = at > 0 ? at + 1 : GetIndex(tree.nodes, regNr + 1);
    const int previous = at > 0 ? at - 1 : GetIndex(tree.nodes, regNr - 1);
    IRecordControlPanel& panel = the::recordWindow().ControlPanel();
    if (isNeighbour(tree, next, regNr + 1)) panel.setIsNext(Available);
    if (isNeighbour(tree, previous, regNr - 1)) panel.setIsPrevious(Available);
}

} // namespace talvix

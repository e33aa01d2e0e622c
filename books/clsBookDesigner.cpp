// The book object for the exercise designer: the right to change the
// register, a new exercise and the setup dialog.

#include "books/clsBook.h"

#include "books/clsBookDetail.h"
#include "core/GenPurp.h"
#include "core/Globals.h"
#include "core/IMessageDisplay.h"
#include "core/clsGeneral.h"
#include "platform/FileAttributes.h"
#include "platform/FileOps.h"
#include "platform/Paths.h"
#include "platform/Vb.h"
#include "registertree/RegisterContext.h"
#include "registertree/RegisterTreeWindow.h"

#include <QFile>

namespace talvix {

namespace paths = platform::paths;
namespace vb = platform::vb;
using bookdetail::contentsWindow;
using bookdetail::log;

namespace {

// Whether the existing file opens for reading and writing, as the
// platform's open decides (its faults and read-only marks), without the
// open counting as a change of the file: an unchanged copy of a server file
// stays one.
bool opensForWriting(const QString& file) {
    const QString real = paths::resolve(file);
    if (platform::FileFaults::shouldFail(platform::FileOp::Open, real)) return false;
    if (platform::isReadOnly(real)) return false;
    QFile f(real);
    const bool ok = f.open(QIODevice::ReadWrite);
    f.close();
    return ok;
}

} // namespace

bool clsBook::WriteRights() const {
    const QString folder = ContPrefix();
    if (folder.isEmpty() || !GenPurp::CanWriteIn(folder)) return false;
    for (const QString& root : {QStringLiteral("x0.tvx"), QStringLiteral("0.tvx")}) {
        if (the::general().existfile(folder + root)) return opensForWriting(folder + root);
    }
    return true; // a new book: nothing written yet
}

bool clsBook::CreateNewItem() {
    Registers& regs = the::registers();
    regs.WorkingRegister = regs.BookRegister;
    if (!contentsWindow().CreateNewItem().value_or(false)) return false;
    regs.BookRegister = regs.WorkingRegister;
    IExercise& exercise = *the::parts().exercise;
    const int32_t made = regs.BookRegister.Path[3].RegNr;
    log(QStringLiteral("new exercise ") + vb::Hex(made));
    // A new exercise whose folder could not be prepared is not one to open.
    ÖvningSelected = exercise.SetNewDir(made, true);
    exercise.setTypeSelected(false);
    return ÖvningSelected;
}

void clsBook::showSetupDialog() {
    the::bookSetupParts().window->Setup(*this);
}

void clsBook::ChangeSetup() {
    IMessageDisplay* display = the::display();
    if (display) display->HideRTF(false);
    showSetupDialog();
    ReadPaths();
    const int faults = Checkpaths();
    if (faults != 0) log(QStringLiteral("folder faults %1 after the setup").arg(faults));
    GetIniData();
    ÖvningSelected = false;
    contentsWindow().Unload();
    if (display) display->ShowAgainRTF();
}

} // namespace talvix

// The pupil-file watch of frmMM's timer, and frmMM's printer dialog.

#include "core/Globals.h"
#include "platform/FileOps.h"
#include "platform/RecordFile.h"
#include "sound/PupilFileWatch.h"
#include "sound/tests/SoundFakes.h"

#include <gtest/gtest.h>

namespace talvix::test {
namespace {

using Tick = sound::PupilFileWatch::Tick;

struct WatchCase {
    const char* name;
    bool hasFile;
    bool timeRecorded; // the recorded time is the file's
    int flagAt;        // byte of record 2 that holds -1 (-1: none)
    Tick first;
    Tick second;
    int saves;
};

class PupilFileWatch : public SoundServiceTest, public ::testing::WithParamInterface<WatchCase> {
protected:
    TempDir folder;
};

TEST_P(PupilFileWatch, OneSavePerRequest) {
    const WatchCase& c = GetParam();
    platform::RecordBuffer records(3 * 512);
    if (c.flagAt >= 0) records.setI16(512 + c.flagAt, -1);
    const QString file = folder.write("1010101.dat", records.bytes());
    if (c.hasFile) pupilFile.file = file;
    the::state().PupilFileTime = c.timeRecorded ? sound::PupilFileWatch::fileTime(file) : 1;
    // An open of the file would take up this fault.
    platform::FileFaults::fail(platform::FileOp::Open, file, 1);
    const bool unchanged = c.first == Tick::Unchanged || c.first == Tick::NoFile;
    if (!unchanged) platform::FileFaults::clear();

    EXPECT_EQ(sound::PupilFileWatch::tick(), c.first);
    EXPECT_EQ(sound::PupilFileWatch::tick(), c.second);
    EXPECT_EQ(pupilFile.saves, c.saves);
    if (unchanged) {
        QFile f(file);
        EXPECT_FALSE(platform::openFile(f, QIODevice::ReadOnly)) << "the watch opened the file";
    }
    platform::FileFaults::clear();
}

INSTANTIATE_TEST_SUITE_P(
    Ticks, PupilFileWatch,
    ::testing::Values(
        WatchCase{"UnchangedFileIsNotOpened", true, true, 78, Tick::Unchanged, Tick::Unchanged, 0},
        WatchCase{"ChangedWithoutRequestIsReadEachTick", true, false, -1, Tick::NoRequest,
                  Tick::NoRequest, 0},
        WatchCase{"ChangedWithRequestSavesOnce", true, false, 78, Tick::Saved, Tick::Unchanged, 1},
        WatchCase{"FlagBesideTheRequestAsksNothing", true, false, 76, Tick::NoRequest,
                  Tick::NoRequest, 0},
        WatchCase{"NoPupilFile", false, false, 78, Tick::NoFile, Tick::NoFile, 0}),
    RowName());

// The watch runs while frmMM is there, every 3000 ms.
TEST_F(SoundServiceTest, WatchRunsWhileTheFormIsLoaded) {
    EXPECT_FALSE(sound().watchRunning());
    sound().MMControl2();
    EXPECT_TRUE(sound().watchRunning());
    sound().ResetFrmMM();
    EXPECT_FALSE(sound().watchRunning());
}

// SelPrinter: true with the printer chosen, false when the dialog is
// cancelled (the choice before it kept).
TEST_F(SoundServiceTest, SelPrinterConfirmedAndCancelled) {
    ScriptedDialogs dialogs;
    dialogs.answer(QStringLiteral("Office")).cancel();
    EXPECT_TRUE(sound().SelPrinter());
    EXPECT_EQ(sound().SelectedPrinter(), "Office");
    EXPECT_FALSE(sound().SelPrinter());
    EXPECT_EQ(sound().SelectedPrinter(), "Office");
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[1].kind, "printer");
}

} // namespace
} // namespace talvix::test

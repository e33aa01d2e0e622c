#include "exercise/folder/CollectedSoundPrep.h"

#include "sound/tests/SoundFixture.h"
#include "tests/support/DisplayDouble.h"
#include "tests/support/FreshHome.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace talvix::test {
namespace {

constexpr int Block = 1024; // samples

struct MessageLine : DisplayDouble {
    void Message(const QString& text) override { shown << text; }
    QStringList shown;
};

class CollectedSoundPrepTest : public FreshHome {
protected:
    void SetUp() override {
        FreshHome::SetUp();
        display.install();
    }
    bool prepare() { return prepareCollectedSound(work.path()); }

    const Samples line1 = sweep(4 * Block, 300, 1800);
    const Samples word1 = sweep(2 * Block, 1500, 500);
    const QByteArray list = "\"1Main.wav\",4\r\n\"1.wav\",2\r\n";
    TempDir work;
    MessageLine display;
    ScriptedDialogs dialogs;
};

// The collected sound in any letter case, behind another MP3 file of the
// folder, is decoded and cut into its parts; the three files stay.
TEST_F(CollectedSoundPrepTest, DecodesAndSplits) {
    work.write("a.mp3", "not looked at");
    work.write("ASSEMBLY.MP3", mp3Of(joined({line1, word1})));
    work.write("Assembly.LST", list);
    work.write("1.WAV", "copied from the storage folder");
    EXPECT_TRUE(prepare());
    EXPECT_EQ(display.shown, QStringList({"Förbereder ljudet", ""}));
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(samplesOf(work.read("assembly.wav")).size(), 6u * Block);
    EXPECT_GT(likeness(samplesOf(work.read("1Main.wav")), line1), 0.8);
    EXPECT_GT(likeness(samplesOf(work.read("1.WAV")), word1), 0.8);
    EXPECT_FALSE(QFileInfo::exists(work.file("1.wav")));
    EXPECT_TRUE(QFileInfo::exists(work.file("ASSEMBLY.MP3")));
    EXPECT_TRUE(QFileInfo::exists(work.file("Assembly.LST")));
}

// A collected wave file left from an earlier decoding is cut as it is:
// the MP3 file is not decoded again (this one could not be).
TEST_F(CollectedSoundPrepTest, EarlierWaveIsSplitWithoutDecoding) {
    work.write("assembly.mp3", "no MP3 data");
    work.write("assembly.wav", programWave(joined({line1, word1})));
    work.write("assembly.lst", list);
    EXPECT_TRUE(prepare());
    EXPECT_EQ(work.read("1Main.wav"), programWave(line1));
    EXPECT_EQ(work.read("1.wav"), programWave(word1));
    EXPECT_EQ(work.read("assembly.wav"), programWave(joined({line1, word1})));
}

struct Untouched {
    const char* name;
    std::vector<const char*> files;
};

class CollectedSoundAbsent : public CollectedSoundPrepTest,
                             public ::testing::WithParamInterface<Untouched> {};

// Without both the MP3 file and its list nothing is shown or written.
TEST_P(CollectedSoundAbsent, NothingHappens) {
    for (const char* name : GetParam().files) {
        const QString file = QString::fromUtf8(name);
        work.write(file, file.endsWith(".mp3")   ? mp3Of(line1)
                         : file.endsWith(".wav") ? programWave(joined({line1, word1}))
                                                 : list);
    }
    const auto before = folderContents(work.path());
    EXPECT_TRUE(prepare());
    EXPECT_TRUE(display.shown.isEmpty());
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(folderContents(work.path()), before);
}

INSTANTIATE_TEST_SUITE_P(Rows, CollectedSoundAbsent,
                         ::testing::Values(Untouched{"mp3_without_list", {"assembly.mp3"}},
                                           Untouched{"list_and_wave_without_mp3",
                                                     {"assembly.lst", "assembly.wav"}},
                                           Untouched{"other_mp3", {"sound.mp3", "assembly.lst"}},
                                           Untouched{"empty_folder", {}}),
                         RowName());

// An MP3 file that gives no wave file, and a list the split refuses, end
// the preparation with their message and the status line gone.
TEST_F(CollectedSoundPrepTest, FailuresAreShown) {
    work.write("assembly.mp3", "no MP3 data");
    work.write("assembly.lst", list);
    EXPECT_FALSE(prepare());
    ASSERT_EQ(dialogs.textNumbers(), std::vector<int>({4700}));
    EXPECT_TRUE(dialogs.shown()[0].text.endsWith(work.file("assembly.mp3")));
    EXPECT_EQ(display.shown, QStringList({"Förbereder ljudet", ""}));

    dialogs.clear();
    work.write("assembly.mp3", mp3Of(joined({line1, word1})));
    work.write("assembly.lst", "\"../1.wav\",2\r\n");
    EXPECT_FALSE(prepare());
    ASSERT_EQ(dialogs.textNumbers(), std::vector<int>({4700}));
    EXPECT_FALSE(QFileInfo::exists(work.file("../1.wav")));
}

} // namespace
} // namespace talvix::test

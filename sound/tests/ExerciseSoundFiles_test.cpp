#include "sound/ExerciseSoundFiles.h"

#include "tests/support/TestSupport.h"

#include <QDir>
#include <functional>
#include <gtest/gtest.h>

namespace talvix::test {
namespace {

using sound::ExerciseSoundFiles;

struct NameCase {
    const char* name;
    QStringList files; // in the work folder
    int16_t version;
    std::function<QString(const ExerciseSoundFiles&)> ask;
    QString expected; // "W/" the work folder, "P/" the pupil's
};

class SoundNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(SoundNames, NameAndExtension) {
    const NameCase& c = GetParam();
    TempDir work, pupil;
    for (const QString& f : c.files)
        work.write(f, "x");
    ExerciseSoundFiles names;
    names.workdir = work.path();
    names.pupilWorkdir = pupil.path();
    names.soundVersion = c.version;
    names.InitExc();
    // "W/" and "P/" at the start of a name stand for the two folders (one
    // pass, so that a folder's own name is never taken for one).
    QStringList parts = QString(c.expected).split(' ');
    for (QString& part : parts) {
        if (part.startsWith("W/"))
            part = work.path() + part.mid(2);
        else if (part.startsWith("P/"))
            part = pupil.path() + part.mid(2);
    }
    const QString expected = parts.join(' ');
    EXPECT_EQ(c.ask(names), expected);
}

QString bool2(bool b) {
    return b ? "yes" : "no";
}

const NameCase nameCases[] = {
    {"WordMp3BesideLineWave",
     {"3.mp3", "3main.wav"},
     223,
     [](auto& n) { return n.PreWord(3); },
     "W/3.mp3"},
    {"LineWaveBesideWordMp3",
     {"3.mp3", "3main.wav"},
     223,
     [](auto& n) {
         bool mp3 = true;
         const QString name = n.MainSplit(3, mp3);
         return name + (mp3 ? " mp3" : " wave");
     },
     "W/3main.wav wave"},
    {"LineMp3",
     {"Bmain.mp3"},
     223,
     [](auto& n) {
         bool mp3 = false;
         const QString name = n.MainSplit(11, mp3);
         return name + (mp3 ? " mp3" : " wave");
     },
     "W/Bmain.mp3 mp3"},
    {"Word26IsHex1A", {}, 223, [](auto& n) { return n.PreWord(26); }, "W/1A.wav"},
    {"AfterSoundPost", {}, 223, [](auto& n) { return n.PostWord(26); }, "W/1Apost.wav"},
    {"AfterSoundOldVersion", {}, 222, [](auto& n) { return n.PostWord(26); }, "W/1Amain.wav"},
    {"MainAnyCase", {"Main.MP3"}, 223, [](auto& n) { return n.Main(); }, "W/main.mp3"},
    {"OnlyThatNameIsMp3", {"xmain.mp3"}, 223, [](auto& n) { return n.Main(); }, "W/main.wav"},
    {"IntroAndClosing",
     {"efter.mp3"},
     223,
     [](auto& n) { return n.Intro() + " " + n.Efter(); },
     "W/intro.wav W/efter.mp3"},
    {"Praise", {}, 223, [](auto& n) { return n.SpecialFile(0); }, "W/verygood.wav"},
    {"FirstButton", {}, 223, [](auto& n) { return n.SpecialFile(1); }, "W/ButtA.wav"},
    {"LastButton", {"buttt.mp3"}, 223, [](auto& n) { return n.SpecialFile(20); }, "W/ButtT.mp3"},
    {"KaraokeText", {}, 223, [](auto& n) { return n.SpecialFile(100); }, "W/karaoke.wav"},
    {"NoButton21", {}, 223, [](auto& n) { return n.SpecialFile(21); }, ""},
    {"NoButton99", {}, 223, [](auto& n) { return n.SpecialFile(99); }, ""},
    {"NoButtonBelow0", {}, 223, [](auto& n) { return n.SpecialFile(-1); }, ""},
    {"PupilLine", {}, 223, [](auto& n) { return n.Elev(10); }, "P/AT.wav"},
    {"PupilWordAlwaysWave", {"Ao.mp3"}, 223, [](auto& n) { return n.ElevOrd(10); }, "P/Ao.wav"},
    {"ExtensionOfMp3Exercise", {"1.mp3"}, 223, [](auto& n) { return n.ext(); }, ".mp3"},
    {"ExtensionOfWaveExercise", {"1.wav"}, 223, [](auto& n) { return n.ext(); }, ".wav"},
    {"WordSoundOneDigit", {"A.wav"}, 223, [](auto& n) { return bool2(n.FinnsOrd()); }, "yes"},
    {"WordSoundTwoDigits", {"1A.mp3"}, 223, [](auto& n) { return bool2(n.FinnsOrd()); }, "yes"},
    {"WordSoundThreeDigits", {"100.wav"}, 223, [](auto& n) { return bool2(n.FinnsOrd()); }, "no"},
    {"LineSoundTwoDigits", {"1Fmain.wav"}, 223, [](auto& n) { return bool2(n.FinnsRad()); }, "yes"},
    {"LineSoundThreeDigits",
     {"100main.wav"},
     223,
     [](auto& n) { return bool2(n.FinnsRad()); },
     "no"},
    {"LineSoundIsNoWordSound",
     {"1main.wav"},
     223,
     [](auto& n) { return bool2(n.FinnsOrd()); },
     "no"},
};

INSTANTIATE_TEST_SUITE_P(Table, SoundNames, ::testing::ValuesIn(nameCases), RowName());

class DecrSoundFile : public ::testing::Test {
protected:
    TempDir work;
    ExerciseSoundFiles names;
    void SetUp() override { names.workdir = work.path(); }
    QStringList files() const { return QDir(work.path()).entryList(QDir::Files, QDir::Name); }
};

// Each kind moves its own file one number down; a file of either form
// keeps its extension, also when only the old number was an MP3.
TEST_F(DecrSoundFile, MovesTheSoundOneNumberDownKeepingItsForm) {
    work.write("B.wav", "word");
    work.write("Bpost.mp3", "after");
    names.InitExc();
    EXPECT_TRUE(names.DecrSoundFile(11, "PreWord"));
    EXPECT_TRUE(names.DecrSoundFile(11, "postword"));
    EXPECT_EQ(files(), QStringList({"A.wav", "Apost.mp3"}));
    EXPECT_EQ(work.read("Apost.mp3"), "after");
}

TEST_F(DecrSoundFile, RefusesANameThatIsTakenAndLeavesBoth) {
    work.write("3.wav", "three");
    work.write("2.WAV", "two");
    names.InitExc();
    EXPECT_FALSE(names.DecrSoundFile(3, "preword"));
    EXPECT_EQ(files(), QStringList({"2.WAV", "3.wav"}));
    EXPECT_EQ(work.read("3.wav"), "three");
    EXPECT_EQ(work.read("2.WAV"), "two");
}

TEST_F(DecrSoundFile, NothingForAMissingFileOrAnotherKind) {
    work.write("3.wav", "three");
    names.InitExc();
    EXPECT_FALSE(names.DecrSoundFile(3, "postword"));
    EXPECT_FALSE(names.DecrSoundFile(3, "word"));
    EXPECT_EQ(files(), QStringList({"3.wav"}));
}

} // namespace
} // namespace talvix::test

// Removing an exercise's intro and closing pages (for authors): asked
// first, nothing changed without pages or on No, files that cannot be
// deleted skipped.
#include "exercise/page/clsIntroAv.h"
#include "exercise/tests/ExerciseFixture.h"

#include <gtest/gtest.h>

namespace talvix {
namespace {

namespace mb = platform::mb;

class KillPages : public test::ExerciseTest {
protected:
    void SetUp() override {
        ExerciseTest::SetUp();
        exercise().setWorkdir(home.path() + "work/");
        QDir().mkpath(exercise().Workdir());
        exercise().setUpDated(false);
    }
    QString page(const QString& name) {
        const QString path = exercise().Workdir() + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << path;
        f.write("\"page\"\r\n");
        return path;
    }
    static clsIntroAv& pages() { return exercise().IntroAv(); }
};

TEST_F(KillPages, WithoutPagesOnlySaysSo) {
    const QString file = page("Intro.tvx"); // a file without its text is left alone
    pages().Killfile();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].textNumber, 4601);
    EXPECT_EQ(dialogs.shown()[0].style, mb::OKOnly);
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_FALSE(exercise().UpDated());
}

TEST_F(KillPages, NoKeepsBothPages) {
    const QString intro = page("Intro.tvx");
    pages().setAvslut("The end");
    dialogs.answer(mb::No);
    pages().Killfile();
    EXPECT_EQ(dialogs.textNumbers(), std::vector<int>({4600}));
    EXPECT_EQ(dialogs.shown()[0].style, mb::YesNo);
    EXPECT_EQ(pages().Avslut(), "The end");
    EXPECT_TRUE(QFile::exists(intro));
    EXPECT_FALSE(exercise().UpDated());
}

TEST_F(KillPages, YesEmptiesBothAndDeletesTheirFilesWhateverTheirCase) {
    const QString intro = page("INTRO.TVX");
    const QString avslut = page("avslut.tvx");
    const QString other = page("Copy.tvx");
    pages().setIntro("Welcome");
    dialogs.answer(mb::Yes);
    pages().Killfile();
    EXPECT_EQ(pages().Intro(), "");
    EXPECT_EQ(pages().Avslut(), "");
    EXPECT_FALSE(QFile::exists(intro));
    EXPECT_FALSE(QFile::exists(avslut));
    EXPECT_TRUE(QFile::exists(other));
    EXPECT_TRUE(exercise().UpDated());
}

TEST_F(KillPages, AFileThatCannotBeDeletedIsSkipped) {
    const QString intro = page("Intro.tvx");
    const QString avslut = page("Avslut.tvx");
    platform::FileFaults::fail(platform::FileOp::Remove, intro);
    pages().setIntro("Welcome");
    pages().setAvslut("The end");
    dialogs.answer(mb::Yes);
    pages().Killfile();
    platform::FileFaults::clear();
    EXPECT_TRUE(QFile::exists(intro));
    EXPECT_FALSE(QFile::exists(avslut));
    EXPECT_EQ(pages().Intro(), "");
    EXPECT_EQ(pages().Avslut(), "");
    EXPECT_TRUE(exercise().UpDated());
}

} // namespace
} // namespace talvix

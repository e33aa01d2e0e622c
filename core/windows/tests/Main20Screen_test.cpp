// The start procedure's screen scale against the real screen, and the start
// link it reads from the command line.

#include "core/windows/tests/Main20Fixture.h"

namespace talvix {
namespace {

struct ScaleCase {
    const char* name;
    QSize screen;
    float x, y;
    float scaleX, scaleY; // ScreenScaleX/Y(0)
    int16_t sw, sh;
    float ws, hs, wspix, hspix;
    int16_t space;
};

class ScreenScale : public Main20Test, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ScreenScale, FactorsAgainstTheRealScreen) {
    const ScaleCase& c = GetParam();
    screen = c.screen;
    Main20::SetScreenScale(c.x, c.y);
    const clsBasicData& b = the::basicData();
    EXPECT_FLOAT_EQ(Main20::ScreenScaleX(0), c.scaleX);
    EXPECT_FLOAT_EQ(Main20::ScreenScaleY(0), c.scaleY);
    EXPECT_EQ(b.sw, c.sw);
    EXPECT_EQ(b.sh, c.sh);
    EXPECT_NEAR(b.ws, c.ws, 1e-4);
    EXPECT_NEAR(b.hs, c.hs, 1e-4);
    EXPECT_FLOAT_EQ(b.wspix, c.wspix);
    EXPECT_FLOAT_EQ(b.hspix, c.hspix);
    EXPECT_EQ(b.space, c.space);
}

INSTANTIATE_TEST_SUITE_P(
    Main20, ScreenScale,
    ::testing::Values(
        ScaleCase{"DesignScreen", {800, 600}, 0, 0, 12000, 9000, 12000, 9000, 1, 1, 1, 1, 50},
        ScaleCase{"LargerScreen",
                  {1024, 768},
                  0,
                  0,
                  15360,
                  11520,
                  15360,
                  11520,
                  1.28f,
                  1.28f,
                  1.28f,
                  1.28f,
                  64},
        ScaleCase{"BookDesignedForThisScreen",
                  {1024, 768},
                  15360,
                  11520,
                  12000,
                  9000,
                  12000,
                  9000,
                  1,
                  1,
                  1.28f,
                  1.28f,
                  50},
        ScaleCase{"OneSideDefault",
                  {1280, 1024},
                  19200,
                  0,
                  12000,
                  15360,
                  12000,
                  15360,
                  1,
                  15360.0f / 9000,
                  1.6f,
                  1024.0f / 600,
                  50},
        ScaleCase{"WiderThanSixteenBits",
                  {2560, 1440},
                  0,
                  0,
                  38400,
                  21600,
                  32767,
                  21600,
                  32767.0f / 12000,
                  2.4f,
                  3.2f,
                  2.4f,
                  137}),
    talvix::test::RowName());

struct LinkCase {
    const char* name;
    QStringList args; // "<books>" stands for the test's book folder
    QString section;
    int32_t regNr;
    bool webMode;
};

class StartLink : public Main20Test, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(StartLink, FromTheCommandLine) {
    const LinkCase& c = GetParam();
    const QString books = home.path() + "books/grammar1";
    QDir().mkpath(books);
    home.write("talvix.ini", ("[SYSTEM]\r\nlanguage=English\r\n[Pupils_A]\r\nExercisedir=" + books +
                              "\r\n[Grammar1]\r\nExercisedrive=\r\nExercisedir=" + books + "\r\n")
                                 .toUtf8());
    QStringList args = arguments();
    for (QString a : c.args)
        args << a.replace("<books>", books);
    the::system().Init(args);
    Main20::ReadStartLink();
    const clsLink& link = the::system().StartLink;
    EXPECT_EQ(link.section, c.section);
    EXPECT_EQ(link.RegNr, c.regNr);
    EXPECT_EQ(the::state().WebMode, c.webMode);
    if (c.webMode) {
        EXPECT_TRUE(QFileInfo(the::state().WebPackagePath).isAbsolute());
        EXPECT_TRUE(the::state().WebPackagePath.endsWith("/lesson.webquill"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Main20, StartLink,
    ::testing::Values(
        LinkCase{"Nothing", {}, "", 0, false},
        LinkCase{"Section", {"section=Grammar2"}, "Grammar2", 0, false},
        LinkCase{"ExerciseFileFindsItsBook", {"<books>/10A0F.tvx"}, "Grammar1", 0x10A0F, false},
        LinkCase{
            "SectionOptionWins", {"section=Other", "<books>/10a0f.TVX"}, "Other", 0x10A0F, false},
        LinkCase{"NotAnExerciseNumber", {"<books>/1A.tvx"}, "", 0, false},
        LinkCase{"FolderOfNoBook", {"/nowhere/10101.tvx"}, "", 0x10101, false},
        LinkCase{"WebPackage", {"lesson.webquill"}, "", 0, true}),
    talvix::test::RowName());

} // namespace
} // namespace talvix

#include "moc_Main20Fixture.cpp"

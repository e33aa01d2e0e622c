#include "books/BookIni.h"

#include "core/Globals.h"
#include "core/SiteConfig.h"
#include "platform/Ini.h"
#include "tests/support/DisplayDouble.h"
#include "tests/support/FreshHome.h"
#include "tests/support/TestSupport.h"

#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace talvix {
namespace {

struct HourGlassLoad {
    QString picture;
    int width;
    int height;
};

// The screen scale asked for, in order.
struct ScaleRecorder : IBookScreen {
    void SetScreenScale(float w, float h) override { scales.emplace_back(w, h); }
    std::vector<std::pair<float, float>> scales;
};

// The hour-glass pictures the display program was given to load: shown and
// hidden again at once.
class PictureRecorder : public test::DisplayDouble {
public:
    void ShowPicture(const QString& file, const QString& title, int width, int height) override {
        EXPECT_EQ(title, QString());
        EXPECT_FALSE(shown);
        shown = true;
        loads.push_back({file, width, height});
    }
    void HidePicture() override {
        EXPECT_TRUE(shown);
        shown = false;
    }
    bool shown = false;
    std::vector<HourGlassLoad> loads;
};

class BookIniTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::freshStart();
        the::bookParts().screen.connect(screen);
        display.install();
        in.NoExpansion = 2;
        in.HourGlassWidth = 111;
        in.HourGlassHeight = 222;
    }
    void TearDown() override {
        EXPECT_FALSE(display.shown); // every picture loaded was hidden again
        test::freshStart();
    }
    BookIniSettings read(const QByteArray& ini, const QString& fileName = "Book.Ini") {
        if (!ini.isNull()) dir.write(fileName, ini);
        BookIniSettings out = in;
        present = ReadBookIni(dir.path(), out);
        return out;
    }
    void touch(const QString& name) { dir.write(name, "x"); }

    test::TempDir dir;
    BookIniSettings in;
    bool present = false;
    ScaleRecorder screen;
    PictureRecorder display;
    std::vector<std::pair<float, float>>& scales = screen.scales;
    std::vector<HourGlassLoad>& loads = display.loads;
};

TEST_F(BookIniTest, WithoutFileEveryMemberHasItsDefault) {
    the::siteConfig().RightWrongMessages = false;
    in.ordlista = "words.txt";
    const BookIniSettings s = read(QByteArray());
    EXPECT_FALSE(present);
    EXPECT_EQ(s.NoExpansion, 2);
    EXPECT_TRUE(s.Okay);
    EXPECT_TRUE(s.MultipleChoice.isEmpty());
    EXPECT_TRUE(s.Selector.isEmpty());
    EXPECT_FALSE(s.ChkRättfel);
    EXPECT_EQ(s.BookDefaultWord, 0x5555);
    EXPECT_FALSE(s.FixedControls);
    EXPECT_FALSE(s.NoTokens);
    EXPECT_EQ(s.ordlista, dir.path() + "WORDS.TXT"); // named even though it is not there
    EXPECT_TRUE(s.MissPicture.isEmpty());
    EXPECT_TRUE(s.HourGlass.isEmpty());
    EXPECT_TRUE(s.MissSound.isEmpty());
    EXPECT_EQ(s.HourGlassWidth, 111);
    EXPECT_EQ(s.HourGlassHeight, 222);
    EXPECT_TRUE(s.InfoFiles.isEmpty());
    EXPECT_FALSE(s.BackgroundVer236);
    EXPECT_TRUE(loads.empty());
    ASSERT_EQ(scales.size(), 1u);
    EXPECT_EQ(scales[0], std::make_pair(0.0f, 0.0f));
}

TEST_F(BookIniTest, DefaultFileNamesAreFoundInAnyLetterCase) {
    touch("misspicture.JPG");
    touch("HOURGLASS.jpg");
    touch("MissSound.wav");
    in.ordlista = "Words.txt";
    touch("words.TXT");
    const BookIniSettings s = read(QByteArray());
    EXPECT_EQ(s.MissPicture, dir.path() + "misspicture.JPG");
    EXPECT_EQ(s.HourGlass, dir.path() + "HOURGLASS.jpg");
    EXPECT_EQ(s.MissSound, dir.path() + "MissSound.wav");
    EXPECT_EQ(s.ordlista, dir.path() + "words.TXT");
    EXPECT_EQ(s.HourGlassWidth, 1400);
    EXPECT_EQ(s.HourGlassHeight, 2800);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].picture, s.HourGlass);
    EXPECT_EQ(loads[0].width, 1400);
    EXPECT_EQ(loads[0].height, 2800);
}

// One key (or a few) in the file and the member it gives.
struct KeyCase {
    const char* name;
    QByteArray ini;
    std::function<void(const BookIniSettings&)> check;
};

class BookIniKeys : public BookIniTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(BookIniKeys, GivesTheMember) {
    the::siteConfig().RightWrongMessages = true;
    const BookIniSettings s = read(GetParam().ini);
    EXPECT_TRUE(present);
    GetParam().check(s);
}

const KeyCase keyCases[] = {
    {"NoExpansion", "[Options]\nNoExpansion=3\n", [](auto& s) { EXPECT_EQ(s.NoExpansion, 3); }},
    {"NoExpansionNotANumber", "[Options]\nNoExpansion=abc\n",
     [](auto& s) { EXPECT_EQ(s.NoExpansion, 2); }},
    {"NoExpansionNegative", "[Options]\nNoExpansion=-1\n",
     [](auto& s) { EXPECT_EQ(s.NoExpansion, 2); }},
    {"NoExpansionTooLarge", "[Options]\nNoExpansion=99999\n",
     [](auto& s) { EXPECT_EQ(s.NoExpansion, 2); }},
    {"OkayLower", "[Options]\nOkay=false\n", [](auto& s) { EXPECT_FALSE(s.Okay); }},
    {"OkayUpper", "[options]\nOKAY = FALSE \n", [](auto& s) { EXPECT_FALSE(s.Okay); }},
    {"OkayZeroIsTrue", "[Options]\nOkay=0\n", [](auto& s) { EXPECT_TRUE(s.Okay); }},
    {"OkayNoIsTrue", "[Options]\nOkay=No\n", [](auto& s) { EXPECT_TRUE(s.Okay); }},
    {"MultipleChoice", "[Options]\nMultipleChoice=Right\\Wrong\\Finally\n",
     [](auto& s) { EXPECT_EQ(s.MultipleChoice, "RIGHT\\WRONG\\FINALLY"); }},
    {"MultipleChoiceLatin1", "[Options]\nMultipleChoice=R\xe4tt\\Fel\n",
     [](auto& s) { EXPECT_EQ(s.MultipleChoice, QString::fromUtf8("RÄTT\\FEL")); }},
    {"SelectorOneCharacter", "[Options]\nSelector=5\n",
     [](auto& s) { EXPECT_EQ(s.Selector, "5"); }},
    {"MsgErrorFalse", "[Options]\nMSGERROR=False\n", [](auto& s) { EXPECT_FALSE(s.ChkRättfel); }},
    {"MsgErrorZero", "[Options]\nmsgerror=0\n", [](auto& s) { EXPECT_FALSE(s.ChkRättfel); }},
    {"MsgErrorNotABoolean", "[Options]\nMSGERROR=maybe\n",
     [](auto& s) { EXPECT_TRUE(s.ChkRättfel); }},
    {"Fixed", "[ControlPanel]\nFixed=True\n", [](auto& s) { EXPECT_TRUE(s.FixedControls); }},
    {"FixedNumber", "[ControlPanel]\nFixed=1\n", [](auto& s) { EXPECT_TRUE(s.FixedControls); }},
    {"NoTokens", "[ControlPanel]\nNoTokens=-1\n", [](auto& s) { EXPECT_TRUE(s.NoTokens); }},
    {"Ver236", "[Background]\nVer236=true\n", [](auto& s) { EXPECT_TRUE(s.BackgroundVer236); }},
    {"WordNoInfoIcon", "[Controlpanel]\nInfoIcon=False\n",
     [](auto& s) { EXPECT_EQ(s.BookDefaultWord, 0x5545); }},
    {"WordNoLink", "[ControlPanel]\nNoLink=True\n",
     [](auto& s) { EXPECT_EQ(s.BookDefaultWord, 0x5515); }},
    {"WordNoLinkNoInfoIcon", "[ControlPanel]\nNoLink=True\nInfoIcon=False\n",
     [](auto& s) { EXPECT_EQ(s.BookDefaultWord, 0x5505); }},
    {"Wordlist", "[Options]\nWordlist=Glossary.txt\n",
     [](auto& s) { EXPECT_TRUE(s.ordlista.endsWith("/GLOSSARY.TXT")); }},
    {"ValueKeepsItsLastCharacter", "[Options]\nMultipleChoice=" + QByteArray(253, 'a') + "Z\n",
     [](auto& s) { EXPECT_EQ(s.MultipleChoice, QString(253, 'A') + "Z"); }},
    {"ValueCutAt254", "[Options]\nSelector=" + QByteArray(300, '7') + "\n",
     [](auto& s) { EXPECT_EQ(s.Selector, QString(254, '7')); }},
};

INSTANTIATE_TEST_SUITE_P(Keys, BookIniKeys, ::testing::ValuesIn(keyCases), talvix::test::RowName());

TEST_F(BookIniTest, FileInOtherLetterCaseIsRead) {
    EXPECT_EQ(read("[OPTIONS]\nSelector=50\n", "book.INI").Selector, "50");
    EXPECT_TRUE(present);
    EXPECT_EQ(GetBookIni(dir.path(), "options", "SELECTOR", "x"), "50");
    EXPECT_EQ(GetBookIni(dir.path(), "Options", "Missing", "MixedCase"), "MIXEDCASE");
}

TEST_F(BookIniTest, NamedFilesAreFoundThroughTheResolver) {
    touch("Sad.png");
    touch("pics/Wait.gif");
    touch("a.WAV");
    const BookIniSettings s = read("[Options]\nMissPicture=sad.PNG\nHourGlass=Pics\\wait.gif\n"
                                   "HourGlassWidth=500\nHourGlassHeight=600\nMissSound=a.wav\n");
    EXPECT_EQ(s.MissPicture, dir.path() + "Sad.png");
    EXPECT_EQ(s.HourGlass, dir.path() + "pics/Wait.gif");
    EXPECT_EQ(s.MissSound, dir.path() + "a.WAV"); // a one-letter name loses nothing
    EXPECT_EQ(s.HourGlassWidth, 500);
    EXPECT_EQ(s.HourGlassHeight, 600);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].width, 500);
}

TEST_F(BookIniTest, MissingHourGlassKeepsEarlierSizeAndLoadsNothing) {
    touch("HourGlass.jpg"); // the default name exists, but the key names another file
    const BookIniSettings s =
        read("[Options]\nHourGlass=gone.jpg\nHourGlassWidth=500\nHourGlassHeight=600\n");
    EXPECT_TRUE(s.HourGlass.isEmpty());
    EXPECT_EQ(s.HourGlassWidth, 111);
    EXPECT_EQ(s.HourGlassHeight, 222);
    EXPECT_TRUE(loads.empty());
}

TEST_F(BookIniTest, HourGlassSizeOutOfRangeGivesItsDefault) {
    touch("HourGlass.jpg");
    const BookIniSettings s = read("[Options]\nHourGlassWidth=40000\nHourGlassHeight=tall\n");
    EXPECT_EQ(s.HourGlassWidth, 1400);
    EXPECT_EQ(s.HourGlassHeight, 2800);
}

TEST_F(BookIniTest, InstructionFilesInListOrder) {
    touch("Pronon.rtf");
    touch("cloze.RTF");
    touch("ContentStud.rtf");
    touch("Unknown.rtf");
    EXPECT_EQ(read(QByteArray()).InfoFiles, "Cloze;Pronon;ContentStud");
}

TEST_F(BookIniTest, DesignScreenSizeGoesToTheScreenScale) {
    const BookIniSettings s = read("[system]\nScreenwidth=18000\nScreenheight=13500\n");
    EXPECT_EQ(s.Screenwidth, 18000);
    EXPECT_EQ(s.Screenheight, 13500);
    ASSERT_EQ(scales.size(), 1u);
    EXPECT_EQ(scales[0], std::make_pair(18000.0f, 13500.0f));
}

TEST_F(BookIniTest, HostileScreenSizesFallBackToTheOwnDesignSize) {
    for (const char* bad : {"10", "-12000", "9999999", "1e30", "nan", "abc"}) {
        scales.clear();
        platform::ini::clearCache();
        read("[SYSTEM]\nScreenwidth=" + QByteArray(bad) + "\nScreenheight=" + QByteArray(bad) +
             "\n");
        ASSERT_EQ(scales.size(), 1u) << bad;
        EXPECT_EQ(scales[0], std::make_pair(0.0f, 0.0f)) << bad;
    }
}

TEST_F(BookIniTest, FileNamesThatLeaveTheFolderAreRefused) {
    test::TempDir outside;
    const QString out = outside.write("evil.jpg", "x");
    const QString sibling = QFileInfo(outside.path().chopped(1)).fileName();
    touch("sub/x.jpg");
    const QByteArray names[] = {("../" + sibling + "/evil.jpg").toUtf8(),
                                out.toUtf8(),
                                "sub\\..\\sub\\x.jpg",
                                "C:\\evil.jpg",
                                "sub//x.jpg",
                                "a\x01.jpg",
                                "."};
    for (const QByteArray& name : names) {
        platform::ini::clearCache();
        const BookIniSettings s = read("[Options]\nMissPicture=" + name + "\nWordlist=" + name +
                                       "\nMissSound=" + name + "\n");
        EXPECT_TRUE(s.MissPicture.isEmpty()) << name.constData();
        EXPECT_TRUE(s.MissSound.isEmpty()) << name.constData();
        EXPECT_TRUE(s.ordlista.isEmpty()) << name.constData();
    }
}

TEST_F(BookIniTest, WordListFromAnEarlierReadIsTakenAsItsName) {
    touch("Words.txt");
    in.ordlista = "words.txt";
    in.ordlista = read(QByteArray()).ordlista;
    EXPECT_EQ(in.ordlista, dir.path() + "Words.txt");
    EXPECT_EQ(read(QByteArray()).ordlista, dir.path() + "Words.txt");
}

TEST_F(BookIniTest, EmptyResourceFolderReadsNothing) {
    BookIniSettings s = in;
    s.Okay = false;
    EXPECT_FALSE(ReadBookIni(QString(), s));
    EXPECT_FALSE(s.Okay);
    EXPECT_TRUE(scales.empty());
}

} // namespace
} // namespace talvix

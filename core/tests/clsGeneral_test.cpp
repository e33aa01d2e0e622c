#include "core/clsGeneral.h"

#include "core/Exit.h"
#include "core/GenPurp.h"
#include "core/Globals.h"
#include "platform/FileOps.h"
#include "platform/Rtf.h"
#include "tests/support/DisplayDouble.h"
#include "tests/support/FreshHome.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <functional>
#include <gtest/gtest.h>

namespace talvix {
namespace {

using platform::FileFaults;
using platform::FileOp;

clsGeneral& gen() {
    return the::general();
}

class GeneralTest : public test::FreshHome {
protected:
    test::TempDir dir;
    test::ScriptedDialogs dialogs;
};

// --- the string routines, one table ---------------------------------------

struct StringCase {
    const char* name;
    std::function<QString()> run;
    QString expected;
};

QString withBackslash(QString p) {
    return GenPurp::WithBackslash(p);
}
QString ensureEnding(QString t, const QString& s) {
    EnsureEnding(t, s);
    return t;
}

const StringCase stringCases[] = {
    {"RemoveLastChar", [] { return gen().RemoveLastChar("abc"); }, "ab"},
    {"RemoveLastCharEmpty", [] { return gen().RemoveLastChar(""); }, ""},
    {"RemoveTailIgnoresCase", [] { return gen().RemoveLastChar("Text.TXT", ".txt"); }, "Text"},
    {"RemoveTailAbsent", [] { return gen().RemoveLastChar("Text", ".txt"); }, "Text"},
    {"EnsureCharFront", [] { return gen().EnsureChar("abc", "/", 1); }, "/abc"},
    {"EnsureCharBothOnePresent", [] { return gen().EnsureChar("/abc", "/", 3); }, "/abc/"},
    {"EnsureCharEndPresent", [] { return gen().EnsureChar("abc/", "/", 2); }, "abc/"},
    {"EnsureCharNone", [] { return gen().EnsureChar("abc", "/", 0); }, "abc"},
    {"AdjustTrimAndTab", [] { return gen().AdjustName("  a\tb  "); }, "a b"},
    {"AdjustLeadingTabStays", [] { return gen().AdjustName("\tx"); }, " x"},
    {"AdjustBackslashFirst", [] { return gen().AdjustName("\\x"); }, QString(7, ' ') + "x"},
    {"AdjustBackslashThird", [] { return gen().AdjustName("ab\\c"); },
     "ab" + QString(5, ' ') + "c"},
    {"AdjustBackslashEighth", [] { return gen().AdjustName("abcdefg\\x"); },
     "abcdefg" + QString(8, ' ') + "x"},
    {"AdjustTwoBackslashes", [] { return gen().AdjustName("a\\\\b"); },
     "a" + QString(6, ' ') + QString(8, ' ') + "b"},
    {"ReplaceAllSameLength", [] { return gen().ReplaceAll("a.b.c", ".", "/"); }, "a/b/c"},
    {"ReplaceAllOtherLength", [] { return gen().ReplaceAll("a.b", ".", "--"); }, "a.b"},
    {"ReplaceAllEmptyFind", [] { return gen().ReplaceAll("a.b", "", ""); }, "a.b"},
    {"CountSkipsFirstChar", [] { return QString::number(gen().CountOccurrences("Abab", "ab")); },
     "1"},
    {"CountIgnoresCaseAndOverlaps",
     [] { return QString::number(gen().CountOccurrences("xAAA", "aa")); }, "2"},
    {"CountEmptyPart", [] { return QString::number(gen().CountOccurrences("abc", "")); }, "0"},
    {"FirstLetterUpper", [] { return GenPurp::SetFirstLetterCase("word", "u"); }, "Word"},
    {"FirstLetterLower", [] { return GenPurp::SetFirstLetterCase("Word", "L"); }, "word"},
    {"FirstLetterAccent", [] { return GenPurp::SetFirstLetterCase("éa", "U"); }, "Éa"},
    {"FirstLetterOtherMode", [] { return GenPurp::SetFirstLetterCase("Word", "x"); }, "Word"},
    {"EnsureEndingAdds", [] { return ensureEnding("file", ".TXT"); }, "file.TXT"},
    {"EnsureEndingIgnoresCase", [] { return ensureEnding("file.txt", ".TXT"); }, "file.txt"},
    {"WithBackslashTrailing", [] { return withBackslash("sub/"); }, "/sub"},
    {"WithBackslashPresent", [] { return withBackslash("/sub"); }, "/sub"},
    {"WithBackslashEmpty", [] { return withBackslash(""); }, "/"},
    {"DoubleAmpersands", [] { return gen().doubleAmpersands("a&b&&"); }, "a&&b&&&&"},
};

class StringRoutines : public ::testing::TestWithParam<StringCase> {
protected:
    void SetUp() override { the::reset(); }
};

TEST_P(StringRoutines, GiveExpected) {
    EXPECT_EQ(GetParam().run(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, StringRoutines, ::testing::ValuesIn(stringCases),
                         talvix::test::RowName());

TEST(SetFirstLetterCase, ReportsWhetherTheFirstLetterChanged) {
    bool changed = true;
    EXPECT_EQ(GenPurp::SetFirstLetterCase("Word", "U", changed), "Word");
    EXPECT_FALSE(changed);
    EXPECT_EQ(GenPurp::SetFirstLetterCase("word", "U", changed), "Word");
    EXPECT_TRUE(changed);
    EXPECT_EQ(GenPurp::SetFirstLetterCase("word", "?", changed), "word");
    EXPECT_FALSE(changed);
}

TEST(Setbit, SetsAndClearsOnlyTheMask) {
    int32_t word = 0b1010;
    gen().Setbit(word, 0b0110, true);
    EXPECT_EQ(word, 0b1110);
    gen().Setbit(word, 0b0110, false);
    EXPECT_EQ(word, 0b1000);
    gen().Setbit(word, INT32_MIN, true);
    EXPECT_TRUE(gen().GetBitBool(word, INT32_MIN));
    EXPECT_FALSE(gen().GetBitBool(word, 0b0110));
}

// --- rich-text boxes -------------------------------------------------------

// A box filled with rich text as the exercise files hold it.
void fill(QTextDocument& box, const char* rtf) {
    ASSERT_TRUE(platform::rtf::read(QByteArray(rtf), box));
}

struct AnsiCase {
    const char* name;
    const char* rtf;
    int charset; // the box's
    const char* expected;
};

// A Russian text written by a word processor in a Cyrillic font (\fcharset204):
// "Дом? café 日" (the last one only as \u, which no one-byte code page holds).
const char* const Cyrillic =
    R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fnil\fcharset204 Arial;}})"
    R"(\f0\fs20 \'c4\'ee\'ec? caf\u233? \u26085?})";

const AnsiCase ansiCases[] = {
    {"CyrillicBoxGivesItsCodePageBytes", Cyrillic, 204, "Äîì? café ?"},
    {"WindowsBoxShowsOtherLettersAsQuestionMarks", Cyrillic, 0, "???? café ?"},
    {"GreekBoxHasNoCyrillic", Cyrillic, 161, "???? café ?"},
    {"CharsetWithoutCodePageIsWindows1252", Cyrillic, 2, "???? café ?"},
    {"CentralEuropean", R"({\rtf1{\fonttbl{\f0\fcharset238 Arial;}}\f0 \'b3\'f3d\'9f})", 238,
     "\u00b3ód\u0178"},
    {"BeyondTheBasicPlane", R"({\rtf1\uc1 a\u-10179?\u-8704?b\par c})", 204, "a?b\nc"},
    {"PlainQuestionMarkStays", R"({\rtf1 Why?})", 204, "Why?"},
};

class Rtf2Ansi : public ::testing::TestWithParam<AnsiCase> {};

TEST_P(Rtf2Ansi, RestoresTheCharactersOfTheBoxCodePage) {
    const AnsiCase& c = GetParam();
    QTextDocument box;
    fill(box, c.rtf);
    EXPECT_EQ(gen().RTF2ANSI(box, c.charset), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Table, Rtf2Ansi, ::testing::ValuesIn(ansiCases), talvix::test::RowName());

// The point size of each stretch of the box, in order.
std::vector<double> sizes(const QTextDocument& box) {
    std::vector<double> out;
    for (QTextBlock b = box.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            out.push_back(it.fragment().charFormat().fontPointSize());
    return out;
}

TEST(ReScaleRichText, MultipliesEveryStretchOnce) {
    QTextDocument box;
    box.setDefaultFont(QFont("Arial", 48));
    // 10 pt, then 20 pt, then the box's own size; doubled, the first stretch
    // takes the second's size, and each must still be doubled only once.
    fill(box, R"({\rtf1{\fs20 small}{\fs40 big} plain\par {\b next}})");
    QTextCursor selection(&box);
    selection.setPosition(2);
    selection.setPosition(7, QTextCursor::KeepAnchor);
    const QString text = box.toPlainText();

    gen().ReScaleRichText(box, 2.0f);
    EXPECT_EQ(sizes(box), (std::vector<double>{20, 40, 96, 96}));
    EXPECT_EQ(box.toPlainText(), text);
    EXPECT_EQ(selection.anchor(), 2);
    EXPECT_EQ(selection.position(), 7);
    EXPECT_TRUE(box.begin().next().begin().fragment().charFormat().font().bold());

    gen().ReScaleRichText(box, 0.75f);
    EXPECT_EQ(sizes(box), (std::vector<double>{15, 30, 72, 72}));
    // Written back, the text keeps its new sizes.
    QTextDocument again;
    fill(again, platform::rtf::write(box).constData());
    EXPECT_EQ(sizes(again), (std::vector<double>{15, 30, 72, 72}));
}

TEST(ReScaleRichText, AFactorNotAboveZeroChangesNothing) {
    QTextDocument box;
    fill(box, R"({\rtf1{\fs20 small}})");
    for (float f : {0.0f, -1.0f})
        gen().ReScaleRichText(box, f);
    EXPECT_EQ(sizes(box), std::vector<double>{10});
}

// --- files and folders -----------------------------------------------------

TEST_F(GeneralTest, ExistfileIgnoresCaseAndTakesWildcards) {
    dir.write("Lesson.TXT", "x");
    dir.write("Sub/Inner.txt", "x");
    dir.write(".hidden", "x");
    const QString d = dir.path();
    EXPECT_TRUE(gen().existfile(d + "lesson.txt"));
    EXPECT_TRUE(gen().existfile(d + "LESSON.txt"));
    EXPECT_TRUE(gen().existfile(d + "les*.t?t"));
    EXPECT_TRUE(gen().existfile(d + "SUB/inner.TXT"));
    EXPECT_TRUE(gen().existfile(d + "sub/*.txt"));
    EXPECT_FALSE(gen().existfile(d + "sub")); // a folder
    EXPECT_FALSE(gen().existfile(d + "s*"));  // only the folder matches
    EXPECT_FALSE(gen().existfile(d + ".hidden"));
    EXPECT_FALSE(gen().existfile(d + "*hidden"));
    EXPECT_FALSE(gen().existfile(d + "other*"));
    EXPECT_FALSE(gen().existfile(d + "missing/lesson.txt"));
    EXPECT_FALSE(gen().existfile(""));

    EXPECT_TRUE(gen().Existdir(d + "SUB"));
    EXPECT_TRUE(gen().Existdir(d + "sub/"));
    EXPECT_FALSE(gen().Existdir(d + "lesson.txt"));
    EXPECT_FALSE(gen().Existdir(""));
}

TEST_F(GeneralTest, RemoveIfExistsDeletesMatchesOrReportsTheFailure) {
    const QString d = dir.path();
    dir.write("a1.tmp", "x");
    dir.write("A2.TMP", "x");
    dir.write("keep.txt", "x");
    EXPECT_EQ(gen().RemoveIfExists(d + "none.tmp"), 0);
    EXPECT_EQ(gen().RemoveIfExists(d + "a*.tmp", false), 0); // "*" taken as written
    EXPECT_EQ(gen().RemoveIfExists(d + "a*.tmp", true), -1);
    EXPECT_FALSE(QFile::exists(d + "a1.tmp"));
    EXPECT_FALSE(QFile::exists(d + "A2.TMP"));
    EXPECT_TRUE(QFile::exists(d + "keep.txt"));
    EXPECT_TRUE(dialogs.shown().empty());

    FileFaults::fail(FileOp::Remove, d + "keep.txt");
    EXPECT_EQ(gen().RemoveIfExists(d + "KEEP.txt"), -99);
    EXPECT_TRUE(QFile::exists(d + "keep.txt"));
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].kind, "msgBox");
    EXPECT_EQ(dialogs.shown()[0].style, platform::mb::OKOnly);
    EXPECT_TRUE(dialogs.shown()[0].text.startsWith(d + "KEEP.txt:  "));
}

struct LinesCase {
    const char* name;
    QByteArray content;
    QStringList expected;
};

class ReadLines : public ::testing::TestWithParam<LinesCase> {};

TEST_P(ReadLines, FromCountedFile) {
    the::reset();
    test::TempDir dir;
    dir.write("List.txt", GetParam().content);
    EXPECT_EQ(the::general().ReadLinesFromFile(dir.file("LIST.TXT")), GetParam().expected);
}

const LinesCase linesCases[] = {
    {"Complete", "2\r\none\r\ntwo\r\nthree\r\n", {"2", "one", "two"}},
    {"EndsEarly", "3\r\none\r\ntwo\r\n", {"3", "one", "two"}},
    {"LineFeedsAndNoLastEnd", "2\nA\nB", {"2", "A", "B"}},
    {"Windows1252", "1\r\n\xE9t\xE9\r\n", {"1", "été"}},
    {"CountNotANumber", "x\r\nA\r\n", {"x"}},
    {"CountNegative", "-1\r\nA\r\n", {"-1"}},
    {"CountHuge", "2147483647\r\nA\r\n", {"2147483647", "A"}},
    {"CountZero", "0\r\nA\r\n", {"0"}},
    {"EmptyFile", "", {}},
};

INSTANTIATE_TEST_SUITE_P(Table, ReadLines, ::testing::ValuesIn(linesCases),
                         talvix::test::RowName());

TEST_F(GeneralTest, ReadLinesOfAMissingFileIsEmpty) {
    EXPECT_TRUE(gen().ReadLinesFromFile(dir.file("none.txt")).isEmpty());
}

// --- waiting, boxes and commands ------------------------------------------

TEST_F(GeneralTest, WaitLetsTheTimePassOnTheClock) {
    test::TestClock clock;
    const double start = clock.monotonic();
    gen().Wait(2.5, true);
    EXPECT_GE(clock.monotonic() - start, 2.5);
    EXPECT_GT(clock.eventRuns(), 0);
    const double after = clock.monotonic();
    gen().Wait(0, true);
    gen().Wait(-3, false);
    EXPECT_EQ(clock.monotonic(), after);
    // Steps the clock cannot add exactly (0.3 s on a count near 1000) leave
    // a remainder below its precision; the wait ends all the same.
    for (int i = 0; i < 10; ++i)
        gen().Wait(0.3, true);
    EXPECT_NEAR(clock.monotonic() - after, 3.0, 1e-6);
}

// An instruction window that is up whenever it is asked to hide.
class InstructionsUp : public test::DisplayDouble {
public:
    bool HideRTF(bool unloadForm) override {
        calls << (unloadForm ? "unload" : "hide");
        return true;
    }
    void ShowAgainRTF() override { calls << "show"; }
    QStringList calls;
};

TEST_F(GeneralTest, BoxesHideTheInstructionsMeanwhile) {
    InstructionsUp display;
    display.install();
    QStringList& calls = display.calls;
    dialogs.answer(platform::mb::No).answer(QString("typed")).cancel();
    EXPECT_EQ(gen().MyMsgBox({"Sure?", 77}, platform::mb::YesNo), platform::mb::No);
    EXPECT_EQ(gen().MyInputBox({"Name?", 78}, "T", "def"), "typed");
    EXPECT_EQ(gen().MyInputBox("Again?"), "");
    EXPECT_EQ(calls, QStringList({"hide", "show", "hide", "show", "hide", "show"}));
    EXPECT_EQ(dialogs.textNumbers(), std::vector<int>({77, 78}));
}

TEST_F(GeneralTest, GetCodeAsksUntilANumberInRange) {
    dialogs.answer(QString("abc")).answer(platform::mb::OK);
    dialogs.answer(QString("12000")).answer(platform::mb::OK);
    dialogs.answer(QString(" 12.5 "));
    EXPECT_EQ(gen().GetCode(555), 12); // half to even
    EXPECT_EQ(dialogs.textNumbers(), std::vector<int>({555, 3011, 555, 3010, 555}));

    dialogs.clear();
    dialogs.answer(QString("13.5")).answer(QString("")).cancel();
    EXPECT_EQ(gen().GetCode(555), 14);
    EXPECT_EQ(gen().GetCode(555), -1);
    EXPECT_EQ(gen().GetCode(555), -1);
}

TEST_F(GeneralTest, ExecCmdWaitsForTheEndWithoutAShell) {
    test::TestClock clock;
    const QString made = dir.file("made by sh");
    gen().ExecCmd("sh -c \"sleep 0.2; touch '" + made + "'\"", true);
    EXPECT_TRUE(QFile::exists(made));
    EXPECT_GT(clock.eventRuns(), 0);

    // No shell: the redirection is an argument of echo and makes no file.
    gen().ExecCmd("echo hi > " + dir.file("out.txt"), false);
    EXPECT_FALSE(QFile::exists(dir.file("out.txt")));

    gen().ExecCmd(dir.file("no-such-program") + " x", true);
    gen().ExecCmd("", true);
}

TEST_F(GeneralTest, ExitTalvixEndsTheProgram) {
    throwOnExit(true);
    EXPECT_THROW(gen().ExitTalvix(), ProgramExit);
}

} // namespace
} // namespace talvix

// The page texts of an exercise: the quoted one-line files (intro and
// closing pages, the page label) at every short length, which folder the
// intro and closing texts come from, and the instruction texts.
#include "exercise/tests/ReadDataFixture.h"

#include <gtest/gtest.h>

namespace talvix {
namespace {

using test::ReadDataTest;

struct QuotedRow {
    const char* name;
    QByteArray bytes;
    const char* text;
};

void PrintTo(const QuotedRow& row, std::ostream* os) {
    *os << row.name;
}

class QuotedFile : public ReadDataTest, public ::testing::WithParamInterface<QuotedRow> {};

TEST_P(QuotedFile, DropsTheFirstByteAndTheLastThree) {
    start();
    write(work("Copy.tvx"), GetParam().bytes);
    EXPECT_EQ(quotedFileText(work("copy.TVX")), QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, QuotedFile,
    ::testing::Values(QuotedRow{"empty", "", ""}, QuotedRow{"one_byte", "\"", ""},
                      QuotedRow{"two_bytes", "\"\"", ""}, QuotedRow{"three_bytes", "\"\"\r", ""},
                      QuotedRow{"only_the_quotes_and_line_end", "\"\"\r\n", ""},
                      QuotedRow{"one_character", "\"x\"\r\n", "x"},
                      QuotedRow{"a_text_with_quotes_and_commas", "\"a \"b\", c\"\r\n",
                                "a \"b\", c"},
                      QuotedRow{"windows_1252", "\"\xe5\x80\"\r\n", "å€"}),
    test::RowName());

TEST_F(ReadDataTest, AMissingQuotedFileHasNoText) {
    start();
    EXPECT_EQ(quotedFileText(work("Copy.tvx")), "");
}

struct PagesRow {
    const char* name;
    int16_t finns;
    bool marking;        // the exercise has a marking folder
    bool introInMarking; // which folders hold which page files
    bool avslutInMarking;
    const char* intro; // expected
    const char* avslut;
};

void PrintTo(const PagesRow& row, std::ostream* os) {
    *os << row.name;
}

class Pages : public ReadDataTest, public ::testing::WithParamInterface<PagesRow> {};

TEST_P(Pages, ComeFromTheirFolders) {
    const PagesRow& row = GetParam();
    start(row.marking ? "Corrdir=" + folder("corr") : QString());
    const QString marking = exercise().KORRDIR();
    if (row.marking) QDir().mkpath(marking);
    write(work("intro.TVX"), "\"work intro\"\r\n");
    write(work("Avslut.tvx"), "\"work closing\"\r\n");
    if (row.introInMarking) write(marking + "Intro.tvx", "\"marked intro\"\r\n");
    if (row.avslutInMarking) write(marking + "AVSLUT.tvx", "\"marked closing\"\r\n");
    exercise().header().Finns = row.finns;
    clsIntroAv& pages = exercise().IntroAv();
    pages.setIntro("old");
    pages.setAvslut("old");
    pages.ReadData();
    EXPECT_EQ(pages.Intro(), QString::fromUtf8(row.intro));
    EXPECT_EQ(pages.Avslut(), QString::fromUtf8(row.avslut));
}

INSTANTIATE_TEST_SUITE_P(
    Table, Pages,
    ::testing::Values(
        PagesRow{"work_folder", 1, false, false, false, "work intro", "work closing"},
        PagesRow{"without_the_pages_bit_no_intro", 6, false, false, false, "", "work closing"},
        PagesRow{"marking_folder", 3, true, true, true, "marked intro", "marked closing"},
        PagesRow{"marking_folder_without_intro_has_none", 1, true, false, false, "",
                 "work closing"},
        PagesRow{"marking_folder_without_closing_takes_the_works", 1, true, true, false,
                 "marked intro", "work closing"}),
    test::RowName());

TEST_F(ReadDataTest, IntroXAndIntroYAreTheHeaders) {
    start();
    clsIntroAv& pages = exercise().IntroAv();
    exercise().header().Intro.IntroX = 120;
    EXPECT_EQ(pages.IntroX(), 120);
    pages.setIntroY(-4);
    EXPECT_EQ(exercise().header().Intro.IntroY, -4);
}

TEST_F(ReadDataTest, InstructionTextsAreReadWhole) {
    start();
    const QByteArray text = "\"Listen\"\r\nand write,\r\n\xe9t\xe9\r\n";
    write(work("INSTRUCT.tvx"), text);
    exercise().header().UnderTyp = 1; // pronunciation only
    exercise().ReadAnvisning();
    EXPECT_EQ(exercise().InstructionText(),
              QString::fromUtf8("\"Listen\"\r\nand write,\r\nété\r\n"));
    EXPECT_EQ(exercise().InstructionTextU(), exercise().InstructionText())
        << "without its own, the general instruction";

    write(work("instructU.tvx"), "Say it.");
    exercise().ReadAnvisning();
    EXPECT_EQ(exercise().InstructionTextU(), "Say it.");

    QFile::remove(work("instructU.tvx"));
    QFile::remove(work("INSTRUCT.tvx"));
    exercise().header().UnderTyp = 0;
    exercise().setInstructionTextU("old");
    exercise().ReadAnvisning();
    EXPECT_EQ(exercise().InstructionText(), "");
    EXPECT_EQ(exercise().InstructionTextU(), "");
}

TEST_F(ReadDataTest, ThePageLabelPrefersTheMarkingFolders) {
    start("Corrdir=" + folder("corr"));
    QDir().mkpath(exercise().KORRDIR());
    writeData(current());
    write(work("Copy.tvx"), "\"work\"\r\n");
    ASSERT_TRUE(exercise().ReadData());
    EXPECT_EQ(exercise().PageLabel(), "work");
    write(exercise().KORRDIR() + "copy.tvx", "\"marked\"\r\n");
    ASSERT_TRUE(exercise().ReadData());
    EXPECT_EQ(exercise().PageLabel(), "marked");
}

} // namespace
} // namespace talvix

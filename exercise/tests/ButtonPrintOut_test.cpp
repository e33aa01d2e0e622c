// The buttons' print-out on a recording printer: a heading per button with
// the indent in front, the caption and the display text wrapped 5 blanks
// in, a rich display text as it is stored.
#include "exercise/page/clsKnappar.h"

#include "core/Globals.h"
#include "exercise/tests/ButtonFixture.h"
#include "exercise/tests/ButtonPrintOutTexts.h"
#include "exercise/tests/RecordingPrinter.h"
#include "tests/support/FreshHome.h"

#include <gtest/gtest.h>

namespace talvix {
namespace {

class ButtonPrintOut : public test::FreshHome {
protected:
    void SetUp() override {
        FreshHome::SetUp();
        the::setTexts(&texts);
        set.setOwner(&owner);
    }
    void add(const QString& caption, const QString& display) {
        clsKnapp& b = *set.PKnapp(++owner.count);
        b.setCaption(caption);
        b.setDisplayText(display);
    }

    test::ButtonHeadingTexts texts;
    test::ButtonsOwner owner;
    clsKnappar set;
    test::RecordingPrinter printer;
};

TEST_F(ButtonPrintOut, EachButtonHasItsHeadingCaptionEmptyLineAndDisplayText) {
    printer.width = 2000; // 20 characters
    add("Listen", "The first text");
    add("#$face.bmp", "{\\rtf1\\ansi {\\b Rich} text\\par}");
    add("", "one two three four five\r\nsix");

    set.PrintOut(printer, "     ");

    const QStringList expected{
        "**     Knapp 1",        "     Listen",     "",         "     The first text",
        "**     Knapp 2",        "     #$face.bmp", "",         "     {\\rtf1\\ansi {\\b",
        "     Rich} text\\par}", "**     Knapp 3",  "     ",    "",
        "     one two three",    "     four five",  "     six",
    };
    EXPECT_EQ(printer.lines, expected);
    EXPECT_FALSE(printer.bold());
    EXPECT_EQ(printer.ended, 0) << "the document is the caller's to end";
}

TEST_F(ButtonPrintOut, OnlyTheExercisesOwnButtonsArePrinted) {
    add("A", "a");
    set.PKnapp(2)->setCaption("in the text");
    set.setNrIhuvudtexten(1);
    set.PrintOut(printer, "");
    EXPECT_EQ(printer.lines, (QStringList{"**Knapp 1", "     A", "", "     a"}));

    owner.count = 0;
    printer.lines.clear();
    set.PrintOut(printer, "");
    EXPECT_TRUE(printer.lines.isEmpty());
}

} // namespace
} // namespace talvix

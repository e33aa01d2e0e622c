// The multiple-choice control as plain state: how question lines read, the
// set-up for an exercise, the building of a question, answering with help
// and in test mode, hotspot presses, the look and the sounds. Sizes come
// from a measure of 100 twips a character and 200 a line.
#include "core/Globals.h"
#include "core/ITexts.h"
#include "exercisewindow/FlervalControl.h"
#include "exercisewindow/tests/ChoiceDoubles.h"

#include <gtest/gtest.h>

namespace talvix {
namespace {

using C = FlervalControl;
using recordwindow::BackStyle;
using recordwindow::BorderStyle;

TEST(ChoiceQuestion, QuestionWords) {
    struct Row {
        QString word, title;
        bool hasTitle, hide;
        QString text;
    };
    for (const Row& r : {
             Row{"Capitals|Which is the capital of #France?", "Capitals", true, false,
                 "Which is the capital of #France?"},
             Row{"Quiz#|Pick one", "Quiz", true, true, "Pick one"},
             Row{"|Starts with a bar", "", true, false, "Starts with a bar"},
             Row{"Title|", "Title", true, false, ""},
             Row{"No title at all", "", false, false, "No title at all"},
             Row{"a|b|c", "a", true, false, "b|c"},
         }) {
        SCOPED_TRACE(r.word.toStdString());
        const choice::QuestionWord q = choice::parseQuestionWord(r.word);
        EXPECT_EQ(q.hasTitle, r.hasTitle);
        EXPECT_EQ(q.title, r.title);
        EXPECT_EQ(q.hideNumber, r.hide);
        EXPECT_EQ(q.text, r.text);
    }
}

TEST(ChoiceQuestion, AlternativesAndHotspots) {
    struct Alt {
        QString word, shown;
        bool feedback;
        QString text;
    };
    for (const Alt& a :
         {Alt{"Nice|No, Nice lies on the coast.", "Nice", true, "No, Nice lies on the coast."},
          Alt{"Paris", "Paris", false, ""}, Alt{"|whole", "|whole", false, ""},
          Alt{"x|", "x", true, ""}}) {
        SCOPED_TRACE(a.word.toStdString());
        const choice::Alternative alt = choice::parseAlternative(a.word);
        EXPECT_EQ(alt.shown, a.shown);
        EXPECT_EQ(alt.hasFeedback, a.feedback);
        EXPECT_EQ(alt.feedback, a.text);
    }
    struct Spot {
        QString word;
        int area;
    };
    for (const Spot& s :
         {Spot{"hotspot3", 3}, Spot{"HOTSPOT 7", 7}, Spot{"Hotspot   2.6", 3}, Spot{"Hotspot0", 0},
          Spot{"Hotspot 0.4", 0}, Spot{"Hotspot -2", 0}, Spot{"Hotspot", 0}, Spot{"Hotspots", 0},
          Spot{"hot spot 3", 0}, Spot{"Hotspot 40", 40}}) {
        SCOPED_TRACE(s.word.toStdString());
        EXPECT_EQ(choice::hotSpotArea(s.word), s.area);
    }
    EXPECT_EQ(choice::alternativeCount(10, 17), 5);
    EXPECT_EQ(choice::alternativeCount(10, 10), 0);
}

TEST(ChoiceQuestion, TextWrapsAtNinetyPercent) {
    const test::CharMeasure m;
    const recordwindow::ControlFont font;
    // 2000 twips wide: a line ends before 1800.
    choice::QuestionText t = choice::layoutQuestionText("aaaa bbbb cccc # #d", m, font, 2000);
    ASSERT_EQ(t.words.size(), 5u);
    EXPECT_EQ(t.words[1].x, 500);
    EXPECT_EQ(t.words[2].x, 1000); // ends at 1400
    EXPECT_EQ(t.words[3].text, "#");
    EXPECT_FALSE(t.words[3].underline);
    EXPECT_EQ(t.words[3].y, 0);
    EXPECT_EQ(t.words[4].text, "d");
    EXPECT_TRUE(t.words[4].underline);
    EXPECT_EQ(t.words[4].x, 1700); // 1700 + 100 = 1800 is not past the limit
    EXPECT_EQ(t.endY, 400);

    // A word wider than the limit starts a new line, even as the first.
    t = choice::layoutQuestionText("abcdefghijklmnopqrst x", m, font, 2000);
    EXPECT_EQ(t.words[0].y, 200);
    EXPECT_EQ(t.words[0].x, 0);
    EXPECT_EQ(t.words[1].y, 400);
    EXPECT_EQ(t.endY, 800);
    // One word without blanks.
    t = choice::layoutQuestionText("single", m, font, 2000);
    EXPECT_EQ(t.words.size(), 1u);
}

class FlervalTest : public test::ChoiceFixture {
protected:
    void SetUp() override {
        ChoiceFixture::SetUp();
        exercise.lines = {{"Capitals|Which is the capital of #France?", "Paris", "Lyon",
                           "Nice|No, Nice lies on the coast."},
                          {"Second question", "Right", "Wrong"},
                          {"Third question", "Yes", "No"}};
    }
    test::CharMeasure measure;
    FlervalControl c{measure};
};

TEST_F(FlervalTest, PlacementByFileVersionAndWidth) {
    struct Row {
        int16_t version, tabb;
        int left, top, width;
    };
    for (const Row& r : {Row{300, 50, 600, 1200, 6000}, Row{300, 20, 600, 1200, 3960},
                         Row{300, 33, 600, 1200, 3960}, Row{300, 120, 600, 1200, 11880},
                         Row{300, 99, 600, 1200, 11880}, Row{176, 0, 600, 1200, 3960}}) {
        SCOPED_TRACE(r.tabb);
        exercise.version = r.version;
        exercise.tabb = r.tabb;
        c.Init();
        EXPECT_EQ(c.self().Left(), r.left);
        EXPECT_EQ(c.self().Top(), r.top);
        EXPECT_EQ(c.self().Width(), r.width);
        EXPECT_EQ(c.part(C::pictFV3).Left(), 50);
        EXPECT_EQ(c.part(C::pictFV3).Width(), r.width - 100);
        EXPECT_EQ(c.lbl(0).Width(), r.width - 240 - 500);
    }
}

TEST_F(FlervalTest, OldExerciseAtThePageEdgeKeepsItsWidth) {
    the::basicData().set(9600, 7200, 640, 480); // ws 0.8
    exercise.version = 175;
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        c.Init();
        EXPECT_EQ(c.self().Width(), 8364); // 10455 x 0.8
        EXPECT_EQ(c.self().Left(), 9600 - 8364);
        EXPECT_LT(c.self().Top(), exercise.labelTop);
    }
}

TEST_F(FlervalTest, HeaderScaledOnceAndLaidOutLeftToRight) {
    the::basicData().set(9600, 7200, 640, 480); // ws 0.8, space 40
    c.Init();
    const double size = c.part(C::lblQNr).Font().size;
    EXPECT_NEAR(size, 9.6, 1e-5);
    c.Init();
    EXPECT_DOUBLE_EQ(c.part(C::lblQNr).Font().size, size);
    // Question 1 has the title "Capitals" (800 wide): number, count and
    // message follow at space's distance.
    EXPECT_EQ(c.part(C::lblQTitel).Caption(), "Capitals");
    EXPECT_EQ(c.part(C::lblQNr).Left(), 800 + 40);
    EXPECT_EQ(c.part(C::lblQNr).Caption(), "1");
    EXPECT_EQ(c.part(C::lblQAntal).Caption(), "(3)");
    EXPECT_EQ(c.part(C::lblQAntal).Left(), 840 + 100 + 40);
    EXPECT_EQ(c.part(C::lblMsg).Left(), 980 + 300 + 40);
    EXPECT_TRUE(c.part(C::lblQNr).Visible());
    EXPECT_EQ(results.items, 3);
    // Tooltips from the tags.
    EXPECT_EQ(c.part(C::CmdNextQ).ToolTip(), the::texts().tx(1602));
    EXPECT_EQ(c.part(C::cmdFVPlay2).ToolTip(), the::texts().tx(1955));
}

TEST_F(FlervalTest, BookMessages) {
    struct Row {
        QString setting, right, wrong, later;
    };
    const QString r0 = the::texts().tx(1607), w0 = the::texts().tx(1605),
                  l0 = the::texts().tx(1608);
    for (const Row& r : {Row{"", r0, w0, l0}, Row{"GOOD\\BAD\\FINALLY", "GOOD", "BAD", "FINALLY"},
                         Row{"FINE\\NO", "FINE", "NO", "FINALLY"},
                         Row{"ONLY", "ONLY", "NO", "FINALLY"}, Row{"", r0, w0, l0}}) {
        SCOPED_TRACE(r.setting.toStdString());
        exercise.bookMessages = r.setting;
        c.Init();
        EXPECT_EQ(c.MsgRight, r.right);
        EXPECT_EQ(c.MsgWrong, r.wrong);
        EXPECT_EQ(c.MsgRightLater, r.later);
    }
}

TEST_F(FlervalTest, TitlesAndTheNumber) {
    exercise.lines = {{"Quiz#|One", "a"}, {"Two", "a"}, {"|Three", "a"}, {"Four", "a"}};
    c.Init();
    EXPECT_EQ(c.part(C::lblQTitel).Caption(), "Quiz");
    EXPECT_FALSE(c.part(C::lblQNr).Visible());
    c.nextClicked(); // no "|": the title and the hidden number stay
    EXPECT_EQ(c.part(C::lblQTitel).Caption(), "Quiz");
    EXPECT_FALSE(c.part(C::lblQAntal).Visible());
    c.nextClicked(); // an empty title: the number starts at space
    EXPECT_EQ(c.part(C::lblQTitel).Caption(), "");
    EXPECT_TRUE(c.part(C::lblQNr).Visible());
    EXPECT_EQ(c.part(C::lblQNr).Left(), 50);

    // A single question keeps number and count hidden; with no "|" it gets
    // the title text 1601.
    exercise.lines = {{"Only one", "a", "b"}};
    c.Init();
    EXPECT_EQ(c.part(C::lblQTitel).Caption(), the::texts().tx(1601));
    EXPECT_FALSE(c.part(C::lblQNr).Visible());
    EXPECT_FALSE(c.part(C::CmdNextQ).Visible());
}

TEST_F(FlervalTest, RightAlternativeAtItsPlaceWhateverTheOrder) {
    exercise.lines = {{"Q", "r", "b", "c", "d", "e", "f", "g"}};
    // RandomOrder draws for m = 5 .. 1: 1 2 3 4 5 becomes 2 3 4 5 1 with
    // the first draw taking place 1 to the end.
    draws = {0.0, 0.999, 0.999, 0.999, 0.999};
    c.Init();
    EXPECT_EQ(c.AltCount, 5);
    EXPECT_EQ(c.RightPlace, 5);
    EXPECT_EQ(c.lbl(4).Caption(), "r");
    EXPECT_EQ(c.opt(4).Tag(), "1");
    EXPECT_EQ(c.lbl(0).Caption(), "b");
    EXPECT_TRUE(c.opt(4).Visible());
    // Rows follow the labels' heights; the button row below the last.
    EXPECT_EQ(c.opt(1).Top(), c.opt(0).Top() + 200 + 50);
    EXPECT_EQ(c.part(C::CmdNextQ).Top(), c.opt(4).Top() + 2 * c.opt(4).Height());
    EXPECT_EQ(c.part(C::pictFV2).Height(), c.part(C::CmdNextQ).Top() + 405 + 100);
    EXPECT_EQ(c.self().Height(), c.part(C::pictFV2).Top() + c.part(C::pictFV2).Height() + 720);

    // A line with only the question: no alternatives.
    exercise.lines = {{"Nothing to choose"}};
    c.Init();
    EXPECT_EQ(c.AltCount, 0);
    EXPECT_FALSE(c.opt(0).Visible());
    EXPECT_FALSE(c.lbl(0).Visible());
}

TEST_F(FlervalTest, HelpOnWrongThenRight) {
    c.Init();
    const int wrong = shownAt(c, 2), nice = shownAt(c, 3), right = shownAt(c, 1);
    c.SelClick(wrong);
    EXPECT_EQ(results.points(1), IExerciseResults::Fel);
    EXPECT_TRUE(c.part(C::lblMsg).Visible());
    EXPECT_EQ(c.part(C::lblMsg).Caption(), c.MsgWrong);
    // The second wrong choice shows its feedback but marks nothing.
    c.SelClick(nice);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, "No, Nice lies on the coast.");
    EXPECT_EQ(results.points(1), IExerciseResults::Fel);
    c.SelClick(right);
    EXPECT_EQ(results.points(1), IExerciseResults::Facit);
    EXPECT_EQ(scores.facits, 1);
    EXPECT_EQ(scores.totals, 0);
    EXPECT_TRUE(the::state().ScoresChanged);
    EXPECT_EQ(c.QuestionNr, 2);
    // Back to it: locked with the right one chosen, the later-right message.
    c.previousClicked();
    EXPECT_EQ(c.chosen(), c.RightPlace - 1);
    EXPECT_FALSE(c.opt(0).Enabled());
    EXPECT_EQ(c.part(C::lblMsg).Caption(), c.MsgRightLater);
    EXPECT_FALSE(c.part(C::cmdLastQ).Enabled());
    // Its label is still clickable: nothing more is counted, it moves on.
    c.SelClick(c.RightPlace - 1);
    EXPECT_EQ(scores.facits, 1);
    EXPECT_EQ(c.QuestionNr, 2);
}

TEST_F(FlervalTest, HelpOnRightAtOnceToTheLastQuestion) {
    sounds.existing = {"pre0", "pre2"};
    c.Init();
    c.SelClick(c.RightPlace - 1);
    EXPECT_EQ(results.points(1), IExerciseResults::Klar);
    EXPECT_EQ(scores.totals, 1);
    EXPECT_EQ(sounds.played, (QStringList{"pre0"}));
    EXPECT_EQ(c.QuestionNr, 2);
    EXPECT_EQ(c.part(C::lblMsg).Caption(), ""); // question 2 is untouched
    EXPECT_FALSE(c.part(C::lblMsg).Visible());
    c.SelClick(c.RightPlace - 1);
    EXPECT_FALSE(c.part(C::cmdFVPlay2).Visible()); // no answer sound for question 2
    EXPECT_FALSE(c.part(C::CmdNextQ).Enabled());
    c.SelClick(c.RightPlace - 1);
    EXPECT_EQ(c.QuestionNr, 3);
    EXPECT_EQ(scores.totals, 3);
    EXPECT_TRUE(c.part(C::cmdFVPlay2).Visible());
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(c.opt(i).Enabled()) << i;
    EXPECT_EQ(c.part(C::lblMsg).Caption(), c.MsgRight);
    // Back on question 1: its answer sound's button shows.
    c.previousClicked();
    c.previousClicked();
    EXPECT_TRUE(c.part(C::cmdFVPlay2).Visible());
}

TEST_F(FlervalTest, WrongWithTheMissPicture) {
    exercise.msgError = true;
    c.Init();
    picture.goOn = false;
    c.SelClick(shownAt(c, 2));
    EXPECT_EQ(picture.shown, (QStringList{"/book/MissPicture.jpg 6600 1200"}));
    EXPECT_EQ(picture.unloads, 1);
    EXPECT_EQ(c.QuestionNr, 1);
    c.nextClicked();
    picture.goOn = true;
    c.SelClick(shownAt(c, 2));
    EXPECT_EQ(picture.unloads, 2);
    EXPECT_EQ(c.QuestionNr, 3);
}

TEST_F(FlervalTest, TestModeRecordsAndMarksOnce) {
    exercise.hjälp = false;
    c.Init();
    c.SelClick(shownAt(c, 3)); // wrong, with its feedback
    EXPECT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(results.help(1), 3);
    EXPECT_EQ(c.QuestionNr, 2);
    c.SelClick(shownAt(c, 1));
    c.SelClick(shownAt(c, 1));
    EXPECT_EQ(c.QuestionNr, 3);
    EXPECT_EQ(results.help(3), 1);
    c.SelClick(shownAt(c, 2)); // the last choice stays recorded and shown
    EXPECT_EQ(results.help(3), 2);
    EXPECT_EQ(c.chosen(), shownAt(c, 2));
    EXPECT_EQ(results.points(2), IExerciseResults::Start);
    EXPECT_EQ(scores.totals, 0);
    EXPECT_FALSE(c.part(C::lblMsg).Visible());
    c.previousClicked();
    c.previousClicked();
    EXPECT_EQ(c.chosen(), shownAt(c, 3));
    EXPECT_TRUE(c.opt(0).Enabled());

    c.avsluta();
    c.avsluta();
    EXPECT_EQ(scores.totals, 1);
    EXPECT_EQ(results.points(2), IExerciseResults::Klar);
    EXPECT_EQ(results.points(1), IExerciseResults::Start);
    // With help on marking does nothing.
    exercise.hjälp = true;
    results.helps[1] = 1;
    c.avsluta();
    EXPECT_EQ(scores.totals, 1);
}

TEST_F(FlervalTest, HotspotPresses) {
    exercise.lines = {{"Click the train", "Hotspot 2"}, {"Next", "a", "b"}};
    exercise.areasX[2] = 1000;
    exercise.areasX[3] = 500;
    exercise.areasY[2] = 2000;
    exercise.areasY[3] = 300;
    exercise.msgError = true;
    c.Init();
    EXPECT_EQ(c.HotSpotNr, 2);
    EXPECT_FALSE(c.opt(0).Visible());
    // The boundary is outside: the miss picture at the press; go back stays.
    picture.goOn = false;
    EXPECT_TRUE(c.pagePressed(1000, 2100));
    EXPECT_EQ(picture.shown, (QStringList{"/book/MissPicture.jpg 1000 2100"}));
    EXPECT_EQ(c.QuestionNr, 1);
    EXPECT_EQ(results.points(1), IExerciseResults::Start);
    picture.goOn = true;
    c.pagePressed(1500, 2300);
    EXPECT_EQ(c.QuestionNr, 2);
    EXPECT_EQ(picture.unloads, 2);
    // Inside counts as right.
    c.previousClicked();
    EXPECT_TRUE(c.pagePressed(1001, 2299));
    EXPECT_EQ(results.points(1), IExerciseResults::Klar);
    EXPECT_EQ(c.QuestionNr, 2);
    // An ordinary question takes no page press.
    EXPECT_FALSE(c.pagePressed(1200, 2100));
    // In test mode a hit is recorded as the right answer.
    exercise.hjälp = false;
    c.Init();
    c.pagePressed(1200, 2100);
    EXPECT_EQ(results.help(1), 1);
}

TEST_F(FlervalTest, HotspotAreaBeyondTheTableIsAMiss) {
    exercise.lines = {{"Click", "Hotspot 22"}, {"Next", "a"}};
    exercise.msgError = true;
    c.Init();
    EXPECT_EQ(c.HotSpotNr, 22);
    c.pagePressed(0, 0);
    EXPECT_EQ(results.points(1), IExerciseResults::Start);
    EXPECT_EQ(picture.shown.size(), 1);
    // A number that rounds to 0 is an ordinary alternative.
    exercise.lines = {{"Pick", "Hotspot 0.3"}};
    c.Init();
    EXPECT_EQ(c.HotSpotNr, 0);
    EXPECT_EQ(c.lbl(0).Caption(), "Hotspot 0.3");
    c.SelClick(0);
    EXPECT_EQ(results.points(1), IExerciseResults::Klar);
}

TEST_F(FlervalTest, LinesBeyondTheLineTable) {
    exercise.lineCount = 200;
    exercise.tableLines = 2;
    exercise.hjälp = false;
    c.Init();
    EXPECT_EQ(c.questionCount(), 2);
    EXPECT_EQ(results.items, 2);
    EXPECT_EQ(c.part(C::lblQAntal).Caption(), "(2)");
    c.nextClicked();
    c.nextClicked();
    EXPECT_EQ(c.QuestionNr, 2);
    EXPECT_FALSE(c.part(C::CmdNextQ).Enabled());
    c.SelClick(0);
    EXPECT_EQ(c.QuestionNr, 2);
    results.helps[3] = 1;
    c.avsluta();
    EXPECT_EQ(results.points(3), IExerciseResults::Start);
}

TEST_F(FlervalTest, BuildingIgnoresChoices) {
    c.Init();
    c.Building = true;
    c.SelClick(c.RightPlace - 1);
    EXPECT_EQ(results.points(1), IExerciseResults::Start);
}

TEST_F(FlervalTest, LookFromTheExercise) {
    exercise.values.Fontname = "Arial";
    exercise.values.Fontsize = 14;
    exercise.values.Fontbold = true;
    exercise.values.Textcolor = 0x112233;
    exercise.values.BackColor = static_cast<int32_t>(0x80FFEEDD);
    exercise.values.backstyle = 3;
    struct Row {
        uint8_t look;
        bool threeD;
        BorderStyle border;
    };
    for (const Row& r :
         {Row{0, false, BorderStyle::None}, Row{1, true, BorderStyle::None},
          Row{2, false, BorderStyle::FixedSingle}, Row{3, true, BorderStyle::FixedSingle}}) {
        SCOPED_TRACE(r.look);
        exercise.choiceLook = r.look;
        c.Init();
        EXPECT_EQ(c.appearance3D(), r.threeD);
        EXPECT_EQ(c.self().BorderStyle(), r.border);
    }
    EXPECT_EQ(c.self().BackColor(), 0xFFEEDD);
    EXPECT_EQ(c.part(C::pictFV3).BackColor(), 0xFFEEDD);
    EXPECT_EQ(c.lbl(0).BackColor(), 0xFFEEDD);
    EXPECT_EQ(c.opt(0).BackColor(), static_cast<int32_t>(0x80FFEEDD));
    EXPECT_EQ(c.lbl(0).Font().name, "Arial");
    EXPECT_EQ(c.lbl(0).Font().size, 14);
    EXPECT_TRUE(c.part(C::pictFV3).Font().bold);
    EXPECT_EQ(c.lbl(0).BackStyle(), BackStyle::Opaque);
    EXPECT_EQ(c.lbl(0).BorderStyle(), BorderStyle::FixedSingle);
    EXPECT_EQ(c.part(C::pictFV3).Height(), 9000 - 1200);
    EXPECT_TRUE(c.self().Visible());

    // The box-style switch: transparent without border; an unknown font is
    // left as it was.
    exercise.values.RamBak = 1;
    exercise.values.Fontname = "NoSuchFont";
    c.Init();
    EXPECT_EQ(c.lbl(0).BackStyle(), BackStyle::Transparent);
    EXPECT_EQ(c.lbl(0).BorderStyle(), BorderStyle::None);
    EXPECT_EQ(c.lbl(0).Font().name, "Arial");

    exercise.choiceLook = 3;
    c.setFV3d(false);
    EXPECT_EQ(exercise.choiceLook, 2);
    c.setFVStyle(false);
    c.setFV3d(true);
    EXPECT_EQ(exercise.choiceLook, 1);
}

TEST_F(FlervalTest, MessageTooWideIsSmallerAndWrapped) {
    exercise.tabb = 33; // 3960 wide
    exercise.bookMessages = "A MESSAGE MUCH TOO LONG FOR THE HEADER";
    c.Init();
    c.setMsgLbl(C::Right);
    const WordLabel& msg = c.part(C::lblMsg);
    EXPECT_DOUBLE_EQ(msg.Font().size, 10);
    EXPECT_TRUE(msg.WordWrap());
    EXPECT_EQ(msg.Left() + msg.Width(), 3960 - 50);
    EXPECT_GT(msg.Height(), 200);
    c.setMsgLbl(9); // unknown kind: the caption stays
    EXPECT_EQ(msg.Caption(), "A MESSAGE MUCH TOO LONG FOR THE HEADER");
    c.setMsgLbl(C::NoMessage);
    EXPECT_FALSE(msg.Visible());
}

TEST_F(FlervalTest, QuestionSounds) {
    sounds.existing = {"post0", "post1"};
    c.Init();
    EXPECT_TRUE(sounds.played.isEmpty()); // the first question is silent
    EXPECT_TRUE(c.part(C::cmdFVPlay).Visible());
    c.nextClicked();
    c.previousClicked();
    EXPECT_EQ(sounds.played, (QStringList{"post1", "post0"}));
    EXPECT_EQ(sounds.playingFor, -1); // each waited to its end
    c.nextClicked();
    c.nextClicked();
    EXPECT_FALSE(c.part(C::cmdFVPlay).Visible());
    c.soundButtonReleased(false, true);
    EXPECT_EQ(sounds.stopped, (QStringList{"2"}));
    c.previousClicked();
    sounds.played.clear();
    c.soundButtonReleased(false, false);
    c.soundButtonReleased(true, false);
    EXPECT_EQ(sounds.played, (QStringList{"post1"})); // no answer sound for it
}

} // namespace
} // namespace talvix

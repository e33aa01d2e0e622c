#include "books/clsBook.h"
#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/clsSystem.h"
#include "exercise/run/ExerciseState.h"
#include "exercise/run/clsRattning.h"
#include "tests/support/TestSupport.h"
#include "words/AnswerBox.h"
#include "words/FeedbackRules.h"
#include "words/tests/AnswerBoxDoubles.h"
#include "words/tests/MainTextFixture.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace talvix {
namespace {

using R = FeedbackRules;

struct Parts : IFeedbackParts {
    void StartPlaying(const QString& file) override { log << QStringLiteral("play ") + file; }
    void SetVolume() override { log << QStringLiteral("volume"); }
    void PlayMain(int line, int from) override {
        log << QStringLiteral("main %1 %2").arg(line).arg(from);
    }
    void PlayPreWord(int n) override { log << QStringLiteral("pre %1").arg(n); }
    void showWordList(const QString& key) override { log << QStringLiteral("list ") + key; }
    QStringList log;
};

class Feedback : public test::MainTextTest {
protected:
    void SetUp() override {
        MainTextTest::SetUp();
        box.connect();
        header().Typ = 0;
        header().UnderTyp = 0; // a dictation
        setText(QStringLiteral("the house|is red"));
        fill(1);
        for (int w = 1; w <= 4; ++w)
            d().window.label(w).Move(600 + 1000 * w, 1200, 900, 300);
        the::exercise().state().regNr = 7;
        rules.emplace(*d().text, parts);
        reaction.ReactionWord = 2;
        reaction.ReactionTyped = QStringLiteral("hoose");
        reaction.ReactionHint = QStringLiteral("ho*se");
        reaction.ReactionKey = QStringLiteral("house");
    }
    void TearDown() override {
        rules.reset();
        MainTextTest::TearDown();
    }

    clsRättning& marking() { return the::exercise().Rättning(); }
    bool visible(R::Control c) { return rules->control(c).Visible(); }
    QString caption(R::Control c) { return rules->control(c).Caption(); }
    QString tx(int n) { return the::texts().tx(n); }
    // Shows the dialog, then lets the guard time pass.
    void show(int32_t back = 0xFFFFFF) {
        rules->show(reaction, back);
        clock.advance(0.6);
    }

    test::TestClock clock;
    test::AnswerBoxDoubles box;
    Parts parts;
    std::optional<FeedbackRules> rules;
    Reaction reaction;
};

// The buttons and the hint by the help value and the marking options.
TEST_F(Feedback, ButtonsAndHintByHelpAndOptions) {
    struct Case {
        const char* what;
        int16_t help;
        bool atOnce, rightWrongOnly, key;
        bool helpButton, keyButton, hint, heading;
        int16_t result;
    } cases[] = {
        {"first wrong answer", 0, false, false, true, true, true, false, true, 0},
        {"help at once", 0, true, false, true, false, true, true, true, 3},
        {"help given, no key", 1, false, false, false, false, false, true, true, 3},
        {"right/wrong only", 0, false, true, true, false, true, false, false, 0},
        {"right/wrong only, helped", 1, false, true, false, false, false, false, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rules.emplace(*d().text, parts);
        d().items.helps.fill(0);
        d().items.helps[2] = c.help;
        marking().setFelNyFråga(c.atOnce);
        marking().setChkRättfel(c.rightWrongOnly);
        marking().setFacit(c.key);
        reaction.ReactionResult = 0;
        show();
        EXPECT_EQ(visible(R::Cmdhelp), c.helpButton);
        EXPECT_EQ(visible(R::cmdFacit), c.keyButton);
        EXPECT_EQ(visible(R::lblHint), c.hint);
        EXPECT_EQ(visible(R::Label4), c.heading);
        EXPECT_TRUE(visible(R::cmdFörsökIgen));
        EXPECT_FALSE(visible(R::cmdOrdLista));
        EXPECT_EQ(reaction.ReactionResult, c.result);
        EXPECT_EQ(caption(R::lblFörslag), QStringLiteral("hoose"));
        const bool wrongOnly = c.rightWrongOnly || the::book().ChkRättfel();
        EXPECT_EQ(caption(R::Label2), tx(wrongOnly ? R::TextWrong : R::TextNotQuite));
        EXPECT_EQ(caption(R::Label4), c.hint ? tx(R::TextHintStars) : QString());
    }
}

// The hint's heading and the second tip.
TEST_F(Feedback, HintHeadingAndSecondTip) {
    struct Case {
        const char* typed;
        const char* hint;
        int16_t initials;
        int heading;
        const char* tip; // "" for none
    } cases[] = {
        {"x", "*", 0, R::TextWrongCharacter, ""},        {"x", "**", 0, R::TextHintStars, ""},
        {"hoose", "ho*se", 2, R::TextHintStars, ""},     // the first two agree
        {"hoose", "ho*se", 5, R::TextHintStars, "hous"}, // cut to the key's five
        {"xo", "*o", 5, R::TextHintStars, "hous"},       // not cut to the hint's two
    };
    d().words->setKOrd(2, QStringLiteral("house"));
    marking().setFelNyFråga(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hint);
        marking().setAntalInit(c.initials);
        reaction.ReactionTyped = QString::fromUtf8(c.typed);
        reaction.ReactionHint = QString::fromUtf8(c.hint);
        reaction.ReactionResult = 0;
        show();
        EXPECT_EQ(caption(R::Label4), tx(c.heading));
        const QString tip = QString::fromUtf8(c.tip);
        EXPECT_EQ(visible(R::Label6), !tip.isEmpty());
        if (!tip.isEmpty()) {
            EXPECT_EQ(caption(R::Label6),
                      tx(R::TextInitials) + u' ' + QStringLiteral("house").left(c.initials));
            // The buttons move below the tip.
            EXPECT_GE(rules->control(R::cmdGåVidare).Top(),
                      rules->control(R::Label6).Top() + rules->control(R::Label6).Height());
        }
    }
}

TEST_F(Feedback, HeadingsTakeTheirColourFromTheBackground) {
    show(0x404040);
    EXPECT_EQ(rules->control(R::Label1).ForeColor(), 0xFFFFFF);
    // Set up once an exercise: a light one needs the next exercise.
    the::exercise().state().regNr = 99;
    show(0x80FFFF);
    EXPECT_EQ(rules->control(R::Label2).ForeColor(), 0);
}

TEST_F(Feedback, PlacedBelowOrAboveTheWordAndInsideTheScreen) {
    useScreen(12000, 9000);
    show();
    const IRecordControl& l = d().window.label(2);
    EXPECT_EQ(rules->Top(), l.Top() + l.Height() + 300);
    EXPECT_EQ(rules->Left(), l.Left());
    d().window.label(2).Move(11000, 8000, 900, 300);
    reaction.ReactionResult = 0;
    show();
    EXPECT_EQ(rules->Top(), 8000 - rules->Height() + 250);
    EXPECT_EQ(rules->Left() + rules->Width(), 12000);
}

TEST_F(Feedback, PressesWithinTheGuardTimeAreDropped) {
    rules->show(reaction, 0xFFFFFF);
    clock.advance(0.4);
    rules->GoOn();
    rules->TryAgain();
    rules->ShowKey();
    rules->PlaySound();
    EXPECT_TRUE(rules->shown());
    EXPECT_EQ(reaction.ReactionResult, 0);
    EXPECT_TRUE(parts.log.isEmpty());
    rules->WordList(); // no guard
    EXPECT_EQ(parts.log, QStringList{QStringLiteral("list house")});
    clock.advance(0.2);
    rules->TryAgain();
    EXPECT_FALSE(rules->shown());
    EXPECT_EQ(reaction.ReactionResult, 2);
}

TEST_F(Feedback, EscGoesOnEnterIsLeftAndLettersWhoop) {
    show();
    EXPECT_FALSE(rules->KeyPress('a'));
    EXPECT_EQ(parts.log, QStringList{QStringLiteral("play ") + the::system().CHomedir() +
                                     QStringLiteral("Whoops.wav")});
    EXPECT_FALSE(rules->KeyPress(13));
    EXPECT_TRUE(rules->shown());
    EXPECT_EQ(reaction.ReactionResult, 0);
    EXPECT_TRUE(rules->KeyPress(27));
    EXPECT_FALSE(rules->shown());
    EXPECT_EQ(reaction.ReactionResult, 1);
}

TEST_F(Feedback, HelpThenKeyThenGoOn) {
    marking().setFacit(true);
    show();
    rules->Help();
    EXPECT_EQ(reaction.ReactionResult, 3);
    EXPECT_EQ(d().items.helps[2], 1);
    EXPECT_TRUE(visible(R::lblHint));
    EXPECT_FALSE(visible(R::Cmdhelp));
    clock.advance(0.6);
    rules->ShowKey();
    EXPECT_EQ(reaction.ReactionResult, 4);
    EXPECT_EQ(d().items.helps[2], 3);
    EXPECT_EQ(d().scores.facitCount, 1);
    EXPECT_EQ(caption(R::lblHint), QStringLiteral("house"));
    for (R::Control c : {R::cmdFacit, R::Cmdhelp, R::cmdFörsökIgen})
        EXPECT_FALSE(visible(c));
    EXPECT_EQ(visible(R::cmdOrdLista), !the::book().ordlista().isEmpty());
    EXPECT_TRUE(rules->shown());
    rules->GoOn();
    EXPECT_EQ(reaction.ReactionResult, 4);
    EXPECT_FALSE(rules->shown());
}

TEST_F(Feedback, KeyHeadingByTheKeysForm) {
    const std::pair<const char*, int> cases[] = {
        {"x", R::TextCharacter}, {"12", R::TextExpression}, {"big house", R::TextExpression},
        {"00", R::TextWord},     {"Paris", R::TextWord},    {"-3 a", R::TextExpression},
        {"a&b", R::TextWord},
    };
    for (const auto& [key, heading] : cases) {
        SCOPED_TRACE(key);
        reaction.ReactionKey = QString::fromUtf8(key);
        reaction.ReactionResult = 0;
        show();
        rules->ShowKey();
        EXPECT_EQ(caption(R::Label4), tx(heading));
        EXPECT_EQ(caption(R::lblHint), QString::fromUtf8(key).replace(u'&', QStringLiteral("&&")));
        EXPECT_FALSE(visible(R::Label6));
    }
}

TEST_F(Feedback, PlayReplaysTheLineOfTheWordOrNothingInAGapText) {
    reaction.ReactionWord = 3; // "is", on line 2
    show();
    EXPECT_TRUE(visible(R::Play));
    rules->PlaySound();
    EXPECT_EQ(parts.log, (QStringList{QStringLiteral("volume"), QStringLiteral("main 1 0")}));
    header().UnderTyp = 3; // a gap text
    reaction.ReactionResult = 0;
    show();
    EXPECT_FALSE(visible(R::Play));
}

// The outside grammar program takes the hint's place: each part of its
// command line is one argument, so nothing the pupil typed reaches a shell.
TEST_F(Feedback, GrammarProgramGetsItsArgumentsApart) {
    header().GrammowKod = 12;
    marking().setFelNyFråga(true);
    reaction.ReactionKey = QStringLiteral("big house");
    reaction.ReactionTyped = QStringLiteral("a\"b $(touch gotcha);c");
    the::exercise().state().workdir = the::system().CHomedir() + QStringLiteral("work/");
    {
        test::ScriptedDialogs dialogs;
        show();
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Cannot locate Fedrix.exe"));
        EXPECT_EQ(reaction.ReactionResult, 3);
        EXPECT_TRUE(rules->shown());
        EXPECT_TRUE(visible(R::lblHint));
    }
    const QString folder = the::system().GrammowPath();
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString program = folder + QStringLiteral("fedrix.EXE"); // any letter case
    QFile script(program);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.args\"\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    test::ScriptedDialogs dialogs;
    reaction.ReactionResult = 0;
    rules->show(reaction, 0xFFFFFF);
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_FALSE(rules->shown());
    EXPECT_EQ(reaction.ReactionResult, 4);
    QFile args(program + QStringLiteral(".args"));
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    QString home = the::system().CHomedir();
    home.chop(1);
    EXPECT_EQ(QString::fromUtf8(args.readAll()).split(u'\n', Qt::SkipEmptyParts),
              (QStringList{QStringLiteral("12"), QStringLiteral("000"),
                           the::system().CHomedir() + QStringLiteral("work/grammow.txt"), home,
                           QStringLiteral("big"), QStringLiteral("house"), QStringLiteral("a\"b"),
                           QStringLiteral("$(touch"), QStringLiteral("gotcha);c")}));
    EXPECT_FALSE(QFile::exists(QDir::currentPath() + QStringLiteral("/gotcha")));
    // Shown again with the key on show, the dialog is left as it is.
    rules->Activate();
    EXPECT_EQ(reaction.ReactionResult, 4);
}

} // namespace
} // namespace talvix

#include "exercise/run/ExerciseState.h"
#include "exercise/run/clsRattning.h"
#include "tests/support/TestSupport.h"
#include "words/tests/AnswerBoxDoubles.h"
#include "words/tests/MainTextFixture.h"
#include "words/windows/frmReaction.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace talvix {
namespace {

using R = FeedbackRules;

struct Parts : IFeedbackParts {
    void StartPlaying(const QString& file) override { log << file.section(u'/', -1); }
    void SetVolume() override {}
    void PlayMain(int line, int) override { log << QStringLiteral("main %1").arg(line); }
    void PlayPreWord(int) override {}
    void showWordList(const QString&) override {}
    QStringList log;
};

class ReactionWindow : public test::MainTextTest {
protected:
    void SetUp() override {
        MainTextTest::SetUp();
        box.connect();
        header().Typ = 0;
        header().UnderTyp = 0;
        the::exercise().state().regNr = 5;
        setText(QStringLiteral("the house"));
        fill(1);
        d().window.label(2).Move(1600, 1200, 900, 300);
        form = std::make_unique<frmReaction>(*d().text, parts);
        reaction.ReactionWord = 2;
        reaction.ReactionTyped = QStringLiteral("a&b");
        reaction.ReactionHint = QStringLiteral("***");
        reaction.ReactionKey = QStringLiteral("house");
    }
    void TearDown() override {
        form.reset();
        MainTextTest::TearDown();
    }
    QAbstractButton* button(R::Control c) { return qobject_cast<QAbstractButton*>(form->child(c)); }
    // Runs steps one after the other while the dialog is shown modally.
    void whileShown(std::vector<std::function<void()>> steps) {
        auto run = std::make_shared<std::vector<std::function<void()>>>(std::move(steps));
        auto next = std::make_shared<std::function<void(size_t)>>();
        auto alive = std::make_shared<bool>(true);
        *next = [run, alive](size_t i) {
            if (!*alive || i >= run->size()) return;
            (*run)[i]();
        };
        for (size_t i = 0; i < run->size(); ++i)
            QTimer::singleShot(static_cast<int>(20 * i), [next, i] { (*next)(i); });
        form->ShowModal(reaction, 0, 0, 0x404040);
        *alive = false;
    }

    test::TestClock clock;
    test::AnswerBoxDoubles box;
    Parts parts;
    std::unique_ptr<frmReaction> form;
    Reaction reaction;
};

// The pupil sees the typed answer as typed, and the buttons of a first
// wrong answer; an early click is dropped, a later one goes on.
TEST_F(ReactionWindow, ShowsTheAnswerAndGoesOnAfterTheGuard) {
    bool sawDialog = false;
    whileShown({
        [&] {
            sawDialog = form->isVisible();
            EXPECT_EQ(qobject_cast<QLabel*>(form->child(R::lblFörslag))->text(),
                      QStringLiteral("a&b"));
            EXPECT_TRUE(button(R::Cmdhelp)->isVisible());
            EXPECT_TRUE(button(R::cmdFörsökIgen)->isVisible());
            EXPECT_FALSE(button(R::cmdOrdLista)->isVisible());
            EXPECT_FALSE(form->child(R::lblHint)->isVisible());
            // The headings are white on the dark background.
            EXPECT_EQ(form->child(R::Label1)->palette().color(QPalette::WindowText),
                      QColor(Qt::white));
            button(R::cmdGåVidare)->click(); // too early: dropped
        },
        [&] {
            EXPECT_TRUE(form->isVisible());
            QTest::keyClick(form->child(R::cmdGåVidare), Qt::Key_A);
            EXPECT_EQ(parts.log, QStringList{QStringLiteral("Whoops.wav")});
            EXPECT_TRUE(form->isVisible());
            clock.advance(0.6);
            QTest::keyClick(form->child(R::cmdGåVidare), Qt::Key_Escape);
        },
        [&] { form->done(0); }, // reached only when Esc did not close it
    });
    EXPECT_TRUE(sawDialog);
    EXPECT_EQ(reaction.ReactionResult, Reaction::GoOn);
}

TEST_F(ReactionWindow, HelpShowsTheHintAndTheDialogStays) {
    whileShown({
        [&] {
            clock.advance(0.6);
            button(R::Cmdhelp)->click();
        },
        [&] {
            EXPECT_TRUE(form->isVisible());
            EXPECT_TRUE(form->child(R::lblHint)->isVisible());
            EXPECT_FALSE(button(R::Cmdhelp)->isVisible());
            clock.advance(0.6);
            button(R::cmdFörsökIgen)->click();
        },
        [&] { form->done(0); },
    });
    EXPECT_EQ(reaction.ReactionResult, Reaction::TryAgain);
    EXPECT_EQ(d().items.helps[2], 1);
}

} // namespace
} // namespace talvix

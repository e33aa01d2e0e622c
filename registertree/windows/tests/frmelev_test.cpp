// The pupil dialog offscreen: the code button shows the stored code, OK
// refuses a code out of range and keeps the dialog open, cancel leaves
// Chr(27), and nobody to answer cancels at once.
#include "registertree/windows/frmelev.h"

#include "registertree/tests/RegisterFixture.h"
#include "tests/support/FreshHome.h"
#include "tests/support/TestSupport.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace talvix {
namespace {

class PupilDialogTest : public test::FreshHome {
protected:
    void SetUp() override {
        FreshHome::SetUp();
        RegisterListRecord pupil;
        pupil.RegNr = 0x10101;
        pupil.Name = "Anna";
        pupil.PersonalCode = 1234;
        test::writeList(file, pupil, {});
        data.name = "Anna";
        data.codeFile = file;
        data.startShown = true;
        data.startText = "0";
    }
    // Shows the dialog and runs the steps once it is up, one event-loop
    // turn apart.
    void run(std::vector<std::function<void(frmelev&)>> steps) {
        frmelev dialog;
        QTimer late;
        late.setSingleShot(true);
        QObject::connect(&late, &QTimer::timeout, &dialog, [&] { dialog.reject(); });
        late.start(5000); // a dialog that stays would hang the test
        for (size_t i = 0; i < steps.size(); ++i)
            QTimer::singleShot(static_cast<int>(10 * (i + 1)), &dialog,
                               [&dialog, step = steps[i]] { step(dialog); });
        dialog.showModal(data);
    }

    test::TempDir dir;
    QString file = dir.path() + "10101.elv";
    PupilDialogData data;
};

TEST_F(PupilDialogTest, TheCodeButtonShowsTheStoredCodeAndOkRefusesOneOutOfRange) {
    test::ScriptedDialogs dialogs;
    bool stayed = false;
    run({[](frmelev& d) {
             EXPECT_TRUE(d.cmdKod->isVisible());
             EXPECT_TRUE(d.Text3->isVisible());
             EXPECT_FALSE(d.Text2->isVisible());
             EXPECT_EQ(d.Text1->selectedText(), "Anna");
             d.cmdKod->click();
             EXPECT_TRUE(d.Text2->isVisible());
             EXPECT_EQ(d.Text2->text(), "1234");
             d.Text2->setText("10000");
             d.CmdKlart->click();
         },
         [&](frmelev& d) {
             stayed = d.isVisible();
             d.Text2->setText("42");
             d.Text3->setText("10201");
             d.CmdKlart->click();
         }});
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(dialogs.showedText(3010));
    EXPECT_EQ(data.name, "Anna");
    EXPECT_TRUE(data.codeOpened);
    EXPECT_EQ(data.codeText, "42");
    EXPECT_EQ(data.startText, "10201");
}

TEST_F(PupilDialogTest, CancelLeavesEscapeInTheNameAndTheCodeUnopened) {
    test::ScriptedDialogs dialogs;
    run({[](frmelev& d) { d.cmdAvbryt->click(); }});
    EXPECT_EQ(data.name, PupilDialogCancelled);
    EXPECT_FALSE(data.codeOpened);
}

TEST_F(PupilDialogTest, WithNobodyToAnswerItIsCancelledAtOnce) {
    ASSERT_TRUE(platform::UserDialogs::answersUnattended());
    frmelev dialog;
    dialog.showModal(data);
    EXPECT_EQ(data.name, PupilDialogCancelled);
}

} // namespace
} // namespace talvix

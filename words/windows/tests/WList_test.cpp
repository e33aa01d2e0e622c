#include "platform/CodePage.h"
#include "tests/support/TestSupport.h"
#include "words/windows/WList.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace talvix {
namespace {

class WListWindow : public ::testing::Test {
protected:
    void SetUp() override {
        path = dir.path() + QStringLiteral("/mine.txt");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("3,1,0,3\r\nMes mots\r\nle chat\tcat\r\nla maison\thouse\r\nl'homme\tman\r\n");
    }
    QByteArray file() {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    QString path;
};

// A pupil's own list: the search box selects, the menu deletes and the
// editing frame adds; the close button saves it, read back the same.
TEST_F(WListWindow, OwnListIsSearchedEditedAndSavedOnClose) {
    WList form;
    form.wfil = path;
    form.Init(false);
    EXPECT_FALSE(form.Compressed);
    EXPECT_FALSE(form.FrmWord->isHidden());
    ASSERT_EQ(form.List1->count(), 3);
    form.Text1->setText(QStringLiteral("mai"));
    EXPECT_EQ(form.List1->currentRow(), 1);
    form.List1->setCurrentRow(0);
    form.mnuTaBort_Click();
    EXPECT_EQ(form.List1->count(), 2);
    form.txMålspråk->setText(QStringLiteral("chien"));
    form.txBetyd->setText(QStringLiteral("dog"));
    form.cmdSaveWord->click();
    EXPECT_EQ(form.List1->count(), 3);
    EXPECT_EQ(form.List1->currentRow(), 0);
    EXPECT_TRUE(form.txMålspråk->text().isEmpty());
    form.cmdStäng->click();
    EXPECT_FALSE(form.isVisible());
    WordList again;
    ASSERT_EQ(again.read(path), WordList::Read::Ok);
    EXPECT_EQ(again.lines(), form.list().lines());
    EXPECT_EQ(again.infoText(), QStringLiteral("Mes mots"));
}

TEST_F(WListWindow, CompactBarTogglesToTheFullList) {
    WList form;
    form.wfil = path;
    form.Init(true);
    EXPECT_TRUE(form.Compressed);
    EXPECT_TRUE(form.windowTitle().isEmpty());
    form.cmdGranska->click();
    EXPECT_FALSE(form.Compressed);
    EXPECT_FALSE(form.windowTitle().isEmpty());
}

TEST_F(WListWindow, DeleteWithoutASelectionAsksForOne) {
    test::ScriptedDialogs dialogs;
    WList form;
    form.wfil = path;
    form.Init(false);
    form.List1->setCurrentRow(-1);
    form.mnuTaBort_Click();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Välj ett ord på listan först"));
    EXPECT_EQ(form.List1->count(), 3);
}

// From the exercise page: the book's list, already loaded, shows on top
// with its search box emptied, and once on top a second modifier click
// changes nothing; the compact bar shows empty with its button the active
// one; F1 puts the answer box's text in the search box.
TEST_F(WListWindow, ShownFromThePageOnTopAndFromTheAnswerBoxWithItsText) {
    WList form;
    form.wfil = path;
    form.Init(false);
    form.Text1->setText(QStringLiteral("la"));
    form.showFromPage(path);
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.Toppad());
    EXPECT_TRUE(form.Text1->text().isEmpty());
    EXPECT_EQ(form.List1->count(), 3); // not read again
    form.Text1->setText(QStringLiteral("le"));
    form.showFromPage(path);
    EXPECT_EQ(form.Text1->text(), QStringLiteral("le"));
    form.hide();
    form.OnTop(false);

    WList bar;
    bar.wfil = path;
    bar.Init(true);
    bar.lblTrans->setText(QStringLiteral("cat"));
    bar.showFromPage(path);
    EXPECT_TRUE(bar.isVisible());
    EXPECT_TRUE(bar.lblTrans->text().isEmpty());
    EXPECT_TRUE(bar.cmdGranska->isDefault());
    bar.hide();
    bar.OnTop(false);

    WList f1;
    f1.wfil = path;
    f1.Init(false);
    f1.showWithText(QStringLiteral("la mai"));
    EXPECT_TRUE(f1.isVisible());
    EXPECT_TRUE(f1.Toppad());
    EXPECT_EQ(f1.Text1->text(), QStringLiteral("la mai"));
    EXPECT_EQ(f1.List1->currentRow(), 1);
    f1.hide();
    f1.OnTop(false);
}

} // namespace
} // namespace talvix

#include "books/BookIni.h"
#include "books/clsBook.h"
#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/clsBasicData.h"
#include "platform/CodePage.h"
#include "platform/Ini.h"
#include "platform/Twips.h"
#include "tests/support/DisplayDouble.h"
#include "tests/support/FreshHome.h"
#include "tests/support/TestSupport.h"
#include "words/tests/MainTextDoubles.h"
#include "words/windows/WList.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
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

// Esc closes it as the close button does: no longer on top, so that the
// next word pressed with Shift shows it again.
TEST_F(WListWindow, EscEndsTheTopMostStateAsTheCloseButtonDoes) {
    WList form;
    form.wfil = path;
    form.Init(true);
    form.show();
    form.OnTop(true);
    ASSERT_TRUE(form.Toppad());
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.Toppad());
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

// ---- beside the exercise window ------------------------------------------------------

namespace twips = platform::twips;
using recordwindow::Ctl;

// The exercise window, its left edge where a test puts it.
struct PlacedWindow : test::ModelWindow {
    int Left() const override { return left; }
    int left = 0;
};

struct InstructionDisplay : test::DisplayDouble {
    void ShowRTF(const QString& rtf, const QString& title, int colour, bool onTop) override {
        shown << QStringLiteral("show %1|%2|%3|%4").arg(rtf, title).arg(colour).arg(onTop);
    }
    void UpdateRTF(const QString& rtf, const QString& title, int colour) override {
        shown << QStringLiteral("update %1|%2|%3").arg(rtf, title).arg(colour);
    }
    QStringList shown;
};

class WListBeside : public test::FreshHome {
protected:
    void SetUp() override {
        FreshHome::SetUp();
        the::recordWindowParts().window.connect(window);
        the::basicData().set(12000, 9000, 800, 600);
        path = home.write(QStringLiteral("own.txt"),
                          "3,0,0,3\r\nle chat\tcat\r\nhouse\thus\r\nsea\thav\r\n");
    }
    // The book "Words", whose resource folder holds its word list.
    void openBook() {
        the::bookParts().screen.connect(screen);
        home.write(QStringLiteral("res/words.txt"), BookList);
        ASSERT_TRUE(platform::ini::write(
            home.path() + QStringLiteral("talvix.ini"), QStringLiteral("Words"),
            {{QStringLiteral("Resourcedir"), home.path() + QStringLiteral("res")},
             {QStringLiteral("Ordlista"), QStringLiteral("words.txt")}}));
        ASSERT_TRUE(the::book().setSection(QStringLiteral("Words")));
        the::book().ReadPaths();
        the::book().ReadBookIni();
        ASSERT_FALSE(the::book().ordlista().isEmpty());
    }
    IRecordControl& label(int i) { return window.control(Ctl::Label1, i); }
    void word(int i, const QString& caption, int left, int top, int width) {
        label(i).setCaption(caption);
        label(i).Move(left, top, width, 300);
    }

    struct Screen : IBookScreen {
        void SetScreenScale(float, float) override {}
    } screen;
    PlacedWindow window;
    QString path;
    static constexpr char BookList[] = "2,1,0,0\r\nThe book's\r\nhouse\thus\r\nsea\thav\r\n";
};

// Nothing done in the book's list is written back: edits change only what
// is loaded, and closing only hides it.
TEST_F(WListBeside, BooksListIsNeverWritten) {
    openBook();
    WList form;
    form.Init(false);
    EXPECT_TRUE(form.FrmWord->isHidden());
    EXPECT_TRUE(form.cmdInfo->isHidden());
    form.List1->setCurrentRow(0);
    form.mnuTaBort_Click();
    form.txMålspråk->setText(QStringLiteral("boat"));
    form.txBetyd->setText(QStringLiteral("båt"));
    form.cmdSaveWord_Click();
    EXPECT_EQ(form.List1->count(), 2);
    form.show();
    form.cmdStäng_Click();
    form.show();
    form.close();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(home.read(QStringLiteral("res/words.txt")), QByteArray(BookList));
    EXPECT_EQ(QDir(home.path() + QStringLiteral("res")).entryList(QDir::Files),
              QStringList{QStringLiteral("words.txt")});
}

TEST_F(WListBeside, CompactBarShowsTheTranslationRightOfTheWord) {
    WList form;
    form.wfil = path;
    form.Init(true);
    window.left = 300;
    word(0, QStringLiteral("house"), 1000, 3000, 900);
    form.SetLabelNr(0);
    EXPECT_EQ(form.labelnr, 0);
    EXPECT_EQ(form.lblTrans->text(), QStringLiteral("hus"));
    EXPECT_EQ(form.frameGeometry().x(), twips::toPixels(300 + 1000 + 900));
    // 300 twips above the word's top less the bar's height.
    EXPECT_NEAR(form.frameGeometry().bottom() + 1, twips::toPixels(3000 + 300), 1);
    EXPECT_TRUE(form.windowTitle().isEmpty());
    // An entry found by its key whose first word is another gives nothing.
    word(1, QStringLiteral("chat"), 2000, 3000, 600);
    form.SetLabelNr(1);
    EXPECT_EQ(form.lblTrans->text(), QString());
}

TEST_F(WListBeside, CompactBarAtTheRightEdgeShowsItsTitle) {
    WList form;
    form.wfil = path;
    form.Init(true);
    word(0, QStringLiteral("sea"), 11000, 3000, 600);
    form.SetLabelNr(0);
    EXPECT_EQ(form.windowTitle(), the::texts().tx(1410));
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(form.lblTrans->text(), QStringLiteral("hav"));
    // Back away from the edge the title goes again.
    word(1, QStringLiteral("house"), 600, 3000, 600);
    form.SetLabelNr(1);
    EXPECT_TRUE(form.windowTitle().isEmpty());
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::FramelessWindowHint));
    // The full list has its frame and title again.
    form.cmdGranska_Click();
    EXPECT_EQ(form.windowTitle(), the::texts().tx(1410));
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::FramelessWindowHint));
}

TEST_F(WListBeside, BackToTheCompactBarShowsTheLastWordAgain) {
    WList form;
    form.wfil = path;
    form.Init(true);
    word(0, QStringLiteral("house"), 1000, 3000, 900);
    form.SetLabelNr(0);
    form.cmdGranska_Click();
    EXPECT_EQ(form.Text1->text(), QStringLiteral("hus")); // the translation to search for
    form.move(0, 0);
    form.cmdGranska_Click();
    EXPECT_TRUE(form.Compressed);
    EXPECT_EQ(form.lblTrans->text(), QStringLiteral("hus"));
    EXPECT_EQ(form.frameGeometry().x(), twips::toPixels(1000 + 900));
}

// The bar shown by a word, then the full list asked for by the feedback
// dialog: the window is modal then, so that it answers its own clicks.
TEST_F(WListBeside, BarShownBeforeBecomesModalForTheFeedbackDialog) {
    openBook();
    WList form;
    form.Init(true);
    form.show();
    bool modal = false;
    QTimer::singleShot(0, &form, [&] {
        modal = QApplication::activeModalWidget() == &form;
        form.cmdStäng->click();
    });
    form.showBookListAt(QStringLiteral("house"));
    EXPECT_TRUE(modal);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.List1->currentRow(), 0);
}

// F1 in the answer box may be the first use of the list: the book's list is
// loaded then, shown in full, with the box's text found in it.
TEST_F(WListBeside, F1AsTheFirstUseLoadsTheBooksList) {
    openBook();
    WList form;
    form.showWithText(QStringLiteral("sea"));
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.List1->count(), 2);
    EXPECT_EQ(form.List1->currentRow(), 1);
    EXPECT_FALSE(form.Compressed);
    EXPECT_FALSE(form.FrmWord->isVisible());
    form.hide();
    form.OnTop(false);
}

TEST_F(WListBeside, FullListTakesTheWordIntoItsSearchBox) {
    WList form;
    form.wfil = path;
    form.Init(false);
    word(2, QStringLiteral("sea"), 600, 3000, 600);
    form.SetLabelNr(2);
    EXPECT_EQ(form.Text1->text(), QStringLiteral("sea"));
    EXPECT_EQ(form.List1->currentRow(), 2);
    EXPECT_EQ(form.lblTrans->text(), QString());
}

TEST_F(WListBeside, InfoButtonShowsTheInstructionOnTopAndActivationUpdatesIt) {
    InstructionDisplay display;
    display.install();
    WList form;
    form.wfil = path;
    form.Init(false);
    form.cmdInfo_Click();
    ASSERT_EQ(display.shown.size(), 1);
    const QString rtf = the::texts().getRTF(QStringLiteral("Ordlista"));
    EXPECT_TRUE(display.shown[0].startsWith(QStringLiteral("show ") + rtf + u'|' +
                                            form.windowTitle() + u'|'));
    EXPECT_TRUE(display.shown[0].endsWith(QStringLiteral("|1")));
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    ASSERT_EQ(display.shown.size(), 2);
    EXPECT_TRUE(display.shown[1].startsWith(QStringLiteral("update ") + rtf + u'|'));
    the::setDisplay(nullptr);
}

TEST_F(WListBeside, TopRowFollowsTheWidthAndDoubleClickUnmaximizes) {
    WList form;
    form.wfil = path;
    form.Init(false);
    form.show();
    form.resize(500, 400);
    const int rightGap = form.width() - form.cmdStäng->geometry().right();
    const int list = form.List1->width();
    form.resize(700, 400);
    EXPECT_EQ(form.width() - form.cmdStäng->geometry().right(), rightGap);
    EXPECT_LT(form.cmdGranska->geometry().right(), form.cmdStäng->x());
    EXPECT_EQ(form.List1->width(), list + 200);
    EXPECT_EQ(form.List1->geometry().right() + 1, form.cmdStäng->x());
    form.showMaximized();
    ASSERT_TRUE(form.isMaximized());
    QTest::mouseDClick(&form, Qt::LeftButton, {}, QPoint(5, form.height() - 5));
    EXPECT_FALSE(form.isMaximized());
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

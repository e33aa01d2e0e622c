// The display object with its real windows, in the test's own process.
#include "display/windows/clsMessage.h"

#include "core/windows/tests/OneLanguage.h"
#include "display/windows/WindowHelpers.h"
#include "display/windows/frmMessage.h"
#include "display/windows/frmPicture.h"
#include "display/windows/frmProgress.h"
#include "display/windows/frmRTF.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace talvix::display {
namespace {

QString screenshotDir() {
    QString dir = qEnvironmentVariable("TALVIX_BINARY_DIR");
    if (dir.isEmpty()) dir = QCoreApplication::applicationDirPath() + QStringLiteral("/..");
    dir += QStringLiteral("/screenshots/");
    QDir().mkpath(dir);
    return dir;
}

void saveScreenshot(QWidget& window, const QString& name) {
    EXPECT_TRUE(window.grab().save(screenshotDir() + name));
}

QTextCharFormat formatAt(QTextEdit* box, int position) {
    QTextCursor c(box->document());
    c.setPosition(position + 1); // the format of the character before the cursor
    return c.charFormat();
}

const QString Rtf =
    QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Times New Roman;}}\\f0\\fs24 Listen to the "
                   "\\b model\\b0  and write what you hear.\\par}");

class DisplayWindows : public ::testing::Test {
protected:
    clsMessage display;
};

// The windows are built when first used: the calls a program that has just
// started answers for the main program build none (hiding an instruction
// window that was never shown included), and a message builds only its own.
TEST_F(DisplayWindows, WindowsAreBuiltWhenFirstUsed) {
    const auto windows = [] { return QApplication::topLevelWidgets().size(); };
    const auto before = windows();
    EXPECT_EQ(display.Version(), clsMessage::ProgramVersion);
    EXPECT_FALSE(display.Avbryt());
    EXPECT_EQ(display.InterValue(), 0);
    EXPECT_FALSE(display.HideRTF(false));
    EXPECT_FALSE(display.HideRTF(true));
    display.ShowAgainRTF();
    EXPECT_EQ(windows(), before);
    display.Message(QStringLiteral("Loading the exercise"));
    EXPECT_EQ(windows(), before + 1);
    EXPECT_TRUE(display.messageWindow().isVisible());
}

TEST_F(DisplayWindows, OneLineMessageIsTopMostUntilEmptied) {
    display.Message(QStringLiteral("Loading the exercise"));
    EXPECT_TRUE(display.messageWindow().isVisible());
    EXPECT_TRUE(isTopMost(display.messageWindow()));
    EXPECT_EQ(display.messageWindow().text(), QStringLiteral("Loading the exercise"));
    display.Message();
    EXPECT_FALSE(display.messageWindow().isVisible());
    EXPECT_FALSE(isTopMost(display.messageWindow()));
}

TEST_F(DisplayWindows, ProgressWindowShowsLinesBarAndCancel) {
    frmProgress& w = display.progressWindow();
    EXPECT_FALSE(w.isVisible());
    display.interstatusLabel(0, QStringLiteral("Sending the pupil's results"));
    display.interstatusLabel(1, QStringLiteral("anna.elv"));
    display.interstatusLabel(2, QStringLiteral("150 Opening BINARY mode data connection"));
    display.setInterMax(8);
    display.interstatusLabel(3, QStringLiteral("5"));
    display.InterAddValue(1);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(isTopMost(w));
    EXPECT_EQ(w.line1()->text(), QStringLiteral("anna.elv"));
    EXPECT_EQ(w.bar()->maximum(), 8);
    EXPECT_EQ(w.bar()->value(), 6);
    EXPECT_EQ(display.InterValue(), 6);
    saveScreenshot(w, QStringLiteral("display-progress.png"));

    w.cancelButton()->click();
    EXPECT_TRUE(display.Avbryt());
    EXPECT_TRUE(w.cancelButton()->isHidden());
    EXPECT_TRUE(display.Avbryt()); // reading changes nothing
    display.interstatusLabel(2, QStringLiteral("226 Transfer complete"));
    EXPECT_FALSE(display.Avbryt());
    EXPECT_FALSE(w.cancelButton()->isHidden());

    display.interstatusLabel(0, QString());
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(isTopMost(w));
}

TEST_F(DisplayWindows, InstructionWindowShowsRtfAndStarredPlainText) {
    display.ShowRTF(Rtf, QStringLiteral("Info"), 0xFFCFCF, true);
    display.AddRTF(QStringLiteral("*Press Enter when you are done."));
    frmRTF& w = display.instructionWindow();
    QTextEdit* box = w.textBox();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(isTopMost(w));
    EXPECT_TRUE(box->isReadOnly());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Info"));
    EXPECT_EQ(box->palette().color(QPalette::Base), QColor(207, 207, 255));
    EXPECT_EQ(box->toPlainText(), QStringLiteral("Listen to the model and write what you hear.\n"
                                                 "Press Enter when you are done."));
    EXPECT_EQ(formatAt(box, 14).fontWeight(), QFont::Bold); // "model"
    EXPECT_NE(formatAt(box, 0).fontWeight(), QFont::Bold);

    const int plainStart = box->document()->lastBlock().position();
    const QTextCharFormat plain = formatAt(box, plainStart);
    EXPECT_EQ(plain.fontFamilies().toStringList(), QStringList{"Arial"});
    EXPECT_EQ(plain.fontPointSize(), 12);
    EXPECT_EQ(plain.fontWeight(), QFont::Bold);
    EXPECT_FALSE(plain.fontUnderline());
    saveScreenshot(w, QStringLiteral("display-instruction.png"));

    display.ShowRTF(QStringLiteral("*{\\rtf1 not read}"), QStringLiteral("Plain"), 0xFFFFFF, false);
    EXPECT_EQ(box->toPlainText(), QStringLiteral("{\\rtf1 not read}"));
    EXPECT_FALSE(isTopMost(w));
}

TEST_F(DisplayWindows, InstructionWindowComesBackWhereTheUserMovedIt) {
    frmRTF& w = display.instructionWindow();
    display.ShowRTF(QStringLiteral("*one"), QStringLiteral("Info"), 0xFFFFFF, false);
    const QRect moved(120, 90, 420, 300);
    w.setGeometry(moved);
    EXPECT_TRUE(display.HideRTF(false));
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(display.HideRTF(false));
    display.AddRTF(QStringLiteral("*two"));
    w.setGeometry(w.defaultPlace());
    display.ShowAgainRTF();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.geometry(), moved);
    EXPECT_EQ(w.textBox()->toPlainText(), QStringLiteral("one\ntwo"));

    display.HideRTF(false);
    w.setGeometry(w.defaultPlace());
    display.UpdateRTF(QStringLiteral("*three"), QStringLiteral("New"), 0xFFFFFF);
    EXPECT_EQ(w.geometry(), moved);
    EXPECT_TRUE(isTopMost(w));
    EXPECT_EQ(w.textBox()->toPlainText(), QStringLiteral("three"));
}

TEST_F(DisplayWindows, UserClosedInstructionWindowStaysClosed) {
    frmRTF& w = display.instructionWindow();
    display.ShowRTF(QStringLiteral("*one"), QStringLiteral("Info"), 0xFFFFFF, true);
    EXPECT_TRUE(w.close());
    display.UpdateRTF(QStringLiteral("*two"), QStringLiteral("Info"), 0xFFFFFF);
    display.AddRTF(QStringLiteral("*three"));
    display.ShowAgainRTF();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(display.logic().instruction().state, RtfState::Closed);
    EXPECT_FALSE(display.HideRTF(false));
}

TEST_F(DisplayWindows, InstructionTextPrintsToPdf) {
    test::TempDir dir;
    display.ShowRTF(Rtf, QStringLiteral("Info"), 0xFFFFFF, false);
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.file(QStringLiteral("info.pdf")));
    ASSERT_TRUE(display.instructionWindow().printText(printer));
    ASSERT_GT(QFileInfo(dir.file(QStringLiteral("info.pdf"))).size(), 0);

    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    QProcess p;
    p.start(pdftotext, {dir.file(QStringLiteral("info.pdf")), QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardOutput()).contains(QStringLiteral("model")));
}

TEST_F(DisplayWindows, PictureWindowShowsAtTheGivenSizeInTwips) {
    test::TempDir dir;
    QImage image(40, 80, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString file = dir.file(QStringLiteral("HourGlass.png"));
    ASSERT_TRUE(image.save(file));

    frmPicture& w = display.pictureWindow();
    display.ShowPicture(file, QStringLiteral("Wait"), 1500, 3000); // 100 x 200 pixels
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(isTopMost(w));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Wait"));
    EXPECT_EQ(w.size(), QSize(100, 200));
    display.HidePicture();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(isTopMost(w));
    display.ShowPicture();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.size(), QSize(100, 200));

    display.ShowPicture(file); // own size
    EXPECT_EQ(w.size(), QSize(40, 80));
    display.ShowPicture(dir.file(QStringLiteral("missing.png")), QStringLiteral("x"));
    EXPECT_FALSE(w.isVisible());
    display.ShowPicture();
    EXPECT_FALSE(w.isVisible()); // the window holds no picture any more
}

TEST_F(DisplayWindows, VersionAndPath) {
    EXPECT_EQ(display.Version(), 235);
    EXPECT_EQ(display.Path(), QCoreApplication::applicationDirPath() + u'/');
}

// The windows' own captions, the print button's dialog too, speak the
// language the display is told; before that they are Qt's English.
class DisplayLanguage : public ::testing::TestWithParam<test::OtherLanguage> {};

TEST_P(DisplayLanguage, WindowsShowNoEnglishCaption) {
    const test::ProgramTexts texts(QString::fromLatin1(GetParam().name));
    ASSERT_TRUE(texts.loaded()) << "build the texts library first";
    const test::EnglishCaptions english(texts, QString::fromLatin1(GetParam().table),
                                        test::QtEnglish);
    clsMessage display;
    display.interstatusLabel(0, QStringLiteral("Sending")); // built before the language
    EXPECT_EQ(display.progressWindow().cancelButton()->text(), QStringLiteral("Cancel"));
    EXPECT_FALSE(display.setLanguage(QStringLiteral("Suomi")));
    ASSERT_TRUE(display.setLanguage(QString::fromLatin1(GetParam().name)));
    display.ShowRTF(QStringLiteral("*Listen"), texts.texts().tx(166), 0xffffff, false);

    QStringList shown = test::shownCaptions(&display.progressWindow());
    shown += test::shownCaptions(&display.instructionWindow());
    EXPECT_TRUE(shown.contains(texts.texts().tx(105))) << shown.join(u'|').toStdString();
    EXPECT_TRUE(shown.contains(texts.texts().tx(110))) << shown.join(u'|').toStdString();
    EXPECT_EQ(english.among(shown), QStringList()) << shown.join(u'|').toStdString();

    const QStringList printer =
        test::captionsOfModal([&] { display.instructionWindow().printButton()->click(); },
                              [](QWidget* w) {
                                  for (QPushButton* b : w->findChildren<QPushButton*>())
                                      if (b->objectName().isEmpty() && b->text().contains(u'>'))
                                          b->click();
                              });
    ASSERT_FALSE(printer.isEmpty());
    EXPECT_EQ(english.among(printer), QStringList()) << printer.join(u'|').toStdString();
    display.HideRTF(true);
    display.interstatusLabel(0, QString());
}

INSTANTIATE_TEST_SUITE_P(Languages, DisplayLanguage, ::testing::ValuesIn(test::OtherLanguages),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace talvix::display

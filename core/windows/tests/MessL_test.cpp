#include "core/windows/MessL.h"

#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/Logging.h"
#include "core/windows/QtDialogs.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace talvix {
namespace {

namespace mb = platform::mb;

// Runs what a person would do once the next modal window is up.
void whenShown(std::function<void(QWidget*)> act) {
    QTimer::singleShot(0, [act] { act(QApplication::activeModalWidget()); });
}

void press(QWidget* w, int key, const QString& text = QString()) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w, &down);
}

void type(QWidget* w, const QString& text) {
    for (QChar c : text)
        press(w, Qt::Key_unknown, QString(c));
}

QPushButton* buttonOf(QWidget* w, int n) {
    return w ? w->findChild<QPushButton*>(QStringLiteral("Command%1").arg(n)) : nullptr;
}

void saveScreenshot(QWidget* w, const QString& name) {
    const QString root = qEnvironmentVariable("TALVIX_BINARY_DIR");
    if (root.isEmpty() || !w) return;
    QDir().mkpath(root + "/screenshots");
    w->grab().save(root + "/screenshots/" + name);
}

class MessLTest : public ::testing::Test {
protected:
    void TearDown() override {
        MessL::unload();
        logging::stop();
        logging::clearSecrets();
    }
    MessL& form = MessL::instance();
};

class MessLButtons : public MessLTest, public ::testing::WithParamInterface<int> {};

TEST_P(MessLButtons, ReturnsTheButtonPressed) {
    const int n = GetParam();
    whenShown([n](QWidget* w) {
        ASSERT_EQ(w, &MessL::instance());
        if (n == 3) saveScreenshot(w, "MessL.png");
        buttonOf(w, n)->click();
    });
    EXPECT_EQ(form.Message("Do you want to leave Talvix?", "Yes", "No", "Cancel"), n);
}

INSTANTIATE_TEST_SUITE_P(EachButton, MessLButtons, ::testing::Values(1, 2, 3));

TEST_F(MessLTest, OneButtonPerCaptionAndEnterTakesTheFirst) {
    bool thirdShown = true;
    QString shown;
    whenShown([&](QWidget* w) {
        thirdShown = buttonOf(w, 3)->isVisible();
        shown = form.shownText();
        press(buttonOf(w, 1), Qt::Key_Return);
    });
    EXPECT_EQ(form.Message("Make the move?", "OK", "Cancel"), 1);
    EXPECT_FALSE(thirdShown);
    EXPECT_EQ(shown, "Make the move?");
}

// Esc and the close box answer with the choice that changes nothing; a form
// without one stays until a button is pressed.
struct Closing {
    const char* name;
    QStringList captions; // "avbryt" and "Nej" stand for the texts' captions
    bool closeBox;        // else Esc
    int answer;           // 0: the form stays (then button 2 is pressed)
};

void PrintTo(const Closing& c, std::ostream* os) {
    *os << c.name;
}

class MessLClosing : public MessLTest, public ::testing::WithParamInterface<Closing> {};

TEST_P(MessLClosing, AnswersTheChoiceThatChangesNothing) {
    const Closing& c = GetParam();
    QStringList captions;
    for (const QString& caption : c.captions)
        captions << (caption == "avbryt" || caption == "Nej" ? the::texts().caption(caption)
                                                             : caption);
    bool stayed = false;
    whenShown([&](QWidget* w) {
        if (c.closeBox)
            w->close();
        else
            press(w, Qt::Key_Escape);
        stayed = w->isVisible();
        if (stayed) buttonOf(w, 2)->click();
    });
    const int answer =
        form.Message("Text", captions.value(0), captions.value(1), captions.value(2));
    EXPECT_EQ(stayed, c.answer == 0);
    EXPECT_EQ(answer, c.answer == 0 ? 2 : c.answer);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MessLClosing,
    ::testing::Values(Closing{"OnlyButtonByEsc", {"OK"}, false, 1},
                      Closing{"NoByEsc", {"Ja", "Nej"}, false, 2},
                      Closing{"CancelByCloseBox", {"Printer", "File", "avbryt"}, true, 3},
                      Closing{"NeitherStaysOnEsc", {"Keyboard", "File"}, false, 0},
                      Closing{"NeitherStaysOnCloseBox", {"A", "B"}, true, 0}),
    talvix::test::RowName());

TEST_F(MessLTest, EmptyTextShowsNothing) {
    bool shown = false;
    whenShown([&](QWidget* w) {
        shown = w != nullptr;
        if (w) buttonOf(w, 1)->click();
    });
    EXPECT_EQ(form.Message("", "OK"), 0);
    QCoreApplication::processEvents();
    EXPECT_FALSE(shown);
}

TEST_F(MessLTest, CodeWordIsMaskedAndComesBackInButton1) {
    test::TempDir logDir;
    ASSERT_TRUE(logging::start(logDir.path()));
    form.setKodord("547");
    QString shown;
    bool buttonsShown = true;
    whenShown([&](QWidget* w) {
        buttonsShown = buttonOf(w, 1)->isVisible();
        type(w, "ab");
        press(w, Qt::Key_Backspace);
        type(w, "c");
        shown = form.shownText();
        press(w, Qt::Key_Return);
    });
    QString word;
    EXPECT_EQ(form.Message("Give the code number.  ", word), 1);
    EXPECT_EQ(word, "ac");
    EXPECT_EQ(form.Typed(), "ac");
    EXPECT_EQ(shown, "Give the code number.  **");
    EXPECT_FALSE(buttonsShown);

    logging::log("typed ac for 547");
    logging::stop();
    EXPECT_EQ(logDir.read("logging.log").trimmed(), "typed *** for ***");
}

TEST_F(MessLTest, EscClearsTheCodeWordAndKodordStaysUntilCleared) {
    form.setKodord("1234");
    whenShown([](QWidget* w) {
        type(w, "12");
        press(w, Qt::Key_Escape);
    });
    QString word = "old";
    EXPECT_EQ(form.Message("Code", word), 0);
    EXPECT_EQ(word, "");

    // Still code-word mode: a retry needs no new Kodord.
    whenShown([](QWidget* w) {
        type(w, "9");
        press(w, Qt::Key_Enter);
    });
    EXPECT_EQ(form.Message("Code again"), 1);
    EXPECT_EQ(form.Typed(), "9");

    form.setKodord("");
    whenShown([](QWidget* w) { buttonOf(w, 1)->click(); });
    QString caption = "OK";
    EXPECT_EQ(form.Message("Plain again", caption), 1);
    EXPECT_EQ(caption, "OK");
}

// --- the Qt user dialogs --------------------------------------------------

struct BoxRow {
    const char* name;
    int buttons;
    QMessageBox::StandardButton click;
    int answer;
    QMessageBox::StandardButton preferred;
};

class MsgBoxAnswers : public ::testing::TestWithParam<BoxRow> {};

TEST_P(MsgBoxAnswers, MapsTheButtonPressed) {
    const BoxRow row = GetParam();
    QMessageBox::StandardButton preferred = QMessageBox::NoButton;
    whenShown([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        preferred = box->standardButton(box->defaultButton());
        box->button(row.click)->click();
    });
    EXPECT_EQ(QtDialogs::instance().msgBox({"Text"}, row.buttons, "Title"), row.answer);
    EXPECT_EQ(preferred, row.preferred);
}

INSTANTIATE_TEST_SUITE_P(
    Sets, MsgBoxAnswers,
    ::testing::Values(
        BoxRow{"OKOnly", mb::OKOnly, QMessageBox::Ok, mb::OK, QMessageBox::Ok},
        BoxRow{"YesNoYes", mb::YesNo, QMessageBox::Yes, mb::Yes, QMessageBox::Yes},
        BoxRow{"YesNoNo", mb::YesNo | mb::Question, QMessageBox::No, mb::No, QMessageBox::Yes},
        BoxRow{"OKCancel", mb::OKCancel, QMessageBox::Cancel, mb::Cancel, QMessageBox::Ok},
        BoxRow{"RetryCancel", mb::RetryCancel, QMessageBox::Retry, mb::Retry, QMessageBox::Retry},
        BoxRow{"AbortRetryIgnore", mb::AbortRetryIgnore | mb::DefaultButton3, QMessageBox::Ignore,
               mb::Ignore, QMessageBox::Ignore},
        BoxRow{"YesNoCancelDefault2", mb::YesNoCancel | mb::DefaultButton2, QMessageBox::Cancel,
               mb::Cancel, QMessageBox::No}),
    talvix::test::RowName());

TEST(QtDialogsTest, MsgBoxIcon) {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    whenShown([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        icon = box->icon();
        box->button(QMessageBox::Ok)->click();
    });
    QtDialogs::instance().msgBox({"Text"}, mb::Exclamation, "");
    EXPECT_EQ(icon, QMessageBox::Warning);
}

TEST(QtDialogsTest, InputBoxMaskedAndCancelled) {
    QLineEdit::EchoMode mode = QLineEdit::Normal;
    whenShown([&](QWidget* w) {
        auto* box = qobject_cast<QInputDialog*>(w);
        ASSERT_NE(box, nullptr);
        mode = box->textEchoMode();
        box->setTextValue("secret");
        box->accept();
    });
    EXPECT_EQ(QtDialogs::instance().inputBox({"Password"}, "", "", true), "secret");
    EXPECT_EQ(mode, QLineEdit::Password);

    QString preset;
    whenShown([&](QWidget* w) {
        auto* box = qobject_cast<QInputDialog*>(w);
        mode = box->textEchoMode();
        preset = box->textValue();
        box->reject();
    });
    EXPECT_EQ(QtDialogs::instance().inputBox({"Name"}, "", "last", false), std::nullopt);
    EXPECT_EQ(mode, QLineEdit::Normal);
    EXPECT_EQ(preset, "last");
}

TEST(QtDialogsTest, MessageAndCodeWordGoThroughMessL) {
    QtDialogs& dialogs = QtDialogs::instance();
    whenShown([](QWidget* w) { buttonOf(w, 2)->click(); });
    EXPECT_EQ(dialogs.message({"Export to printer or to file?"}, {"Printer", "File"}), 2);

    whenShown([](QWidget* w) {
        type(w, "12");
        press(w, Qt::Key_Return);
    });
    EXPECT_EQ(dialogs.codeWord({"Code"}, {}), "12");

    whenShown([](QWidget* w) { press(w, Qt::Key_Escape); });
    EXPECT_EQ(dialogs.codeWord({"Code"}, {}), std::nullopt);
    EXPECT_EQ(MessL::instance().Kodord(), "");
    MessL::unload();
}

TEST(QtDialogsTest, InstallMakesThemCurrent) {
    QtDialogs::install();
    EXPECT_EQ(&platform::UserDialogs::current(), &QtDialogs::instance());
    platform::UserDialogs::install(nullptr);
}

struct FilterRow {
    const char* name;
    const char* stored;
    const char* qt;
};

class FilterConversion : public ::testing::TestWithParam<FilterRow> {};

TEST_P(FilterConversion, StoredToQt) {
    EXPECT_EQ(QtDialogs::qtFilter(GetParam().stored), GetParam().qt);
}

INSTANTIATE_TEST_SUITE_P(
    Filters, FilterConversion,
    ::testing::Values(FilterRow{"Empty", "", ""},
                      FilterRow{"One", "Text files|*.txt", "Text files (*.txt)"},
                      FilterRow{"SeveralAndAll", "Pictures|*.bmp;*.jpg|All files|*.*",
                                "Pictures (*.bmp *.jpg);;All files (*)"},
                      FilterRow{"TrailingBar", "Sound|*.wav|", "Sound (*.wav)"},
                      FilterRow{"NoPattern", "Anything", "Anything (*)"}),
    talvix::test::RowName());

} // namespace
} // namespace talvix

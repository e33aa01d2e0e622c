// The book setup dialog: it writes only the keys that changed, stays open
// on a refused value, and changes nothing when cancelled; it speaks the
// program's language.
#include "books/windows/frmBookSetup.h"

#include "books/tests/BookFixture.h"
#include "core/windows/tests/OneLanguage.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>

namespace talvix {
namespace {

using test::BookTest;

void whenShown(std::function<void(QWidget*)> act) {
    QTimer::singleShot(0, [act] { act(QApplication::activeModalWidget()); });
}

TEST_F(BookTest, SetupWritesOnlyTheChangedKeys) {
    writeFixture();
    ASSERT_TRUE(book.SetSection("Grammar1"));
    const QByteArray before = iniBytes();
    bool refusedStayedOpen = false;
    whenShown([&](QWidget* w) {
        ASSERT_NE(w, nullptr);
        auto* folder = w->findChild<QLineEdit*>("txtMarkingFolder");
        auto* ok = w->findChild<QPushButton*>("cmdOK");
        ASSERT_TRUE(folder && ok);
        folder->setText(at("marks;x")); // refused: the dialog stays, nothing is written
        ok->click();
        refusedStayedOpen = w->isVisible() && iniBytes() == before;
        folder->setText("");
        w->findChild<QLineEdit*>("txtTitle")->setText("Grammar 1");
        w->findChild<QCheckBox*>("chkNoPoints")->setChecked(true);
        const QString root = qEnvironmentVariable("TALVIX_BINARY_DIR");
        if (!root.isEmpty()) {
            QDir().mkpath(root + "/screenshots");
            w->grab().save(root + "/screenshots/frmBookSetup.png");
        }
        ok->click();
    });
    EXPECT_EQ(frmBookSetup::Setup(book), QDialog::Accepted);
    EXPECT_TRUE(refusedStayedOpen);
    QByteArray expected = before;
    expected.replace("Title=Grammar for beginners\r\n", "Title=Grammar 1\r\n");
    expected.replace("NoPoints=False\r\n", "NoPoints=True\r\n");
    EXPECT_EQ(iniBytes(), expected);
    EXPECT_EQ(book.longname, "Grammar 1");
    EXPECT_TRUE(book.NoPoints());
}

TEST_F(BookTest, SetupCancelledChangesNothing) {
    writeFixture();
    ASSERT_TRUE(book.SetSection("Grammar1"));
    const QByteArray before = iniBytes();
    whenShown([](QWidget* w) {
        ASSERT_NE(w, nullptr);
        w->findChild<QLineEdit*>("txtTitle")->setText("Changed");
        w->findChild<QPushButton*>("cmdCancel")->click();
    });
    EXPECT_EQ(frmBookSetup::Setup(book), QDialog::Rejected);
    EXPECT_EQ(iniBytes(), before);
}

// The captions that were English before the dialog spoke the language.
const QStringList FormerlyEnglish = {"Folders",
                                     "Working folder",
                                     "Exercise folder",
                                     "Exercise-file folder",
                                     "Resource folder",
                                     "Marking folder",
                                     "The book is kept on the book server",
                                     "Fetch the contents from the server",
                                     "Send changes at once",
                                     "Send only the contents files",
                                     "Folder on the book server",
                                     "Book",
                                     "Title",
                                     "Code word",
                                     "Start exercise",
                                     "Title position (%)",
                                     "Title picture",
                                     "Word list",
                                     "No points",
                                     "Do not show the results",
                                     "No contents window",
                                     "No book is open."};

class BookSetupLanguage : public BookTest,
                          public ::testing::WithParamInterface<test::OtherLanguage> {};

TEST_P(BookSetupLanguage, ShowsNoEnglishCaption) {
    test::ProgramTexts texts(GetParam().name);
    ASSERT_TRUE(texts.loaded()) << "build the texts library first";
    const test::EnglishCaptions english(texts, GetParam().table, FormerlyEnglish + test::QtEnglish);
    writeFixture();
    // Without an open book it says so.
    EXPECT_EQ(frmBookSetup::Setup(book), QDialog::Rejected);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, texts.texts().tx(271));
    EXPECT_EQ(english.among({dialogs.shown()[0].text}), QStringList());

    ASSERT_TRUE(book.SetSection("Grammar1"));
    frmBookSetup form(book);
    form.show();
    const QStringList shown = test::shownCaptions(&form);
    EXPECT_TRUE(shown.contains(texts.texts().tx(4546))) << shown.join(" | ").toStdString();
    EXPECT_EQ(english.among(shown), QStringList()) << shown.join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, BookSetupLanguage, ::testing::ValuesIn(test::OtherLanguages),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace talvix

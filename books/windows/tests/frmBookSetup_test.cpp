// The book setup dialog: it writes only the keys that changed, stays open
// on a refused value, and changes nothing when cancelled.
#include "books/windows/frmBookSetup.h"

#include "books/tests/BookFixture.h"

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

} // namespace
} // namespace talvix

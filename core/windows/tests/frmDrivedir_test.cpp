#include "core/windows/frmDrivedir.h"

#include "core/Globals.h"
#include "platform/FileOps.h"
#include "platform/Paths.h"
#include "tests/support/FreshHome.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace talvix {
namespace {

namespace paths = platform::paths;

void whenShown(std::function<void(QWidget*)> act) {
    QTimer::singleShot(0, [act] { act(QApplication::activeModalWidget()); });
}

class DrivedirTest : public ::testing::Test {
protected:
    void SetUp() override { QDir().mkpath(dir.file("books/grammar1")); }
    void TearDown() override { test::freshStart(); } // unloads the chooser too
    // The temporary folder as Path shows it.
    QString base() const { return paths::withoutSlash(dir.path()); }
    // Shows the chooser and presses the button.
    void showAndPress(QPushButton* (frmDrivedir::*which)() const) {
        whenShown([this, which](QWidget* w) {
            ASSERT_EQ(w, &form);
            (form.*which)()->click();
        });
        form.Show();
    }

    test::TempDir dir;
    test::ScriptedDialogs dialogs;
    test::FreshStartHere fresh_; // before the chooser is made
    frmDrivedir& form = frmDrivedir::instance();
};

TEST_F(DrivedirTest, GoOnGivesTheFolderAndItsParts) {
    form.setCaption("Path for the students' register");
    form.Label1()->setText("Find or create the catalog");
    form.setDDrive(dir.path().left(2));
    form.setDDir(dir.file("books/grammar1"));
    whenShown([this](QWidget* w) {
        const QString root = qEnvironmentVariable("TALVIX_BINARY_DIR");
        if (!root.isEmpty()) {
            QDir().mkpath(root + "/screenshots");
            w->grab().save(root + "/screenshots/frmDrivedir.png");
        }
        form.cmdOK()->click();
    });
    form.Show();
    EXPECT_EQ(form.Tag(), "OK");
    EXPECT_EQ(form.Path(), base() + "/books/grammar1");
    EXPECT_EQ(form.drive(), form.Path().left(2));
    EXPECT_EQ(form.dir(), form.Path().mid(2));
    EXPECT_EQ(form.drive() + form.dir(), form.Path());
    EXPECT_EQ(form.LastPart(), "grammar1");
    EXPECT_FALSE(form.isVisible());
}

TEST_F(DrivedirTest, BackAndEscGiveNOK) {
    showAndPress(&frmDrivedir::cmdTillbaka);
    EXPECT_EQ(form.Tag(), "NOK");

    showAndPress(&frmDrivedir::cmdOK);
    whenShown([](QWidget* w) { w->close(); });
    form.Show();
    EXPECT_EQ(form.Tag(), "NOK");
}

struct PresetRow {
    const char* name;
    const char* preset; // below the temporary folder
    const char* path;   // what Path shows, below it
};

class DrivedirPreset : public DrivedirTest, public ::testing::WithParamInterface<PresetRow> {};

TEST_P(DrivedirPreset, OpensAtTheNearestExistingFolder) {
    form.setDDir(dir.file(GetParam().preset));
    showAndPress(&frmDrivedir::cmdOK);
    EXPECT_EQ(form.Path(), base() + GetParam().path);
}

INSTANTIATE_TEST_SUITE_P(
    Presets, DrivedirPreset,
    ::testing::Values(PresetRow{"Exact", "books/grammar1", "/books/grammar1"},
                      PresetRow{"FinalSlash", "books/", "/books"},
                      PresetRow{"OtherCase", "BOOKS/Grammar1", "/books/grammar1"},
                      PresetRow{"Missing", "books/grammar1/nothing/deeper", "/books/grammar1"}),
    talvix::test::RowName());

TEST_F(DrivedirTest, RootHasNoLastPart) {
    form.setPath("/");
    EXPECT_EQ(form.Path(), "/");
    EXPECT_EQ(form.LastPart(), "");
    EXPECT_EQ(form.drive(), "/");
    EXPECT_EQ(form.dir(), "");
}

TEST_F(DrivedirTest, InfoButtonOnlyWithAnInstructionText) {
    QStringList shown;
    form.showInfo = [&](const QString& rtf) { shown << rtf; };
    bool visible = true;
    whenShown([&](QWidget*) {
        visible = form.cmdinfo()->isVisible();
        form.cmdOK()->click();
    });
    form.Show();
    EXPECT_FALSE(visible);
    EXPECT_TRUE(shown.isEmpty());

    form.setInfoRTF("{\\rtf1 Choose the folder.}");
    whenShown([&](QWidget*) {
        visible = form.cmdinfo()->isVisible();
        form.cmdinfo()->click();
        form.cmdOK()->click();
    });
    form.Show();
    EXPECT_TRUE(visible);
    EXPECT_EQ(shown, QStringList(2, form.InfoRTF()));
}

TEST_F(DrivedirTest, NewFolderIsMadeAndChosen) {
    form.setPath(dir.file("books"));
    dialogs.answer("Grammar2");
    form.cmdSkapa()->click();
    EXPECT_TRUE(paths::isFolder(dir.file("books/Grammar2")));
    EXPECT_EQ(form.Path(), base() + "/books/Grammar2");
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].textNumber, 801);

    // An existing folder (any case) is chosen as it is.
    dialogs.clear();
    form.setPath(dir.file("books"));
    dialogs.answer("GRAMMAR1");
    form.cmdSkapa()->click();
    EXPECT_EQ(form.Path(), base() + "/books/grammar1");
    EXPECT_FALSE(dialogs.showedText(1002));
}

class DrivedirBadName : public DrivedirTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(DrivedirBadName, IsRefused) {
    form.setPath(dir.file("books/grammar1"));
    dialogs.answer(QString::fromUtf8(GetParam()));
    form.cmdSkapa()->click();
    EXPECT_TRUE(dialogs.showedText(1002));
    EXPECT_EQ(form.Path(), base() + "/books/grammar1");
    EXPECT_EQ(QDir(dir.file("books")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{"grammar1"});
    EXPECT_EQ(QDir(dir.file("books/grammar1")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Names, DrivedirBadName,
                         ::testing::Values("../x", "..", "a/b", "a\\b", "tab\tname"));

TEST_F(DrivedirTest, NewFolderFailureAndCancel) {
    form.setPath(dir.file("books"));
    platform::FileFaults::fail(platform::FileOp::MakeDir, QString());
    dialogs.answer("new");
    form.cmdSkapa()->click();
    EXPECT_TRUE(dialogs.showedText(1002));
    EXPECT_EQ(form.Path(), base() + "/books");

    dialogs.clear();
    dialogs.cancel();
    form.cmdSkapa()->click();
    EXPECT_EQ(form.Path(), base() + "/books");
    EXPECT_EQ(dialogs.shown().size(), 1u);
}

} // namespace
} // namespace talvix

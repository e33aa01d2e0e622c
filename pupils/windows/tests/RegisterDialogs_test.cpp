// The register settings dialog and the dialog of the books pupils see, as
// the user meets them (offscreen, scripted questions): what each shows of a
// fixture register, the folder chooser, the internet options' visibility,
// and what OK and Cancel leave in the INI file.
#include "core/SiteConfig.h"
#include "core/clsUser.h"
#include "pupils/tests/PupilFixture.h"
#include "pupils/windows/FrmSchool.h"
#include "pupils/windows/elvSetup.h"
#include "pupils/windows/frmElevEgenskaper.h"
#include "tests/support/FakeTransfer.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace talvix {
namespace {

namespace mb = platform::mb;
constexpr int TextExecute = 508;

template <typename W> W* child(QWidget* w, const char* name) {
    W* found = w->findChild<W*>(QString::fromUtf8(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

class RegisterDialogsTest : public test::PupilFixture {
protected:
    void SetUp() override {
        PupilFixture::SetUp();
        services.connect();
    }
    void TearDown() override {
        the::siteConfig().statserver = clsServer{};
        PupilFixture::TearDown();
    }
    test::TestNetServices services;
};

TEST_F(RegisterDialogsTest, SettingsWithoutAServerAndAMissingFolder) {
    useRegister({{"Title", "Class 7a"}, {"CancelResults", "2"}, {"MP3", "True"}}, "gone");
    elvSetup dialog;
    dialog.load();
    EXPECT_TRUE(dialog.windowTitle().endsWith(the::texts().tx(204)));
    EXPECT_EQ(child<QLabel>(&dialog, "lblSection")->text(), "PupilSect=Pupils_7a");
    EXPECT_FALSE(child<QLabel>(&dialog, "lblSaknas")->isHidden());
    EXPECT_TRUE(child<QGroupBox>(&dialog, "frInternet")->isHidden());
    EXPECT_TRUE(child<QRadioButton>(&dialog, "optCancel2")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(&dialog, "chkMP3")->isChecked());

    // The chooser cancelled leaves the folder; a chosen one that exists
    // hides the red label. Nothing is stored before OK.
    QDir().mkpath(dir.path() + "new");
    std::optional<QString> choice;
    QString preset;
    dialog.chooseFolder = [&](const QString& p) {
        preset = p;
        return choice;
    };
    const QString shown = child<QLabel>(&dialog, "lbSökväg")->text();
    dialog.Command1_Click();
    EXPECT_EQ(child<QLabel>(&dialog, "lbSökväg")->text(), shown);
    EXPECT_EQ(preset, shown);
    choice = dir.path() + "new";
    dialog.Command1_Click();
    EXPECT_TRUE(child<QLabel>(&dialog, "lblSaknas")->isHidden());
    EXPECT_EQ(key("Pupils_7a", "PupilDir"), dir.path() + "gone");

    // Cancel on the question keeps the dialog; OK then writes and closes.
    dialogs.answer(mb::Cancel).answer(mb::OK);
    dialog.CmdKlart_Click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(key("Pupils_7a", "PupilDir"), dir.path() + "gone");
    dialog.CmdKlart_Click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialogs.textNumbers(), std::vector<int>({TextExecute, TextExecute}));
    pupils().ReadDirDrive();
    EXPECT_EQ(QDir(pupils().Prefix()).canonicalPath(), QDir(dir.path() + "new").canonicalPath());
    EXPECT_EQ(key("Pupils_7a", "Internet"), "<none>");
}

TEST_F(RegisterDialogsTest, SettingsWithAServerShowTheInternetOptionsAsChecked) {
    the::siteConfig().statserver.Hostname = "stats.school.example";
    the::siteConfig().statserver.Path = "/stats";
    useRegister({{"InterPath", "7a"}, {"IntEMail", "True"}});
    elvSetup dialog;
    dialog.load();
    EXPECT_FALSE(child<QGroupBox>(&dialog, "frInternet")->isHidden());
    EXPECT_EQ(child<QLineEdit>(&dialog, "txInternetPath")->text(), "/7a/");
    EXPECT_FALSE(child<QLineEdit>(&dialog, "txInternetPath")->isHidden()); // e-mail on
    EXPECT_TRUE(child<QCheckBox>(&dialog, "chkIntReceive")->isHidden());
    auto* internet = child<QCheckBox>(&dialog, "chkInternet");
    internet->click();
    for (const char* name : {"chkIntReceive", "chkIntSendAlways", "lblInternet", "txInternetPath"})
        EXPECT_FALSE(child<QWidget>(&dialog, name)->isHidden()) << name;
    internet->click();
    EXPECT_TRUE(child<QWidget>(&dialog, "txInternetPath")->isHidden());

    // Unchanged: OK closes without a question.
    dialog.CmdKlart_Click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(RegisterDialogsTest, VisibleBooksCheckedAsStoredAndOkStoresTheChecks) {
    useRegister({{"VisibleBooks", "german"}});
    const std::vector<QString> titles = {"French", "German", "Spanish"};
    const std::vector<QString> keys = {"french", "german", "spanish"};
    {
        frmElevEgenskaper dialog;
        dialog.load(titles, keys, Qt::white, Qt::yellow);
        QListWidget* list = dialog.list();
        ASSERT_EQ(list->count(), 3);
        EXPECT_EQ(list->item(0)->text(), "French");
        EXPECT_EQ(list->item(0)->checkState(), Qt::Unchecked);
        EXPECT_EQ(list->item(1)->checkState(), Qt::Checked);
        list->item(2)->setCheckState(Qt::Checked);
        child<QPushButton>(&dialog, "cmdAvbryt")->click();
    }
    EXPECT_EQ(key("Pupils_7a", "VisibleBooks"), "german");
    {
        frmElevEgenskaper dialog;
        dialog.load(titles, keys, Qt::white, Qt::yellow);
        dialog.list()->item(2)->setCheckState(Qt::Checked);
        dialog.list()->item(0)->setCheckState(Qt::Checked);
        child<QPushButton>(&dialog, "cmdklart")->click();
    }
    EXPECT_EQ(key("Pupils_7a", "VisibleBooks"), "french german spanish");
    EXPECT_TRUE(pupils().IsBookVisible("spanish"));
}

TEST_F(RegisterDialogsTest, TheTeachersWindowMenusAndItsUnattendedShowing) {
    useRegister();
    {
        FrmSchool window;
        for (const char* name :
             {"mnuAchive", "mnuSettings", "mnuPaths", "mnuÖvrigt", "mnuInternet", "mnuIntGet",
              "mnuIntPut", "mnuln1", "mnuExport", "mnuImport", "mnuln2", "mnuAvsluta", "mnuListor"})
            EXPECT_NE(window.action(QString::fromUtf8(name)), nullptr) << name;
        window.mnuAchive_Click();
        EXPECT_FALSE(window.menu("mnuInternet")->menuAction()->isEnabled());
        the::siteConfig().statserver.Hostname = "stats.school.example";
        window.mnuAchive_Click();
        EXPECT_TRUE(window.menu("mnuInternet")->menuAction()->isEnabled());
        the::siteConfig().statserver = clsServer{};
    }
    // Shown, the window holds Supervisor (the start loop waits on it);
    // leaving it by the menu or the close box clears it.
    FrmSchoolInstance instance;
    for (bool byMenu : {true, false}) {
        instance.Show();
        EXPECT_TRUE(the::user().Supervisor);
        EXPECT_TRUE(instance.window()->isVisible());
        if (byMenu)
            instance.window()->action("mnuAvsluta")->trigger();
        else
            instance.window()->close();
        EXPECT_FALSE(the::user().Supervisor);
        EXPECT_FALSE(instance.window()->isVisible());
    }
}

} // namespace
} // namespace talvix

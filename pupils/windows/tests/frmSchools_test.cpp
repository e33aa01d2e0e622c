// The register administration window as the user meets it through
// clsPupils.SelectPup: a pupil choosing one of two registers and going on
// with a mouse button, the teacher's detailed list sorted by a column
// header, the views, and the follow-up's code word leaving the Supervisor
// flag.
#include "pupils/windows/frmSchools.h"

#include "core/clsUser.h"
#include "platform/FileOps.h"
#include "pupils/tests/PupilFixture.h"

#include <QAction>
#include <QHeaderView>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

namespace talvix {
namespace {

class SchoolsWindowTest : public test::PupilFixture {
protected:
    void SetUp() override {
        PupilFixture::SetUp();
        the::pupilParts().administration.connect(frmSchoolsInstance::instance());
    }
    void writeIni(const QString& text) {
        QString crlf = text;
        crlf.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        ASSERT_TRUE(platform::writeWholeFile(ini(), crlf.toLatin1()));
    }
    // Shows the window as the log-in loop does; act plays the user.
    void selectPup(std::function<void(frmSchools*)> act) {
        QTimer::singleShot(0, [act] { act(frmSchoolsInstance::instance().window()); });
        pupils().SelectPup();
    }
    static QStringList column(frmSchools* w, int c) {
        QStringList texts;
        auto* model = w->currentView()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            texts << model->index(row, c).data().toString();
        return texts;
    }
};

TEST_F(SchoolsWindowTest, APupilChoosesARegisterAndGoesOn) {
    writeIni("[Pupils_A]\nNoStat=True\nTitle=Class A\n[Pupils_B]\nNoStat=True\nTitle=Class B\n");
    bool actions = true, icons = false;
    QStringList titles;
    selectPup([&](frmSchools* w) {
        actions = w->menu("mnuActions")->menuAction()->isVisible();
        icons =
            w->currentView() == w->listView() && w->listView()->viewMode() == QListView::IconMode;
        titles = column(w, 0);
        w->forward([&] { w->rules().ItemClick(w->itemAt(1)); });
        QTest::mouseRelease(w->goOnButton(), Qt::RightButton);
    });
    EXPECT_FALSE(actions);
    EXPECT_TRUE(icons);
    EXPECT_EQ(titles, (QStringList{"Class A", "Class B"}));
    EXPECT_EQ(pupils().section(), "PUPILS_B");
    EXPECT_FALSE(frmSchoolsInstance::instance().window()->isVisible());
    EXPECT_FALSE(the::user().Administrator || the::user().Supervisor);
}

TEST_F(SchoolsWindowTest, TheTeachersListSortsAndTheFollowUpNeedsTheCode) {
    QDir().mkpath(dir.path() + "reg/Resource");
    QFile root(dir.path() + "reg/x0.elv");
    ASSERT_TRUE(root.open(QIODevice::WriteOnly));
    root.close();
    writeIni(
        QString(
            "[Pupils_Z]\nTitle=Alpha\nSingleStat=True\n[Pupils_M]\nTitle=Beta\nPupilDir=%1reg\n")
            .arg(dir.path()));
    the::user().TeacherMenus = true;
    QStringList byTitle, bySection;
    bool report = false, actions = false, listAfterIcons = false;
    dialogs.answer("694");
    selectPup([&](frmSchools* w) {
        actions = w->menu("mnuActions")->menuAction()->isVisible();
        report = w->reportView()->isVisible();
        byTitle = column(w, 0);
        w->reportView()->header()->sectionClicked(1);
        bySection = column(w, 1);
        w->action("mnuVisaIkoner")->trigger();
        listAfterIcons = w->listView()->isVisible() && !w->reportView()->isVisible();
        w->grab().save(QString::fromLocal8Bit(qgetenv("TALVIX_BINARY_DIR")) + "/frmSchools.png");
        w->forward([&] { w->rules().ItemClick(w->itemAt(0)); }); // Beta, Pupils_M
        w->menu("mnuActions")->aboutToShow(); // the menu opened: its entries enabled
        w->action("mnuItemTrack")->trigger();
    });
    EXPECT_TRUE(actions);
    EXPECT_TRUE(report);
    EXPECT_EQ(byTitle, (QStringList{"Alpha", "Beta"}));
    EXPECT_EQ(bySection, (QStringList{"Pupils_M", "Pupils_Z"}));
    EXPECT_TRUE(listAfterIcons);
    EXPECT_TRUE(the::user().Supervisor);
    EXPECT_EQ(pupils().section(), "PUPILS_M");
    EXPECT_EQ(dialogs.shown().back().kind, "codeWord");
}

} // namespace
} // namespace talvix

// The library window as the user sees it: pupil and teacher mode (menus,
// view, title editing, the shortcut buttons), the view switch by the
// number of books, a pupil's one book started at once and the question on
// coming back, the Show menu's checks, a title edited in the list, and the
// start of a book through the window; the Files menu's entries for the
// selected book, a book created from it through the drive and folder
// chooser, and the system INI file in the viewer with code words masked.
#include "books/windows/frmicLibrary.h"

#include "books/tests/BookFixture.h"
#include "core/clsUser.h"
#include "core/windows/frmDrivedir.h"
#include "core/windows/frmRichText.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeView>
#include <QWindow>

namespace talvix {
namespace {

using library::Button;

class LibraryWindowTest : public test::LibraryTest {
protected:
    void SetUp() override {
        LibraryTest::SetUp();
        frmicLibraryInstance& instance = frmicLibraryInstance::instance();
        the::libraryParts().window.connect(instance);
        the::parts().library.connect(instance);
    }
    // n books, Book1 ... Bookn, each with its folders.
    void writeBooks(int n) {
        QString ini = "[SYSTEM]\nlanguage=English\n";
        for (int i = 1; i <= n; ++i)
            ini += book(QString("Book%1").arg(i), QString("Title=Title %1\n").arg(i));
        writeIni(ini);
    }
    // English1 with code words of its own and of the system, in teacher mode.
    void writeCodedBook() {
        writeIni("[SYSTEM]\nlanguage=English\nKod=sesam\n" +
                 book("English1", "Title=English one\nKod=bookword\n"));
        the::user().TeacherMenus = true;
    }
    frmicLibrary* window() {
        frmicLibraryInstance::instance().Load();
        return frmicLibraryInstance::instance().window();
    }
    // Shows the library as the start of a book does; act plays the user.
    bool start(std::function<void(frmicLibrary*)> act) {
        QTimer::singleShot(0, [this, act] { act(window()); });
        return the::book().Init();
    }
};

TEST_F(LibraryWindowTest, PupilAndTeacherMode) {
    writeBooks(2);
    for (bool teacher : {false, true}) {
        SCOPED_TRACE(teacher ? "teacher" : "pupil");
        frmicLibraryInstance::instance().Unload();
        the::user().TeacherMenus = teacher;
        student.portfolio = teacher;
        pupils.noStat = teacher;
        std::map<Button, bool> shown;
        QString editTriggers;
        bool actions = false, report = false;
        EXPECT_FALSE(start([&](frmicLibrary* w) {
            actions = w->menu("mnuActions")->menuAction()->isVisible();
            report = w->currentView() == w->reportView() && w->reportView()->isVisible();
            editTriggers = w->currentView()->editTriggers() == QAbstractItemView::NoEditTriggers
                               ? "none"
                               : "click";
            for (Button b : {Button::CmdicGoOn, Button::cmdicStatistik, Button::cmdicPortfolio,
                             Button::cmdicHistory, Button::cmdExitTalvix})
                shown[b] = w->button(b)->isVisible();
            w->button(Button::cmdExitTalvix)->click();
        }));
        EXPECT_EQ(actions, teacher);
        EXPECT_EQ(report, teacher);
        EXPECT_EQ(editTriggers, teacher ? "click" : "none");
        EXPECT_TRUE(shown[Button::CmdicGoOn]);
        EXPECT_TRUE(shown[Button::cmdExitTalvix]);
        EXPECT_EQ(shown[Button::cmdicPortfolio], teacher);
        EXPECT_EQ(shown[Button::cmdicHistory], teacher);
        EXPECT_EQ(shown[Button::cmdicStatistik], !teacher);
        EXPECT_TRUE(the::book().ExitRequest());
    }
}

TEST_F(LibraryWindowTest, ASupervisorSeesNoPortfolioOrStatistics) {
    writeBooks(2);
    student.portfolio = true;
    the::user().Supervisor = true;
    bool portfolio = true, statistics = true;
    start([&](frmicLibrary* w) {
        portfolio = w->button(Button::cmdicPortfolio)->isVisible();
        statistics = w->button(Button::cmdicStatistik)->isVisible();
        w->button(Button::cmdExitTalvix)->click();
    });
    EXPECT_FALSE(portfolio);
    EXPECT_FALSE(statistics);
}

TEST_F(LibraryWindowTest, PupilsGetTheListViewAboveSixBooks) {
    for (int n : {6, 7}) {
        SCOPED_TRACE(n);
        frmicLibraryInstance::instance().Unload();
        writeBooks(n);
        QListView::ViewMode mode = QListView::IconMode;
        start([&](frmicLibrary* w) {
            mode = w->listView()->viewMode();
            w->button(Button::cmdExitTalvix)->click();
        });
        EXPECT_EQ(mode, n == 7 ? QListView::ListMode : QListView::IconMode);
    }
}

TEST_F(LibraryWindowTest, TheShowMenuChecksTheViewAndTeachersAlwaysGetTheReport) {
    writeBooks(2);
    the::user().TeacherMenus = true;
    std::vector<bool> checks;
    auto readChecks = [&](frmicLibrary* w) {
        emit w->menu("mnuVisa")->aboutToShow();
        for (const char* name : {"mnuVisaBig", "mnuVisaLista", "mnuVisaReport"})
            checks.push_back(w->action(name)->isChecked());
    };
    start([&](frmicLibrary* w) {
        readChecks(w);
        w->action("mnuVisaBig")->trigger();
        readChecks(w);
        w->action("mnuExitTalvix")->trigger();
    });
    EXPECT_EQ(checks, (std::vector<bool>{false, false, true, true, false, false}));
    checks.clear();
    start([&](frmicLibrary* w) {
        readChecks(w); // activation chose the report again
        w->action("mnuExitTalvix")->trigger();
    });
    EXPECT_EQ(checks, (std::vector<bool>{false, false, true}));
}

TEST_F(LibraryWindowTest, APupilsOneBookStartsAtOnceAndComingBackAsks) {
    writeBooks(1);
    EXPECT_TRUE(the::book().Init()); // nothing to wait for
    EXPECT_EQ(the::book().section(), "Book1");
    EXPECT_TRUE(dialogs.shown().empty());

    contents.cancelled = true; // back from the contents window
    dialogs.answer(2);         // "No": into the book again
    EXPECT_TRUE(the::book().Init());
    EXPECT_EQ(dialogs.textNumbers(), std::vector<int>{Library::TextLeaveQuestion});
    EXPECT_EQ(dialogs.shown()[0].buttons, (QStringList{"Yes", "No"}));

    dialogs.answer(1); // "Yes": the program ends
    exercise.loaded = 5;
    EXPECT_THROW(the::book().Init(), ProgramExit);
    EXPECT_EQ(exercise.loaded, 0); // the work folder was removed
}

TEST_F(LibraryWindowTest, StartingFromTheListAndTheStartButton) {
    writeBooks(3);
    test::TestClock clock;
    the::state().LoggedIn = true;
    EXPECT_TRUE(start([](frmicLibrary* w) {
        QAbstractItemView* view = w->currentView();
        w->rules().ItemClick(1);
        w->render();
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(view, &key);
    }));
    EXPECT_EQ(the::book().section(), "Book2");
    EXPECT_FALSE(frmicLibraryInstance::instance().isVisible());

    EXPECT_TRUE(start([](frmicLibrary* w) {
        w->rules().ItemClick(2);
        w->render();
        QPushButton* goOn = w->button(Button::CmdicGoOn);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2),
                            goOn->mapToGlobal(QPointF(2, 2)), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(goOn, &release);
    }));
    EXPECT_EQ(the::book().section(), "Book3");
}

// The window hides while a book is open and comes back where the user left
// it. The offscreen windows have frames, so a place kept as one kind of
// position (the frame's or the client area's) and put back as the other
// would show here as a shift.
TEST_F(LibraryWindowTest, TheWindowComesBackWhereItWasLeft) {
    const auto text = [](const QRect& r) {
        return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    writeBooks(2);
    test::TestClock clock;
    the::state().LoggedIn = true;
    QString client, frame;
    EXPECT_TRUE(start([&](frmicLibrary* w) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        // Moved by the user, through the window system.
        w->windowHandle()->setFramePosition(QPoint(120, 90));
        EXPECT_TRUE(QTest::qWaitFor([&] { return w->pos() == QPoint(120, 90); }));
        client = text(w->geometry());
        frame = text(w->frameGeometry());
        w->rules().ItemClick(1);
        w->render();
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(w->currentView(), &key);
    }));
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        QString clientAgain, frameAgain;
        EXPECT_TRUE(start([&](frmicLibrary* w) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
            clientAgain = text(w->geometry());
            frameAgain = text(w->frameGeometry());
            w->rules().ItemClick(0);
            w->render();
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
            QApplication::sendEvent(w->currentView(), &key);
        }));
        EXPECT_EQ(clientAgain, client);
        EXPECT_EQ(frameAgain, frame);
    }
    EXPECT_NE(client.section(' ', 0, 0), frame.section(' ', 0, 0)); // the window has a frame
}

TEST_F(LibraryWindowTest, ATitleEditedInTheListWritesOnlyItsTitleKey) {
    writeBooks(2);
    the::user().TeacherMenus = true;
    const QByteArray before = iniBytes();
    QString shownAfter, refusedShows;
    start([&](frmicLibrary* w) {
        w->rules().ItemClick(1);
        w->render();
        QStandardItem* title = w->model()->item(1, 0);
        title->setText("Renamed");
        shownAfter = w->model()->item(1, 0)->text();
        title->setText("  ");
        refusedShows = w->model()->item(1, 0)->text();
        w->action("mnuExitTalvix")->trigger();
    });
    QByteArray expected = before;
    expected.replace("Title=Title 2\r\n", "Title=Renamed\r\n");
    EXPECT_EQ(iniBytes(), expected);
    EXPECT_EQ(shownAfter, "Renamed");
    EXPECT_EQ(refusedShows, "Renamed");
}

// "Modify namn" opens the edit in place; every key typed then is the
// edit's, those the editor passes on too (Shift, Return): none starts the
// book, and Return writes the title.
TEST_F(LibraryWindowTest, TheKeysTypedWhileATitleIsEditedBelongToTheEdit) {
    writeBooks(2);
    the::user().TeacherMenus = true;
    bool editing = false, stillShown = false;
    QString shownAfter;
    EXPECT_FALSE(start([&](frmicLibrary* w) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        w->rules().ItemClick(1);
        w->render();
        emit w->menu("mnuActions")->aboutToShow();
        w->action("mnuEigenNamn")->trigger();
        editing = qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr;
        // As a keyboard types them: to the widget with the focus.
        QWidget* const focused = nullptr;
        QTest::keyClick(focused, 'R', Qt::ShiftModifier);
        QTest::keyClicks(focused, "enamed");
        QTest::keyClick(focused, Qt::Key_Return);
        QApplication::processEvents(); // the editor's data is committed queued
        stillShown = w->isVisible();
        shownAfter = w->model()->item(1, 0)->text();
        w->action("mnuExitTalvix")->trigger();
    }));
    EXPECT_TRUE(editing);
    EXPECT_TRUE(stillShown);
    EXPECT_EQ(shownAfter, "Renamed");
    EXPECT_EQ(platform::ini::read(iniPath(), "Book2", "Title"), "Renamed");
}

TEST_F(LibraryWindowTest, TheCloseBoxLeavesAndUnloads) {
    writeBooks(2);
    EXPECT_FALSE(start([](frmicLibrary* w) { w->close(); }));
    EXPECT_TRUE(the::book().ExitRequest());
    EXPECT_FALSE(frmicLibraryInstance::instance().isLoaded());
}

TEST_F(LibraryWindowTest, TheFilesMenuFollowsTheSelection) {
    writeCodedBook();
    frmicLibrary* w = window();
    emit w->menu("mnuActions")->aboutToShow();
    EXPECT_EQ(w->menu("mnuItem")->title(), "T271 ]");
    EXPECT_FALSE(w->action("mnuBookWork")->isEnabled());
    EXPECT_TRUE(w->action("mnuCreate")->isEnabled());

    w->rules().ItemClick(0);
    emit w->menu("mnuActions")->aboutToShow();
    emit w->menu("mnuInfo")->aboutToShow();
    EXPECT_EQ(w->menu("mnuItem")->title(), "English one");
    EXPECT_EQ(w->action("mnuBookWork")->text(), "T269 English one");
    for (const char* name :
         {"mnuBookWork", "mnuItemCheck", "mnuItemSetup", "mnuItemInvisible", "mnuItemDelete"})
        EXPECT_TRUE(w->action(name)->isEnabled()) << name;
    EXPECT_FALSE(w->action("mnuItemInvisible")->isChecked());
    EXPECT_EQ(w->action("mnuInfoSysRights")->text(), "T230 ] English one");
}

TEST_F(LibraryWindowTest, ABookCreatedFromTheFilesMenuAppearsInTheList) {
    writeCodedBook();
    const QString parent = home.path() + "books";
    QDir().mkpath(parent);
    dialogs.answer("Verbs").answer(platform::mb::OK);
    int rows = 0;
    bool editing = false;
    QString label;
    bool newFolderButton = false;
    start([&](frmicLibrary* w) {
        // The chooser: the folder chosen and its go-on button pressed.
        QTimer::singleShot(0, [&] {
            frmDrivedir& chooser = frmDrivedir::instance();
            label = chooser.Label1()->text();
            newFolderButton = chooser.cmdSkapa()->isVisible();
            chooser.setPath(parent);
            chooser.cmdOK()->click();
        });
        emit w->menu("mnuActions")->aboutToShow();
        w->action("mnuCreate")->trigger();
        rows = w->model()->rowCount();
        // The title typed into the in-place editor and confirmed.
        auto* editor = w->reportView()->viewport()->findChild<QLineEdit*>();
        editing = editor && editor->text() == "Verbs";
        if (!editor) return w->action("mnuExitTalvix")->trigger();
        editor->setText("Verbs in use");
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(editor, &enter);
        QApplication::processEvents(); // the editor's data is committed queued
        w->action("mnuExitTalvix")->trigger();
    });
    EXPECT_EQ(rows, 2);
    EXPECT_TRUE(editing);
    EXPECT_EQ(label, "T258 Verbs T259 ]");
    EXPECT_TRUE(newFolderButton);
    EXPECT_TRUE(QDir(parent + "/Verbs/tvxfiler").exists());
    EXPECT_EQ(platform::ini::read(iniPath(), "Verbs", "Title"), "Verbs in use");
    EXPECT_EQ(platform::ini::read(iniPath(), "Verbs", "XDir2"), parent + "/Verbs");
    frmDrivedir::unload();
}

TEST_F(LibraryWindowTest, TheIniViewerShowsCodeWordsMasked) {
    writeCodedBook();
    QString shown, caption;
    start([&](frmicLibrary* w) {
        QTimer::singleShot(0, [&] {
            frmRichText& viewer = frmRichText::instance();
            shown = viewer.RichTextBox1()->toPlainText();
            caption = viewer.Caption();
            viewer.close();
        });
        w->action("mnuInfoSysIni")->trigger();
        w->action("mnuExitTalvix")->trigger();
    });
    EXPECT_EQ(caption, "T232 ]" + the::system().Ini());
    EXPECT_TRUE(shown.contains("Kod=***"));
    EXPECT_TRUE(shown.contains("Title=English one"));
    EXPECT_FALSE(shown.contains("sesam"));
    EXPECT_FALSE(shown.contains("bookword"));
    frmRichText::unload();
}

} // namespace
} // namespace talvix

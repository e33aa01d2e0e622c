// An author's run of the exercise designer as the library starts it: the
// designer stand-in, made by the component loader from its ProgID and
// handed the book by name (DBook), opens the real contents window with
// changes allowed, and the author's tools are reached from the window's
// own pop-up menu and editing panel.
#include "books/DesignerBook.h"
#include "books/Library.h"
#include "books/tests/BookFixture.h"
#include "core/LateBound.h"
#include "core/clsDLLObject.h"
#include "core/clsUser.h"
#include "registertree/windows/GSelect.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <memory>

namespace talvix {
namespace {

using gselect::Ctl;

class AuthorTools : public test::ChoosingTest {
protected:
    void SetUp() override {
        ChoosingTest::SetUp();
        textsObject_ = loader_.createUnregistered(loader_.rowOf("talvhelp700.clsanvis"));
        auto* texts = qobject_cast<ITexts*>(textsObject_.get());
        ASSERT_TRUE(texts && texts->LoadLanguage("English"));
        the::setTexts(texts);
        the::parts().pupils.connect(pupils);
        the::registerTreeWindows().contents.connect(GSelectInstance::contents());
        designer_ = loader_.createUnregistered(loader_.rowOf("Deswick.clsDesigner"));
        ASSERT_NE(designer_, nullptr);
        ASSERT_TRUE(setByName(designer_.get(), "DBook", QVariant::fromValue<QObject*>(&dbook_)));
        the::libraryParts().designer = [this] { return designer_.get(); };
    }

    // Runs the designer as the library does for an author of the open
    // book; work plays the author once the contents window is up, then the
    // window is left by its back button. False when it never came up.
    bool runDesigner(const std::function<void(GSelect&)>& work) {
        the::user().Designer = true;
        bool seen = false;
        QTimer up, late;
        up.setSingleShot(true);
        late.setSingleShot(true);
        QObject::connect(&up, &QTimer::timeout, [&] {
            GSelect* w = GSelectInstance::contents().window();
            if (!w || !w->isVisible()) return;
            seen = true;
            work(*w);
            if (w->isVisible()) button(*w, Ctl::cmdicGoBack)->click();
        });
        // A window that never hides would hang the test.
        QObject::connect(&late, &QTimer::timeout, [] {
            if (GSelect* w = GSelectInstance::contents().window(); w && w->isVisible()) w->hide();
        });
        up.start(0);
        late.start(5000);
        Library().GoDesigner();
        return seen;
    }

    static QPushButton* button(GSelect& w, Ctl ctl) {
        return static_cast<QPushButton*>(w.control(ctl));
    }
    static void mouse(GSelect& w, QEvent::Type type, Qt::MouseButton b, QPoint at) {
        QMouseEvent e(type, at, w.tree()->viewport()->mapToGlobal(at), b, b, Qt::NoModifier);
        QApplication::sendEvent(w.tree()->viewport(), &e);
    }
    // A right click on the node of key (shown first).
    static void rightClick(GSelect& w, const QString& key) {
        QTreeWidgetItem* it = w.item(w.rules().model().nodes.indexOf(key));
        w.tree()->scrollToItem(it);
        const QPoint at = w.tree()->visualItemRect(it).center();
        mouse(w, QEvent::MouseButtonPress, Qt::RightButton, at);
        mouse(w, QEvent::MouseButtonRelease, Qt::RightButton, at);
    }

    test::LibraryPupils pupils;
    clsDLLObject loader_;
    std::unique_ptr<QObject> textsObject_;
    DesignerBook dbook_;
    std::unique_ptr<QObject> designer_;
};

TEST_F(AuthorTools, TheDesignerOpensTheContentsWithTheAuthorsToolsAndOneRuns) {
    openBook();
    bool changesAllowed = false, panel = false, menuUp = false;
    QStringList entries;
    ASSERT_TRUE(runDesigner([&](GSelect& w) {
        changesAllowed = the::registers().WorkingRegister.ChangesAllowed;
        panel = w.control(Ctl::Picture1)->isVisibleTo(&w) &&
                w.control(Ctl::cmdGranska)->isVisibleTo(&w);
        rightClick(w, "101X"); // the topic Regular
        QMenu* menu = w.menu(Ctl::mnuÖvningar);
        menuUp = menu->isVisible();
        for (QAction* a : menu->actions())
            if (a->isVisible() && !a->isSeparator()) entries << a->objectName();
        menu->hide();
        for (Ctl ctl :
             {Ctl::CmdAdd, Ctl::CmdRename, Ctl::Cmdflytta, Ctl::CmdDel, Ctl::cmdInvisible})
            EXPECT_TRUE(w.control(ctl)->isVisibleTo(&w)) << gselect::objectName(ctl).toStdString();
        dialogs.answer(QString("Ex new"));
        w.action(Ctl::mnuAdd)->trigger();
    }));
    EXPECT_TRUE(changesAllowed);
    EXPECT_TRUE(panel);
    EXPECT_TRUE(menuUp);
    EXPECT_EQ(entries, (QStringList{"mnuName", "mnuFlytta", "mnuTaBort", "mnuGranska", "mnuAdd"}));
    // The new exercise follows the topic's last one, in its list and its own
    // file.
    EXPECT_EQ(test::readListFileRecord(listFile(0x101), 1).ChildCount, 4);
    EXPECT_EQ(test::readListFileRecord(listFile(0x101), 5).RegNr, 0x10104);
    EXPECT_EQ(test::readListFileRecord(listFile(0x10104), 1).nameText(), "Ex new");
    // The run over, the book allows no changes again.
    EXPECT_FALSE(the::registers().BookRegister.ChangesAllowed);
    EXPECT_FALSE(the::user().Designer);
}

} // namespace
} // namespace talvix

// The register tree window offscreen, both instances over fixture registers
// and the build's English texts: the controls, captions, tool tips and
// instruction sentence of each mode as the widgets show them, the Selector
// width, the mini pictures, clicks on the tree's nodes through mouse events,
// the pop-up menu, the self-closing of a register that cannot be shown, the
// modal show and its return, folding, and loading and unloading the
// instances.
#include "registertree/windows/GSelect.h"

#include "core/clsDLLObject.h"
#include "platform/Twips.h"
#include "registertree/tests/GSelectFixture.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace talvix {
namespace {

using gselect::Ctl;
using test::FixtureItem;
namespace twips = platform::twips;

class WindowTest : public test::GSelectFixture {
protected:
    void SetUp() override {
        GSelectFixture::SetUp();
        textsObject_ = loader_.createUnregistered(loader_.rowOf("talvhelp700.clsanvis"));
        auto* texts = qobject_cast<ITexts*>(textsObject_.get());
        ASSERT_TRUE(texts && texts->LoadLanguage("English"));
        the::setTexts(texts);
    }

    // Shows the instance modally, runs look once the window is up, then
    // leaves it by the back button when look has not closed it. False when
    // the modal show came back without the window coming up.
    bool whileShown(GSelectInstance& instance, const std::function<void(GSelect&)>& look) {
        bool seen = false;
        // Timers of this call only: none fires after it returned.
        QTimer up, late;
        up.setSingleShot(true);
        late.setSingleShot(true);
        QObject::connect(&up, &QTimer::timeout, [&] {
            GSelect* w = instance.window();
            if (!w || !w->isVisible()) return;
            seen = true;
            look(*w);
            if (w->isVisible()) button(*w, Ctl::cmdicGoBack)->click();
        });
        // A window that never hides would hang the test: close it late.
        QObject::connect(&late, &QTimer::timeout, [&] {
            if (instance.window() && instance.window()->isVisible()) instance.window()->hide();
        });
        up.start(0);
        late.start(5000);
        instance.ShowModal();
        return seen;
    }
    static QPushButton* button(GSelect& w, Ctl ctl) {
        return static_cast<QPushButton*>(w.control(ctl));
    }
    static QString text(GSelect& w, Ctl ctl) {
        if (auto* l = qobject_cast<QLabel*>(w.control(ctl))) return l->text();
        return button(w, ctl)->text();
    }
    static bool shown(GSelect& w, Ctl ctl) { return w.control(ctl)->isVisibleTo(&w); }
    // A mouse event on the tree's viewport at the node's row (or at a point).
    static void mouse(GSelect& w, QEvent::Type type, Qt::MouseButton b, QPoint at) {
        QMouseEvent e(type, at, w.tree()->viewport()->mapToGlobal(at), b, b, Qt::NoModifier);
        QApplication::sendEvent(w.tree()->viewport(), &e);
    }
    static QPoint rowOf(GSelect& w, const QString& key) {
        QTreeWidgetItem* it = w.item(w.rules().model().nodes.indexOf(key));
        return w.tree()->visualItemRect(it).center();
    }
    static void clickNode(GSelect& w, const QString& key, Qt::MouseButton b = Qt::LeftButton) {
        mouse(w, QEvent::MouseButtonPress, b, rowOf(w, key));
        mouse(w, QEvent::MouseButtonRelease, b, rowOf(w, key));
    }

    clsDLLObject loader_;
    std::unique_ptr<QObject> textsObject_;
};

// --- the modes -------------------------------------------------------------------------

struct ModeCase {
    const char* name;
    bool contents;
    bool changesAllowed;
    bool supervisor;
    bool designer;
    bool administrator;
    bool selfAdd;
    std::vector<Ctl> shown; // of the controls that depend on the mode
    QString sentence;
};

class Modes : public WindowTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(Modes, ShowTheirControlsCaptionsAndToolTips) {
    const ModeCase& c = GetParam();
    auto& user = the::user();
    user.Supervisor = c.supervisor;
    user.Designer = c.designer;
    user.Administrator = c.administrator;
    pupils.selfAdd = c.selfAdd;
    useRegister(c.contents, c.changesAllowed);
    GSelectInstance& instance =
        c.contents ? GSelectInstance::contents() : GSelectInstance::pupils();
    instance.Load();
    // Before the activation selects anything: the sentence and Label2.
    EXPECT_EQ(text(*instance.window(), Ctl::lblItemName), c.sentence);
    EXPECT_EQ(text(*instance.window(), Ctl::Label2), "Select");

    EXPECT_TRUE(whileShown(instance, [&](GSelect& w) {
        std::vector<Ctl> seen;
        for (Ctl ctl : {Ctl::cmdGranska, Ctl::cmdSkrivallt, Ctl::cmdÄndraAllt, Ctl::Skrivut,
                        Ctl::Picture1, Ctl::cmdInfo1, Ctl::cmdInfo0, Ctl::CmdAdd})
            if (shown(w, ctl)) seen.push_back(ctl);
        EXPECT_EQ(seen, c.shown);
        EXPECT_TRUE(shown(w, Ctl::TreeView1));
        EXPECT_TRUE(shown(w, Ctl::cmdicGoBack));
        EXPECT_EQ(w.windowTitle(),
                  c.contents ? "Grammar You have selected the title Chapter, Topic, exercise"
                             : "School You have selected the title class, group, student");
        EXPECT_EQ(button(w, Ctl::cmdicGoBack)->toolTip(), "Cancel");
        EXPECT_EQ(button(w, Ctl::cmdSkrivallt)->text(), "Print all");
        EXPECT_EQ(button(w, Ctl::cmdSkrivallt)->toolTip(), "Print all");
        EXPECT_EQ(button(w, Ctl::cmdÄndraAllt)->text(), "Change");
        EXPECT_EQ(button(w, Ctl::Skrivut)->toolTip(), "Print");
        EXPECT_EQ(button(w, Ctl::cmdGranska)->toolTip(), "Examine");
        EXPECT_EQ(button(w, Ctl::cmdExpand)->text(), "+");
        EXPECT_EQ(button(w, Ctl::cmdExpand)->toolTip(), "Show the whole list of contents");
        EXPECT_EQ(button(w, Ctl::cmdInfo1)->text(), "Info");
        EXPECT_EQ(button(w, Ctl::CmdRename)->text(), "Modify namn");
        EXPECT_EQ(button(w, Ctl::Cmdflytta)->text(), "Move");
        EXPECT_EQ(button(w, Ctl::cmdInvisible)->text(), "Make invisible");
        EXPECT_FALSE(button(w, Ctl::CmdicGoOn)->icon().isNull());
        EXPECT_FALSE(button(w, Ctl::cmdicGoBack)->icon().isNull());
        EXPECT_EQ(w.action(Ctl::mnuProv)->text(),
                  c.contents ? "Prov" : "PIN-cod and Start-up exercise");
    }));
    EXPECT_TRUE(instance.Cancelled());
}

const std::vector<Ctl> pupilSees = {Ctl::cmdInfo1};
const std::vector<Ctl> teacherSees = {Ctl::cmdSkrivallt, Ctl::cmdÄndraAllt, Ctl::Skrivut,
                                      Ctl::cmdInfo1};
const std::vector<Ctl> editorSees = {Ctl::cmdGranska, Ctl::cmdSkrivallt, Ctl::cmdÄndraAllt,
                                     Ctl::Skrivut,    Ctl::Picture1,     Ctl::cmdInfo0};
const QString contentsSentence =
    "Click Chapter or Topic which interests you. Click an exercise to make your choice!";
const QString pupilSentence =
    "Click class or group which interests you. Click a student to make your choice!";

INSTANTIATE_TEST_SUITE_P(
    GSelect, Modes,
    ::testing::Values(ModeCase{"PupilChoosesExercise", true, false, false, false, false, false,
                               pupilSees, contentsSentence},
                      ModeCase{"TeacherBrowsesContents", true, false, true, false, false, false,
                               teacherSees, contentsSentence},
                      ModeCase{"AuthorChangesContents", true, true, false, true, false, false,
                               editorSees, contentsSentence},
                      ModeCase{"PupilLogsIn", false, false, false, false, false, false, pupilSees,
                               pupilSentence},
                      ModeCase{"Administration", false, true, false, false, true, false, editorSees,
                               pupilSentence},
                      // The add button shows on a group only (none is selected yet).
                      ModeCase{"SelfAddingPupil", false, false, false, false, false, true,
                               pupilSees, pupilSentence}),
    test::RowName());

TEST_F(WindowTest, EveryControlAndMenuEntryHasItsName) {
    useContents(smallBook());
    GSelectInstance::contents().Load();
    GSelect& w = *GSelectInstance::contents().window();
    for (const char* name :
         {"TreeView1",   "pictCtrls",   "Picture1",   "cmdInfo_0",    "cmdInfo_1",    "CmdicGoOn",
          "cmdicGoBack", "Skrivut",     "cmdGranska", "cmdSkrivallt", "cmdÄndraAllt", "cmdExpand",
          "CmdDel",      "CmdRename",   "Cmdflytta",  "cmdInvisible", "CmdAdd",       "LblMove",
          "lblItemTyp",  "lblItemName", "Label1",     "Label2",       "mnuÖvningar",  "mnuService",
          "ImageList3",  "ImageList4"})
        EXPECT_TRUE(w.findChild<QObject*>(QString::fromUtf8(name))) << name;
    for (const char* name : {"mnuName", "mnuVisa", "mnuProv", "mnuBookmark", "mnuFlytta",
                             "mnuTaBort", "mnuGranska", "mnul1", "mnuAdd", "mnuServShowreg",
                             "mnuServCheck", "mnuServCorrect", "mnuServAdjStatID"})
        EXPECT_TRUE(w.findChild<QAction*>(QString::fromUtf8(name))) << name;
    // Designed places, in pixels of their panels.
    EXPECT_EQ(w.control(Ctl::CmdAdd)->geometry(), QRect(0, 184, 150, 25));
    EXPECT_EQ(w.control(Ctl::cmdInfo0)->parentWidget(), w.control(Ctl::Picture1));
    EXPECT_EQ(w.control(Ctl::cmdInfo1)->parentWidget(), w.control(Ctl::pictCtrls));
}

TEST_F(WindowTest, ASelfAddingPupilFindsAddAboveGoOnOnAGroup) {
    pupils.selfAdd = true;
    usePupils(test::pupilRegister());
    EXPECT_TRUE(whileShown(GSelectInstance::pupils(), [&](GSelect& w) {
        QWidget* add = w.control(Ctl::CmdAdd);
        EXPECT_EQ(add->parentWidget(), w.control(Ctl::pictCtrls));
        EXPECT_LT(add->geometry().bottom(), w.control(Ctl::CmdicGoOn)->geometry().top());
        w.tree()->expandAll();
        clickNode(w, "101X");
        EXPECT_TRUE(shown(w, Ctl::CmdAdd));
        EXPECT_EQ(text(w, Ctl::CmdAdd), "Add new students");
    }));
}

TEST_F(WindowTest, TheSelectorSetsTheContentsWindowsWidth) {
    book.selector = "50";
    useContents(smallBook());
    EXPECT_TRUE(whileShown(GSelectInstance::contents(), [&](GSelect& w) {
        EXPECT_EQ(w.width(), twips::toPixels(4657.5 - gselect::FrameWidth));
        EXPECT_EQ(w.control(Ctl::pictCtrls)->x(), twips::toPixels(4657.5 - 2595 - 200));
        EXPECT_EQ(w.tree()->width(), twips::toPixels(4657.5 - 2595 - 200 - 120 - 50));
    }));
    book.selector.clear();
    GSelectInstance::contents().Unload();
    EXPECT_TRUE(whileShown(GSelectInstance::contents(), [&](GSelect& w) {
        EXPECT_EQ(w.width(), twips::toPixels(gselect::ClientWidth));
    }));
}

struct MiniCase {
    const char* name;
    bool designer;
    int drawn;
};

class MiniPictures : public WindowTest, public ::testing::WithParamInterface<MiniCase> {};

TEST_P(MiniPictures, AreDrawnOnThePanelOnlyForNonAuthors) {
    the::user().Designer = GetParam().designer;
    const QString resources = dir.path() + "res/";
    QDir().mkpath(resources);
    QImage picture(20, 20, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    picture.save(resources + "mini.bmp", "BMP");
    picture.save(resources + "mini2.bmp", "BMP");
    book.resourcePrefix = resources;
    useContents(smallBook());
    GSelectInstance::contents().Load();
    GSelect& w = *GSelectInstance::contents().window();
    w.control(Ctl::pictCtrls)->grab(); // paints it
    EXPECT_EQ(static_cast<int>(w.drawnPictures().size()), GetParam().drawn);
}

INSTANTIATE_TEST_SUITE_P(GSelect, MiniPictures,
                         ::testing::Values(MiniCase{"Pupil", false, 2},
                                           MiniCase{"Author", true, 0}),
                         test::RowName());

// --- clicks -------------------------------------------------------------------------------

TEST_F(WindowTest, ANodeClickShowsTheItemAndADoubleClickSoonAfterOpensIt) {
    makeExerciseFolders({0x10102});
    useContents(smallBook());
    EXPECT_TRUE(whileShown(GSelectInstance::contents(), [&](GSelect& w) {
        clickNode(w, "10102X");
        EXPECT_EQ(text(w, Ctl::lblItemTyp), "Exercise: (10102)");
        EXPECT_EQ(text(w, Ctl::lblItemName), "Ex B");
        EXPECT_EQ(text(w, Ctl::Label2),
                  "You have selected exercises (Ex B) Double-click or click OK!");
        EXPECT_TRUE(shown(w, Ctl::CmdicGoOn));
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(w.control(Ctl::CmdicGoOn), &enter);
        EXPECT_EQ(button(w, Ctl::CmdicGoOn)->toolTip(), "Open the exercise Ex B");
        clock.advance(0.3);
        mouse(w, QEvent::MouseButtonDblClick, Qt::LeftButton, rowOf(w, "10102X"));
        EXPECT_FALSE(w.isVisible());
    }));
    EXPECT_FALSE(GSelectInstance::contents().Cancelled());
    EXPECT_EQ(working().Path[3].nameText(), "Ex B");
    EXPECT_EQ(working().Path[1].nameText(), "Verbs");
}

TEST_F(WindowTest, ADoubleClickLaterThanHalfASecondOpensNothing) {
    makeExerciseFolders({0x10102});
    useContents(smallBook());
    EXPECT_TRUE(whileShown(GSelectInstance::contents(), [&](GSelect& w) {
        clickNode(w, "10102X");
        clock.advance(0.6);
        mouse(w, QEvent::MouseButtonDblClick, Qt::LeftButton, rowOf(w, "10102X"));
        EXPECT_TRUE(w.isVisible());
    }));
    EXPECT_TRUE(GSelectInstance::contents().Cancelled()); // left by back
}

TEST_F(WindowTest, ARightClickOnANodePopsTheMenuAndOnEmptySpaceNothing) {
    useContents(smallBook(), true);
    EXPECT_TRUE(whileShown(GSelectInstance::contents(), [&](GSelect& w) {
        QMenu* menu = w.menu(Ctl::mnuÖvningar);
        const QPoint empty(5, w.tree()->viewport()->height() - 3);
        clock.advance(1); // the activation's node click is long past
        mouse(w, QEvent::MouseButtonPress, Qt::RightButton, empty);
        mouse(w, QEvent::MouseButtonRelease, Qt::RightButton, empty);
        EXPECT_FALSE(menu->isVisible());

        clickNode(w, "1X", Qt::RightButton);
        EXPECT_TRUE(menu->isVisible());
        EXPECT_TRUE(w.action(Ctl::mnuAdd)->isVisible());
        EXPECT_FALSE(w.action(Ctl::mnuTaBort)->isEnabled()); // the chapter has topics
        EXPECT_EQ(w.action(Ctl::mnuTaBort)->text(), "Remove  Verbs");
        EXPECT_FALSE(w.action(Ctl::mnuVisa)->isVisible());
        menu->hide();
    }));
}

TEST_F(WindowTest, FoldingTwiceCollapsesTheChaptersAndThemesAgain) {
    useContents(smallBook());
    EXPECT_TRUE(whileShown(GSelectInstance::contents(), [&](GSelect& w) {
        QPushButton* fold = button(w, Ctl::cmdExpand);
        fold->click();
        EXPECT_EQ(fold->text(), "-");
        EXPECT_EQ(fold->toolTip(), "Show only the title");
        for (const char* key : {"1X", "101X", "102X", "2X"})
            EXPECT_TRUE(w.item(w.rules().model().nodes.indexOf(key))->isExpanded()) << key;
        fold->click();
        EXPECT_EQ(fold->text(), "+");
        for (const char* key : {"&H0X", "1X", "101X", "102X", "2X"})
            EXPECT_FALSE(w.item(w.rules().model().nodes.indexOf(key))->isExpanded()) << key;
    }));
}

TEST_F(WindowTest, ChangeAllCallsTheBook) {
    the::user().Supervisor = true;
    useContents(smallBook());
    EXPECT_TRUE(whileShown(GSelectInstance::contents(),
                           [&](GSelect& w) { button(w, Ctl::cmdÄndraAllt)->click(); }));
    EXPECT_EQ(book.modifyAllCalls, 1);
}

// --- showing, closing, the instances ------------------------------------------------------

TEST_F(WindowTest, ARegisterThatCannotBeShownReturnsAtOnceCancelled) {
    working() = withEmptyFolder(pupilsRegister("School", "nothing/"));
    EXPECT_FALSE(whileShown(GSelectInstance::pupils(), [](GSelect&) {}));
    EXPECT_TRUE(GSelectInstance::pupils().Cancelled());
    EXPECT_TRUE(dialogs.showedText(345));
}

TEST_F(WindowTest, EscLeavesWithoutAChoice) {
    useContents(smallBook());
    EXPECT_TRUE(whileShown(GSelectInstance::contents(), [&](GSelect& w) {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&w, &esc);
        EXPECT_FALSE(w.isVisible());
    }));
    EXPECT_TRUE(GSelectInstance::contents().Cancelled());
}

TEST_F(WindowTest, TheInstancesWindowGetsThePupilsPageItWasGiven) {
    struct Page : IStudentPage {
        void Show() override {}
    } page;
    useContents(smallBook());
    GSelectInstance& contents = GSelectInstance::contents();
    contents.studentPage = &page;
    contents.Load();
    EXPECT_EQ(contents.window()->rules().itemInfo().studentPage, &page);
    contents.Unload();
    contents.studentPage = nullptr;
}

TEST_F(WindowTest, TheInstancesLoadOnceAndBuildAnewAfterUnload) {
    book.noExpansion = 4;
    useContents(smallBook());
    GSelectInstance& contents = GSelectInstance::contents();
    EXPECT_NE(&contents, &GSelectInstance::pupils());
    EXPECT_FALSE(contents.isLoaded());
    EXPECT_EQ(contents.LoadedSection(), "");
    EXPECT_EQ(contents.RegisterNet(), nullptr);
    EXPECT_EQ(contents.model().NodeCount, 9); // model() loads
    EXPECT_TRUE(contents.isLoaded());
    EXPECT_EQ(contents.LoadedSection(), "Grammar");
    EXPECT_EQ(contents.RegisterNet(), &book.bookNet);
    EXPECT_EQ(contents.window()->tree()->topLevelItem(0)->text(0), "Grammar book");

    GSelect* first = contents.window();
    contents.window()->rules().ExpandLevel = 0;
    contents.Load(); // loaded: nothing happens
    EXPECT_EQ(contents.window(), first);
    EXPECT_EQ(contents.window()->rules().ExpandLevel, 0);

    writeTo(working(), {0, "Grammar book", {{1, "Verbs"}, {2, "Nouns"}, {3, "Adverbs"}}});
    contents.Unload();
    EXPECT_FALSE(contents.isLoaded());
    contents.Load();
    EXPECT_EQ(contents.model().NodeCount, 4);
    EXPECT_EQ(contents.window()->rules().ExpandLevel, 4); // from the book again

    usePupils(test::pupilRegister());
    EXPECT_EQ(GSelectInstance::pupils().model().NodeCount, 9);
    EXPECT_EQ(GSelectInstance::pupils().LoadedSection(), "");
}

// --- adding -------------------------------------------------------------------------------

TEST_F(WindowTest, TheAddButtonAddsUnderTheClickedTopic) {
    useContents(smallBook(), true);
    EXPECT_TRUE(whileShown(GSelectInstance::contents(), [&](GSelect& w) {
        clickNode(w, "102X");
        ASSERT_TRUE(shown(w, Ctl::CmdAdd));
        dialogs.clear();
        dialogs.answer("Ex D");
        button(w, Ctl::CmdAdd)->click();
        const RegisterNodes& nodes = w.rules().model().nodes;
        const int made = nodes.indexOf("10202X");
        ASSERT_GT(made, 0);
        EXPECT_EQ(w.item(made)->text(0), "Ex D");
        EXPECT_EQ(w.item(made)->parent(), w.item(nodes.indexOf("102X")));
        EXPECT_EQ(w.tree()->currentItem(), w.item(nodes.indexOf("102X")));
    }));
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_EQ(dialogs.shown()[0].text, "A new exercise Give the name!");
    EXPECT_EQ(test::readListFileRecord(listFile(0x10202), 1).nameText(), "Ex D");
}

TEST_F(WindowTest, TheDesignersNewItemsAreNamedInTheLanguage) {
    clock.set(QDateTime(QDate(2004, 3, 1), QTime(18, 0)));
    the::user().Designer = true;
    the::registers().BookRegister.ChangesAllowed = true;
    useContents({0, ""}, true);
    EXPECT_EQ(GSelectInstance::contents().CreateNewItem(), true);
    EXPECT_EQ(test::readListFileRecord(listFile(0), 1).nameText(), "New Talvix-book");
    const QStringList made = {test::readListFileRecord(listFile(0), 2).nameText(),
                              test::readListFileRecord(listFile(1), 2).nameText(),
                              test::readListFileRecord(listFile(0x101), 2).nameText()};
    EXPECT_EQ(made, (QStringList{"Chapter created 04-03-01 18:00", "Topic created 04-03-01 18:00",
                                 "Exercise created 04-03-01 18:00"}));
    EXPECT_EQ(working().Path[3].RegNr, 0x10101);

    // With that exercise loaded, the next goes after it (a minute later: a
    // StatID of its own).
    clock.advance(60);
    exercise.lastLoaded = 0x10101;
    dialogs.answer(platform::mb::OK);
    EXPECT_EQ(GSelectInstance::contents().CreateNewItem(), true);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, "Create new exercise under the theme " + made[1]);
    EXPECT_EQ(test::readListFileRecord(listFile(0x101), 3).nameText(),
              "Exercise created 04-03-01, 18 01");
    EXPECT_EQ(working().Path[3].RegNr, 0x10102);
}

} // namespace
} // namespace talvix

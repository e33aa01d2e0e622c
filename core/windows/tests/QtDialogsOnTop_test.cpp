// The program's boxes and dialogs above a dialog that stays on top (the
// register dialogs, the message form): each belongs to the dialog that is
// up, so that the window manager keeps it above that dialog, and on a
// display it is drawn, not left black. The second half needs a display
// with a window manager (tests/support/on-display.sh runs it there).
#include "core/windows/QtDialogs.h"

#include "platform/Dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

namespace talvix {
namespace {

namespace mb = platform::mb;

// Counts the paint events a widget gets.
struct Paints : QObject {
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++count;
        return false;
    }
    int count = 0;
};

struct Seen {
    QPointer<QWidget> owner;
    int paints = 0;
};

// Once the box is up, waits (up to 3 s) for it to be drawn, notes what it
// belongs to, and closes it with Escape's answer.
void closeWhenDrawn(Seen& seen, const std::function<void(QWidget*)>& close) {
    QTimer::singleShot(0, [&seen, close] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        Paints paints;
        box->installEventFilter(&paints);
        QElapsedTimer clock;
        clock.start();
        while (paints.count == 0 && clock.elapsed() < 3000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        box->removeEventFilter(&paints);
        seen.owner = box->parentWidget();
        seen.paints = paints.count;
        close(box);
    });
}

class OnTopDialog : public ::testing::Test {
protected:
    void SetUp() override {
        dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
        dialog.setWindowTitle(QStringLiteral("Setup"));
        dialog.resize(380, 240);
    }
    // Runs work inside the dialog's own modal loop, as a button of it would.
    void fromTheDialog(const std::function<void()>& work) {
        QTimer::singleShot(0, [this, work] {
            work();
            dialog.reject();
        });
        dialog.exec();
    }
    static bool onDisplay() { return QGuiApplication::platformName() == QStringLiteral("xcb"); }

    QDialog dialog;
    Seen seen;
};

TEST_F(OnTopDialog, AQuestionBelongsToTheDialogAndIsDrawn) {
    int answer = 0;
    fromTheDialog([&] {
        closeWhenDrawn(seen, [](QWidget* box) { qobject_cast<QMessageBox*>(box)->reject(); });
        answer = QtDialogs::instance().msgBox(
            platform::Prompt(QStringLiteral("Execute changes?"), 508), mb::OKCancel, QString());
    });
    EXPECT_EQ(answer, mb::Cancel);
    EXPECT_EQ(seen.owner, &dialog);
    if (onDisplay()) {
        EXPECT_GT(seen.paints, 0) << "the box was never drawn";
    }
}

TEST_F(OnTopDialog, AnInputBoxBelongsToTheDialogAndIsDrawn) {
    std::optional<QString> typed = QStringLiteral("x");
    fromTheDialog([&] {
        closeWhenDrawn(seen, [](QWidget* box) { qobject_cast<QDialog*>(box)->reject(); });
        typed = QtDialogs::instance().inputBox(platform::Prompt(QStringLiteral("Name"), 0),
                                               QString(), QString(), false);
    });
    EXPECT_FALSE(typed);
    EXPECT_EQ(seen.owner, &dialog);
    if (onDisplay()) {
        EXPECT_GT(seen.paints, 0) << "the box was never drawn";
    }
}

TEST(QtDialogsOwner, WithNoWindowUpABoxStandsAlone) {
    Seen seen;
    closeWhenDrawn(seen, [](QWidget* box) { qobject_cast<QMessageBox*>(box)->reject(); });
    QtDialogs::instance().msgBox(platform::Prompt(QStringLiteral("Alone"), 0), mb::OKOnly,
                                 QString());
    EXPECT_EQ(seen.owner, nullptr);
}

} // namespace
} // namespace talvix

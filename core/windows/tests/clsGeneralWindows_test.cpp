#include "core/windows/clsGeneralWindows.h"

#include "core/clsGeneral.h"

#include "core/Globals.h"
#include "core/clsBasicData.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

namespace talvix {
namespace {

class WindowRoutines : public ::testing::Test {
protected:
    void SetUp() override { the::reset(); }
    void TearDown() override { the::reset(); }
    clsGeneral& gen = the::general();
};

bool onTopFlag(QWidget& w) {
    const bool widget = w.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    if (w.windowHandle()) {
        EXPECT_EQ(w.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint), widget);
    }
    return widget;
}

TEST_F(WindowRoutines, OnTopKeepsPlaceAndRecordsToppad) {
    QWidget form;
    form.setGeometry(100, 120, 300, 200);
    form.show();
    const QRect before = form.geometry();

    GeneralWindows::OnTop(&form, true);
    EXPECT_TRUE(onTopFlag(form));
    EXPECT_TRUE(form.property("Toppad").toBool());
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.geometry(), before);

    GeneralWindows::OnTop(&form, false);
    EXPECT_FALSE(onTopFlag(form));
    EXPECT_FALSE(form.property("Toppad").toBool());
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.geometry(), before);
}

TEST_F(WindowRoutines, OnTopDoesNothingInTheAskedState) {
    QWidget form;
    form.show();
    GeneralWindows::OnTop(&form, false); // Toppad unset counts as False
    EXPECT_FALSE(onTopFlag(form));
    EXPECT_FALSE(form.property("Toppad").isValid());

    form.setProperty("Toppad", true); // the state is read by name
    GeneralWindows::OnTop(&form, true);
    EXPECT_FALSE(onTopFlag(form));

    QWidget hidden; // never shown: no window yet
    GeneralWindows::OnTop(&hidden, true);
    EXPECT_TRUE(onTopFlag(hidden));
    EXPECT_FALSE(hidden.isVisible());
    GeneralWindows::OnTop(nullptr, true);
}

TEST_F(WindowRoutines, OnTopLeavesAModalDialogOpen) {
    QDialog dialog;
    bool openAfter = false;
    bool checked = false;
    QTimer::singleShot(0, [&] {
        GeneralWindows::OnTop(&dialog, true);
        QTimer::singleShot(0, [&] {
            checked = true;
            openAfter = dialog.isVisible() && QApplication::activeModalWidget() == &dialog;
            dialog.done(5);
        });
    });
    const int result = dialog.exec();
    if (!checked) QCoreApplication::processEvents();
    EXPECT_EQ(result, 5);
    EXPECT_TRUE(openAfter);
    EXPECT_TRUE(onTopFlag(dialog));
}

TEST_F(WindowRoutines, SetLabelcaptionDoublesAmpersands) {
    QLabel label;
    gen.SetLabelcaption(&label, "Tom & Jerry && co");
    EXPECT_EQ(label.text(), "Tom && Jerry &&&& co");
    QPushButton button;
    gen.SetLabelcaption(&button, "A&B");
    EXPECT_EQ(button.text(), "A&&B");
}

TEST_F(WindowRoutines, RightposAndBottomInTwips) {
    QWidget form;
    QWidget control(&form);
    control.setGeometry(10, 20, 100, 50);
    EXPECT_EQ(GeneralWindows::Rightpos(&control), 110 * 15);
    EXPECT_EQ(GeneralWindows::Bottom(&control), 70 * 15);

    control.setGeometry(0, 0, 3000, 2200); // beyond the 16-bit range: its largest value
    EXPECT_EQ(GeneralWindows::Rightpos(&control), 32767);
    EXPECT_EQ(GeneralWindows::Bottom(&control), 32767);
    EXPECT_EQ(GeneralWindows::Rightpos(nullptr), 0);
}

TEST_F(WindowRoutines, ScaleToScreenUsesBothFactors) {
    the::basicData().setFactors(1.5f, 0.5f);
    QWidget form;
    QWidget control(&form);
    control.resize(201, 100);
    GeneralWindows::ScaleToScreen(&control);
    EXPECT_EQ(control.size(), QSize(302, 50)); // 301.5 rounds away from zero
}

} // namespace
} // namespace talvix

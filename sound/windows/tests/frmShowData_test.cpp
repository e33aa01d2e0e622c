// The picture viewer shown modally and left by its buttons or its close
// box: the picture it loads and the size it takes, the place it opens at,
// the miss sound it plays.

#include "sound/windows/frmShowData.h"

#include "sound/tests/SoundFakes.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace talvix::test {
namespace {

class PictureViewer : public SoundServiceTest {
protected:
    TempDir dir;
    ScriptedDevices devices;

    void SetUp() override {
        SoundServiceTest::SetUp();
        clsSound::setDeviceFactory(devices.factory());
        QImage picture(80, 60, QImage::Format_RGB32);
        picture.fill(Qt::red);
        ASSERT_TRUE(picture.save(dir.file("pic.JPG"), "JPG"));
        ASSERT_TRUE(picture.scaled(40, 20).save(dir.file("small.bmp"), "BMP"));
        dir.write("broken.jpg", "not a picture");
        dir.write("notes.txt", "text");
    }
    void TearDown() override {
        frmShowData::unload();
        SoundServiceTest::TearDown();
    }
    static frmShowData& viewer() { return frmShowData::instance(); }
    // Shows file at (left, top) and leaves with what() once it is shown
    // (playing the miss sound lets events run before that).
    void show(const QString& file, int top, int left, std::function<void(frmShowData&)> what) {
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (!frmShowData::isLoaded() || !viewer().isVisible()) return;
            timer.stop();
            what(viewer());
        });
        timer.start(1);
        viewer().SetSource(file, top, left);
    }
    static void goOn(frmShowData& v) { v.CmdicGoOn->click(); }
    static void goBack(frmShowData& v) { v.cmdicGoBack->click(); }
};

TEST_F(PictureViewer, PicturesOfAnyCaseSizeTheWindowOthersLeaveIt) {
    show(dir.file("pic.JPG"), 1000, 2000, goOn);
    EXPECT_TRUE(viewer().GoOn);
    EXPECT_TRUE(viewer().ClosedByButton());
    EXPECT_EQ(viewer().Width(), 80 * 15);
    EXPECT_EQ(viewer().Height(), 60 * 15 + 400);
    EXPECT_EQ(viewer().Image1->pixmap().size(), QSize(80, 60));
    EXPECT_EQ(viewer().size(), QSize(80, 60 + 27)); // 400 twips, rounded
    EXPECT_EQ(viewer().pos(), QPoint(133, 67));

    // Not a picture: the picture and size stay, the place is the new one.
    show(dir.file("notes.txt"), 3000, 4500, goBack);
    EXPECT_FALSE(viewer().GoOn);
    EXPECT_EQ(viewer().fileName(), dir.file("notes.txt"));
    EXPECT_EQ(viewer().Image1->pixmap().size(), QSize(80, 60));
    EXPECT_EQ(viewer().Width(), 80 * 15);
    EXPECT_EQ(viewer().Left(), 4500);
    EXPECT_EQ(viewer().Top(), 3000);

    show(dir.file("small.bmp"), 0, 0, goOn);
    EXPECT_EQ(viewer().Image1->pixmap().size(), QSize(40, 20));
    EXPECT_EQ(viewer().Height(), 20 * 15 + 400);
}

TEST_F(PictureViewer, APictureThatCannotBeLoadedLeavesItEmptyAndStillAsks) {
    show(dir.file("broken.jpg"), 1000, 1000, [](frmShowData& v) {
        EXPECT_TRUE(v.isVisible());
        EXPECT_TRUE(v.CmdicGoOn->isVisible());
        EXPECT_TRUE(v.cmdicGoBack->isVisible());
        EXPECT_GT(v.CmdicGoOn->geometry().bottom(), 0);
        EXPECT_LE(v.CmdicGoOn->geometry().bottom(), v.height());
        goOn(v);
    });
    EXPECT_TRUE(viewer().GoOn);
    EXPECT_TRUE(viewer().Image1->pixmap().isNull());
    EXPECT_EQ(viewer().Width(), frmShowData::StartWidth);
}

TEST_F(PictureViewer, OpensAboveNearTheBottomAndEndsAtTheRightEdge) {
    show(dir.file("pic.JPG"), 8500, 11500, goOn);
    EXPECT_EQ(viewer().Top(), 8500 - (60 * 15 + 400) + 250);
    EXPECT_EQ(viewer().Left(), 12000 - 80 * 15);
}

TEST_F(PictureViewer, TheCloseBoxEndsTheWaitWithGoOnUnchanged) {
    show(dir.file("pic.JPG"), 0, 0, [](frmShowData& v) { v.close(); });
    EXPECT_FALSE(viewer().GoOn);
    EXPECT_FALSE(viewer().ClosedByButton());
    EXPECT_TRUE(frmShowData::isLoaded()) << "hidden, not unloaded";
    EXPECT_FALSE(viewer().isVisible());

    show(dir.file("pic.JPG"), 0, 0, goOn);
    show(dir.file("pic.JPG"), 0, 0, [](frmShowData& v) { v.close(); });
    EXPECT_TRUE(viewer().GoOn) << "the close box keeps the last answer";
}

TEST_F(PictureViewer, PlaysTheBooksMissSoundWhenThereIsOne) {
    const QString miss = dir.write("miss.wav", "RIFF");
    devices.lengths["miss.wav"] = 500;
    show(dir.file("pic.JPG"), 0, 0, goOn);
    EXPECT_TRUE(devices.log.filter("miss.wav").isEmpty());
    viewer().setMissSound(miss);
    show(dir.file("pic.JPG"), 0, 0, goOn);
    EXPECT_FALSE(devices.log.filter("open " + miss).isEmpty())
        << devices.log.join('\n').toStdString();
}

} // namespace
} // namespace talvix::test

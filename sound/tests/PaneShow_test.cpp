// Which addresses the browser pane's page may go to, and the two panes
// shown, placed and played on a window of fakes.

#include "core/LateBound.h"
#include "sound/clsBrowser.h"
#include "sound/clsMediaPlayer.h"
#include "sound/tests/PaneFakes.h"
#include "tests/support/FreshHome.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace talvix::test {
namespace {

class PaneTest : public PaneFixture {
protected:
    void SetUp() override {
        PaneFixture::SetUp();
        work.write("page.html", "<p>start</p>");
        work.write("other.html", "<p>other</p>");
        work.write("sub/deep.html", "<p>deep</p>");
        work.write("clip.wav", "RIFF");
        outside.write("outside.html", "<p>out</p>");
        QFile::link(outside.file("outside.html"), work.file("link.html"));
    }
    // {work} and {out} in a text become the two folders.
    QString paths(QString text) const {
        return text.replace("{work}", work.path()).replace("{out}", outside.path());
    }
    TempDir outside;
};

struct Navigation {
    const char* name;
    const char* start;
    bool subPages;
    QStringList regions;
    const char* address;
    bool cancelled;
    const char* startAfter; // nullptr: unchanged
};

class CancelNavigation : public PaneTest, public ::testing::WithParamInterface<Navigation> {};

TEST_P(CancelNavigation, AllowsOnlyWhatTheRuleAllows) {
    const Navigation& row = GetParam();
    clsBrowser& b = the::browser();
    b.setStartadress(row.start);
    b.setAllowInSite(row.subPages ? -1 : 0);
    b.setAntalregioner(int16_t(row.regions.size()));
    for (int i = 0; i < row.regions.size(); ++i)
        b.setRegion(i + 1, row.regions[i]);
    EXPECT_EQ(b.CancelNavigation(paths(row.address)), row.cancelled);
    EXPECT_EQ(b.startadress(), row.startAfter ? row.startAfter : row.start);
    EXPECT_EQ(dialogs.textNumbers(), row.cancelled ? std::vector<int>{4800} : std::vector<int>{});
}

const QStringList none;

INSTANTIATE_TEST_SUITE_P(
    Addresses, CancelNavigation,
    ::testing::Values(
        Navigation{"SameAddressAnyCase", "http://a.se/Page", false, none, "HTTP://A.SE/page", false,
                   nullptr},
        // Without a scheme the start address takes the address's; the
        // trailing "/" then allows it.
        Navigation{"SchemeTakenOver", "a.se", false, none, "http://a.se/", false, "http://a.se"},
        Navigation{"SchemeTakenOverByAnother", "a.se", false, none, "https://b.se/", true,
                   "https://a.se"},
        Navigation{"TrailingSlash", "http://a.se", false, none, "http://a.se/", false, nullptr},
        Navigation{"SubPageOff", "http://a.se", false, none, "http://a.se/x/y.html", true, nullptr},
        Navigation{"SubPageOn", "http://a.se", true, none, "http://a.se/x/y.html", false, nullptr},
        Navigation{"SubPageOnNotALookalikeHost", "http://a.se", true, none, "http://a.se.evil.org/",
                   true, nullptr},
        Navigation{"RegionHost",
                   "http://a.se",
                   false,
                   {"example.org"},
                   "https://example.org/x",
                   false,
                   nullptr},
        Navigation{"RegionSubdomain",
                   "http://a.se",
                   false,
                   {"Example.org"},
                   "https://www.example.ORG/",
                   false,
                   nullptr},
        Navigation{"RegionLookalikeHost",
                   "http://a.se",
                   false,
                   {"example.org"},
                   "https://badexample.org/",
                   true,
                   nullptr},
        Navigation{"RegionSmuggledInQuery",
                   "http://a.se",
                   false,
                   {"example.org"},
                   "https://evil.com/?u=example.org",
                   true,
                   nullptr},
        Navigation{"RegionSmuggledInPath",
                   "http://a.se",
                   false,
                   {"example.org"},
                   "https://evil.com/example.org/",
                   true,
                   nullptr},
        Navigation{"RegionPrefix",
                   "http://a.se",
                   false,
                   {"x", "http://docs.a.se/guide"},
                   "http://docs.a.se/guide/p1.html",
                   false,
                   nullptr},
        Navigation{"RegionStar",
                   "http://a.se",
                   false,
                   {"x", "*"},
                   "ftp://anything/at/all",
                   false,
                   nullptr},
        Navigation{
            "EmptyRegionAllowsNothing", "http://a.se", false, {""}, "http://b.se/", true, nullptr},
        // A start address in the work folder: paths stay inside it.
        Navigation{"DollarFile", "$page.html", false, none, "$other.html", false, nullptr},
        Navigation{"DollarMissingFile", "$page.html", false, none, "$missing.html", true, nullptr},
        Navigation{"DollarEscapingTheFolder", "$page.html", false, none, "$../outside.html", true,
                   nullptr},
        Navigation{"WorkFolderPath", "$page.html", false, none, "{work}other.html", false, nullptr},
        Navigation{"WorkFolderFileUrl", "$page.html", false, none, "file://{work}sub/deep.html",
                   false, nullptr},
        Navigation{"WorkFolderPathEscaping", "$page.html", false, none,
                   "{work}sub/../../outside.html", true, nullptr},
        Navigation{"WorkFolderLinkLeadingOut", "$page.html", false, none, "{work}link.html", true,
                   nullptr},
        Navigation{"DollarStartTakesNoScheme", "$page.html", false, none, "http://b.se/", true,
                   nullptr}),
    RowName());

TEST_F(PaneTest, BrowserShownPlacedAndNavigated) {
    clsBrowser& b = the::browser();
    BrowserSettings& s = b.settings();
    // Calls before the control is made do nothing.
    b.Navigate("http://a.se");
    b.Goback();
    b.Home();
    EXPECT_EQ(window.webMade, 0);

    s.Visa = -1;
    s.CutLeft = 50;
    s.startadress = "http://a.se";
    b.Show(false);
    ASSERT_EQ(window.webMade, 1);
    const FakeControl& frame = window.frames[IPaneWindow::BrowserFrame];
    EXPECT_TRUE(frame.visible);
    EXPECT_EQ(std::vector<int>({frame.left, frame.top, frame.width, frame.height}),
              std::vector<int>({1800, 900, 6600, 5400}));
    EXPECT_EQ(window.web->left, -600);
    EXPECT_TRUE(window.web->visible);
    EXPECT_TRUE(window.web->log.isEmpty());

    b.Show(true);
    b.Home();
    b.GoForward();
    EXPECT_EQ(window.webMade, 1);
    EXPECT_EQ(window.web->log,
              QStringList({"Navigate2 http://a.se", "Navigate http://a.se", "GoForward"}));

    // Visa And the header's flag (16-bit): 1 And -2 is 0, the frame hides.
    s.Visa = 1;
    exercise.browser = -2;
    b.Show(true);
    EXPECT_FALSE(frame.visible);
}

TEST_F(PaneTest, BrowserDollarStartIsAFileInTheWorkFolder) {
    clsBrowser& b = the::browser();
    b.settings().Visa = -1;
    const struct {
        const char* start;
        QStringList log;
    } rows[] = {
        {"$sub/deep.html", {"Navigate2 " + QDir(work.path()).canonicalPath() + "/sub/deep.html"}},
        {"$missing.html", {}},
        {"$../outside.html", {}},
        {"$link.html", {}},
    };
    for (const auto& row : rows) {
        b.setStartadress(row.start);
        if (window.web) window.web->log.clear();
        b.Show(true);
        EXPECT_EQ(window.web->log, row.log) << row.start;
        EXPECT_TRUE(window.frames[IPaneWindow::BrowserFrame].visible);
    }
}

TEST_F(PaneTest, MediaPlayerShowsTheMediumOfTheWorkFolder) {
    clsMediaPlayer& m = the::mediaPlayer();
    MediaPlayerSettings& s = m.settings();
    m.Play();
    m.Stopp();
    m.sClose();
    m.playSegment(1, 2);
    EXPECT_EQ(window.mediaMade, 0);
    EXPECT_EQ(window.timerStarts, 0);
    EXPECT_LT(m.duration(), 0);

    s.Visa = -1;
    s.MediaFiles = "clip.wav";
    s.AutoStart = -1;
    s.StrechToFit = -1;
    // The three modes, and one outside them that keeps the player's.
    for (int16_t mode : {0, 1, 2, 7}) {
        s.uiMode = mode;
        m.Show(false);
        EXPECT_EQ(window.media->mode, mode == 7 ? 2 : mode);
        EXPECT_EQ(window.media->URL(), "");
    }
    EXPECT_EQ(window.mediaMade, 1);
    EXPECT_TRUE(window.media->autoStart);
    EXPECT_TRUE(window.media->stretch);
    EXPECT_TRUE(window.frames[IPaneWindow::MediaFrame].visible);

    m.Show(true);
    EXPECT_EQ(window.media->URL(), QDir(work.path()).canonicalPath() + "/clip.wav");
    EXPECT_FLOAT_EQ(m.Duration(), 12.5f);
    window.media->log.clear();
    m.playSegment(3.5f, 6);
    EXPECT_EQ(window.media->log, QStringList({"position 3.5", "Play"}));
    EXPECT_FLOAT_EQ(m.StopPosition(), 6);
    EXPECT_EQ(window.timerStarts, 1);

    // A name that leaves the work folder loads nothing.
    for (const char* name : {"../clip.wav", "sub/../../clip.wav", "link.html", ""}) {
        s.MediaFiles = name;
        m.Show(true);
        EXPECT_EQ(window.media->URL(), "") << name;
    }
    exercise.media = 0;
    m.Show(true);
    EXPECT_FALSE(window.frames[IPaneWindow::MediaFrame].visible);
}

// The outside designer reaches both panes by name: fields as properties,
// the members it uses as invokable members, a region as Region(index) and
// setRegion(index, text).
TEST_F(PaneTest, DesignerReachesThePanesByName) {
    clsBrowser& b = the::browser();
    EXPECT_TRUE(setByName(&b, "visa", -1));
    EXPECT_TRUE(setByName(&b, "CutLeft", 50));
    EXPECT_TRUE(setByName(&b, "startadress", "http://a.se"));
    EXPECT_TRUE(setByName(&b, "Antalregioner", 1));
    bool ok = false;
    callByName(&b, "setRegion", {1, "b.se"}, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(callByName(&b, "Region", {1}).toString(), "b.se");
    EXPECT_FALSE(callByName(&b, "CancelNavigation", {"http://www.b.se/"}).toBool());
    callByName(&b, "Show", {true}, &ok);
    EXPECT_TRUE(ok);
    ASSERT_NE(window.web, nullptr);
    EXPECT_EQ(window.web->left, -600);
    EXPECT_EQ(window.web->log, QStringList({"Navigate2 http://a.se"}));
    callByName(&b, "Hide");
    EXPECT_FALSE(window.frames[IPaneWindow::BrowserFrame].visible);
    EXPECT_EQ(getByName(&b, "Browser").toBool(), true);

    clsMediaPlayer& m = the::mediaPlayer();
    EXPECT_EQ(getByName(&m, "Active").toInt(), -1);
    EXPECT_TRUE(setByName(&m, "Active", 0));
    EXPECT_EQ(exercise.media, 0);
    EXPECT_TRUE(setByName(&m, "MediaFiles", "clip.wav"));
    EXPECT_EQ(m.MediaFiles(), "clip.wav");
}

} // namespace
} // namespace talvix::test

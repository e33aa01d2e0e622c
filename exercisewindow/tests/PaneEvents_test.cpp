// The panes' run-time controls on the exercise window: the media-player
// timer at, before and past its stop position and with another Tag, the
// browser's two events with new windows allowed and not, and the media
// player's stop.
#include "exercisewindow/PaneEvents.h"

#include <gtest/gtest.h>

namespace talvix {
namespace {

using paneevents::Tick;

TEST(MediaTimer, StopsThePlayerOnlyPastTheStopPosition) {
    const QString tag = paneevents::MediaPlayerTag;
    EXPECT_EQ(paneevents::timerTick(tag, 1.0, 2.0), (Tick{false, false}));
    EXPECT_EQ(paneevents::timerTick(tag, 2.0, 2.0), (Tick{false, false})) << "at it: not yet";
    EXPECT_EQ(paneevents::timerTick(tag, 2.01, 2.0), (Tick{true, true}));
    // Any other Tag: the timer only disables itself, even past the position.
    EXPECT_EQ(paneevents::timerTick(QStringLiteral("mediaplayer"), 9, 2), (Tick{false, true}));
    EXPECT_EQ(paneevents::timerTick(QString(), 9, 2), (Tick{false, true}));
}

struct Browser : IBrowserRules {
    bool allow = true;
    QString asked;
    bool CancelNavigation(const QString& url) override {
        asked = url;
        return url.contains(QStringLiteral("closed"));
    }
    bool AllowNewWindow() const override { return allow; }
};

TEST(BrowserEvents, NavigationAsksThePane) {
    Browser browser;
    QVariantMap open{{QStringLiteral("URL"), QStringLiteral("http://x/open")},
                     {QStringLiteral("Cancel"), true}};
    paneevents::browserEvent(browser, QStringLiteral("BeforeNavigate2"), open);
    EXPECT_EQ(browser.asked, QStringLiteral("http://x/open"));
    EXPECT_EQ(open.value(QStringLiteral("Cancel")), QVariant(false));
    QVariantMap closed{{QStringLiteral("URL"), QStringLiteral("http://x/closed")}};
    EXPECT_FALSE(paneevents::browserEvent(browser, QStringLiteral("BeforeNavigate2"), closed));
    EXPECT_EQ(closed.value(QStringLiteral("Cancel")), QVariant(true));
}

TEST(BrowserEvents, NewWindowsAllowedPassSilentlyElseCancelledWithAMessage) {
    Browser browser;
    QVariantMap allowed;
    EXPECT_FALSE(paneevents::browserEvent(browser, QStringLiteral("NewWindow2"), allowed));
    EXPECT_EQ(allowed.value(QStringLiteral("Cancel")), QVariant(false));
    browser.allow = false;
    QVariantMap refused;
    EXPECT_TRUE(paneevents::browserEvent(browser, QStringLiteral("NewWindow2"), refused));
    EXPECT_EQ(refused.value(QStringLiteral("Cancel")), QVariant(true));
    QVariantMap other;
    EXPECT_FALSE(paneevents::browserEvent(browser, QStringLiteral("DocumentComplete"), other));
    EXPECT_TRUE(other.isEmpty());
}

TEST(PlayerEvents, OnlyAStopHidesTheStopButton) {
    EXPECT_TRUE(paneevents::playerStopped(QStringLiteral("PlayStateChange"), {1}));
    EXPECT_FALSE(paneevents::playerStopped(QStringLiteral("PlayStateChange"), {3}));
    EXPECT_FALSE(paneevents::playerStopped(QStringLiteral("PlayStateChange"), {}));
    EXPECT_FALSE(paneevents::playerStopped(QStringLiteral("PositionChange"), {1}));
}

} // namespace
} // namespace talvix

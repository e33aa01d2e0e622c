// The panes' settings files read from each version and shape, written
// back, and where a pane's frame and control go.

#include "platform/FileOps.h"
#include "sound/PaneFiles.h"
#include "sound/clsBrowser.h"
#include "sound/clsMediaPlayer.h"
#include "sound/tests/PaneFakes.h"
#include "tests/support/FreshHome.h"

#include <QtEndian>
#include <cstring>
#include <gtest/gtest.h>

namespace talvix::test {
namespace {

// Bytes of a fixture, field by field.
class Bytes {
public:
    Bytes& i16(int16_t v) { return put(v); }
    Bytes& i32(int32_t v) { return put(v); }
    Bytes& f32(float v) {
        uint32_t raw;
        std::memcpy(&raw, &v, 4);
        return put(raw);
    }
    Bytes& text(const QByteArray& t) {
        i32(int32_t(t.size()));
        b_ += t;
        return *this;
    }
    Bytes& rect(float l, float t, float w, float h) { return f32(l).f32(t).f32(w).f32(h); }
    operator QByteArray() const { return b_; }

private:
    template <typename T> Bytes& put(T v) {
        char raw[sizeof(T)];
        qToLittleEndian(v, raw);
        b_.append(raw, sizeof(T));
        return *this;
    }
    QByteArray b_;
};

using PaneSettingsTest = PaneFixture;

// A file of version 224 with two regions, each field its own value.
QByteArray browser224() {
    return Bytes()
        .i16(224)
        .rect(0.2f, 0.25f, 0.5f, 0.4f)
        .i16(2)
        .text("www.example.com")
        .text("example.org")
        .text("*")
        .i16(-1)  // Visa
        .i16(-1)  // AllowInSite
        .i16(10)  // CutRight
        .i16(20)  // CutUnder
        .i16(30)  // CutOver
        .i16(40)  // CutLeft
        .i16(-1); // AllowNewWindow
}

TEST_F(PaneSettingsTest, BrowserFileOfTheCurrentVersionRoundTrips) {
    work.write("browser.tvx", browser224());
    clsBrowser& b = the::browser();
    b.Setup();
    const BrowserSettings& s = b.settings();
    EXPECT_EQ(s.Brusversion, 224);
    EXPECT_FLOAT_EQ(s.Left, 0.2f);
    EXPECT_FLOAT_EQ(s.height, 0.4f);
    EXPECT_EQ(s.startadress, "www.example.com");
    EXPECT_EQ(b.Antalregioner(), 2);
    EXPECT_EQ(b.Region(1), "example.org");
    EXPECT_EQ(b.Region(2), "*");
    EXPECT_EQ(b.Region(11), "");
    EXPECT_EQ(s.Visa, -1);
    EXPECT_EQ(s.AllowInSite, -1);
    EXPECT_EQ(std::vector<int>({s.CutRight, s.CutUnder, s.CutOver, s.CutLeft}),
              std::vector<int>({10, 20, 30, 40}));
    EXPECT_EQ(s.AllowNewWindow, -1);
    EXPECT_EQ(panefiles::browserBytes(s), browser224());
    b.save();
    EXPECT_EQ(work.read("browser.tvx"), browser224());
    EXPECT_TRUE(dialogs.shown().empty());
}

// Each row starts from settings with every later field set, so that what
// the file does not reach shows as kept.
struct BrowserShape {
    const char* name;
    QByteArray file;
    int16_t version, visa, allowInSite, cutRight, cutLeft, allowNew;
    const char* address;
    int regions;
    const char* lastRegion;
    int text; // the text shown, 0 none
};

class BrowserShapes : public PaneSettingsTest,
                      public ::testing::WithParamInterface<BrowserShape> {};

TEST_P(BrowserShapes, ReadAsFarAsTheFileGoes) {
    const BrowserShape& row = GetParam();
    clsBrowser& b = the::browser();
    BrowserSettings& s = b.settings();
    s.Visa = 5, s.AllowInSite = 5, s.CutRight = 5, s.CutLeft = 5, s.AllowNewWindow = 5;
    work.write("browser.tvx", row.file);
    b.Setup();
    EXPECT_EQ(s.Brusversion, row.version);
    EXPECT_EQ(s.Visa, row.visa);
    EXPECT_EQ(s.AllowInSite, row.allowInSite);
    EXPECT_EQ(s.CutRight, row.cutRight);
    EXPECT_EQ(s.CutLeft, row.cutLeft);
    EXPECT_EQ(s.AllowNewWindow, row.allowNew);
    EXPECT_EQ(s.startadress, row.address);
    EXPECT_EQ(b.Antalregioner(), row.regions);
    EXPECT_EQ(b.Region(std::max(1, row.regions)), row.lastRegion);
    if (row.text) {
        ASSERT_EQ(dialogs.textNumbers(), std::vector<int>({row.text}));
        EXPECT_TRUE(dialogs.shown()[0].text.contains(work.file("browser.tvx")));
    } else {
        EXPECT_TRUE(dialogs.shown().empty());
    }
    EXPECT_EQ(exercise.browser, -1);
}

Bytes head(int16_t version, int16_t regions) {
    return std::move(Bytes().i16(version).rect(0.1f, 0.1f, 0.6f, 0.6f).i16(regions));
}

QByteArray twelveRegions() {
    Bytes b = head(224, 12);
    b.text("http://a.se");
    for (int i = 1; i <= 10; ++i)
        b.text("r" + QByteArray::number(i));
    // Region 11's length and bytes are then read as the fields after the
    // regions: its length 2 as Visa and AllowInSite (2 and 0), its bytes
    // "xy" as CutRight.
    b.text("xy");
    b.i16(7).i16(8).i16(9).i16(3);
    return b;
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrowserShapes,
    ::testing::Values(
        // Version 223 ends with Visa: the crops and flags are not read.
        BrowserShape{"Version223", head(223, 0).text("a.se").i16(-1).i16(1).i16(1), 223, -1, 5, 5,
                     5, 5, "a.se", 0, "", 0},
        // A file that ends before Visa keeps it.
        BrowserShape{"EndsBeforeVisa", head(224, 1).text("a.se").text("b.se"), 224, 5, 5, 5, 5, 5,
                     "a.se", 1, "b.se", 0},
        // Ends inside the crops: those read are read, the rest kept.
        BrowserShape{"EndsInTheCrops", head(224, 0).text("a.se").i16(-1).i16(0).i16(7), 224, -1, 0,
                     7, 5, 5, "a.se", 0, "", 0},
        BrowserShape{"TwelveRegionsCutToTen", twelveRegions(), 224, 2, 0, 0x7978, 9, 3,
                     "http://a.se", 10, "r10", 0},
        // A damaged address length: the pane off, nothing more read.
        BrowserShape{"AddressLength10000", head(224, 1).i32(10000).i16(-1), 224, 0, 5, 5, 5, 5, "A",
                     0, "", 0},
        BrowserShape{"AddressPastTheEnd", head(224, 0).i32(50).i16(-1), 224, 0, 5, 5, 5, 5, "", 0,
                     "", 4700},
        BrowserShape{"RegionPastTheEnd", head(224, 1).text("a.se").i32(9000).i16(-1), 224, 0, 5, 5,
                     5, 5, "a.se", 1, "", 4700},
        BrowserShape{"NegativeRegionLength", head(224, 1).text("a.se").i32(-4).i16(-1), 224, 0, 5,
                     5, 5, 5, "a.se", 1, "", 4700}),
    RowName());

// No file, or the header's flag off: the defaults, and the flag 0.
TEST_F(PaneSettingsTest, BrowserDefaultsWithoutFileOrFlag) {
    for (const bool withFile : {false, true}) {
        if (withFile) {
            work.write("browser.tvx", browser224());
            exercise.browser = 0;
        } else {
            exercise.browser = -1;
        }
        clsBrowser& b = the::browser();
        b.settings() = BrowserSettings{};
        b.settings().startadress = "old";
        b.settings().Visa = -1;
        b.settings().Left = 0.7f;
        b.setAntalregioner(3);
        b.Setup();
        const BrowserSettings& s = b.settings();
        EXPECT_EQ(s.Brusversion, 235);
        EXPECT_FLOAT_EQ(s.Left, 0.1f);
        EXPECT_FLOAT_EQ(s.Top, 0.1f);
        EXPECT_FLOAT_EQ(s.Width, 0.6f);
        EXPECT_FLOAT_EQ(s.height, 0.6f);
        EXPECT_EQ(s.Visa, 0);
        EXPECT_EQ(b.Antalregioner(), 0);
        EXPECT_EQ(s.startadress, "");
        EXPECT_EQ(exercise.browser, 0);
    }
}

QByteArray media(int16_t visa, const QByteArray& name) {
    return Bytes()
        .i16(235)
        .rect(0.3f, 0.2f, 0.4f, 0.5f)
        .i16(11) // CutLeft
        .i16(12) // CutOver
        .i16(13) // CutRight
        .i16(14) // CutUnder
        .i16(visa)
        .text(name)
        .i16(-1)  // StrechToFit
        .i16(2)   // uiMode
        .i16(-1); // AutoStart
}

TEST_F(PaneSettingsTest, MediaPlayerFileRoundTrips) {
    work.write("MediaPlayer.tvx", media(-1, "clip.wav"));
    clsMediaPlayer& m = the::mediaPlayer();
    m.Setup();
    const MediaPlayerSettings& s = m.settings();
    EXPECT_EQ(s.PlayerVersion, 235);
    EXPECT_FLOAT_EQ(s.Left, 0.3f);
    EXPECT_FLOAT_EQ(s.height, 0.5f);
    EXPECT_EQ(std::vector<int>({s.CutLeft, s.CutOver, s.CutRight, s.CutUnder}),
              std::vector<int>({11, 12, 13, 14}));
    EXPECT_EQ(s.Visa, -1);
    EXPECT_EQ(s.MediaFiles, "clip.wav");
    EXPECT_EQ(s.StrechToFit, -1);
    EXPECT_EQ(s.uiMode, 2);
    EXPECT_EQ(s.AutoStart, -1);
    m.save();
    EXPECT_EQ(work.read("MediaPlayer.tvx"), media(-1, "clip.wav"));
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(PaneSettingsTest, MediaPlayerDamagedAndShortFiles) {
    clsMediaPlayer& m = the::mediaPlayer();
    MediaPlayerSettings& s = m.settings();
    // A name length at the bound: the pane off, nothing more read.
    QByteArray damaged = media(-1, "x").left(28) + Bytes().i32(10000).i16(-1).i16(1).i16(-1);
    work.write("MediaPlayer.tvx", damaged);
    s.MediaFiles = "kept.wav";
    m.Setup();
    EXPECT_EQ(s.Visa, 0);
    EXPECT_EQ(s.MediaFiles, "kept.wav");
    EXPECT_EQ(s.uiMode, 0);
    EXPECT_TRUE(dialogs.shown().empty());
    // A name that runs past the end: text 4700 with the file's path.
    work.write("MediaPlayer.tvx", media(-1, "x").left(28) + Bytes().i32(400).i16(-1));
    m.Setup();
    EXPECT_EQ(s.Visa, 0);
    EXPECT_EQ(s.MediaFiles, "kept.wav");
    ASSERT_EQ(dialogs.textNumbers(), std::vector<int>({4700}));
    EXPECT_TRUE(dialogs.shown()[0].text.contains(work.file("MediaPlayer.tvx")));
    // A file that ends after the name keeps the three flags.
    dialogs.clear();
    s.uiMode = 1;
    work.write("MediaPlayer.tvx", media(-1, "y.wav").chopped(6));
    m.Setup();
    EXPECT_EQ(s.MediaFiles, "y.wav");
    EXPECT_EQ(s.uiMode, 1);
    EXPECT_EQ(s.Visa, -1);
    EXPECT_TRUE(dialogs.shown().empty());
}

// No file or Active 0: defaults and Active 0; the name and crops stay.
TEST_F(PaneSettingsTest, MediaPlayerDefaultsKeepNameAndCrops) {
    clsMediaPlayer& m = the::mediaPlayer();
    MediaPlayerSettings& s = m.settings();
    work.write("MediaPlayer.tvx", media(-1, "clip.wav"));
    exercise.media = 0;
    s.MediaFiles = "old.avi";
    s.CutLeft = 99;
    s.Visa = -1;
    m.Setup();
    EXPECT_FLOAT_EQ(s.Left, 0.1f);
    EXPECT_FLOAT_EQ(s.Width, 0.6f);
    EXPECT_EQ(s.Visa, 0);
    EXPECT_EQ(s.MediaFiles, "old.avi");
    EXPECT_EQ(s.CutLeft, 99);
    EXPECT_EQ(exercise.media, 0);
}

// save: the answer to the erase question with the pane off, and the
// header's flag with it on. A longer old file keeps its end.
struct SaveCase {
    const char* name;
    int16_t visa;
    int16_t flagBefore;
    int answer; // 0: no question expected
    bool fileAfter;
    bool written;
    int16_t flagAfter;
};

class PaneSave : public PaneSettingsTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(PaneSave, BrowserAndMediaPlayer) {
    const SaveCase& row = GetParam();
    const QByteArray old = QByteArray(300, 'z');
    for (const bool isBrowser : {true, false}) {
        const QString file = isBrowser ? "browser.tvx" : "MediaPlayer.tvx";
        work.write(file, old);
        dialogs.clear();
        if (row.answer) dialogs.answer(row.answer);
        int16_t& flag = isBrowser ? exercise.browser : exercise.media;
        flag = row.flagBefore;
        QByteArray bytes;
        if (isBrowser) {
            the::browser().settings().Visa = row.visa;
            the::browser().save();
            bytes = panefiles::browserBytes(the::browser().settings());
        } else {
            the::mediaPlayer().settings().Visa = row.visa;
            the::mediaPlayer().save();
            bytes = panefiles::mediaPlayerBytes(the::mediaPlayer().settings());
        }
        SCOPED_TRACE(file.toStdString());
        EXPECT_EQ(dialogs.shown().size(), row.answer ? 1u : 0u);
        if (row.answer) {
            EXPECT_EQ(dialogs.shown()[0].text,
                      isBrowser ? "Eraze browser file" : "Eraze MediaPlayer data file");
        }
        EXPECT_EQ(platform::fileExists(work.file(file)), row.fileAfter);
        if (row.fileAfter) {
            EXPECT_EQ(work.read(file), row.written ? bytes + old.mid(bytes.size()) : old);
        }
        EXPECT_EQ(flag, row.flagAfter);
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, PaneSave,
                         ::testing::Values(SaveCase{"OffYesErases", 0, -1, 6, false, false, 0},
                                           SaveCase{"OffNoWrites", 0, 0, 7, true, true, -1},
                                           SaveCase{"OnFlagTrueWrites", -1, -1, 0, true, true, -1},
                                           SaveCase{"OnFlagOffKeeps", -1, 0, 0, true, false, 0},
                                           SaveCase{"OnFlagOneKeeps", -1, 1, 0, true, false, 1}),
                         RowName());

// Frame and control of a pane on a page of 12000 x 9000 twips.
struct Geometry {
    const char* name;
    float left, top, width, height;
    int16_t cutLeft, cutOver, cutRight, cutUnder;
    panefiles::Placement expected;
};

class PaneGeometry : public ::testing::TestWithParam<Geometry> {};

TEST_P(PaneGeometry, FrameAndControl) {
    const Geometry& g = GetParam();
    EXPECT_EQ(panefiles::place(g.left, g.top, g.width, g.height, g.cutLeft, g.cutOver, g.cutRight,
                               g.cutUnder, 12000, 9000),
              g.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Crops, PaneGeometry,
    ::testing::Values(Geometry{"NoCrop",
                               0.1f,
                               0.1f,
                               0.6f,
                               0.6f,
                               0,
                               0,
                               0,
                               0,
                               {{1200, 900, 7200, 5400}, {0, 0, 7200, 5400}}},
                      // The frame 0.55 wide, 0.05 further right; the page 0.05 to the left.
                      Geometry{"Left50",
                               0.1f,
                               0.1f,
                               0.6f,
                               0.6f,
                               50,
                               0,
                               0,
                               0,
                               {{1800, 900, 6600, 5400}, {-600, 0, 7200, 5400}}},
                      Geometry{"AllFour",
                               0.2f,
                               0.3f,
                               0.5f,
                               0.4f,
                               10,
                               20,
                               30,
                               40,
                               {{2520, 2880, 5520, 3060}, {-120, -180, 6000, 3600}}},
                      Geometry{"RightAndBottomOnly",
                               0,
                               0,
                               1,
                               1,
                               0,
                               0,
                               250,
                               500,
                               {{0, 0, 9000, 4500}, {0, 0, 12000, 9000}}}),
    RowName());

} // namespace
} // namespace talvix::test

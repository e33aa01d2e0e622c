#include "exercise/tests/ButtonClickFixture.h"

#include <QFileInfo>

namespace talvix::test {
namespace {

namespace mb = platform::mb;

// One click on button 2 and what it leads to.
struct ClickRow {
    const char* name;
    int16_t version;
    const char* linkB;
    const char* linkX;
    const char* help;
    const char* display = "";
    int32_t link = 0;
    bool author = false;
    bool leaves = true;      // the exercise agrees to close
    int16_t clickedLast = 0; // Knappknäppt before the click
    bool windowOpen = false; // the text window is shown
    // What follows.
    QStringList log;
    clsLink start = {};       // the start link; unchanged when its section is ""
    int history = 0;          // entries added
    std::vector<int> texts{}; // message texts shown
    int16_t clickedAfter = 2;
};

void PrintTo(const ClickRow& row, std::ostream* os) {
    *os << row.name;
}

const clsLink Unchanged{};

class ClickTable : public ButtonClickTest, public ::testing::WithParamInterface<ClickRow> {};

TEST_P(ClickTable, FollowsWhatTheButtonSays) {
    const ClickRow& row = GetParam();
    button(2, row.version, row.linkB, row.linkX, row.help, row.display, row.link);
    the::user().Designer = row.author;
    doubles.leaves = row.leaves;
    clsKnappar& buttons = the::exercise().Knappar();
    buttons.setKnappknäppt(row.clickedLast);
    window.control(window.ButtonTextBox()).setVisible(row.windowOpen);
    window.control(recordwindow::Ctl::cmdLink, 1).setVisible(row.windowOpen);

    buttons.Click(2);

    EXPECT_EQ(log, row.log);
    const clsLink& start = the::system().StartLink;
    const clsLink expected = row.start.section.isEmpty() ? startBefore() : row.start;
    EXPECT_EQ(start.section, expected.section);
    EXPECT_EQ(start.RegNr, expected.RegNr);
    EXPECT_EQ(start.StatID, expected.StatID);
    EXPECT_EQ(dialogs.textNumbers(), row.texts);
    EXPECT_EQ(buttons.Knappknäppt(), row.clickedAfter);
    ASSERT_EQ(the::links().Count(), row.history);
    if (row.history > 0) {
        // The history keeps the exercise that was left.
        const clsLink& left = *the::links().GetLink(0);
        EXPECT_EQ(left.section, "Verbs");
        EXPECT_EQ(left.RegNr, 0x10101);
        EXPECT_EQ(left.Name, "Ex 1");
        EXPECT_EQ(left.Theme, "Regular");
        EXPECT_EQ(left.Chapter, "Present tense");
    }
    if (row.windowOpen && QString(row.display) != "" && row.clickedLast == 2) {
        EXPECT_FALSE(window.control(window.ButtonTextBox()).Visible());
        EXPECT_FALSE(window.control(recordwindow::Ctl::cmdLink, 1).Visible());
    }
}

const QStringList Followed{"leave", "avsluta -1"};
constexpr int OtherBook = clsKnapp::TextOtherBookFrom;
constexpr int NotListed = clsKnapp::TextBookNotListed;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Clicks, ClickTable,
    ::testing::Values(
        // name, version, LinkB, LinkX, help text, display text, link,
        //   author, leaves, clicked last, window open,
        //   log, start link, history, texts, clicked after
        // Bookmarks of this book: case, blanks and padding ignored; the later
        // of two wins; one that nobody carries leaves the number 0.
        ClickRow{"BookmarkInOtherCase", 235, "", "one", "", "", 0, false, true, 0, false,
                 Followed, {"Verbs", 0x10102, 0}, 1},
        ClickRow{"BookmarkTwice", 235, "", "SAME", "", "", 0, false, true, 0, false,
                 Followed, {"Verbs", 0x10104, 0}, 1},
        ClickRow{"BookmarkPadded", 235, "  ", " two", "", "", 0, false, true, 0, false,
                 Followed, {"Verbs", 0x10105, 0}, 1},
        ClickRow{"BookmarkMissing", 235, "", "nobody", "", "", 0, false, true, 0, false,
                 Followed, {"Verbs", 0, 0}, 1},
        // No bookmark at all finds no exercise, not one without a bookmark.
        ClickRow{"NoBookmark", 235, "", "", "", "", 0, false, true, 0, false,
                 Followed, {"Verbs", 0, 0}, 1},
        ClickRow{"BookmarkByTheAuthor", 235, "", "one", "", "", 0, true, true, 0, false,
                 {"avsluta -1"}, {"Verbs", 0x10102, 0}, 1},
        // The exercise refuses to close: nothing follows, and the button
        // clicked last stays as it was.
        ClickRow{"ExerciseStaysOpen", 235, "", "one", "", "", 0, false, false, 0, false,
                 {"leave"}, Unchanged, 0, {}, 0},
        // Another book: its section and the number in hexadecimal.
        ClickRow{"OtherBook", 235, "Grammar", "10203", "", "", 0, false, true, 0, false,
                 Followed, {"Grammar", 0x10203, 0}, 1},
        ClickRow{"OtherBookByTheAuthor", 235, "Grammar", "10203", "", "", 0, true, true, 0, false,
                 {"reopen"}, Unchanged, 0, {OtherBook}},
        ClickRow{"UnknownBook", 235, "Nowhere", "10203", "", "", 0, false, true, 0, false,
                 {"leave", "reopen"}, Unchanged, 0, {NotListed}},
        // Sounds: the letter's sound, the karaoke, the media pane; nothing
        // is followed.
        ClickRow{"ButtonSound", 235, "buttonc", "", "", "", 0, false, true, 0, false,
                 {"play Butt3"}},
        ClickRow{"ButtonSoundInCapitals", 235, "BUTTONT", "", "", "", 0, false, true, 0, false,
                 {"play Butt20"}},
        ClickRow{"NoSuchSoundLetter", 235, "buttonz", "", "", "", 0, false, true, 0, false,
                 {}},
        ClickRow{"Karaoke", 235, "karaoke", "", "", "", 0, false, true, 0, false,
                 {"karaoke"}},
        ClickRow{"MediaPlayer", 235, "mplayer", "", "", "", 0, false, true, 0, false,
                 {"media"}},
        // A sound button with a text window: the first click plays and opens,
        // the second while it is open stops and closes.
        ClickRow{"SoundWithWindow", 235, "buttona", "", "", "Read me", 0, false, true, 0, false,
                 {"play Butt1", "window"}},
        ClickRow{"SoundWithWindowAgain", 235, "buttona", "", "", "Read me", 0, false, true, 2, true,
                 {"stop"}},
        ClickRow{"WindowOfAnotherButtonOpen", 235, "", "", "", "Read me", 0, false, true, 1, true,
                 {"window"}},
        // Old-format buttons: the link number; the section stays as it was,
        // but a bracketed book is the link's.
        ClickRow{"OldFormat", 218, "", "", "", "", 0x10102, false, true, 0, false,
                 Followed, {"VERBS", 0x10102, 0}, 1},
        ClickRow{"OldFormatOtherBook", 218, "", "", "[Grammar]", "", 0x10203, false, true, 0, false,
                 Followed, {"Grammar", 0x10203, 0}, 1},
        ClickRow{"OldFormatOtherBookByTheAuthor", 218, "", "", "[Grammar]", "", 0x10203,
                 true, true, 0, false,
                 {"reopen"}, Unchanged, 0, {OtherBook}},
        ClickRow{"OldFormatUnknownBook", 218, "", "", "[Nowhere]", "", 0x10203,
                 false, true, 0, false,
                 {"leave", "reopen"}, Unchanged, 0, {NotListed}},
        ClickRow{"OldFormatBracketNotClosed", 218, "", "", "[Grammar", "", 0x10203,
                 false, true, 0, false,
                 {"leave", "reopen"}, Unchanged, 0, {NotListed}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// The author is told which link cannot be tested: the help text of the old
// format, the book of the new.
TEST_F(ButtonClickTest, TheAuthorIsToldWhichBookLinkCannotBeTested) {
    the::user().Designer = true;
    button(1, 218, "", "", "[Grammar]", "", 0x10203).Länka();
    button(2, 235, " Grammar", "10203", "").Länka();
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[0].text, "T2677[Grammar]T2678");
    EXPECT_EQ(dialogs.shown()[1].text, "T2677GrammarT2678");
    EXPECT_EQ(log, (QStringList{"reopen", "reopen"}));
}

TEST_F(ButtonClickTest, TheLinkButtonOfATextWindowFollowsTheButtonClickedLast) {
    button(3, 235, "", "one", "", "Read me");
    clsKnappar& buttons = the::exercise().Knappar();
    buttons.Click(3);
    EXPECT_EQ(log, QStringList{"window"});
    log.clear();

    doubles.leaves = false;
    buttons.LinkClicked();
    EXPECT_EQ(log, QStringList{"leave"});
    EXPECT_EQ(the::links().Count(), 0);

    log.clear();
    doubles.leaves = true;
    buttons.LinkClicked();
    EXPECT_EQ(log, Followed);
    EXPECT_EQ(the::system().StartLink.RegNr, 0x10102);
}

// Without a web browser an "http" link is taken for a book link, which
// the library does not list.
TEST_F(ButtonClickTest, AnHttpLinkWithoutABrowserIsABookThatIsNotListed) {
    struct NoBrowser {
        NoBrowser() {
            qputenv("PATH", QByteArray("/nonexistent"));
            qunsetenv("BROWSER");
        }
        ~NoBrowser() {
            qputenv("PATH", path);
            if (!browser.isEmpty()) qputenv("BROWSER", browser);
        }
        QByteArray path = qgetenv("PATH");
        QByteArray browser = qgetenv("BROWSER");
    } noBrowser;
    ASSERT_TRUE(the::system().bBrowser().isEmpty());
    button(2, 235, "HTTP", "", "www.example.org").Länka();
    EXPECT_EQ(log, QStringList{"reopen"});
    EXPECT_EQ(dialogs.textNumbers(), std::vector<int>{clsKnapp::TextBookNotListed});
    EXPECT_EQ(dialogs.shown()[0].text, "T2683 HTTP");
}

// ---- programs and web addresses --------------------------------------------

// Characters a shell would act on reach the program as they stand.
QString commandLine(const QString& program) {
    return '"' + program + "\" \"a b\" $HOME \"`touch hacked`\" x;touch hacked | >out && 'q'";
}

TEST_F(ButtonClickTest, AnExecuteLinkRunsTheProgramWithoutAShellAndWaits) {
    const QString program = stub();
    the::exercise().Knappar().setKnappknäppt(0);
    button(2, 235, "execute", "", commandLine(program));
    the::exercise().Knappar().Click(2);

    // The program ended before the click returned, with the window
    // disabled meanwhile.
    const std::vector<QStringList> started = runs();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], (QStringList{"a b", "$HOME", "`touch hacked`", "x;touch", "hacked", "|",
                                       ">out", "&&", "'q'"}));
    EXPECT_EQ(log, (QStringList{"enabled 0", "enabled 1"}));
    EXPECT_FALSE(QFileInfo::exists(QDir::currentPath() + "/hacked"));
    EXPECT_FALSE(QFileInfo::exists(QDir::currentPath() + "/out"));
    EXPECT_EQ(the::links().Count(), 0);
    EXPECT_EQ(the::system().StartLink.RegNr, startBefore().RegNr);
    EXPECT_TRUE(dialogs.textNumbers().empty());

    // A program that cannot start leaves the window usable.
    log.clear();
    button(2, 235, "execute", "", tools.file("missing") + " x").Länka();
    EXPECT_EQ(log, (QStringList{"enabled 0", "enabled 1"}));
}

// An exercise from a web package or from a book server is foreign: the
// user sees the exact program and arguments first.
struct ForeignRow {
    const char* name;
    bool webPackage;
    bool bookServer;
};

class ForeignExercise : public ButtonClickTest, public ::testing::WithParamInterface<ForeignRow> {};

TEST_P(ForeignExercise, AsksBeforeItsProgramRuns) {
    the::state().WebMode = GetParam().webPackage;
    the::book().setINTERNET(GetParam().bookServer);
    const QString program = stub();
    clsKnapp& b = button(2, 235, "execute", "", '"' + program + "\" one \"two words\"");

    dialogs.answer(mb::No);
    b.Länka();
    EXPECT_TRUE(runs().empty());
    ASSERT_EQ(dialogs.textNumbers(), std::vector<int>{clsKnapp::TextRunProgram});
    EXPECT_EQ(dialogs.shown()[0].text, "T4741 " + program + "\r\n\"one\"\r\n\"two words\"");
    EXPECT_TRUE(log.isEmpty());

    dialogs.answer(mb::Yes);
    b.Länka();
    ASSERT_EQ(runs().size(), 1u);
    EXPECT_EQ(runs()[0], (QStringList{"one", "two words"}));
}

INSTANTIATE_TEST_SUITE_P(Table, ForeignExercise,
                         ::testing::Values(ForeignRow{"WebPackage", true, false},
                                           ForeignRow{"BookServer", false, true}),
                         test::RowName());

TEST_F(ButtonClickTest, AWebAddressIsOneArgumentAfterTheBrowsersOwnCommand) {
    setBrowser('"' + stub() + "\" --new-window");
    // New format: the help text; old format: after the "]".
    button(2, 235, "http", "", " www.example.org/a b?q=$(id)&x=`y` ").Länka();
    button(3, 218, "", "", "]https://example.org/;rm").Länka();
    const std::vector<QStringList> started = waitForRuns(2);
    ASSERT_EQ(started.size(), 2u);
    std::vector<QStringList> expected{{"--new-window", "http://www.example.org/a b?q=$(id)&x=`y`"},
                                      {"--new-window", "https://example.org/;rm"}};
    EXPECT_TRUE(std::is_permutation(started.begin(), started.end(), expected.begin()));
    EXPECT_TRUE(log.isEmpty()); // nothing followed, the exercise goes on
    EXPECT_EQ(the::links().Count(), 0);
    EXPECT_TRUE(dialogs.textNumbers().empty());
}

TEST_F(ButtonClickTest, OnlyHttpAndHttpsAddressesAreOpened) {
    setBrowser(stub());
    for (const char* refused :
         {"javascript:alert(1)", "file:///etc/passwd", "mailto:a@b.se", "ftp://example.org/x",
          "C:\\Windows\\calc.exe", "", "http://", "http:///x"})
        button(2, 235, "http", "", refused).Länka();
    // One that is opened, so that a refused one would have been seen too.
    button(2, 235, "http", "", "localhost:8080/page").Länka();
    const std::vector<QStringList> started = waitForRuns(1);
    QThread::msleep(200);
    ASSERT_EQ(runs().size(), 1u);
    EXPECT_EQ(started[0], QStringList{"http://localhost:8080/page"});
    const std::vector<int> refusals(8, clsKnapp::TextNoWebAddress);
    EXPECT_EQ(dialogs.textNumbers(), refusals);
    EXPECT_EQ(dialogs.shown()[0].text, "T4742 javascript:alert(1)");
}

} // namespace
} // namespace talvix::test

// One language on the screen: in Swedish, Norwegian and German the
// start-up windows, the folder chooser and Qt's own boxes and dialogs show
// no English caption; and the program's stand-in for the library says in
// the chosen language that no books can be opened yet.
#include "core/windows/tests/OneLanguage.h"

#include "core/clsSystem.h"
#include "core/windows/QtDialogs.h"
#include "core/windows/frmDrivedir.h"
#include "core/windows/frmSystem.h"
#include "core/windows/frmTalvix.h"
#include "platform/Dialogs.h"
#include "tests/support/FreshHome.h"
#include "tests/support/TestSupport.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace talvix {
namespace {

namespace mb = platform::mb;
using test::OtherLanguage;

// The program's own captions that were English before.
const QStringList FormerlyEnglish = {
    "A language-learning environment for schools",
    "Version",
    "System information",
    "Program version",
    "Home folder",
    "INI file",
    "Work folder",
    "Language",
    "Qt version",
    "Texts library",
    "Texts library version",
    "Intonation display",
    "Intonation display version",
    "Speech analysis",
    "Speech analysis version",
    "Go on",
    "Back",
    "Create catalogue",
};

// A screen: what shows it and gives its captions.
struct Screen {
    const char* name;
    std::function<QStringList(const test::TempDir&)> captions;
};

QStringList titleWindow(const test::TempDir&) {
    frmTalvix& title = frmTalvix::instance();
    title.show();
    const QStringList seen = test::shownCaptions(&title);
    title.hide();
    return seen;
}

QStringList systemWindow(const test::TempDir&) {
    frmSystem window;
    window.show();
    return test::shownCaptions(&window);
}

QStringList folderChooser(const test::TempDir& dir) {
    frmDrivedir& form = frmDrivedir::instance();
    form.setInfoRTF("{\\rtf1 x}"); // shows the info button too
    form.setDDir(dir.path());
    return test::captionsOfModal([&] { form.Show(); });
}

// Every standard button: each classic set once.
QStringList messageBoxes(const test::TempDir&) {
    QStringList seen;
    for (int set : {mb::OKCancel, mb::AbortRetryIgnore, mb::YesNoCancel, mb::RetryCancel})
        seen += test::captionsOfModal(
            [set] { QtDialogs::instance().msgBox(platform::Prompt("?"), set, QString()); });
    return seen;
}

QStringList inputBox(const test::TempDir&) {
    return test::captionsOfModal(
        [] { QtDialogs::instance().inputBox(platform::Prompt("?"), QString(), QString(), false); });
}

// Qt's file dialogs, opened in an empty folder with no title of the caller.
QStringList fileDialog(platform::FileDialogKind kind, const test::TempDir& dir) {
    QDir().mkpath(dir.file("empty"));
    return test::captionsOfModal([&] {
        QtDialogs::instance().chooseFile(kind, QString(), "Talvix books|*.tvx", dir.file("empty"));
    });
}

QStringList openFile(const test::TempDir& dir) {
    return fileDialog(platform::FileDialogKind::Open, dir);
}

QStringList saveFile(const test::TempDir& dir) {
    return fileDialog(platform::FileDialogKind::Save, dir);
}

QStringList chooseFolder(const test::TempDir& dir) {
    QDir().mkpath(dir.file("empty"));
    return test::captionsOfModal(
        [&] { QtDialogs::instance().chooseFolder(QString(), dir.file("empty")); });
}

// The printer dialog with its options shown.
QStringList choosePrinter(const test::TempDir&) {
    return test::captionsOfModal([] { QtDialogs::instance().choosePrinter(QString()); },
                                 [](QWidget* w) {
                                     for (QPushButton* b : w->findChildren<QPushButton*>())
                                         if (b->objectName().isEmpty() && b->text().contains('>'))
                                             b->click();
                                 });
}

const Screen Screens[] = {
    {"TitleWindow", titleWindow},     {"SystemWindow", systemWindow},
    {"FolderChooser", folderChooser}, {"MessageBoxes", messageBoxes},
    {"InputBox", inputBox},           {"OpenFile", openFile},
    {"SaveFile", saveFile},           {"ChooseFolder", chooseFolder},
    {"ChoosePrinter", choosePrinter},
};

struct Case {
    std::string name;
    OtherLanguage language;
    Screen screen;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

std::vector<Case> everyScreenInEveryLanguage() {
    std::vector<Case> cases;
    for (const OtherLanguage& language : test::OtherLanguages)
        for (const Screen& screen : Screens)
            cases.push_back({std::string(language.name) + screen.name, language, screen});
    return cases;
}

class ScreenLanguage : public test::FreshHome, public ::testing::WithParamInterface<Case> {};

TEST_P(ScreenLanguage, ShowsNoEnglishCaption) {
    const Case& c = GetParam();
    test::ProgramTexts texts(c.language.name);
    ASSERT_TRUE(texts.loaded()) << "build the texts library first";
    the::system().setLanguage(c.language.name);
    const QStringList shown = c.screen.captions(home);
    ASSERT_FALSE(shown.isEmpty()) << "the screen did not come up";
    const test::EnglishCaptions english(texts, c.language.table, FormerlyEnglish + test::QtEnglish);
    EXPECT_EQ(english.among(shown), QStringList()) << shown.join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenLanguage, ::testing::ValuesIn(everyScreenInEveryLanguage()),
                         test::RowName());

// ---- the program's stand-in for the library ----

struct ProgramRun {
    QString errors; // what it wrote to the standard error stream
    bool ended = false;
};

// Runs talvix700 offscreen on a home folder of its own in the language, as
// a person starts it; its settings and the display program's bus name stay
// in the test's folder.
ProgramRun runProgram(const test::TempDir& dir, const QString& language) {
    dir.write("home/talvix.ini", "[SYSTEM]\r\nlanguage=" + language.toUtf8() + "\r\n");
    dir.write("home/site.ini", "[Site]\r\nConfiguredMode=False\r\n");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"})
        env.insert(name, dir.file(QString("xdg/") + name));
    env.insert("HOME", dir.file("user"));
    QDir().mkpath(dir.file("runtime")); // the one-copy lock
    QFile::setPermissions(dir.file("runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    env.insert("XDG_RUNTIME_DIR", dir.file("runtime"));
    env.remove("TALVIX_HOME");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("TALVIX_DISPLAY_SERVICE",
               QString("org.talvix.Talvdisp32.lang%1").arg(QCoreApplication::applicationPid()));
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QCoreApplication::applicationDirPath() + "/../bin/talvix700",
                  {"Homedir=" + dir.file("home"), "Workdir=" + dir.file("work"), "regsvr"});
    ProgramRun run;
    run.ended = program.waitForFinished(60000);
    if (!run.ended) program.kill();
    run.errors = QString::fromUtf8(program.readAllStandardError());
    return run;
}

// The real program on a home without books, offscreen: whatever it says on
// the way (the library is left unanswered there) is in the chosen language.
class WithoutBooks : public ::testing::TestWithParam<OtherLanguage> {};

TEST_P(WithoutBooks, TheProgramSaysNothingInEnglish) {
    if (qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS").isEmpty())
        GTEST_SKIP() << "needs a session bus (run the tests in dbus-run-session)";
    const QString program = QCoreApplication::applicationDirPath() + "/../bin/talvix700";
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << "build talvix700 first";
    test::TempDir dir;
    test::ProgramTexts texts(GetParam().name);
    ASSERT_TRUE(texts.loaded());
    const ProgramRun run = runProgram(dir, GetParam().name);
    ASSERT_TRUE(run.ended) << run.errors.toStdString();
    EXPECT_FALSE(run.errors.contains("Text Error")) << run.errors.toStdString();
    for (const QString& line : run.errors.split(u'\n')) {
        if (!line.startsWith("talvix")) continue; // the program's own lines
        const QString said = line.section(": ", 1);
        for (const QString& english : texts.table("english"))
            if (english.size() > 12 && said.contains(english))
                ADD_FAILURE() << "English on stderr: " << line.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, WithoutBooks, ::testing::ValuesIn(test::OtherLanguages),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace talvix

// The component loader on the real stand-ins library (built into
// <build>/lib/talvix/, which is ../lib/talvix from the tests' folder): created
// from the registry, registered from the installation's folders and tried
// again, refused below the lowest accepted version, never loaded from a
// registered place outside the installation, and the program ended with a
// message when a component cannot be had.
#include "core/clsDLLObject.h"

#include "core/ComponentRegistry.h"
#include "core/Exit.h"
#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/LateBound.h"
#include "core/StartupTexts.h"
#include "platform/Ini.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace talvix;
using talvix::test::ScriptedDialogs;
using talvix::test::TempDir;
namespace mb = talvix::platform::mb;

namespace {

const QString StandIns = QStringLiteral("libtalvix_standins.so");

QString componentFolder() {
    return QFileInfo(QCoreApplication::applicationDirPath() + "/../lib/talvix").canonicalFilePath();
}

QString installedStandIns() {
    return componentFolder() + "/" + StandIns;
}

class Loader : public ::testing::Test {
protected:
    TempDir tmp;
    ScriptedDialogs dialogs;
    clsDLLObject loader;
    ComponentRegistry registry{tmp.file("config/components.ini")};

    void SetUp() override {
        ASSERT_TRUE(QFileInfo(installedStandIns()).isFile()) << "build talvix_standins first";
        loader.setRegistryFile(registry.path());
        throwOnExit(true);
    }
    void TearDown() override { throwOnExit(false); }

    // A row as any writer may have left it.
    void registerAt(const QString& progId, const QString& file) {
        QDir().mkpath(tmp.file("config"));
        ASSERT_TRUE(platform::ini::write(registry.path(), progId, "File", file));
        ASSERT_TRUE(platform::ini::write(registry.path(), progId, "Kind", "Library"));
    }
    // The program ends; returns the last message shown.
    ScriptedDialogs::Shown ends(int index) {
        EXPECT_THROW(loader.MyObj(index), ProgramExit);
        if (dialogs.shown().empty()) return {};
        return dialogs.shown().back();
    }
    int confirmations() const {
        int n = 0;
        for (const auto& s : dialogs.shown())
            n += (s.style & 7) == mb::YesNo;
        return n;
    }
};

TEST_F(Loader, UnregisteredComponentIsRegisteredConfirmedAndCreated) {
    QObject* designer = loader.MyObj(5);
    ASSERT_NE(designer, nullptr);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    // The question names the part, its file, where it comes from and what
    // No does.
    const QString question = dialogs.shown()[0].text;
    EXPECT_EQ(dialogs.shown()[0].textNumber, startuptexts::SetUpQuestion);
    for (const QString& part : {componentFolder(), QString("the exercise designer"), StandIns,
                                startuptexts::startupFallback(startuptexts::SetUpAnswers)})
        EXPECT_TRUE(question.contains(part)) << question.toStdString();
    EXPECT_EQ(dialogs.shown()[0].style & 7, mb::YesNo);
    EXPECT_EQ(getByName(designer, "Path"), componentFolder() + "/");

    // Every ProgID the library serves got its row, with its version (the
    // speech analysis one that passes its row's lowest version, 217).
    for (const QString id : {"Deswick.clsDesigner", "Folvane.clsPortfolio", "oxmereII.clsoxmere",
                             "WAVMESH.Wavmesh.1", "Sigwell.Sigwell.1", "Neurat.Neurat.1"}) {
        const auto e = registry.find(id);
        ASSERT_TRUE(e) << id.toStdString();
        EXPECT_EQ(e->file, installedStandIns());
        EXPECT_EQ(e->kind, ComponentKind::Library);
        EXPECT_EQ(e->version, id == "oxmereII.clsoxmere" ? 235 : 1) << id.toStdString();
    }

    // From now on straight from the registry, a new object each time.
    dialogs.clear();
    QObject* again = loader.MyObj(5);
    EXPECT_NE(again, designer);
    EXPECT_NE(loader.MyObj(10), nullptr);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(Loader, RegisteredComponentIsCreatedDirectlyAndReleased) {
    registerAt("Folvane.clsPortfolio", installedStandIns());
    QPointer<QObject> a = loader.MyObj(10);
    QPointer<QObject> b = loader.create("FOLVANE.CLSPORTFOLIO");
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(a->objectName(), "Folvane.clsPortfolio");
    EXPECT_EQ(loader.create("No.Such.Row"), nullptr);
    EXPECT_EQ(loader.MyObj(11), nullptr);
    EXPECT_EQ(loader.MyObj(-1), nullptr);

    loader.release(10);
    EXPECT_TRUE(a.isNull());
    EXPECT_TRUE(b.isNull());
}

struct Untrusted {
    const char* name;
    QString (*file)(const TempDir& tmp); // the registered File
};

void PrintTo(const Untrusted& c, std::ostream* os) {
    *os << c.name;
}

class LoaderUntrusted : public Loader, public ::testing::WithParamInterface<Untrusted> {};

// A registered place outside the installation is never loaded from: the
// component is registered again from the installation's folder.
TEST_P(LoaderUntrusted, IsRegisteredAgainFromTheInstallation) {
    registerAt("WAVMESH.Wavmesh.1", GetParam().file(tmp));
    QObject* wave = loader.MyObj(6);
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(confirmations(), 1);
    EXPECT_EQ(getByName(wave, "Path"), componentFolder() + "/"); // not the copy's folder
    EXPECT_EQ(registry.find("WAVMESH.Wavmesh.1")->file, installedStandIns());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoaderUntrusted,
    ::testing::Values(
        Untrusted{"CopyElsewhere",
                  [](const TempDir& t) {
                      const QString copy = t.file("elsewhere/" + StandIns);
                      QDir().mkpath(t.file("elsewhere"));
                      QFile::copy(installedStandIns(), copy);
                      return copy;
                  }},
        Untrusted{"LinkElsewhere",
                  [](const TempDir& t) {
                      const QString link = t.file(StandIns);
                      QFile::link(installedStandIns(), link);
                      return link;
                  }},
        Untrusted{"DotDotOutOfTheFolder",
                  [](const TempDir& t) {
                      QDir().mkpath(t.file("lib"));
                      QFile::copy(installedStandIns(), t.file("lib/" + StandIns));
                      return componentFolder() + "/../../../../../../../../../.." + t.path() +
                             "lib/" + StandIns;
                  }},
        Untrusted{"Relative", [](const TempDir&) { return "lib/talvix/" + StandIns; }},
        Untrusted{"Gone", [](const TempDir& t) { return t.file("gone/" + StandIns); }}),
    talvix::test::RowName());

TEST_F(Loader, BelowTheLowestVersionEndsTheProgram) {
    registerAt("Neurat.Neurat.1", installedStandIns());
    loader.setTable({{"Neurat.Neurat.1", 2, StandIns, ComponentKind::Library}});
    const auto shown = ends(0);
    EXPECT_EQ(shown.text, "Neurat.Neurat.1 (libtalvix_standins.so) is version 1, but Talvix needs "
                          "at least version 2. Install all of Talvix again from one build.");
    EXPECT_EQ(shown.textNumber, startuptexts::TooOld);
    EXPECT_EQ(shown.style & 7, mb::OKOnly);
    EXPECT_EQ(confirmations(), 0);
}

struct Ending {
    const char* name;
    clsDLLObject::Row row;
    int answer;     // to the confirmation, when asked
    int textNumber; // of the final message
    QString text;   // contained in the final message
    int confirmations;
};

void PrintTo(const Ending& c, std::ostream* os) {
    *os << c.name;
}

class LoaderEnds : public Loader, public ::testing::WithParamInterface<Ending> {};

TEST_P(LoaderEnds, WithAMessage) {
    const Ending& c = GetParam();
    tmp.write("extra/libnotaplugin.so", "not a library");
    loader.addInstallFolder(tmp.file("extra"));
    loader.setTable({c.row});
    dialogs.answer(c.answer);
    const auto shown = ends(0);
    EXPECT_EQ(shown.textNumber, c.textNumber);
    EXPECT_TRUE(shown.text.contains(c.text)) << shown.text.toStdString();
    EXPECT_EQ(shown.style & 7, mb::OKOnly);
    EXPECT_EQ(confirmations(), c.confirmations);
}

using K = ComponentKind;
INSTANTIATE_TEST_SUITE_P(
    Cases, LoaderEnds,
    ::testing::Values(Ending{"FileMissingEverywhere",
                             {"kerrowin700.clsKerrowin", 232, "libnowhere.so", K::Library},
                             mb::Yes,
                             103,
                             "libnowhere.so",
                             0},
                      Ending{"NotAPlugin",
                             {"Junk.clsJunk", 0, "libnotaplugin.so", K::Library},
                             mb::Yes,
                             startuptexts::NotRegistered,
                             "Junk.clsJunk (libnotaplugin.so) could not be registered",
                             1},
                      Ending{"FactoryDoesNotServeIt",
                             {"Other.clsOther", 0, StandIns, K::Library},
                             mb::Yes,
                             startuptexts::NotRegistered,
                             "Other.clsOther (libtalvix_standins.so)",
                             1},
                      Ending{"UserDeclines",
                             {"Sigwell.Sigwell.1", 0, StandIns, K::Library},
                             mb::No,
                             startuptexts::SetUpDeclined,
                             "answer Yes to set it up",
                             1},
                      Ending{"UnsafeFileName",
                             {"Sigwell.Sigwell.1", 0, "../talvix/" + StandIns, K::Library},
                             mb::Yes,
                             103,
                             StandIns,
                             0},
                      Ending{"ProgramWithoutCreatorOrFile",
                             {"Talvdisp32.clsMessage", 235, "talvdisp32", K::Program},
                             mb::Yes,
                             103,
                             "talvdisp32",
                             0}),
    talvix::test::RowName());

TEST_F(Loader, ProgramRowsUseTheirCreatorAndCheckItsVersion) {
    int version = 235;
    loader.setProgramCreator("talvdisp32.CLSMESSAGE", [&] {
        auto* o = new QObject;
        o->setProperty("Version", version);
        return o;
    });
    EXPECT_NE(loader.MyObj(1), nullptr);
    EXPECT_TRUE(dialogs.shown().empty());

    version = 234;
    EXPECT_TRUE(ends(1).text.startsWith("The message display (talvdisp32) is version 234, but "
                                        "Talvix needs at least version 235."));
}

TEST_F(Loader, ProgramIsRegisteredByRunningItThenStillNeedsItsCreator) {
    const QString program = tmp.write("bin/talvdisp32", "#!/bin/sh\necho \"$@\" > \"$0.ran\"\n");
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    loader.addInstallFolder(tmp.file("bin"));

    const auto shown = ends(1);
    EXPECT_EQ(tmp.read("bin/talvdisp32.ran").trimmed(), "/Regserver");
    EXPECT_EQ(confirmations(), 1);
    EXPECT_EQ(shown.text, "The message display (talvdisp32) cannot be used: it does not load or "
                          "does not hold that part. Install Talvix again.");
    const auto e = registry.find("Talvdisp32.clsMessage");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->kind, ComponentKind::Program);
    EXPECT_EQ(QFileInfo(e->file).canonicalFilePath(), QFileInfo(program).canonicalFilePath());
}

TEST_F(Loader, RegBWMP3RegistersOrReportsTheMissingFile) {
    EXPECT_TRUE(loader.RegBWMP3());
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(registry.find("bwmp3ocx300b.bwmp3")->file, componentFolder() + "/libtalvix_mp3.so");
    EXPECT_TRUE(loader.RegBWMP3()); // already registered

    registry.remove("BWMP3OCX300b.BWMP3");
    loader.setTable({{"BWMP3OCX300b.BWMP3", 0, "libbwmp3.so", ComponentKind::Library}});
    EXPECT_FALSE(loader.RegBWMP3()); // the program goes on
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].textNumber, 103);
}

TEST(ComponentRegistry, RowsReadBackAndBadRowsAreNone) {
    TempDir tmp;
    ComponentRegistry r(tmp.file("a/b/components.ini")); // folders are made
    ASSERT_TRUE(
        r.write("Farlink32.clsFarlink", {"/opt/t/libfarlink.so", ComponentKind::Library, 225}));
    ASSERT_TRUE(
        r.write("Talvdisp32.clsMessage", {"/opt/t/talvdisp32", ComponentKind::Program, 235}));
    const auto e = r.find("FARLINK32.CLSFARLINK");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->file, "/opt/t/libfarlink.so");
    EXPECT_EQ(e->version, 225);
    EXPECT_EQ(r.find("talvdisp32.clsmessage")->kind, ComponentKind::Program);
    EXPECT_EQ(r.progIds(), (QStringList{"Farlink32.clsFarlink", "Talvdisp32.clsMessage"}));

    tmp.write("bad.ini", "[Rel]\r\nFile=lib/x.so\r\n[Odd]\r\nFile=/x.so\r\nKind=Service\r\n"
                         "[Empty]\r\nKind=Library\r\n");
    ComponentRegistry bad(tmp.file("bad.ini"));
    EXPECT_FALSE(bad.find("Rel"));
    EXPECT_FALSE(bad.find("Odd"));
    EXPECT_FALSE(bad.find("Empty"));
    EXPECT_FALSE(bad.find("Missing"));

    // A path the file cannot hold (values end at 254 characters) is refused
    // and leaves no row behind.
    EXPECT_FALSE(r.write("Long.Path", {"/" + QString(300, 'x'), ComponentKind::Library, 1}));
    EXPECT_FALSE(r.progIds().contains("Long.Path"));
}

TEST(ComponentRegistry, DefaultIsInTheConfigurationFolder) {
    const QByteArray old = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", "/cfg");
    EXPECT_EQ(ComponentRegistry::defaultPath(), "/cfg/talvix/components.ini");
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(ComponentRegistry::defaultPath(),
              QDir::homePath() + "/.config/talvix/components.ini");
    qputenv("XDG_CONFIG_HOME", old);
}

} // namespace

namespace {

// The texts library is created by ProgID like every component: registered
// on first use from the installation, then used through its interface.
TEST_F(Loader, TextsLibraryComesFromItsComponent) {
    QObject* obj = loader.MyObj(0);
    ASSERT_NE(obj, nullptr);
    auto* texts = qobject_cast<ITexts*>(obj);
    ASSERT_NE(texts, nullptr);
    EXPECT_EQ(texts->Version(), 235);
    ASSERT_TRUE(texts->LoadLanguage("English"));
    EXPECT_EQ(texts->tx(2724), "Sending failed");
    EXPECT_EQ(callByName(obj, "FYLLI", {2707, "a.tvx", false}),
              "The file a.tvx has the size 0 bytes");
    EXPECT_EQ(registry.find("talvhelp700.clsanvis")->version, 235);
}

} // namespace

// At start-up every file of the installation that the registry does not give
// is registered after one question, which names the folder a copy elsewhere
// was registered from; No registers nothing.
TEST_F(Loader, SetUpAsksOnceForTheWholeInstallation) {
    registerAt("WAVMESH.Wavmesh.1", tmp.file("old-build/lib/talvix/" + StandIns));
    const auto files = loader.unregistered();
    QStringList names;
    for (const auto& f : files)
        names << QFileInfo(f.path).fileName();
    EXPECT_EQ(names,
              (QStringList{"libtalvhelp700.so", "libfarlink.so", StandIns, "libtalvix_mp3.so"}));
    const QString question = loader.setUpQuestion(files, talvix::the::texts());
    EXPECT_TRUE(question.contains("  - the intonation display, the speech analysis, the "
                                  "exercise designer, the wave display, the portfolio (" +
                                  StandIns + ")\n  - the MP3 converter (libtalvix_mp3.so)"))
        << question.toStdString();
    EXPECT_TRUE(question.contains("They are registered now from another folder: " +
                                  tmp.file("old-build/lib/talvix")));

    dialogs.answer(mb::No);
    EXPECT_FALSE(loader.SetUpInstallation(talvix::the::texts()));
    EXPECT_FALSE(registry.find("talvhelp700.clsanvis"));

    dialogs.clear();
    dialogs.answer(mb::Yes);
    EXPECT_TRUE(loader.SetUpInstallation(talvix::the::texts()));
    EXPECT_EQ(confirmations(), 1);
    EXPECT_TRUE(loader.unregistered().empty());
    EXPECT_EQ(registry.find("WAVMESH.Wavmesh.1")->file, installedStandIns());
    dialogs.clear();
    EXPECT_TRUE(loader.SetUpInstallation(talvix::the::texts())); // nothing left to ask
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(Loader, ASettingsFolderThatCannotBeWrittenIsNamed) {
    tmp.write("blocked", "a file where the settings folder should be");
    loader.setRegistryFile(tmp.file("blocked/talvix/components.ini"));
    dialogs.answer(mb::Yes);
    EXPECT_THROW(loader.SetUpInstallation(talvix::the::texts()), ProgramExit);
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_EQ(dialogs.shown().back().textNumber, startuptexts::RegistryReadOnly);
    EXPECT_TRUE(dialogs.shown().back().text.contains(tmp.file("blocked/talvix")));
}

// A creator that cannot make its object for a reason registration cannot
// mend says so, and nothing is asked or registered.
TEST_F(Loader, ACreationFailureWithAReasonEndsWithIt) {
    loader.setProgramCreator("Talvdisp32.clsMessage", [&]() -> QObject* {
        loader.noteCreationFailure(platform::Prompt("no session bus", 4508));
        return nullptr;
    });
    const auto shown = ends(1);
    EXPECT_EQ(shown.text, "no session bus");
    EXPECT_EQ(confirmations(), 0);
    EXPECT_FALSE(registry.find("Talvdisp32.clsMessage"));
}

// Each stand-in is created through the component loader from the built
// library and answers the members the system calls on it, by name.
#include "core/Exit.h"
#include "core/LateBound.h"
#include "core/clsDLLObject.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <gtest/gtest.h>

using namespace talvix;
using talvix::test::ScriptedDialogs;
using talvix::test::TempDir;

namespace {

QString componentFolder() {
    return QFileInfo(QCoreApplication::applicationDirPath() + "/../lib/talvix")
               .canonicalFilePath() +
           "/";
}

class StandIns : public ::testing::Test {
protected:
    TempDir tmp;
    ScriptedDialogs dialogs; // confirms the registration
    clsDLLObject loader;
    QObject peer; // what the program hands over

    void SetUp() override { loader.setRegistryFile(tmp.file("components.ini")); }

    QObject* make(const QString& progId) {
        QObject* o = loader.create(progId);
        EXPECT_NE(o, nullptr) << progId.toStdString();
        return o;
    }
    // Calls a member; the test fails when the call does.
    QVariant call(QObject* o, const QString& member, const QVariantList& args = {}) {
        bool ok = false;
        QVariant v = callByName(o, member, args, &ok);
        EXPECT_TRUE(ok) << member.toStdString();
        return v;
    }
    QObject* objectOf(QObject* o, const QString& name) {
        return getByName(o, name).value<QObject*>();
    }
    void keepsObjects(QObject* o, const QStringList& names) {
        for (const QString& n : names) {
            EXPECT_TRUE(setByName(o, n, QVariant::fromValue(&peer))) << n.toStdString();
            EXPECT_EQ(objectOf(o, n.toUpper()), &peer) << n.toStdString();
        }
    }
};

class EachStandIn : public StandIns, public ::testing::WithParamInterface<const char*> {};

TEST_P(EachStandIn, IsCreatedThroughTheLoaderWithVersionAndPath) {
    QObject* o = make(GetParam());
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(call(o, "version"), 1);
    EXPECT_EQ(getByName(o, "VERSION"), 1);
    EXPECT_EQ(call(o, "Path"), componentFolder());
    EXPECT_EQ(getByName(o, "path"), componentFolder());
}

INSTANTIATE_TEST_SUITE_P(ProgIds, EachStandIn,
                         ::testing::Values("Deswick.clsDesigner", "Folvane.clsPortfolio",
                                           "WAVMESH.Wavmesh.1", "Sigwell.Sigwell.1",
                                           "Neurat.Neurat.1"),
                         [](const auto& info) {
                             QString n = info.param;
                             return n.replace('.', '_').toStdString();
                         });

// The program takes the speech analysis from version 217 on (row 4 of its
// table); the stand-in passes with a version of its own and says in its Path,
// which the system information window shows, that it is a stand-in.
TEST_F(StandIns, SpeechAnalysisPassesItsRowAndSaysItIsAStandIn) {
    const clsDLLObject::Row& row = clsDLLObject::standardTable().at(4);
    EXPECT_EQ(row.progId, "oxmereII.clsoxmere");
    EXPECT_EQ(row.minVersion, 217);
    throwOnExit(true); // a version below the row's ends the program
    QObject* x = nullptr;
    EXPECT_NO_THROW(x = loader.MyObj(4));
    throwOnExit(false);
    ASSERT_NE(x, nullptr);
    EXPECT_GE(call(x, "Version").toInt(), 217);
    EXPECT_EQ(getByName(x, "version"), call(x, "Version"));
    const QString path = call(x, "Path").toString();
    EXPECT_TRUE(path.contains("stand-in", Qt::CaseInsensitive)) << path.toStdString();
    EXPECT_TRUE(path.endsWith(componentFolder())) << path.toStdString();
    EXPECT_EQ(getByName(x, "PATH"), path);
}

TEST_F(StandIns, DesignerKeepsItsObjectsAndReturnsAtOnce) {
    QObject* d = make("Deswick.clsDesigner");
    ASSERT_NE(d, nullptr);
    keepsObjects(d, {"DBook", "DBrowser", "DMPlayer", "DKerrowinconn", "DOxmereconn"});
    call(d, "go");
    call(d, "BGDesign", {int16_t(2), int16_t(1), int16_t(0), 120.5f, 30.0f});
    QObject* prov = objectOf(d, "DfrmProv");
    ASSERT_NE(prov, nullptr);
    call(prov, "Show", {1});
    QObject* xdesign = objectOf(d, "dfrmxdesign");
    ASSERT_NE(xdesign, nullptr);
    call(xdesign, "ReadAndDraw");
}

// The book as the designer reaches it by name: what it was asked, in order.
class BookByName : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool NoContent MEMBER noContent)

public:
    Q_INVOKABLE void GSelecLoad() { calls << "GSelecLoad"; }
    Q_INVOKABLE bool valjOvning() {
        calls << "valjOvning";
        return true;
    }
    QStringList calls;
    bool noContent = false;
};

TEST_F(StandIns, DesignersGoHasTheAuthorWorkInTheBooksContents) {
    QObject* d = make("Deswick.clsDesigner");
    ASSERT_NE(d, nullptr);
    keepsObjects(d, {"DExercise"});
    call(d, "go"); // no book handed over: nothing to open
    for (bool noContent : {false, true}) {
        SCOPED_TRACE(noContent ? "no contents" : "contents");
        BookByName book;
        book.noContent = noContent;
        ASSERT_TRUE(setByName(d, "DBook", QVariant::fromValue<QObject*>(&book)));
        call(d, "go");
        EXPECT_EQ(book.calls, noContent ? QStringList{"GSelecLoad"}
                                        : QStringList({"GSelecLoad", "valjOvning"}));
        setByName(d, "DBook", QVariant::fromValue<QObject*>(nullptr));
    }
}

TEST_F(StandIns, PortfolioKeepsItsObjectsAndOffersALink) {
    QObject* p = make("Folvane.clsPortfolio");
    ASSERT_NE(p, nullptr);
    keepsObjects(p, {"Ljud", "Student", "Exc", "Book", "net", "User", "g", "links", "anvisprop",
                     "scores", "WList"});
    call(p, "setmessx", {QVariant::fromValue(&peer)});
    EXPECT_TRUE(setByName(p, "mp3", true));
    EXPECT_EQ(getByName(p, "MP3"), true);
    for (const char* m : {"go", "goFavourites", "goHistory", "goRecomm", "AddStat"})
        call(p, m);

    EXPECT_EQ(getByName(p, "Linking"), false);
    QObject* link = objectOf(p, "link");
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(getByName(link, "section"), "");
    EXPECT_TRUE(setByName(link, "RegNr", 0x10203));
    EXPECT_EQ(getByName(link, "regnr"), 0x10203);
    EXPECT_EQ(getByName(link, "ID").toDouble(), 0.0);
}

TEST_F(StandIns, SpeechAnalysisKeepsTheTwoSignals) {
    QObject* x = make("oxmereII.clsoxmere");
    ASSERT_NE(x, nullptr);
    keepsObjects(x, {"Mess", "Ljud", "SSystem", "General", "textwindow", "sanvis"});
    EXPECT_TRUE(setByName(x, "SWorkdir", "/tmp/pupil/"));
    EXPECT_TRUE(setByName(x, "Text", "Hej"));
    call(x, "setsignalfile", {int16_t(1), "/tmp/main.wav"});
    call(x, "setsignalstart", {int16_t(1), 1.5f});
    call(x, "setsignalslut", {int16_t(1), 2.25f});
    call(x, "setSignalFile", {int16_t(2), "/tmp/pupil.wav"});
    call(x, "setsignalfile", {int16_t(3), "/tmp/ignored.wav"});
    call(x, "go");
    EXPECT_EQ(call(x, "signalfile", {1}), "/tmp/main.wav");
    EXPECT_EQ(call(x, "signalstart", {1}).toFloat(), 1.5f);
    EXPECT_EQ(call(x, "signalslut", {1}).toFloat(), 2.25f);
    EXPECT_EQ(call(x, "signalfile", {2}), "/tmp/pupil.wav");
    EXPECT_EQ(call(x, "signalfile", {3}), "");
    EXPECT_EQ(getByName(x, "swORKDIR"), "/tmp/pupil/");
}

// The intonation display's row is served by the stand-ins until the library
// is built: it passes the row's lowest version and records each Go with
// what it was handed; the score comes back as it went.
TEST_F(StandIns, IntonationDisplayPassesItsRowAndRecordsGo) {
    const clsDLLObject::Row& row = clsDLLObject::standardTable().at(3);
    EXPECT_EQ(row.progId, "kerrowin700.clsKerrowin");
    throwOnExit(true);
    QObject* k = nullptr;
    EXPECT_NO_THROW(k = loader.MyObj(3));
    throwOnExit(false);
    ASSERT_NE(k, nullptr);
    EXPECT_GE(call(k, "Version").toInt(), row.minVersion);
    EXPECT_TRUE(call(k, "Path").toString().contains("stand-in", Qt::CaseInsensitive));
    keepsObjects(k, {"Mess", "ljud", "LAnvis", "TextWindow"});
    EXPECT_TRUE(setByName(k, "homedir", "/home/"));
    call(k, "setsignalfile", {1, "/w/main.wav"});
    call(k, "setsignalstart", {1, 1.5f});
    call(k, "setsignalslut", {1, 3.0f});
    call(k, "setsignalfile", {2, "/p/0T.wav"});
    call(k, "setsignalslut", {2, 1000.0f});
    EXPECT_TRUE(setByName(k, "Score", 5));
    EXPECT_TRUE(setByName(k, "text", "Hej du"));
    EXPECT_EQ(call(k, "Go"), true);
    EXPECT_EQ(getByName(k, "score"), 5);
    EXPECT_EQ(call(k, "Calls").toStringList(),
              QStringList({"Go /w/main.wav 1.5-3 /p/0T.wav 0-1000 \"Hej du\" score 5"}));
}

TEST_F(StandIns, WaveDisplayRecordsItsMakingAndRelease) {
    QObject* w = loader.MyObj(6);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(call(w, "Calls").toStringList(), QStringList({"made"}));
    QPointer<QObject> alive = w;
    loader.release(6);
    EXPECT_TRUE(alive.isNull());
}

} // namespace

#include "StandIns_test.moc"

#pragma once
// The book tests' fixture: a fresh home folder with a system INI file of
// three books (a Linux book, one stored in Windows form and a bare one).
#include "books/BookIni.h"
#include "books/clsBook.h"

#include "core/Exit.h"
#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/Logging.h"
#include "core/SiteConfig.h"
#include "core/clsSystem.h"
#include "platform/FileOps.h"
#include "platform/Ini.h"
#include "platform/Paths.h"
#include "registertree/RegisterContext.h"
#include "tests/support/FakeTransfer.h"
#include "tests/support/FreshHome.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>
#include <map>

namespace talvix::test {

namespace paths = platform::paths;
namespace ini = platform::ini;

// The few texts the book shows, so that the screenshot reads well.
class FewTexts : public ITexts {
public:
    QString tx(int n) override {
        static const std::map<int, QString> t = {
            {102, "OK"},
            {105, "Cancel"},
            {153, "Settings"},
            {2714, "The folder ] could not be created"},
            {3420, "Permission to store data in ] is required."},
            {3524, "Internet support"}};
        auto it = t.find(n);
        return it != t.end() ? it->second : QStringLiteral("Text Error %1").arg(n);
    }
    bool LoadLanguage(const QString&) override { return true; }
};

// The program's screen scale, left as it is.
struct KeepScreen : IBookScreen {
    void SetScreenScale(float, float) override {}
};

class BookTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The book itself is new: fresh_ started afresh before it was taken.
        the::setTexts(&texts);
        the::bookParts().screen.connect(screen);
        net.make = [] { return nullptr; }; // no server
        net.connect();
        throwOnExit(true);
    }
    void TearDown() override { freshStart(); }

    // Writes the system INI file (CR LF) and starts the system on it.
    void writeIni(const QString& text) {
        QString crlf = text;
        crlf.replace("\n", "\r\n");
        iniPath = dir.write("home/talvix.ini", crlf.toLatin1());
        ini::clearCache();
        the::system().Init({"Homedir=" + dir.file("home")});
        the::siteConfig().farlinkserver.Path = "/srv/books";
    }
    QByteArray iniBytes() const { return dir.read("home/talvix.ini"); }
    // A folder below the temporary folder, without its final "/".
    QString at(const QString& name) const { return dir.path() + name; }

    // The fixture: a Linux book, a book stored in Windows form and a bare one.
    void writeFixture() {
        writeIni(QString("[SYSTEM]\n"
                         "language=English\n"
                         "Kod=sesam\n"
                         "\n"
                         "[Grammar1]\n"
                         "Title=Grammar for beginners\n"
                         "XDrive1=\n"
                         "XDir1=%1\n"
                         "XDrive2=\n"
                         "XDir2=%2\n"
                         "Exercisedrive=\n"
                         "Exercisedir=%3\n"
                         "ResourceDrive=\n"
                         "Resourcedir=%4\n"
                         "Corrdrive=\n"
                         "Corrdir=\n"
                         "Internet=True\n"
                         "IntReceive=True\n"
                         "IntSendAlways=False\n"
                         "IntOnlyTVX=True\n"
                         "InterPath=grammar1\n"
                         "NoPoints=False\n"
                         "StartEX=10203\n"
                         "TitleX=40\n"
                         "\n"
                         "; kept as it is\n"
                         "[Windows]\n"
                         "XDrive1=c:\\\n"
                         "XDir1=\\Talvix\\\n"
                         "XDrive2=C:\n"
                         "XDir2=\\Books\\Ex\n"
                         "\n"
                         "[Bare]\n"
                         "Title=\n")
                     .arg(at("work"), at("g1/ex"), at("g1/cont"), at("g1/res")));
    }

    FewTexts texts;
    KeepScreen screen;
    TestNetServices net;
    test::TempDir dir;
    test::ScriptedDialogs dialogs;
    QString iniPath;
    FreshStartHere fresh_;
    clsBook& book = the::book();
};

} // namespace talvix::test

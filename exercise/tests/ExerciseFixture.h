#pragma once
// The current exercise's tests: a fresh home with the book "Verbs" (its
// register in home/verbs/cont/, exercise folders in home/verbs/ex/, the
// working folder home/verbs/work/ or, with equal prefixes, the exercise
// folder itself), and an exercise of it made current as the book's choice
// leaves it: the book register's path read from the list files and
// SetupNewRegNr called.
//   1 Present tense   101 Regular   10101 Ex 1, 10102 Ex 2
#include "books/BookIni.h"
#include "books/clsBook.h"
#include "core/Exit.h"
#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/SiteConfig.h"
#include "core/clsBasicData.h"
#include "exercise/run/clsExercise.h"
#include "platform/Component.h"
#include "platform/FileOps.h"
#include "platform/Ini.h"
#include "platform/Paths.h"
#include "platform/Vb.h"
#include "registertree/RegisterContext.h"
#include "registertree/RegisterFiles.h"
#include "registertree/RegisterTreeModel.h"
#include "registertree/RegisterTreeWindow.h"
#include "registertree/tests/RegisterFixture.h"
#include "tests/support/FakeTransfer.h"
#include "tests/support/FarlinkObject.h"
#include "tests/support/FreshHome.h"
#include "tests/support/FtpServer.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>
#include <functional>
#include <gtest/gtest.h>

namespace talvix::test {

class ExerciseTexts : public ITexts {
public:
    QString tx(int n) override {
        if (n == 3211) return QStringLiteral("Sending the exercise's list file");
        return QStringLiteral("T%1").arg(n);
    }
    bool LoadLanguage(const QString&) override { return true; }
};

struct SameScreen : IBookScreen {
    void SetScreenScale(float, float) override {}
};

// The site's book server is the loopback server, and the book's transfer
// objects are the transfer library's.
inline void useBookServer(const FtpServer& server, TestNetServices& net) {
    test::useLoopbackBookServer(server);
    net.make = [] { return std::unique_ptr<QObject>(makeFarlink()); };
}

class ExerciseTest : public FreshHome {
protected:
    void SetUp() override {
        FreshHome::SetUp();
        the::setTexts(&texts);
        the::bookParts().screen.connect(screen);
        net.make = [] { return nullptr; }; // no server unless a test makes one
        net.connect();
        throwOnExit(true);
    }

    QString folder(const QString& name) const { return home.path() + "verbs/" + name + "/"; }
    QString listFile(int32_t regNr) const {
        return folder("cont") + platform::vb::Hex(regNr) + ".Tvx";
    }
    static FixtureItem verbs(const QString& exerciseName = "Ex 1") {
        return {0,
                "Verbs",
                {{1,
                  "Present tense",
                  {{0x101,
                    "Regular",
                    {{0x10101, exerciseName, {}, 0, 250, 45000.25}, {0x10102, "Ex 2"}}}}}}};
    }
    // The book's section with its folders (extra keys after them), its
    // register and exercise folders; the book opened.
    void openBook(const QString& extraKeys = {}, bool samePrefixes = false,
                  const FixtureItem& tree = verbs()) {
        const QString work = samePrefixes ? folder("ex") : folder("work");
        QString ini = QString("[SYSTEM]\r\nlanguage=English\r\n\r\n[Verbs]\r\nTitle=Verbs\r\n"
                              "XDir1=%1\r\nXDir2=%2\r\nExercisedir=%3\r\n")
                          .arg(work, folder("ex"), folder("cont"));
        for (const QString& line : extraKeys.split('\n', Qt::SkipEmptyParts))
            ini += line + "\r\n";
        home.write("talvix.ini", ini.toLatin1());
        platform::ini::clearCache();
        writeRegister(folder("cont"), ".Tvx", tree);
        for (int32_t n : {0x10101, 0x10102})
            QDir().mkpath(folder("ex") + platform::vb::Hex(n));
        ASSERT_TRUE(the::book().SetSection("Verbs"));
    }
    // The exercise made current with its register path, its work folder made.
    void choose(int32_t regNr) {
        RegisterContext& book = the::registers().BookRegister;
        int32_t n = regNr;
        for (int level = 3; level >= 1; --level, n /= 256)
            book.Path[level] = readListFileRecord(FileName(book, n), 1);
        book.Path[0] = readListFileRecord(FileName(book, 0), 1);
        exercise().SetupNewRegNr(regNr);
        QDir().mkpath(exercise().Workdir());
    }

    ExerciseTexts texts;
    SameScreen screen;
    TestNetServices net;
    ScriptedDialogs dialogs;
    TestClock clock{QDateTime(QDate(2026, 3, 14), QTime(10, 30))};
    // Made anew by each test's fresh start.
    static clsExercise& exercise() { return the::exercise(); }
};

// The contents window as far as its StatID index goes: stamp() enters an
// exercise's StatID, and connect() makes it the program's contents window.
// Its rename of the loaded exercise runs renaming.
class IndexContents : public IRegisterTreeWindow {
public:
    void Load() override {}
    void Unload() override {}
    bool isLoaded() const override { return true; }
    void ShowModal() override {}
    bool Cancelled() const override { return false; }
    QString LoadedSection() const override { return "Verbs"; }
    RegisterTreeModel& model() override { return model_; }
    clsNet* RegisterNet() override { return nullptr; }
    std::optional<bool> CreateNewItem() override { return std::nullopt; }
    void ImportElevfil() override {}
    void Exportera(int) override {}
    void Rename() override {
        if (renaming) renaming();
    }
    std::function<void()> renaming;

    void stamp(int32_t regNr, double statId) {
        model_.statIds.add(StatIdIndex::keyOf(statId), platform::vb::Hex(regNr) + "X");
    }
    void connect() { the::registerTreeWindows().contents.connect(*this); }

private:
    RegisterTreeModel model_;
};

} // namespace talvix::test

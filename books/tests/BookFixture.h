#pragma once
// The book tests' fixtures: a fresh home folder with a system INI file of
// three books (a Linux book, one stored in Windows form and a bare one);
// and for choosing and stepping, a book with its register on disk and
// doubles of the parts the book calls (the contents window, the current
// exercise, its window and the scores).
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
#include "registertree/BuildRegisterTree.h"
#include "registertree/RegisterContext.h"
#include "registertree/RegisterFiles.h"
#include "registertree/RegisterTreeWindow.h"
#include "registertree/tests/RegisterFixture.h"
#include "tests/support/ExerciseDouble.h"
#include "tests/support/ExerciseWindowDouble.h"
#include "tests/support/FakeTransfer.h"
#include "tests/support/FreshHome.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <vector>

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
            {107, "Yes"},
            {108, "No"},
            {3401, "There are no more exercises on this topic."},
            {3402, "This is the first exercise on this topic."},
            {3403, "The exercise is not available"},
            {3404, "This exercise is a test that cannot be made today"},
            {3411, "You cannot resume the test today!"},
            {3416, "The TVX-file for the exrecise is missing"},
            {3417, "Not the correct cdrom for ]. Change and click OK"},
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

// ---- choosing and stepping ---------------------------------------------------

// The contents window: its load builds the real tree from WorkingRegister
// (fetching first for an internet register, through the book's
// connection); ShowModal plays the pupil: it opens `choice` as the
// window's opening walk does (Path 3, 2 and 1 from the list files), or
// goes back when there is none.
class ContentsDouble : public IRegisterTreeWindow {
public:
    void Load() override {
        if (loaded_) return;
        ++loads;
        RegisterContext& work = the::registers().WorkingRegister;
        model_ = RegisterTreeModel();
        BuildRegisterTree(work, model_, work.IntReceive ? &the::book().net() : nullptr).build();
        loaded_ = true;
    }
    void Unload() override {
        ++unloads;
        loaded_ = false;
        model_ = RegisterTreeModel();
    }
    bool isLoaded() const override { return loaded_; }
    void ShowModal() override {
        Load();
        ++shows;
        cancelled_ = !choice;
        if (choice) open(*choice);
    }
    bool Cancelled() const override { return cancelled_; }
    QString LoadedSection() const override { return loaded_ ? model_.LoadedSection : QString(); }
    RegisterTreeModel& model() override {
        Load();
        return model_;
    }
    clsNet* RegisterNet() override { return &the::book().net(); }
    // The designer's new exercise: `create` (when set) works on
    // WorkingRegister as the window would, whatever the result.
    std::optional<bool> CreateNewItem() override {
        ++creates;
        if (create) create(the::registers().WorkingRegister);
        return createResult;
    }
    void ImportElevfil() override {}
    void Exportera(int) override {}
    void Rename() override {}
    void connect() { the::registerTreeWindows().contents.connect(*this); }

    std::optional<int32_t> choice;
    std::optional<bool> createResult;
    std::function<void(RegisterContext&)> create;
    int loads = 0;
    int unloads = 0;
    int shows = 0;
    int creates = 0;

private:
    void open(int32_t regNr) {
        RegisterContext& work = the::registers().WorkingRegister;
        for (int level = 3; level >= 1; --level, regNr /= 256)
            work.Path[level] = readListFileRecord(paths::resolve(FileName(work, regNr)), 1);
    }
    RegisterTreeModel model_;
    bool loaded_ = false;
    bool cancelled_ = false;
};

// The current exercise: SetNewDir prepares (and records) the exercise,
// BytNSetup makes it the one loaded last.
struct BookExercise : test::ExerciseDouble {
    bool BytNSetup() override {
        loaded = regNr;
        loadedSection = sectionName;
        return true;
    }
    void RemoveWorkdir() override { loaded = 0; }
    bool LastLoaded(int32_t n, const QString& s) override {
        return loaded != 0 && !loadedSection.isEmpty() && n == loaded &&
               s.compare(loadedSection, Qt::CaseInsensitive) == 0;
    }
    int32_t RegNr() const override { return regNr; }
    QString section() const override { return sectionName; }
    void SetupNewRegNr(int32_t n) override { regNr = n; }
    bool SetNewDir(int32_t n, bool create) override {
        prepared.push_back(n);
        lastCreate = create;
        if (!prepares) return false;
        regNr = n;
        sectionName = the::book().section();
        return true;
    }
    bool OpenWebFile() override {
        ++webOpens;
        return true;
    }
    bool TypeSelected() const override { return typeSelected; }
    void setTypeSelected(bool selected) override { typeSelected = selected; }
    // Exercise n of the open book is open in the exercise window.
    void open(int32_t n) {
        regNr = n;
        sectionName = the::book().section();
        BytNSetup();
    }

    int32_t regNr = 0;
    QString sectionName;
    int32_t loaded = 0;
    QString loadedSection;
    bool prepares = true;
    std::vector<int32_t> prepared;
    bool lastCreate = false; // SetNewDir's create of its last call
    bool typeSelected = false;
    int webOpens = 0;
};

struct ScoresDouble : IScores {
    void GoTracking() override {}
    void ViewStat() override {}
    bool DoneBefore(const RegisterListRecord&) override { return doneBefore; }
    void SetSymbol(RegisterNodes&) override {}
    bool doneBefore = false;
};

// The book "Verbs" with its register in home/verbs/cont/ and an exercise
// folder for each exercise in home/verbs/ex/:
//   1 Present tense   101 Regular   10101 Ex 1, 10102 Ex 2 (hidden), 10103 Ex 3
//                     102 Irregular 10201 Ex 4, 10202 Ex 5
//   2 Questions       201 Yes/no    20101 Ex 6
// Every exercise has its own stamp, 45000 + its number / 1e6.
class ChoosingTest : public FreshHome {
protected:
    void SetUp() override {
        FreshHome::SetUp();
        the::setTexts(&texts);
        the::bookParts().screen.connect(screen);
        the::registerTreeParts().book.connect(book());
        net.make = [] { return nullptr; }; // no server
        net.connect();
        contents.connect();
        ProgramParts& parts = the::parts();
        parts.exercise.connect(exercise);
        parts.exerciseWindow.connect(window);
        parts.titleSurface.connect(window);
        parts.scores.connect(scores);
        throwOnExit(true);
    }

    static double stampOf(int32_t regNr) { return 45000.0 + regNr / 1e6; }
    static FixtureItem item(int32_t regNr, const QString& name, int16_t hidden = 0) {
        return {regNr, name, {}, hidden, 250, stampOf(regNr)};
    }
    static FixtureItem verbs() {
        return {0,
                "Verbs",
                {{1,
                  "Present tense",
                  {{0x101,
                    "Regular",
                    {item(0x10101, "Ex 1"), item(0x10102, "Ex 2", 1), item(0x10103, "Ex 3")}},
                   {0x102, "Irregular", {item(0x10201, "Ex 4"), item(0x10202, "Ex 5")}}}},
                 {2, "Questions", {{0x201, "Yes/no", {item(0x20101, "Ex 6")}}}}}};
    }
    QString folder(const QString& name) const { return home.path() + "verbs/" + name + "/"; }
    QString listFile(int32_t regNr) const {
        return folder("cont") + (regNr ? platform::vb::Hex(regNr) : QString("X0")) + ".Tvx";
    }
    // The system INI file with the book's section (extra keys after its
    // folders), the register and the exercise folders; the book opened.
    // localRegister false: the register and the exercise folders are left
    // to come from the book server.
    void openBook(const QString& extraKeys = {}, const FixtureItem& tree = verbs(),
                  bool localRegister = true) {
        QString ini =
            QString("[SYSTEM]\r\nlanguage=English\r\n\r\n[Verbs]\r\nTitle=Verbs in use\r\n"
                    "XDir1=%1\r\nXDir2=%2\r\nExercisedir=%3\r\n")
                .arg(home.path() + "work", folder("ex"), folder("cont"));
        for (const QString& line : extraKeys.split('\n', Qt::SkipEmptyParts))
            ini += line + "\r\n";
        home.write("talvix.ini", ini.toLatin1());
        ini::clearCache();
        if (localRegister) {
            writeRegister(folder("cont"), ".Tvx", tree);
            for (int32_t n : {0x10101, 0x10102, 0x10103, 0x10201, 0x10202, 0x20101})
                QDir().mkpath(folder("ex") + platform::vb::Hex(n));
        }
        ASSERT_TRUE(book().SetSection("Verbs"));
    }
    // Rewrites an exercise's own list file with a changed record.
    void changeOwnRecord(int32_t regNr, const std::function<void(RegisterListRecord&)>& change) {
        RegisterListRecord r = readListFileRecord(listFile(regNr), 1);
        change(r);
        ASSERT_TRUE(writeList(listFile(regNr), r, {}));
    }
    // The pupil chooses regNr in the contents window (nullopt: back).
    bool choose(std::optional<int32_t> regNr) {
        contents.choice = regNr;
        clsLink none;
        return book().väljÖvning(none);
    }
    bool follow(int32_t regNr, double statId = 0) {
        clsLink link{book().section(), regNr, statId};
        return book().väljÖvning(link);
    }
    const RegisterContext& bookRegister() const { return the::registers().BookRegister; }
    // Made anew by each test's fresh start.
    static clsBook& book() { return the::book(); }

    FewTexts texts;
    KeepScreen screen;
    TestNetServices net;
    ScriptedDialogs dialogs;
    TestClock clock;
    ContentsDouble contents;
    BookExercise exercise;
    ExerciseWindowDouble window;
    ScoresDouble scores;
};

// ---- the library -------------------------------------------------------------

// Texts that show their number ("T270 English1"), with the captions the
// library uses.
class NumberTexts : public ITexts {
public:
    QString tx(int n) override {
        static const std::map<int, QString> t = {{102, "OK"},      {107, "Yes"},
                                                 {108, "No"},      {115, "Exit Talvix"},
                                                 {156, "Visible"}, {169, "Invisible"}};
        auto it = t.find(n);
        return it != t.end() ? it->second : QStringLiteral("T%1 ]").arg(n);
    }
    bool LoadLanguage(const QString&) override { return true; }
};

// The pupil register: statistics and the books it lets pupils see.
struct LibraryPupils : IPupilRegister {
    void SelectPup() override {}
    bool CheckPupils() override { return true; }
    void UnloadRegisterTree() override {}
    void SendPupilData() override { ++sends; }
    bool NoStat() const override { return noStat; }
    bool SelfAdd() const override { return false; }
    clsNet* net() override { return nullptr; }
    void setTempNoStat(bool on) override { noStat = on; }
    bool IsBookVisible(const QString& s) const override {
        return !hiddenBooks.contains(s, Qt::CaseInsensitive);
    }
    bool noStat = false;
    QStringList hiddenBooks;
    int sends = 0;
};

struct LibraryStudent : IStudent {
    void anmälan2() override {}
    bool HasPortfolio() const override { return portfolio; }
    QString elevfil() const override { return file; }
    bool portfolio = false;
    QString file;
};

// The contents window as far as the library looks at it.
class LibraryContents : public IRegisterTreeWindow {
public:
    void Load() override {}
    void Unload() override {
        ++unloads;
        loadedSection.clear();
    }
    bool isLoaded() const override { return !loadedSection.isEmpty(); }
    void ShowModal() override {}
    bool Cancelled() const override { return cancelled; }
    QString LoadedSection() const override { return loadedSection; }
    RegisterTreeModel& model() override { return model_; }
    clsNet* RegisterNet() override { return nullptr; }
    std::optional<bool> CreateNewItem() override { return std::nullopt; }
    void ImportElevfil() override {}
    void Exportera(int) override {}
    void Rename() override {}

    QString loadedSection;
    bool cancelled = false;
    int unloads = 0;

private:
    RegisterTreeModel model_;
};

// A fresh home with the library's neighbours connected; writeIni writes
// the system INI file (CR LF). book(name) gives a section whose folders
// exist below the home folder.
class LibraryTest : public FreshHome {
protected:
    void SetUp() override {
        FreshHome::SetUp();
        the::setTexts(&texts);
        the::bookParts().screen.connect(screen);
        the::registerTreeParts().book.connect(the::book());
        net.make = [] { return nullptr; };
        net.connect();
        ProgramParts& parts = the::parts();
        parts.pupils.connect(pupils);
        parts.student.connect(student);
        parts.exercise.connect(exercise);
        the::registerTreeWindows().contents.connect(contents);
        throwOnExit(true);
    }
    void writeIni(const QString& text) {
        QString crlf = text;
        crlf.replace("\n", "\r\n");
        home.write("talvix.ini", crlf.toLatin1());
        ini::clearCache();
    }
    QByteArray iniBytes() const { return home.read("talvix.ini"); }
    QString iniPath() const { return home.path() + "talvix.ini"; }
    // A book's section with its folders (made, so that it can be started).
    QString book(const QString& name, const QString& extra = {}) const {
        const QString f = home.path() + name.toLower() + "/";
        for (const char* sub : {"work", "ex", "cont"})
            QDir().mkpath(f + sub);
        return QString("[%1]\nXDir1=%2work\nXDir2=%2ex\nExercisedir=%2cont\n%3")
            .arg(name, f, extra);
    }

    NumberTexts texts;
    KeepScreen screen;
    TestNetServices net;
    ScriptedDialogs dialogs;
    LibraryPupils pupils;
    LibraryStudent student;
    LibraryContents contents;
    BookExercise exercise;
};

} // namespace talvix::test

// Web packages: written from the work folder, unpacked from the command
// line's package, refused whole when damaged.
#include "exercise/folder/WebPackage.h"

#include "core/clsSystem.h"
#include "exercise/tests/ExerciseFixture.h"
#include "sound/tests/SoundFixture.h"
#include "tests/support/DisplayDouble.h"

#include <QtEndian>
#include <gtest/gtest.h>

namespace talvix::test {
namespace {

struct MessageLine : DisplayDouble {
    void Message(const QString& text) override { shown << text; }
    QStringList shown;
};

QByteArray length(int32_t n) {
    QByteArray b(4, '\0');
    qToLittleEndian(n, b.data());
    return b;
}

QByteArray entry(const QByteArray& name, const QByteArray& content) {
    return length(int32_t(name.size())) + name + length(int32_t(content.size())) + content;
}

void put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray recordBytes(const RegisterListRecord& record) {
    platform::RecordBuffer buffer(RegisterListRecord::Size);
    record.toBuffer(buffer);
    return buffer.bytes();
}

class WebPackageTest : public ExerciseTest {
protected:
    void SetUp() override {
        ExerciseTest::SetUp();
        display.install();
        openBook();
        choose(0x10101);
    }
    // The system started again with these arguments after the home folder.
    void commandLine(const QStringList& arguments) {
        the::system().Init(QStringList{"Homedir=" + home.path()} + arguments);
    }
    RegisterListRecord& title() { return the::registers().BookRegister.Path[3]; }
    QString unpacked() const { return folder("work"); }
    bool open() { return webpackage::OpenWebFile(exercise().state()); }

    MessageLine display;
    TempDir packages;
};

// Two files make 126 bytes of title record and, for each, 8 bytes of
// lengths, its name and its content; hidden files, sub-folders and a name
// that Windows-1252 cannot hold stay out.
// Opened from a path with a blank and a "-" before further options, the
// package gives the book's working folder both files (replacing one of the
// same name in any letter case) and the title record back.
TEST_F(WebPackageTest, RoundTrip) {
    const QString work = exercise().Workdir();
    const QByteArray data = QByteArray(1024, '\x11') + "words";
    const QByteArray sound = programWave(sweep(3000, 200, 900));
    put(work + "data.tqx", data);
    put(work + "1.wav", sound);
    put(work + ".hidden", "h");
    put(work + QString::fromUtf8("\u540d.wav"), "no Windows-1252 name");
    QDir(work).mkdir("sub");

    const QString package = packages.file("my exercise-1.webquill");
    ASSERT_TRUE(webpackage::SaveWebFile(exercise().state(), package));
    const QByteArray bytes = packages.read("my exercise-1.webquill");
    EXPECT_EQ(bytes, recordBytes(title()) + entry("1.wav", sound) + entry("data.tqx", data));
    EXPECT_EQ(bytes.size(), 126 + 8 + 5 + sound.size() + 8 + 8 + data.size());

    const RegisterListRecord saved = title();
    title() = RegisterListRecord();
    home.write("verbs/work/DATA.TQX", "older");
    commandLine({package, "-NOTEACHER"});
    EXPECT_TRUE(open());
    EXPECT_EQ(exercise().Workdir(), unpacked());
    EXPECT_EQ(home.read("verbs/work/DATA.TQX"), data);
    EXPECT_EQ(home.read("verbs/work/1.wav"), sound);
    EXPECT_FALSE(QFileInfo::exists(unpacked() + "data.tqx"));
    EXPECT_EQ(recordBytes(title()), recordBytes(saved));
    EXPECT_EQ(display.shown, QStringList({"Reading file " + package, ""}));
    EXPECT_TRUE(dialogs.shown().empty());
}

// A missing package, or none named, ends the program after its message.
TEST_F(WebPackageTest, MissingPackageEndsTheProgram) {
    const QString package = packages.file("gone.webquill");
    commandLine({package});
    EXPECT_THROW(open(), ProgramExit);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, "Command line error " + package + " missing");

    dialogs.clear();
    commandLine({});
    EXPECT_THROW(open(), ProgramExit);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, "Command line error ");
}

// A package with its title record only takes the record and says that
// nothing could be read from it.
TEST_F(WebPackageTest, TitleOnly) {
    RegisterListRecord record = title();
    record.Name = "From the package";
    const QString package = packages.write("t.web", recordBytes(record));
    commandLine({package});
    EXPECT_FALSE(open());
    EXPECT_EQ(title().nameText(), "From the package");
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, "Error reading file " + package);
}

struct DamagedPackage {
    const char* name;
    QByteArray afterTitle; // the bytes behind a whole title record
    bool cutTitle = false; // the title record itself cut short
};

class DamagedWebPackage : public WebPackageTest,
                          public ::testing::WithParamInterface<DamagedPackage> {};

// Nothing is unpacked and the title record stays: the package is checked
// whole before anything changes.
TEST_P(DamagedWebPackage, ChangesNothing) {
    const DamagedPackage& row = GetParam();
    RegisterListRecord record = title();
    record.Name = "From the package";
    QByteArray bytes = recordBytes(record) + row.afterTitle;
    if (row.cutTitle) bytes.truncate(100);
    const QString package = packages.write("p.webquill", bytes);
    home.write("verbs/work/data.tqx", "kept");
    const auto before = folderContents(unpacked());
    commandLine({package});
    EXPECT_FALSE(open());
    EXPECT_EQ(title().nameText(), "Ex 1");
    EXPECT_EQ(folderContents(unpacked()), before);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, "Error reading file " + package);
    EXPECT_EQ(display.shown, QStringList({"Reading file " + package, ""}));
}

const QByteArray good = entry("data.tqx", "new data");

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, DamagedWebPackage, ::testing::Values(
    DamagedPackage{"title_cut", good, true},
    DamagedPackage{"name_length_cut", good + QByteArray(3, '\0')},
    DamagedPackage{"name_cut", good + length(10) + "abc"},
    DamagedPackage{"content_length_cut", good + length(3) + "a.b" + QByteArray(2, '\0')},
    DamagedPackage{"content_cut", good + length(3) + "a.b" + length(100) + "short"},
    DamagedPackage{"negative_name_length", good + length(-1) + length(0)},
    DamagedPackage{"negative_content_length", good + length(3) + "a.b" + length(-5)},
    DamagedPackage{"name_too_long", entry(QByteArray(300, 'a'), "x")},
    DamagedPackage{"folder", good + entry("sub/a.wav", "x")},
    DamagedPackage{"backslash", good + entry("..\\a.wav", "x")},
    DamagedPackage{"parent", entry("..", "x") + good},
    DamagedPackage{"drive", good + entry("c:a.wav", "x")},
    DamagedPackage{"empty_name", good + entry("", "x")}),
    RowName());
// clang-format on

struct LinkRow {
    const char* name;
    const char* link; // its name in the work folder
    bool targetThere; // the file it leads to exists
};

class LinkInWorkFolder : public WebPackageTest, public ::testing::WithParamInterface<LinkRow> {};

// A link already in the work folder under an entry's name (any letter
// case) goes, and the entry is written as a file of its own: nothing
// outside the folder is written.
TEST_P(LinkInWorkFolder, IsReplacedNotWrittenThrough) {
    const LinkRow& row = GetParam();
    const QString outside = packages.file("outside.dat");
    if (row.targetThere) put(outside, "outside");
    QDir().mkpath(unpacked());
    ASSERT_TRUE(QFile::link(outside, unpacked() + row.link));
    const QString package = packages.write("l.web", recordBytes(title()) + good);
    commandLine({package});
    EXPECT_TRUE(open());
    EXPECT_EQ(QFileInfo::exists(outside), row.targetThere);
    if (row.targetThere) {
        EXPECT_EQ(packages.read("outside.dat"), "outside");
    }
    const QStringList left = QDir(unpacked()).entryList(QDir::Files | QDir::System | QDir::Hidden);
    ASSERT_EQ(left, QStringList{"data.tqx"});
    EXPECT_FALSE(QFileInfo(unpacked() + "data.tqx").isSymLink());
    EXPECT_EQ(home.read("verbs/work/data.tqx"), "new data");
}

INSTANTIATE_TEST_SUITE_P(Rows, LinkInWorkFolder,
                         ::testing::Values(LinkRow{"SameName", "data.tqx", true},
                                           LinkRow{"OtherCase", "Data.TQX", true},
                                           LinkRow{"Dangling", "data.tqx", false},
                                           LinkRow{"DanglingOtherCase", "DATA.tqx", false}),
                         RowName());

// A file that cannot be written is named (text 4621).
TEST_F(WebPackageTest, UnpackedFileNotWritten) {
    const QString package = packages.write("w.web", recordBytes(title()) + good);
    platform::FileFaults::fail(platform::FileOp::Write, unpacked() + "data.tqx");
    commandLine({package});
    EXPECT_FALSE(open());
    EXPECT_EQ(dialogs.textNumbers(), std::vector<int>({4621}));
}

// A package that cannot be written leaves the old one and says so; so does
// a work folder that is not there.
TEST_F(WebPackageTest, PackageNotWritten) {
    const QString package = packages.write("old.webquill", "old");
    platform::FileFaults::fail(platform::FileOp::Write, package);
    EXPECT_FALSE(webpackage::SaveWebFile(exercise().state(), package));
    EXPECT_EQ(packages.read("old.webquill"), "old");
    exercise().setWorkdir(home.path() + "nowhere/");
    EXPECT_FALSE(webpackage::SaveWebFile(exercise().state(), package));
    EXPECT_EQ(dialogs.textNumbers(), std::vector<int>({4621, 4621}));
}

} // namespace
} // namespace talvix::test

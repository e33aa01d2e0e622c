// The register settings' rules over a fixture register: which changes ask
// the question and exactly which keys each writes, in order, with and
// without a statistics server; Cancel on the question; the visible-books
// list and its round trip through IsBookVisible.
#include "core/SiteConfig.h"
#include "platform/Ini.h"
#include "pupils/RegisterSettings.h"
#include "pupils/ServerRegisters.h"
#include "pupils/VisibleBooks.h"
#include "pupils/tests/PupilFixture.h"
#include "tests/support/FakeTransfer.h"

#include <QDir>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace talvix {
namespace {

namespace mb = platform::mb;
using registersettings::Entries;
constexpr int TextExecute = 508;

class SettingsTest : public test::PupilFixture {
protected:
    void SetUp() override {
        PupilFixture::SetUp();
        services.connect();
    }
    void TearDown() override {
        the::siteConfig().statserver = clsServer{};
        PupilFixture::TearDown();
    }
    void useServer() {
        clsServer& site = the::siteConfig().statserver;
        site.Hostname = "stats.school.example";
        site.Path = "/stats";
    }
    // The section's keys and values, keys upper case, in file order.
    std::vector<std::pair<QString, QString>> stored() const {
        std::vector<std::pair<QString, QString>> all;
        for (const QString& k : platform::ini::keys(ini(), "Pupils_7a"))
            all.emplace_back(k.toUpper(), key("Pupils_7a", k));
        return all;
    }
    // The keys whose value changed or that were added, in file order.
    QStringList written(const std::vector<std::pair<QString, QString>>& before) const {
        const std::map<QString, QString> old(before.begin(), before.end());
        QStringList keys;
        for (const auto& [k, v] : stored()) {
            auto it = old.find(k);
            if (it == old.end() || it->second != v) keys << k;
        }
        return keys;
    }
    test::TestNetServices services;
};

struct ChangeRow {
    const char* name;
    bool server;
    std::function<void(Entries&, const QString& folder)> change;
    QStringList keys; // written, in order; empty: no question at all
};

class SaveSettings : public SettingsTest, public ::testing::WithParamInterface<ChangeRow> {};

TEST_P(SaveSettings, AsksOnceAndWritesTheChangedGroupsOnly) {
    const ChangeRow& row = GetParam();
    if (row.server) useServer();
    QDir().mkpath(dir.path() + "reg");
    QDir().mkpath(dir.path() + "other");
    // Stored in forms the setters do not write, so that every key written
    // shows. Without a server the internet keys are neither shown nor
    // written over.
    useRegister({{"Title", "class 7a"},
                 {"Internet", "true"},
                 {"IntEMail", "true"},
                 {"InterPath", "keep"},
                 {"CancelResults", "1"}});
    Entries e = registersettings::load(pupils());
    row.change(e, dir.path());
    const auto before = stored();
    dialogs.answer(mb::OK);
    EXPECT_FALSE(registersettings::SaveSettings(e, pupils()));
    EXPECT_EQ(dialogs.showedText(TextExecute), !row.keys.isEmpty());
    EXPECT_EQ(written(before), row.keys);
    if (!row.server) {
        EXPECT_EQ(key("Pupils_7a", "Internet"), "true");
        EXPECT_EQ(key("Pupils_7a", "InterPath"), "keep");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Groups, SaveSettings,
    ::testing::Values(
        ChangeRow{"nothing", false, [](Entries&, const QString&) {}, {}},
        ChangeRow{"nothingWithServer", true, [](Entries&, const QString&) {}, {}},
        ChangeRow{"folderCaseOnly",
                  false,
                  [](Entries& e, const QString&) { e.folder = e.folder.toUpper(); },
                  {}},
        ChangeRow{
            "folderSlashOnly", false, [](Entries& e, const QString&) { e.folder.chop(1); }, {}},
        ChangeRow{"folder",
                  false,
                  [](Entries& e, const QString& d) { e.folder = d + "other"; },
                  {"PUPILDIR", "PUPILDRIVE"}},
        ChangeRow{"cancelMode",
                  false,
                  [](Entries& e, const QString&) { e.cancel = 0; },
                  {"CANCELRESULTS"}},
        ChangeRow{"titleCase",
                  false,
                  [](Entries& e, const QString&) { e.title = "Class 7a"; },
                  {"TITLE"}},
        ChangeRow{
            "titleEmpty", false, [](Entries& e, const QString&) { e.title.clear(); }, {"TITLE"}},
        ChangeRow{"mp3NoServer",
                  false,
                  [](Entries& e, const QString&) { e.mp3 = true; },
                  {"MP3", "LOGGING"}},
        ChangeRow{"loggingNoServer",
                  false,
                  [](Entries& e, const QString&) { e.logging = true; },
                  {"MP3", "LOGGING"}},
        ChangeRow{"internetHiddenNoServer",
                  false,
                  [](Entries& e, const QString&) { e.internet = e.email = true; },
                  {}},
        ChangeRow{
            "mp3WithServer",
            true,
            [](Entries& e, const QString&) { e.mp3 = true; },
            {"INTERNET", "INTEMAIL", "INTERPATH", "INTRECEIVE", "INTSENDALWAYS", "MP3", "LOGGING"}},
        ChangeRow{
            "remoteFolder",
            true,
            [](Entries& e, const QString&) { e.remoteFolder = "/other/"; },
            {"INTERNET", "INTEMAIL", "INTERPATH", "INTRECEIVE", "INTSENDALWAYS", "MP3", "LOGGING"}},
        ChangeRow{
            "receive",
            true,
            [](Entries& e, const QString&) { e.receive = true; },
            {"INTERNET", "INTEMAIL", "INTERPATH", "INTRECEIVE", "INTSENDALWAYS", "MP3", "LOGGING"}},
        ChangeRow{"everyGroup",
                  true,
                  [](Entries& e, const QString& d) {
                      e.folder = d + "other";
                      e.cancel = 2;
                      e.title = "7A";
                      e.email = false;
                  },
                  {"TITLE", "INTERNET", "INTEMAIL", "INTERPATH", "CANCELRESULTS", "PUPILDIR",
                   "PUPILDRIVE", "INTRECEIVE", "INTSENDALWAYS", "MP3", "LOGGING"}}),
    test::RowName());

TEST_F(SettingsTest, TheWriteOrderOfTheOptions) {
    // A section that holds only its folder: each key written is added at
    // its end, so the file shows the order of the writes.
    useServer();
    useRegister();
    Entries e = registersettings::load(pupils());
    e.internet = true;
    e.remoteFolder = "7a";
    registersettings::save(e, registersettings::Options, pupils());
    QStringList keys;
    for (const auto& [k, v] : stored())
        keys << k;
    EXPECT_EQ(keys, QStringList({"PUPILDIR", "INTERNET", "INTRECEIVE", "INTSENDALWAYS", "INTERPATH",
                                 "INTEMAIL", "MP3", "LOGGING"}));
    EXPECT_EQ(key("Pupils_7a", "InterPath"), "/7a/");
    pupils().ReadDirDrive();
    EXPECT_EQ(registersettings::relativeRemote(pupils()), "/7a/");
}

TEST_F(SettingsTest, CancelOnTheQuestionKeepsTheDialogAndWritesNothing) {
    useRegister({{"Title", "class 7a"}});
    Entries e = registersettings::load(pupils());
    e.title = "Other";
    e.mp3 = true;
    const auto before = stored();
    dialogs.answer(mb::Cancel);
    EXPECT_TRUE(registersettings::SaveSettings(e, pupils()));
    EXPECT_TRUE(dialogs.showedText(TextExecute));
    EXPECT_TRUE(written(before).isEmpty());
    EXPECT_EQ(stored(), before);
}

TEST_F(SettingsTest, TheFolderIsStoredAsTheRegisterReadsItBack) {
    QDir().mkpath(dir.path() + "Other Folder");
    useRegister();
    Entries e = registersettings::load(pupils());
    e.folder = dir.path() + "Other Folder/";
    registersettings::save(e, registersettings::Folder, pupils());
    EXPECT_EQ(key("Pupils_7a", "PupilDrive"), "");
    pupils().ReadDirDrive();
    EXPECT_EQ(QDir(pupils().Prefix()).canonicalPath(),
              QDir(dir.path() + "Other Folder").canonicalPath());
}

// ---- the books pupils see ----------------------------------------------------------

TEST_F(SettingsTest, VisibleBooksRoundTrip) {
    useRegister();
    const std::vector<QString> keys = {"french", "english", "german"};
    // An empty list: every book visible, and OK then names each of them.
    std::vector<bool> on = visiblebooks::checks(keys, pupils());
    EXPECT_EQ(on, std::vector<bool>({true, true, true}));
    EXPECT_EQ(visiblebooks::list(keys, on), "french english german");

    // The library's order is kept, one blank between, none at the ends.
    pupils().SetandSaveVisibleBooks(visiblebooks::list(keys, {true, false, true}));
    EXPECT_EQ(key("Pupils_7a", "VisibleBooks"), "french german");
    pupils().ReadDirDrive();
    EXPECT_EQ(visiblebooks::checks(keys, pupils()), std::vector<bool>({true, false, true}));
    EXPECT_TRUE(pupils().IsBookVisible("German"));
    EXPECT_FALSE(pupils().IsBookVisible("english"));

    // None checked stores an empty list, which shows every book again.
    pupils().SetandSaveVisibleBooks(visiblebooks::list(keys, {false, false, false}));
    EXPECT_EQ(key("Pupils_7a", "VisibleBooks"), "");
    pupils().ReadDirDrive();
    EXPECT_TRUE(pupils().IsBookVisible("english"));
}

// ---- the registers listed on the statistics server ---------------------------------

TEST(ServerRegisters, OnlyTheCountedWellFormedLinesList) {
    struct Row {
        QStringList lines;
        bool listed;
    };
    const Row rows[] = {
        {{"2", "8b,x", "7A,2026-01-01"}, true},  // case ignored, fields after the name
        {{"1", "8b,x", "7a,2026-01-01"}, false}, // past the count
        {{"5", "7a"}, true},                     // a count past the lines present
        {{"9", "8b"}, false},
        {{"x", "7a"}, false}, // no count
        {{"-1", "7a"}, false},
        {{"2", "", ",7a", " 7a ,y"}, false}, // empty names; the third line not counted
        {{"3", "", ",7a", " 7a ,y"}, true},
        {{}, false},
        {{"1", "7ab"}, false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(serverregisters::listed(row.lines, "Pupils_7a"), row.listed)
            << row.lines.join('|').toStdString();
}

} // namespace
} // namespace talvix

// The pupil's history file: appending to a new, an existing and a damaged
// file, two processes appending at once, the page's summary and detail
// lists, and the page's merged list of typed texts.
#include "platform/RecordFile.h"
#include "platform/Vb.h"
#include "pupils/PupilHistory.h"
#include "tests/support/TestSupport.h"

#include <QDateTime>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace talvix {
namespace {

namespace vb = platform::vb;
using pupilhistory::SlotSize;

StatExerciseRecord event(int16_t kind, int32_t regNr, const QString& name = "Verbs",
                         const QDateTime& when = QDateTime(QDate(2026, 3, 4), QTime(9, 5))) {
    StatExerciseRecord r;
    r.setEventKind(kind);
    r.setRegNr(regNr);
    r.setName(name);
    r.setSaved(vb::toDateSerial(when));
    return r;
}

int16_t countOf(const QString& path) {
    platform::RecordFile f;
    EXPECT_TRUE(f.open(path, SlotSize, platform::RecordFile::Mode::Read));
    return f.read(2).i16(0);
}

class History : public ::testing::Test {
protected:
    QString file() const { return dir.file("Logging.Y"); }
    void writeCount(int16_t count) {
        platform::RecordFile f;
        ASSERT_TRUE(f.open(file(), SlotSize, platform::RecordFile::Mode::ReadWrite));
        platform::RecordBuffer head(SlotSize);
        head.setI16(0, count);
        ASSERT_TRUE(f.write(2, head));
    }
    std::vector<int32_t> regNrs() const {
        std::vector<int32_t> all;
        for (const StatExerciseRecord& r : pupilhistory::read(file()))
            all.push_back(r.RegNr());
        return all;
    }
    test::TempDir dir;
};

TEST_F(History, ANewFileStartsAtRecordThree) {
    ASSERT_TRUE(pupilhistory::append(file(), event(2, 0x10101)));
    ASSERT_TRUE(pupilhistory::append(file(), event(0, 0x10102)));
    EXPECT_EQ(countOf(file()), 2);
    EXPECT_EQ(QFile(file()).size(), 4 * SlotSize);
    platform::RecordFile f;
    ASSERT_TRUE(f.open(file(), SlotSize, platform::RecordFile::Mode::Read));
    EXPECT_EQ(f.read(1).bytes(), QByteArray(SlotSize, '\0')); // never written
    EXPECT_EQ(f.read(3).i32(45), 0x10101);
    EXPECT_EQ(f.read(4).i32(45), 0x10102);
    EXPECT_EQ(regNrs(), (std::vector<int32_t>{0x10101, 0x10102}));
}

TEST_F(History, ACountPastTheFileOrNegativeAppendsAfterTheLastWholeRecord) {
    for (const int16_t damaged : {int16_t(40), int16_t(-3)}) {
        QFile::remove(file());
        ASSERT_TRUE(pupilhistory::append(file(), event(0, 0x10101)));
        ASSERT_TRUE(pupilhistory::append(file(), event(0, 0x10102)));
        writeCount(damaged);
        EXPECT_EQ(regNrs(), (std::vector<int32_t>{0x10101, 0x10102})) << damaged;
        ASSERT_TRUE(pupilhistory::append(file(), event(0, 0x10103)));
        EXPECT_EQ(countOf(file()), 3) << damaged;
        EXPECT_EQ(regNrs(), (std::vector<int32_t>{0x10101, 0x10102, 0x10103})) << damaged;
    }
}

TEST_F(History, ALastRecordWithoutItsPaddingCountsAndAHalfOneDoesNot) {
    ASSERT_TRUE(pupilhistory::append(file(), event(0, 0x10101)));
    ASSERT_TRUE(pupilhistory::append(file(), event(0, 0x10102)));
    // An older writer wrote the record's 485 bytes alone; a cut write less.
    QFile f(file());
    ASSERT_TRUE(f.resize(3 * SlotSize + StatExerciseRecord::Size));
    EXPECT_EQ(regNrs().size(), 2u);
    writeCount(9);
    ASSERT_TRUE(f.resize(3 * SlotSize + 100));
    EXPECT_EQ(regNrs(), (std::vector<int32_t>{0x10101}));
    ASSERT_TRUE(pupilhistory::append(file(), event(0, 0x10105)));
    EXPECT_EQ(regNrs(), (std::vector<int32_t>{0x10101, 0x10105}));
}

TEST_F(History, AMissingFileHasNoEvents) {
    EXPECT_TRUE(pupilhistory::read(file()).empty());
    EXPECT_FALSE(QFile::exists(file()));
}

TEST_F(History, TwoProcessesAppendingAtOnceLoseNoRecord) {
    constexpr int Each = 500;
    ASSERT_TRUE(pupilhistory::append(file(), event(0, 1)));
    std::vector<pid_t> children;
    for (int32_t who : {0x20000, 0x30000}) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            bool all = true;
            for (int i = 0; i < Each; ++i)
                all = pupilhistory::append(file(), event(0, who + i)) && all;
            ::_exit(all ? 0 : 1);
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(countOf(file()), 2 * Each + 1);
    std::vector<int32_t> next = {0x20000, 0x30000};
    for (const StatExerciseRecord& r : pupilhistory::read(file())) {
        if (r.RegNr() == 1) continue;
        int32_t& expected = next[r.RegNr() >= 0x30000 ? 1 : 0];
        EXPECT_EQ(r.RegNr(), expected); // each process's own records in order
        expected = r.RegNr() + 1;
    }
    EXPECT_EQ(next[0], 0x20000 + Each);
    EXPECT_EQ(next[1], 0x30000 + Each);
}

// ---- the page's lists ------------------------------------------------------------

TEST(HistoryLists, OneSummaryLinePerRunComparedWithTheRecordJustBefore) {
    const QDateTime t(QDate(2026, 3, 4), QTime(9, 5));
    const std::vector<StatExerciseRecord> events = {
        event(2, 0x10101, "Verbs", t),
        event(0, 0x10101, "Verbs", t),
        event(3, 0, "", t),
        event(2, 0x10101, "Verbs", t.addSecs(3600)),
        event(4, 0x10101, "Verbs", t),
        event(1, 0x10101, "Verbs", t),
        event(2, 0x10102, "Nouns", t),
    };
    std::vector<QString> texts;
    std::vector<int32_t> data;
    for (const pupilhistory::SummaryLine& l : pupilhistory::summary(events)) {
        texts.push_back(l.text);
        data.push_back(l.regNr);
    }
    // The reset after the general reset of the same exercise is no new run.
    // The name's whole 15-character field, a blank, " Started ".
    const auto run = [](const char* name, const char* when) {
        return QString(name).leftJustified(15) + "  Started " + when;
    };
    EXPECT_EQ(texts, (std::vector<QString>{
                         run("Verbs", "26 03 04  09:05"),
                         "Logging out 26 03 04  09:05 ",
                         run("Verbs", "26 03 04  10:05"),
                         "General reset 26 03 04  09:05 ",
                         run("Nouns", "26 03 04  09:05"),
                     }));
    EXPECT_EQ(data, (std::vector<int32_t>{0x10101, 0, 0x10101, 0, 0x10102}));
}

TEST(HistoryLists, TheDetailOfAnExerciseWithItsScoresAndEveryGeneralReset) {
    StatExerciseRecord saved = event(0, 0x10101);
    saved.setItemCount(4);
    saved.setStatus(1, 2);
    saved.setStatus(2, 4);
    saved.setStatus(3, 1);
    StatExerciseRecord nothingCounts = event(0, 0x10101);
    nothingCounts.setItemCount(1);
    nothingCounts.setStatus(1, 4);
    const std::vector<StatExerciseRecord> events = {
        event(2, 0x10101), saved, event(2, 0x10102), event(4, 0x10102), event(3, 0), nothingCounts,
    };
    EXPECT_EQ(pupilhistory::detail(events, 0x10101),
              (QStringList{" Started 26 03 04  09:05 ", " Saved 26 03 04  09:05 33.3%",
                           "General reset 26 03 04  09:05 ", " Saved 26 03 04  09:05 "}));
    EXPECT_EQ(pupilhistory::detail(events, 0x10102),
              (QStringList{" Started 26 03 04  09:05 ", "General reset 26 03 04  09:05 "}));
    EXPECT_TRUE(pupilhistory::detail({}, 0).isEmpty());
}

TEST(TypedTexts, MergedByNumberInAscendingOrderAndCutAfterThreeHundred) {
    const QStringList lines = {
        "\\012 01 twelve",  "\\007 01 seven", "\\012 02 again", "short",
        "\\a12 01 foreign", "\\003 01 three", "\\300 01 last",  "\\001 01 after the last",
    };
    const auto heading = [](int n) { return n == 7 ? QStringLiteral("H7") : QString(); };
    std::vector<QString> texts;
    std::vector<int> numbers;
    for (const pupilhistory::TypedText& t : pupilhistory::typedTexts(lines, heading)) {
        texts.push_back(t.text);
        numbers.push_back(t.number);
    }
    EXPECT_EQ(numbers, (std::vector<int>{3, 7, 12, 300}));
    EXPECT_EQ(texts, (std::vector<QString>{"3: 01 three", "7:H7 01 seven", "12: 01 twelve 02 again",
                                           "300: 01 last"}));
}

} // namespace
} // namespace talvix

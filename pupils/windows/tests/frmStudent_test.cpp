// The pupil's own page, offscreen, over a fixture history and saved files:
// the exercise list from the results grid, both history lists, the
// recordings and the merged typed texts of a chosen exercise, deselecting,
// each erase answered both ways, playing, the preselection and the
// administrator's page.
#include "books/clsBook.h"
#include "core/ProgramParts.h"
#include "core/clsUser.h"
#include "exercise/run/ExerciseModel.h"
#include "exercise/run/ExerciseState.h"
#include "platform/Vb.h"
#include "pupils/PupilHistory.h"
#include "pupils/tests/PupilFixture.h"
#include "pupils/windows/frmStudent.h"
#include "registertree/RegisterTreeModel.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace talvix {
namespace {

namespace mb = platform::mb;
namespace vb = platform::vb;

constexpr int TextEraseHistory = 4906;
constexpr int TextEraseTexts = 4907;
constexpr int TextEraseSound = 4908;

template <typename W> W* child(QWidget& w, const char* name) {
    W* found = w.findChild<W*>(QString::fromUtf8(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

QStringList items(QComboBox* box) {
    QStringList all;
    for (int i = 0; i < box->count(); ++i)
        all << box->itemText(i);
    return all;
}

// Results grid: columns 0-3 the pupil's own, 4 and 5 exercises, 6 one
// that is no exercise, 7 the total (left out). Answer grid: items 3 and 7.
struct GridDouble : IStudentResultsWindow {
    int Cols(int grid) const override { return grid == 0 ? 8 : 4; }
    int32_t ColData(int grid, int col) const override {
        if (grid == 1) return col == 2 ? 3 : col == 3 ? 7 : 0;
        return col == 4 ? 0x10203 : col == 5 ? 0x10301 : col == 6 ? 0x100 : 0;
    }
    QString TextMatrix(int grid, int row, int col) const override {
        if (grid == 1) return row == 0 ? QStringLiteral("H%1").arg(ColData(1, col)) : QString();
        return row == 1 ? QStringLiteral("Exc%1").arg(col) : QString();
    }
    QString Tag(int) const override { return tag; }
    void setGridVisible(int grid, bool visible) override {
        calls << QStringLiteral("grid %1 %2").arg(grid).arg(visible ? "shown" : "hidden");
    }
    void SetupExGrid(int col) override { calls << QStringLiteral("SetupExGrid %1").arg(col); }
    void ReadAllScores() override { calls << "ReadAllScores"; }
    void PlaySingleSound(const RegisterListRecord& pupil, int line, int shift) override {
        calls << QStringLiteral("play %1 line %2 shift %3")
                     .arg(vb::Hex(pupil.RegNr))
                     .arg(line)
                     .arg(shift);
    }
    QString tag;
    QStringList calls;
};

struct ContentsDouble : test::PupilTreeDouble {
    RegisterTreeModel& model() override { return tree; }
    RegisterTreeModel tree;
};

StatExerciseRecord event(int16_t kind, int32_t regNr, const QString& name, int hour) {
    StatExerciseRecord r;
    r.setEventKind(kind);
    r.setRegNr(regNr);
    r.setName(name);
    r.setSaved(vb::toDateSerial(QDateTime(QDate(2026, 3, 4), QTime(hour, 0))));
    return r;
}

class StudentPage : public test::PupilFixture {
protected:
    void SetUp() override {
        PupilFixture::SetUp();
        the::registerTreeWindows().contents.connect(contents);
        the::pupilParts().resultsWindow.connect(grid);
        useRegister();
        ASSERT_TRUE(the::book().setSection("B1"));
        the::registers().PupilRegister.Path[3] = pupil(0x10101, "Anna");
        ExerciseState& ex = the::exerciseModel().state();
        ex.header.Typ = 0;
        ex.header.UnderTyp = 1;
        ex.header.AntalRader = 4;
        folder = pupils().Prefix() + "10101/";
        QDir().mkpath(folder);
        const QString history = folder + "Logging.Y";
        for (const StatExerciseRecord& r :
             {event(2, 0x10203, "Verbs", 9), event(0, 0x10203, "Verbs", 10),
              event(2, 0x10301, "Nouns", 11), event(2, 0x10203, "Verbs", 12)})
            ASSERT_TRUE(pupilhistory::append(history, r));
        write("B1_10203.0", "RIFF");
        write("B1_10203.m2", "ID3");
        write("B1_10203.X", "\\007 01 seven\r\n\\003 01 three\r\n\\007 02 more\r\n");
    }
    void write(const QString& name, const QByteArray& bytes) {
        QFile f(folder + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    bool exists(const QString& name) const { return QFile::exists(folder + name); }
    QComboBox* box(const char* name) { return child<QComboBox>(page, name); }
    bool shown(const char* name) { return !child<QWidget>(page, name)->isHidden(); }
    void choose(int index) { box("cmbExc")->setCurrentIndex(index); }

    ContentsDouble contents;
    GridDouble grid;
    QString folder;
    frmStudent page;
};

TEST_F(StudentPage, LoadsThePupilTheExercisesAndTheHistory) {
    page.load();
    EXPECT_EQ(student().ElevReg(), "10101");
    EXPECT_TRUE(child<QLabel>(page, "lblElevnamn")->text().endsWith("Anna (10101)"));
    EXPECT_EQ(items(box("cmbExc")), QStringList({"Exc4", "Exc5"}));
    EXPECT_EQ(box("cmbExc")->currentIndex(), -1);
    EXPECT_FALSE(child<QPushButton>(page, "cmdDeselect")->isEnabled());
    EXPECT_FALSE(shown("frmSound"));
    EXPECT_FALSE(shown("Fratext"));
    EXPECT_TRUE(shown("Frame1"));
    // Consecutive events of one exercise are one run.
    const QString verbs = QString("Verbs").leftJustified(15) + "  Started 26 03 04  ";
    const QString nouns = QString("Nouns").leftJustified(15) + "  Started 26 03 04  ";
    EXPECT_EQ(items(box("Combo4")),
              QStringList({verbs + "09:00", nouns + "11:00", verbs + "12:00"}));
    EXPECT_EQ(box("Combo4")->currentIndex(), 2);
    EXPECT_EQ(items(box("Combo5")).size(), 3);
    EXPECT_EQ(box("Combo5")->currentIndex(), 2);
    EXPECT_TRUE(shown("cmdicPortfolio"));
    EXPECT_EQ(portfolio.made, 1);
    EXPECT_TRUE(grid.calls.isEmpty());
}

TEST_F(StudentPage, AChosenExerciseShowsItsRecordingsAndMergedTexts) {
    page.load();
    choose(0);
    EXPECT_EQ(grid.calls, QStringList({"SetupExGrid 4", "ReadAllScores"}));
    EXPECT_TRUE(child<QPushButton>(page, "cmdDeselect")->isEnabled());
    EXPECT_EQ(page.SaveBase, student().Elevmapp() + "/B1_10203");
    EXPECT_EQ(items(box("cmbSound")),
              QStringList({the::texts().FyllI(4909, "1"), the::texts().FyllI(4909, "3")}));
    EXPECT_TRUE(shown("frmSound"));
    EXPECT_EQ(items(box("cmbText")), QStringList({"3:H3 01 three", "7:H7 01 seven 02 more"}));
    EXPECT_TRUE(shown("Fratext"));

    page.cmdPlay_MouseUp(Qt::AltModifier);
    box("cmbSound")->setCurrentIndex(1);
    page.cmdPlay_MouseUp(Qt::NoModifier);
    EXPECT_EQ(grid.calls.mid(2),
              QStringList({"play 10101 line 0 shift 4", "play 10101 line 2 shift 0"}));

    // Deselecting brings the results grid back and leaves the lists.
    grid.calls.clear();
    page.cmdDeselect_Click();
    EXPECT_EQ(grid.calls, QStringList({"grid 1 hidden", "grid 0 shown"}));
    EXPECT_FALSE(child<QPushButton>(page, "cmdDeselect")->isEnabled());
    EXPECT_EQ(box("cmbText")->count(), 2);
}

TEST_F(StudentPage, EachEraseAsksAndNoKeepsTheFiles) {
    page.load();
    choose(0);
    dialogs.answer(mb::No).answer(mb::No).answer(mb::No);
    page.cmdTxtEraze_Click();
    page.cmdSndEraze_Click();
    page.Frame1_RightClick();
    EXPECT_EQ(dialogs.textNumbers(),
              std::vector<int>({TextEraseTexts, TextEraseSound, TextEraseHistory}));
    EXPECT_TRUE(exists("B1_10203.X") && exists("B1_10203.0") && exists("B1_10203.m2"));
    EXPECT_TRUE(exists("Logging.Y"));

    dialogs.clear();
    dialogs.answer(mb::Yes).answer(mb::Yes).answer(mb::Yes);
    page.cmdTxtEraze_Click();
    EXPECT_FALSE(exists("B1_10203.X"));
    EXPECT_FALSE(shown("Fratext"));
    EXPECT_TRUE(shown("frmSound"));
    page.cmdSndEraze_Click();
    EXPECT_FALSE(exists("B1_10203.0") || exists("B1_10203.m2"));
    EXPECT_FALSE(shown("frmSound"));
    page.Frame1_RightClick();
    EXPECT_FALSE(exists("Logging.Y"));
    EXPECT_EQ(box("Combo4")->count(), 0);
    EXPECT_FALSE(shown("Frame1"));
}

TEST_F(StudentPage, WithNoExerciseChosenNothingIsErasedOrAsked) {
    page.load();
    page.cmdTxtEraze_Click();
    page.cmdSndEraze_Click();
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_TRUE(exists("B1_10203.X"));
}

TEST_F(StudentPage, TheGridsTagPreselectsByRegistrationNumber) {
    grid.tag = QString::number(0x10301);
    page.load();
    EXPECT_EQ(box("cmbExc")->currentIndex(), 1);
    EXPECT_TRUE(grid.calls.isEmpty()); // the grid is left as it is
    EXPECT_EQ(page.PreselectColumn, 5);
    EXPECT_FALSE(page.Presetting);
}

TEST_F(StudentPage, TheAdministratorsPageListsNoExercisesButTheHistory) {
    the::user().Administrator = true;
    page.load();
    EXPECT_EQ(box("cmbExc")->count(), 0);
    EXPECT_EQ(box("Combo4")->count(), 3);
    EXPECT_TRUE(shown("Frame1"));
    the::user().Administrator = false;
}

TEST_F(StudentPage, WithoutAHistoryItsFrameIsHidden) {
    QFile::remove(folder + "Logging.Y");
    page.load();
    EXPECT_EQ(box("Combo4")->count(), 0);
    EXPECT_EQ(box("Combo5")->count(), 0);
    EXPECT_FALSE(shown("Frame1"));
}

} // namespace
} // namespace talvix

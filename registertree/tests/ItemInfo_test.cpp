// Renaming, bookmarks, the pupil dialog's code and start-up exercise, the
// item properties, the examination of one list file and the sources of the
// instruction text, over fixture registers on disk.
#include "registertree/ItemInfo.h"

#include "platform/Vb.h"
// moc reads no further than it must: the window's names are not all ASCII.
#ifndef Q_MOC_RUN
#include "registertree/GSelectRules.h"
#include "registertree/tests/GSelectFixture.h"
#endif

#include <QFile>
#include <gtest/gtest.h>

namespace talvix {
namespace {

using gselect::Ctl;
using test::FixtureItem;

// The dialog as a user fills it.
struct ScriptedPupilDialog : IPupilDialog {
    std::optional<PupilDialogData>* seen = nullptr; // what the dialog was given
    std::function<void(PupilDialogData&)> fill;
    void showModal(PupilDialogData& data) override {
        *seen = data;
        if (fill) fill(data);
    }
};

struct PageDouble : IStudentPage {
    int shown = 0;
    void Show() override { ++shown; }
};

class InfoTest : public test::GSelectFixture {
protected:
    void SetUp() override {
        GSelectFixture::SetUp();
        the::setTexts(&texts);
        rules.itemInfo().pupilDialog = [this] {
            auto d = std::make_unique<ScriptedPupilDialog>();
            d->fill = fill;
            d->seen = &seen;
            return d;
        };
        rules.itemInfo().studentPage = &page;
    }
    void load(bool contents) {
        if (contents)
            useContents(
                {0,
                 "Grammar book",
                 {{1,
                   "Verbs",
                   {{0x101,
                     "Present",
                     {{0x10101, "Ex A", {}, 0, 250, 45000.25, "abc"}, {0x10102, "Ex B"}}}}}}},
                true);
        else
            usePupils(test::pupilRegister(), true);
        rules.load();
        rules.show();
    }
    void click(int32_t number) {
        rules.nodeClick(number == 0 ? 1 : rules.model().nodes.indexOf(nodeKey(number)));
    }
    RegisterListRecord own(int32_t number) { return test::readListFileRecord(listFile(number), 1); }
    RegisterListRecord entry(int32_t parent, int place) {
        return test::readListFileRecord(listFile(parent), place + 1);
    }
    QString nodeText(int32_t number) {
        return rules.model().nodes.text(rules.model().nodes.indexOf(nodeKey(number)));
    }

    test::NamingTexts texts;
    GSelectRules rules;
    std::function<void(PupilDialogData&)> fill;
    std::optional<PupilDialogData> seen;
    PageDouble page;
};

// ---- renaming and bookmarks ---------------------------------------------------------

TEST_F(InfoTest, ANameIsShownCleanedAndStoredAsTypedInBothFiles) {
    load(true);
    click(0x10102);
    dialogs.answer(QStringLiteral("A\\B"));
    rules.CmdRenameClick();
    EXPECT_EQ(dialogs.shown()[0].textNumber, 372);
    EXPECT_EQ(nodeText(0x10102), "A      B");
    EXPECT_EQ(rules.view()[Ctl::lblItemName].caption, "A      B");
    EXPECT_EQ(own(0x10102).nameText(), "A\\B");
    EXPECT_EQ(entry(0x101, 2).nameText(), "A\\B");
    EXPECT_EQ(working().Path[3].nameText(), "A\\B"); // the parent's entry as written
}

TEST_F(InfoTest, TheTreesLabelEditRenamesAndAnEmptyAnswerChangesNothing) {
    load(true);
    click(0x10101);
    rules.afterLabelEdit(QStringLiteral("Edited"));
    EXPECT_EQ(entry(0x101, 1).nameText(), "Edited");
    dialogs.cancel();
    rules.CmdRenameClick();
    EXPECT_EQ(own(0x10101).nameText(), "Edited");
}

TEST_F(InfoTest, ALongBookmarkIsCutToEightWithAMessage) {
    load(true);
    click(0x10101);
    dialogs.answer(QStringLiteral("abcdefghij"));
    rules.mnuBookmarkClick();
    EXPECT_EQ(dialogs.shown()[0].text, "New Bookmark");
    EXPECT_EQ(dialogs.shown()[1].text, "Bookmark will be truncated to 8 chars");
    EXPECT_EQ(own(0x10101).Bookmark, "abcdefgh");
    EXPECT_EQ(entry(0x101, 1).Bookmark, "abcdefgh");
    EXPECT_EQ(entry(0x101, 1).nameText(), "Ex A");
}

TEST_F(InfoTest, OnlyARenameAsksWhetherTheExerciseIsTheLoadedOne) {
    load(true);
    click(0x10101);
    exercise.calls.clear();
    dialogs.answer(QStringLiteral("bm"));
    rules.mnuBookmarkClick();
    EXPECT_TRUE(exercise.calls.isEmpty());
    rules.NyttNamn(QStringLiteral("New name"));
    EXPECT_EQ(exercise.calls, QStringList{"LastLoaded 10101 Grammar"});
}

TEST_F(InfoTest, AWrongNumberInRecordOneIsAdjustedWithText432) {
    load(true);
    RegisterListRecord wrong = own(0x10102);
    wrong.RegNr = 0x10105;
    test::writeList(listFile(0x10102), wrong, {});
    click(0x10102);
    rules.NyttNamn(QStringLiteral("Fixed"));
    EXPECT_TRUE(dialogs.showedText(432));
    EXPECT_EQ(own(0x10102).RegNr, 0x10102);
}

TEST_F(InfoTest, AnEmptyOwnFileTakesTheParentsEntry) {
    load(true);
    QFile(listFile(0x10101)).resize(0);
    click(0x10101);
    rules.NyttNamn(QStringLiteral("Renamed"));
    const RegisterListRecord r = own(0x10101);
    EXPECT_EQ(r.RegNr, 0x10101);
    EXPECT_EQ(r.nameText(), "Renamed");
    EXPECT_EQ(r.StatID, 45000.25);
    EXPECT_EQ(r.bookmarkText(), "abc");
}

// ---- the pupil dialog ------------------------------------------------------------------

struct CodeCase {
    const char* name;
    bool opened;
    const char* codeText;
    float stored; // the code afterwards
    int refusal;  // the text shown instead, 0 none
};

class PupilCodes : public InfoTest, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(PupilCodes, KeepTheStoredCodeUnlessOpenedAndChanged) {
    const CodeCase& c = GetParam();
    load(false);
    fill = [&](PupilDialogData& d) {
        d.name = QStringLiteral("Anna B");
        d.codeOpened = c.opened;
        d.codeText = QString::fromUtf8(c.codeText);
        d.startText = QStringLiteral("10201");
    };
    click(0x10101);
    rules.CmdRenameClick();
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->codeFile, listFile(0x10101));
    EXPECT_TRUE(seen->startShown);
    EXPECT_EQ(seen->name, "Anna");
    const RegisterListRecord r = own(0x10101);
    EXPECT_EQ(r.PersonalCode, c.stored);
    if (c.refusal) {
        EXPECT_TRUE(dialogs.showedText(c.refusal));
        EXPECT_EQ(r.nameText(), "Anna");
    } else {
        EXPECT_EQ(r.nameText(), "Anna B");
        EXPECT_EQ(r.StartExercise, 0x10201);
        EXPECT_EQ(entry(0x101, 1).nameText(), "Anna B");
    }
}

INSTANTIATE_TEST_SUITE_P(GSelect, PupilCodes,
                         ::testing::Values(CodeCase{"NeverOpened", false, "", 1234, 0},
                                           CodeCase{"OpenedAndKept", true, "1234", 1234, 0},
                                           CodeCase{"OpenedAndChanged", true, "4321", 4321, 0},
                                           CodeCase{"Rounded", true, "12.6", 13, 0},
                                           CodeCase{"Emptied", true, "  ", 1234, 0},
                                           CodeCase{"TooLarge", true, "10000", 1234, 3010},
                                           CodeCase{"Negative", true, "-2", 1234, 3010},
                                           CodeCase{"NotANumber", true, "12a", 1234, 3011}),
                         test::RowName());

TEST_F(InfoTest, AClassShowsOnlyTheNameAndACancelChangesNothing) {
    load(false);
    fill = [](PupilDialogData& d) { d.name = PupilDialogCancelled; };
    click(1);
    rules.CmdRenameClick();
    ASSERT_TRUE(seen);
    EXPECT_TRUE(seen->codeFile.isEmpty());
    EXPECT_FALSE(seen->startShown);
    EXPECT_EQ(own(1).nameText(), "Class 7A");
    EXPECT_EQ(nodeText(1), "Class 7A");
}

// ---- item properties ------------------------------------------------------------------

TEST_F(InfoTest, PropertiesOfTheRootAndAnExerciseInBookContents) {
    load(true);
    click(0);
    rules.mnuNameClick();
    click(0x10101);
    rules.mnuNameClick();
    ASSERT_EQ(dialogs.shown().size(), 3u);
    EXPECT_EQ(dialogs.shown()[0].text, "<397>: Grammar book");
    EXPECT_EQ(dialogs.shown()[1].text, "<399> B3.0.1: 10101 Ex A Bookmark abc     ");
    EXPECT_EQ(dialogs.shown()[2].text, "ID: 045000.250000");
}

TEST_F(InfoTest, PropertiesInAPupilRegister) {
    load(false);
    click(1);
    rules.mnuNameClick();
    click(0x10101);
    rules.mnuNameClick();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, "<399> P1.0.1: 1 Class 7A");
    EXPECT_EQ(page.shown, 1);
    EXPECT_EQ(the::registers().PupilRegister.Path[3].nameText(), "Anna");
}

// ---- examining one list file ---------------------------------------------------------------

struct ExamCase {
    const char* name;
    int32_t number;
    std::vector<int32_t> children;
    int claimed; // ChildCount in record 1, -1: as many as listed
    int result;
    bool gaps;
};

class Examine : public InfoTest, public ::testing::WithParamInterface<ExamCase> {};

TEST_P(Examine, GivesTheBitsAndTheGaps) {
    const ExamCase& c = GetParam();
    const QString file = dir.path() + "exam.Tvx";
    RegisterListRecord own;
    own.RegNr = c.number;
    own.Name = "Topic";
    own.ChildCount = static_cast<int16_t>(c.claimed < 0 ? int(c.children.size()) : c.claimed);
    std::vector<RegisterListRecord> children;
    for (int32_t n : c.children) {
        children.emplace_back();
        children.back().RegNr = n;
    }
    test::writeList(file, own, children);
    const Examination found = examineListFile(file, c.number, QStringLiteral("Topic"), false);
    EXPECT_EQ(found.result, c.result);
    EXPECT_EQ(found.gaps, c.gaps);
}

INSTANTIATE_TEST_SUITE_P(
    GSelect, Examine,
    ::testing::Values(ExamCase{"Consecutive", 0x101, {0x10101, 0x10102, 0x10103}, -1, 0, false},
                      ExamCase{"Gaps", 0x101, {0x10101, 0x10103, 0x10104}, -1, 0, true},
                      ExamCase{"Short", 0x101, {0x10101, 0x10102, 0x10103}, 5, 16, false},
                      ExamCase{"OtherParentAndOrder", 0x101, {0x10102, 0x10201}, -1, 4, true},
                      ExamCase{"OutOfOrderUnderAnother", 0x101, {0x10201, 0x10102}, -1, 12, true},
                      ExamCase{"TheRoot", 0, {1, 2}, -1, 0, false}),
    test::RowName());

TEST_F(InfoTest, ExaminingReportsNamesUnopenedFilesAndShownNumbers) {
    load(true);
    click(0x101);
    rules.mnuGranskaClick();
    EXPECT_EQ(dialogs.shown().back().text, "File " + listFile(0x101) + " No errors found!");
    rules.model().ShowRegNos = true; // the bare name is then a name error
    rules.mnuGranskaClick();
    EXPECT_EQ(dialogs.shown().back().text, "File " + listFile(0x101) + " Errors found (2)");
    rules.model().ShowRegNos = false;
    QFile::remove(listFile(0x101));
    rules.mnuGranskaClick();
    EXPECT_TRUE(dialogs.shown().back().text.endsWith(" Errors found (64)"));
}

// ---- the instruction text and the test settings ------------------------------------------

TEST_F(InfoTest, TheInstructionTextComesFromTheBookOrTheScreenTexts) {
    load(true);
    ItemInfo& info = rules.itemInfo();
    EXPECT_EQ(info.instructionText(), "rtf:Contenstud");
    book.resourcePrefix = dir.path() + "res/";
    EXPECT_EQ(info.instructionText(), "rtf:Contenstud"); // listed nowhere, missing
    dir.write("res/CONTENTSTUD.rtf", "{\\rtf1 own}");
    EXPECT_EQ(info.instructionText(), "{\\rtf1 own}");
    the::user().Designer = true;
    EXPECT_EQ(info.instructionText(), "rtf:ContentTeach");
    the::user().Designer = false;
    working().IsContents = false;
    EXPECT_EQ(info.instructionText(), "rtf:regstud");
    the::user().Administrator = true;
    EXPECT_EQ(info.instructionText(), "rtf:REGTEACH");
}

class FormDouble : public QObject {
    Q_OBJECT
public:
    int shownWith = 0;
    Q_INVOKABLE void Show(int how) { shownWith = how; }
};

class DesignerDouble : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* DfrmProv READ frmProv CONSTANT)
public:
    FormDouble form;
    QObject* frmProv() { return &form; }
};

TEST_F(InfoTest, TestSettingsNeedTheDesignerAndShowItsForm) {
    load(true);
    click(0x10102);
    exercise.calls.clear();
    rules.mnuProvClick();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_TRUE(exercise.calls.isEmpty());
    DesignerDouble designer;
    rules.itemInfo().designer = [&] { return &designer; };
    rules.mnuProvClick();
    EXPECT_EQ(designer.form.shownWith, 1);
    EXPECT_EQ(the::registers().BookRegister.Path[3].nameText(), "Ex B");
    EXPECT_TRUE(exercise.calls.contains("SetupNewRegNr 10102"));
}

} // namespace
} // namespace talvix

#include "ItemInfo_test.moc"

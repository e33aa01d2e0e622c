#include "exercise/page/clsKnappar.h"

#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/clsBasicData.h"
#include "exercise/run/clsExercise.h"
#include "exercise/tests/ButtonFixture.h"
#include "exercise/tests/FileDamage.h"
#include "tests/support/FreshHome.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <random>

namespace talvix {
namespace {

namespace at = test::at;
using test::RawButton;

class NumberTexts : public ITexts {
public:
    QString tx(int n) override { return QStringLiteral("T%1").arg(n); }
    bool LoadLanguage(const QString&) override { return true; }
};

QByteArray button(const QByteArray& caption, const QByteArray& linkB = {}) {
    return RawButton(235, caption, "help", "{\\rtf1 " + caption + "}")
        .setText(at::LinkB, 8, QString::fromLatin1(linkB))
        .bytes();
}

class ButtonSetTest : public test::FreshHome {
protected:
    void SetUp() override {
        FreshHome::SetUp();
        the::setTexts(&texts);
        owner.work = home.path() + "work/";
        owner.marking = home.path() + "k10101/";
        QDir().mkpath(owner.work);
        set.setOwner(&owner);
    }

    static void write(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray readBack(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString workFile() const { return owner.work + "Buttons.tvx"; }
    // Every slot holds a button captioned "sentinel".
    void fillSlots() {
        for (int i = 1; i <= clsKnappar::Slots; ++i)
            set.PKnapp(i)->setCaption("sentinel");
    }
    std::vector<QString> captions(int from, int to) {
        std::vector<QString> c;
        for (int i = from; i <= to; ++i)
            c.push_back(set.PKnapp(i)->Caption());
        return c;
    }

    NumberTexts texts;
    test::ScriptedDialogs dialogs;
    test::ButtonsOwner owner;
    clsKnappar set;
};

// --- the slots --------------------------------------------------------------------

TEST_F(ButtonSetTest, SlotsOneToTwentyOneMadeOnFirstUse) {
    EXPECT_EQ(set.PKnapp(0), nullptr);
    EXPECT_EQ(set.PKnapp(22), nullptr);
    clsKnapp* first = set.PKnapp(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(set.PKnapp(1), first);
    EXPECT_TRUE(*set.PKnapp(21) == clsKnapp());

    auto given = std::make_shared<clsKnapp>();
    given->setCaption("given");
    EXPECT_TRUE(set.setPKnapp(3, given));
    EXPECT_EQ(set.PKnapp(3), given.get());
    EXPECT_FALSE(set.setPKnapp(22, given));
    EXPECT_TRUE(set.setPKnapp(3, nullptr));
    EXPECT_EQ(set.PKnapp(3)->Caption(), "");
}

// --- reading ------------------------------------------------------------------------

TEST_F(ButtonSetTest, CountAbove20LoweredTo20AndTwentyRead) {
    QByteArray file;
    for (int i = 1; i <= 21; ++i)
        file += button("B" + QByteArray::number(i));
    write(workFile(), file);
    owner.count = 25;
    EXPECT_TRUE(set.ReadData());
    EXPECT_EQ(owner.count, 20);
    EXPECT_EQ(set.PKnapp(20)->Caption(), "B20");
    EXPECT_EQ(set.PKnapp(21)->Caption(), "");
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(ButtonSetTest, WithoutAFileTheButtonsKeepWhatTheyHeld) {
    set.PKnapp(1)->setCaption("old");
    owner.count = 25;
    EXPECT_TRUE(set.ReadData());
    EXPECT_EQ(owner.count, 20);
    EXPECT_EQ(set.PKnapp(1)->Caption(), "old");
}

TEST_F(ButtonSetTest, NoButtonsReadsNothingAndClearsTheKinds) {
    write(workFile(), button("B1", "karaoke"));
    set.PKnapp(1)->setCaption("old");
    set.HarKaraoke = set.HarKnappljud = true;
    EXPECT_TRUE(set.ReadData());
    EXPECT_EQ(set.PKnapp(1)->Caption(), "old");
    EXPECT_FALSE(set.HarKaraoke);
    EXPECT_FALSE(set.HarKnappljud);
}

TEST_F(ButtonSetTest, MarkingFolderCopyReadInsteadOfTheWorkFoldersAnyCase) {
    write(owner.work + "buttons.TVX", button("work"));
    owner.count = 1;
    ASSERT_TRUE(set.ReadData());
    EXPECT_EQ(set.PKnapp(1)->Caption(), "work") << "no marking copy: the work folder's";
    QDir().mkpath(owner.marking);
    write(owner.marking + "Buttons.tvx", button("marked"));
    ASSERT_TRUE(set.ReadData());
    EXPECT_EQ(set.PKnapp(1)->Caption(), "marked");
    owner.marking.clear();
    ASSERT_TRUE(set.ReadData());
    EXPECT_EQ(set.PKnapp(1)->Caption(), "work");
}

TEST_F(ButtonSetTest, KaraokeAndSoundButtonsNoted) {
    write(workFile(), button("a", "http://x") + button("b", "KARAOKE") + button("c", "buttonB"));
    owner.count = 3;
    ASSERT_TRUE(set.ReadData());
    EXPECT_TRUE(set.HarKaraoke);
    EXPECT_TRUE(set.HarKnappljud);
    owner.count = 1;
    ASSERT_TRUE(set.ReadData());
    EXPECT_FALSE(set.HarKaraoke);
    EXPECT_FALSE(set.HarKnappljud);
}

TEST_F(ButtonSetTest, TheExerciseServesAsOwner) {
    clsExercise& exercise = the::exercise();
    exercise.setWorkdir(owner.work);
    exercise.header().antalknappar = 2;
    exercise.header().Version = 235;
    write(workFile(), button("one") + button("two"));
    clsKnappar buttons;
    buttons.setEx(&exercise.state());
    EXPECT_EQ(buttons.antalknappar(), 2);
    ASSERT_TRUE(buttons.ReadData());
    EXPECT_EQ(buttons.PKnapp(2)->Caption(), "two");
    buttons.Reset();
    EXPECT_EQ(exercise.header().antalknappar, 0);
}

// Buttons of data version 195 in an exercise of that version: the window
// growth comes from the exercise's version, not the button's.
TEST_F(ButtonSetTest, OldExercisesWindowsGrow) {
    write(workFile(), RawButton(235).set16(at::Width2, 300).bytes());
    owner.count = 1;
    owner.version = 195;
    ASSERT_TRUE(set.ReadData());
    EXPECT_EQ(set.PKnapp(1)->Width2(), 300 + 8 * 15);
}

// --- damaged files ----------------------------------------------------------------------

struct DamagedRow {
    const char* name;
    QByteArray file;
    int16_t count;
    int16_t whole; // buttons read whole before the damage
};

void PrintTo(const DamagedRow& row, std::ostream* os) {
    *os << row.name;
}

class DamagedSetTest : public ButtonSetTest, public ::testing::WithParamInterface<DamagedRow> {};

TEST_P(DamagedSetTest, OneMessageTheWholeButtonsKeptNothingWritten) {
    const DamagedRow& row = GetParam();
    write(workFile(), row.file);
    fillSlots();
    owner.count = row.count;
    EXPECT_FALSE(set.ReadData());

    ASSERT_EQ(dialogs.textNumbers(), std::vector<int>{clsKnappar::TextFileDamaged});
    EXPECT_TRUE(dialogs.shown()[0].text.contains(workFile())) << dialogs.shown()[0].text;
    EXPECT_EQ(owner.count, row.whole);
    std::vector<QString> expected;
    for (int i = 1; i <= row.whole; ++i)
        expected.push_back("B" + QString::number(i));
    EXPECT_EQ(captions(1, row.whole), expected);
    EXPECT_EQ(set.PKnapp(row.whole + 1)->Caption(), "sentinel")
        << "the damaged button is as it was";
    EXPECT_EQ(readBack(workFile()), row.file);
    EXPECT_EQ(QDir(owner.work).entryList(QDir::Files | QDir::Hidden), QStringList{"Buttons.tvx"});
}

INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedSetTest,
    ::testing::Values(
        DamagedRow{"empty_file", "", 2, 0},
        DamagedRow{"second_record_cut", button("B1") + button("B2").left(100), 2, 1},
        DamagedRow{"third_display_text_cut", button("B1") + button("B2") + button("B3").chopped(2),
                   3, 2},
        DamagedRow{"count_beyond_the_file", button("B1") + button("B2"), 3, 2},
        DamagedRow{"help_length_past_the_end",
                   button("B1") + RawButton(235, "B2", "h").set16(at::HelpTextLength, 5000).bytes(),
                   2, 1},
        DamagedRow{
            "display_length_past_the_end",
            button("B1") +
                RawButton(235, "B2", "", "{x}").set32(at::DisplayTextLengthL, 0x7FFFFFFF).bytes(),
            2, 1},
        DamagedRow{"design_size_that_cannot_be_scaled",
                   RawButton(235, "B1").set16(at::DesignHeight, 1).set16(at::Top, 50).bytes(), 1,
                   0}),
    test::RowName());

// Random damage to a good file never crashes the reader (the tests run
// under the sanitizers), and always ends in a whole read or one message
// with the count of the buttons read whole.
TEST_F(ButtonSetTest, FuzzedFilesReadWholeOrRefusedCleanly) {
    QByteArray good;
    for (int i = 1; i <= 4; ++i)
        good += button("B" + QByteArray::number(i), i == 2 ? "karaoke" : "");
    const int fields[] = {
        at::CaptionLength, at::HelpTextLength, at::DisplayTextLength, at::DisplayTextLengthL,
        at::Version,       at::DesignHeight,   at::DesignWidth,       at::Top,
        at::Width2};
    // The fields of each of the four buttons.
    std::vector<int> offsets;
    for (int base = 0; base < 4; ++base)
        for (int field : fields)
            offsets.push_back(base * (good.size() / 4) + field);
    std::mt19937 random(2026);
    for (int round = 0; round < 1500; ++round) {
        const QByteArray file = test::damaged(good, offsets, random);
        write(workFile(), file);
        owner.count = 4;
        owner.version = static_cast<int16_t>(random() % 300);
        dialogs.clear();
        const bool whole = set.ReadData();
        if (whole) {
            EXPECT_EQ(owner.count, 4);
            EXPECT_TRUE(dialogs.shown().empty());
        } else {
            EXPECT_LT(owner.count, 4);
            EXPECT_GE(owner.count, 0);
            EXPECT_EQ(dialogs.textNumbers(), std::vector<int>{clsKnappar::TextFileDamaged});
        }
        if (HasFailure()) {
            ADD_FAILURE() << "round " << round << ": " << file.toHex().toStdString();
            break;
        }
    }
}

// --- saving ----------------------------------------------------------------------------

TEST_F(ButtonSetTest, SavedButtonsReadBackTheSame) {
    auto& b1 = *set.PKnapp(1);
    b1.setCaption("##+Bravo");
    b1.setHelpText("[Verbs]");
    b1.setDisplayText(QString("{\\rtf1\\ansi Smörgåsbord €}").repeated(2000)); // past 16 bits
    b1.setTop(120);
    b1.setLeft(-30);
    b1.setHeight(400);
    b1.setWidth(1500);
    b1.setTop2(2000);
    b1.setLeft2(3000);
    b1.setHeight2(4000);
    b1.setWidth2(5000);
    b1.setLink(0x10203);
    b1.setFontname("Times New Roman");
    b1.setFontsize(14);
    b1.setFontsize2(10);
    b1.setForecolor(0xFF);
    b1.setBackColor(0xC0C0C0);
    b1.setForecolor2(0x8000);
    b1.setBackColor2(0xFFFFFF);
    b1.setPartOfText(-1);
    b1.setTyp(0);
    b1.setScrollList(-1);
    b1.setLinkX("10A01");
    b1.setLinkB("Verbs");
    b1.record().Reserved[0] = 7;
    b1.record().Reserved[78] = -7;
    auto& b2 = *set.PKnapp(2);
    b2.setCaption("#face.bmp");
    b2.setDisplayText("picture.bmp");
    b2.setTyp(1);
    b2.setLinkB("buttonT");
    auto& b3 = *set.PKnapp(3); // an empty button
    b3.setDisplayTextLength(9);
    for (int i = 1; i <= 3; ++i) {
        set.PKnapp(i)->record().ScaleX = 1; // as a read on this screen leaves them
        set.PKnapp(i)->record().ScaleY = 1;
    }
    owner.count = 3;
    ASSERT_TRUE(set.save());

    test::ButtonsOwner again = owner;
    clsKnappar read;
    read.setOwner(&again);
    ASSERT_TRUE(read.ReadData());
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(*read.PKnapp(i) == *set.PKnapp(i)) << "button " << i;
    EXPECT_EQ(read.PKnapp(1)->DisplayTextLengthL(), b1.DisplayText().size());
    EXPECT_TRUE(read.HarKnappljud);
}

TEST_F(ButtonSetTest, SaveSetsLengthsAndVersionAndReplacesTheFile) {
    write(workFile(), QByteArray(5000, 'z'));
    auto& b = *set.PKnapp(1);
    b.setCaption("Twelve chars");
    b.setDisplayText("Shown");
    b.setDisplayTextLength(7);
    b.setVersion(190);
    owner.count = 1;
    ASSERT_TRUE(set.save());
    EXPECT_EQ(b.CaptionLength(), 12);
    EXPECT_EQ(b.HelpTextLength(), 0);
    EXPECT_EQ(b.DisplayTextLengthL(), 5);
    EXPECT_EQ(b.DisplayTextLength(), 7);
    EXPECT_EQ(b.Version(), 235);
    const QByteArray file = readBack(workFile());
    EXPECT_EQ(file.size(), ButtonRecord::Size + 12 + 5);
    EXPECT_EQ(file.mid(ButtonRecord::Size), "Twelve charsShown");
}

TEST_F(ButtonSetTest, SaveRefusesATextTooLongForItsLengthField) {
    write(workFile(), "old");
    set.PKnapp(1)->setCaption("first");
    set.PKnapp(2)->setHelpText(QString(32768, 'h'));
    owner.count = 2;
    EXPECT_FALSE(set.save());
    ASSERT_EQ(dialogs.textNumbers(), std::vector<int>{clsKnappar::TextTooLong});
    EXPECT_TRUE(dialogs.shown()[0].text.endsWith(" 2"));
    EXPECT_EQ(readBack(workFile()), "old");
    EXPECT_EQ(set.PKnapp(1)->CaptionLength(), 0) << "nothing set before the refusal";

    set.PKnapp(2)->setHelpText(QString(32767, 'h'));
    EXPECT_TRUE(set.save());
    EXPECT_EQ(set.PKnapp(2)->HelpTextLength(), 32767);
}

TEST_F(ButtonSetTest, SaveRefusesMoreButtonsThanSlots) {
    owner.count = 22;
    EXPECT_FALSE(set.save());
    EXPECT_FALSE(QFile::exists(workFile()));
}

} // namespace
} // namespace talvix

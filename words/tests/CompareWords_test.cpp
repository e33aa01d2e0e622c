#include "tests/support/TestSupport.h"
#include "words/tests/WordsFixture.h"

#include <gtest/gtest.h>

namespace talvix {
namespace {

template <typename Row>
requires requires(const Row& row) {
    row.name;
}
void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}

class Compare : public test::WordsTest {
protected:
    void options(bool lenient, bool anyCase) {
        marking.setSkiljetecken(lenient);
        marking.setCaseNoSense(anyCase);
    }
};

// ---- the hint mask ------------------------------------------------------------------

struct MaskRow {
    const char* name;
    const char* typed;
    const char* key;
    bool lenient;
    bool anyCase;
    const char* mask;
    const char* typedAfter;
    const char* keyAfter;
};

class Masks : public Compare, public ::testing::WithParamInterface<MaskRow> {};

TEST_P(Masks, ShowWhatFits) {
    const MaskRow& row = GetParam();
    options(row.lenient, row.anyCase);
    QString typed = QString::fromUtf8(row.typed), key = QString::fromUtf8(row.key);
    EXPECT_EQ(words->comparestrings(typed, key), QString::fromUtf8(row.mask));
    EXPECT_EQ(typed, QString::fromUtf8(row.typedAfter));
    EXPECT_EQ(key, QString::fromUtf8(row.keyAfter));
}

INSTANTIATE_TEST_SUITE_P(
    Table, Masks,
    ::testing::Values(
        MaskRow{"OneLetterWrong", "HOUSE", "HORSE", false, false, "HO*SE", "HOUSE", "HORSE"},
        MaskRow{"OneLetterShort", "HOUS", "HOUSE", false, false, "HOUS*", "HOUS", "HOUSE"},
        MaskRow{"OneLetterLong", "HOUSES", "HOUSE", false, false, "HOUSE*", "HOUSES", "HOUSE"},
        MaskRow{"WordByWord", "THE RED CAR", "THE RAD CAR", false, false, "THE R*D CAR",
                "THE RED CAR", "THE RAD CAR"},
        MaskRow{"OtherWordCountsAreOneString", "RED CAR", "THE RED CAR", false, false,
                "*** RED CAR", "RED CAR", "THE RED CAR"},
        MaskRow{"NoKey", "abc", "", false, false, "***", "abc", ""},
        MaskRow{"EqualGivesTheKey", "HUS", "hus", false, true, "hus", "HUS", "hus"},
        MaskRow{"CaseCountsWithoutTheOption", "hus", "Hus", false, false, "*us", "hus", "Hus"},
        MaskRow{"MiddleAndTailCompareExactly", "HXUSE", "house", false, true, "H****", "HXUSE",
                "house"},
        MaskRow{"LenientDropsTheKeysMark", "Hus", "Hus.", true, false, "Hus", "Hus", "Hus"},
        MaskRow{"LenientDropsBothMarks", "Hus!", "Hus.", true, false, "Hus", "Hus", "Hus"},
        MaskRow{"LenientKeepsEqualEnds", "Hus.", "Hos.", true, false, "H*s.", "Hus.", "Hos."},
        MaskRow{"StrictKeepsTheMark", "Hus", "Hus.", false, false, "Hus*", "Hus", "Hus."}),
    test::RowName());

// ---- accepting an answer ----------------------------------------------------------------

struct CheckRow {
    const char* name;
    bool eachAlternative; // CheckIfCorrectN
    QStringList stored;
    const char* typed;
    const char* cmp;
    bool lenient;
    bool anyCase;
    bool accepted;
    const char* cmpAfter;
};

class Checks : public Compare, public ::testing::WithParamInterface<CheckRow> {};

TEST_P(Checks, AcceptByTheOptions) {
    const CheckRow& row = GetParam();
    options(row.lenient, row.anyCase);
    split(row.stored);
    QString cmp = QString::fromUtf8(row.cmp);
    int16_t nAlt = 0;
    QStringList alts;
    const QString typed = QString::fromUtf8(row.typed);
    const bool accepted = row.eachAlternative
                              ? words->CheckIfCorrectN(typed, cmp, words->kOrd(1), 1, nAlt, alts)
                              : words->CheckIfCorrect(typed, cmp, words->kOrd(1), 1, nAlt, alts);
    EXPECT_EQ(accepted, row.accepted);
    EXPECT_EQ(cmp, QString::fromUtf8(row.cmpAfter));
}

INSTANTIATE_TEST_SUITE_P(
    Table, Checks,
    ::testing::Values(
        CheckRow{
            "AttachedCommaLenient", false, {"Hus", ","}, "Hus,", "Hus", true, false, true, "Hus"},
        CheckRow{"AttachedCommaStrictIsTheNextKey",
                 false,
                 {"Hus", ","},
                 "Hus,",
                 "Hus",
                 false,
                 false,
                 true,
                 "Hus"},
        CheckRow{"AttachedOtherMarkStrict",
                 false,
                 {"Hus", ","},
                 "Hus.",
                 "Hus",
                 false,
                 false,
                 false,
                 "Hus"},
        CheckRow{"AttachedOtherMarkLenient",
                 true,
                 {"Hus", ","},
                 "Hus.",
                 "Hus",
                 true,
                 false,
                 true,
                 "Hus"},
        CheckRow{"AttachedNeedsAPunctuationWord",
                 false,
                 {"Hus", "ja"},
                 "Hus,",
                 "Hus",
                 true,
                 false,
                 false,
                 "Hus"},
        CheckRow{"KeysFullStopMissingLenient",
                 false,
                 {"Hus."},
                 "Hus",
                 "Hus.",
                 true,
                 false,
                 true,
                 "Hus."},
        CheckRow{"KeysFullStopMissingStrict",
                 false,
                 {"Hus."},
                 "Hus",
                 "Hus.",
                 false,
                 false,
                 false,
                 "Hus."},
        CheckRow{"MarksDifferLenient", true, {"Hus."}, "Hus!", "Hus.", true, false, true, "Hus."},
        CheckRow{"AlternativeInAnyCase",
                 false,
                 {"bil\\Auto"},
                 "AUTO",
                 "BIL\\AUTO",
                 false,
                 true,
                 true,
                 "Auto"},
        CheckRow{"EqualAcceptsTheWholeKey",
                 true,
                 {"bil\\auto"},
                 "bil\\auto",
                 "bil\\auto",
                 false,
                 false,
                 true,
                 "bil\\auto"},
        CheckRow{"WholeKeyPunctuationOnly",
                 false,
                 {"bil.\\auto."},
                 "bil",
                 "bil.\\auto.",
                 true,
                 false,
                 false,
                 "bil.\\auto."},
        CheckRow{"EachAlternativesPunctuation",
                 true,
                 {"bil.\\auto."},
                 "bil",
                 "bil.\\auto.",
                 true,
                 false,
                 true,
                 "bil."},
        CheckRow{"WrongLeavesTheLastAlternative",
                 true,
                 {"bil\\auto"},
                 "x",
                 "bil\\auto",
                 true,
                 false,
                 false,
                 "auto"},
        CheckRow{"WrongKeepsCmp",
                 false,
                 {"bil\\auto"},
                 "x",
                 "bil\\auto",
                 true,
                 false,
                 false,
                 "bil\\auto"},
        CheckRow{"AllOfMoreThanTenAlternatives",
                 false,
                 {"a\\b\\c\\d\\e\\f\\g\\h\\i\\j\\k\\l"},
                 "l",
                 "a\\b\\c\\d\\e\\f\\g\\h\\i\\j\\k\\l",
                 false,
                 false,
                 true,
                 "l"}),
    test::RowName());

TEST_F(Compare, AlternativesAreTrimmedPiecesBetweenBackslashes) {
    split({"\\ a \\\\b\\"});
    QString cmp = words->kOrd(1);
    int16_t nAlt = 0;
    QStringList alts;
    EXPECT_TRUE(words->CheckIfCorrect(QStringLiteral("b"), cmp, words->kOrd(1), 1, nAlt, alts));
    EXPECT_EQ(nAlt, 4);
    EXPECT_EQ(alts, QStringList({"", "a", "", "b"}));

    marking.setCaseNoSense(true);
    split({"hus"});
    cmp = QStringLiteral("HUS");
    EXPECT_FALSE(words->CheckIfCorrect(QStringLiteral("HUX"), cmp, words->kOrd(1), 1, nAlt, alts));
    EXPECT_EQ(nAlt, 1);
    EXPECT_EQ(alts, QStringList({"HUS"}));
}

// ---- the best alternative ------------------------------------------------------------

TEST_F(Compare, TheBestAlternativeWinsAndTiesKeepTheFirst) {
    QString typed = QStringLiteral("HUS");
    QStringList alts{"HUT", "HUX"};
    int16_t k = 0;
    EXPECT_EQ(words->CompareStrings2(typed, 2, alts, k), "HU*");
    EXPECT_EQ(k, 1);

    alts = {"xyz", "", "HUT", "HUS"};
    EXPECT_EQ(words->CompareStrings2(typed, 4, alts, k), "HUS");
    EXPECT_EQ(k, 4);

    alts = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "HUX"};
    EXPECT_EQ(words->CompareStrings2(typed, 12, alts, k), "HU*");
    EXPECT_EQ(k, 12);
}

TEST_F(Compare, NothingThatFitsAtAllWins) {
    QString typed = QStringLiteral("abc");
    QStringList alts{"xyz"};
    int16_t k = 7;
    EXPECT_EQ(words->CompareStrings2(typed, 1, alts, k), "");
    EXPECT_EQ(k, 7);
    QString empty;
    alts = {""};
    EXPECT_EQ(words->CompareStrings2(empty, 1, alts, k), "");
    EXPECT_EQ(words->Comparestringstart(empty, 1, alts, k), "");
    EXPECT_EQ(k, 7);
}

TEST_F(Compare, TheStartPrefersAnAlternativeOfMoreWordsOnATie) {
    QString typed = QStringLiteral("HUS");
    QStringList alts{"HUT", "HUX A"};
    int16_t k = 0;
    EXPECT_EQ(words->Comparestringstart(typed, 2, alts, k), "HU*");
    EXPECT_EQ(k, 2);
    EXPECT_EQ(words->CompareStrings2(typed, 2, alts, k), "HU*");
    EXPECT_EQ(k, 1);
}

TEST_F(Compare, TheAlternativesAndTheAnswerLoseTheirMarksByReference) {
    options(true, false);
    QString typed = QStringLiteral("Hus!");
    QStringList alts{"Hus.", "Hos"};
    int16_t k = 0;
    EXPECT_EQ(words->CompareStrings2(typed, 2, alts, k), "Hus");
    EXPECT_EQ(k, 1);
    EXPECT_EQ(typed, "Hus");
    EXPECT_EQ(alts, QStringList({"Hus", "Hos"}));
}

} // namespace
} // namespace talvix

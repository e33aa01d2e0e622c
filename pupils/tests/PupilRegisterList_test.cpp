// The register list read from the system INI file's text: which sections
// are registers, their titles, kinds and visibility, for pupils and
// teachers, and what odd text is left out.
#include "pupils/PupilRegisterList.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace talvix {
namespace {

const PupilRegisterList::Words words{"NOSTAT", "SINGLE", "FULL", "HIDDEN", "SHOWN"};

struct ListCase {
    const char* name;
    const char* ini;
    bool teacher;
    // Each listed item as "key|title|section|type|visibility".
    std::vector<const char*> items;
    std::vector<const char*> refused = {};
    int leftOut = 0;
};

class PupilRegisterListTable : public testing::TestWithParam<ListCase> {};

TEST_P(PupilRegisterListTable, ListsWhatThePartSays) {
    const ListCase& c = GetParam();
    QString ini = QString::fromUtf8(c.ini);
    ini.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    const PupilRegisterList list(ini, c.teacher, words);
    QStringList got;
    for (const RegisterListItem& i : list.items())
        got << QStringList{i.key, i.title, i.section, i.type, i.visibility}.join(u'|');
    QStringList want;
    for (const char* i : c.items)
        want << QString::fromUtf8(i);
    EXPECT_EQ(got, want);
    QStringList refused;
    for (const char* r : c.refused)
        refused << QString::fromUtf8(r);
    EXPECT_EQ(list.refused(), refused);
    EXPECT_EQ(list.leftOut().size(), c.leftOut) << list.leftOut().join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Sections, PupilRegisterListTable,
    testing::Values(
        ListCase{"SectionNameCases",
                 "[PUPILS_7A]\nTitle=Seven\n[pupilsDemo]\nPupilDir=/x\n[Pupil_X]\nTitle=no\n"
                 "[MyPupils]\nTitle=no\n[SYSTEM]\nTitle=no\n",
                 false,
                 {"PUPILS_7A|Seven|PUPILS_7A|FULL|SHOWN",
                  "PUPILSDEMO|pupilsDemo|pupilsDemo|FULL|SHOWN"}},
        ListCase{"OnlyCancelResultsIsNotListed",
                 "[Pupils_A]\nCancelresults=1\n[Pupils_B]\nCancelresults=1\nTitle=Bee\n",
                 false,
                 {"PUPILS_B|Bee|Pupils_B|FULL|SHOWN"}},
        ListCase{"TitleSpacingAndASecondEquals",
                 "[Pupils_A]\nTitle = Klass 7A  \n[Pupils_B]\nTitle=A=B\n[Pupils_C]\nTitle=   \n",
                 false,
                 {"PUPILS_A| Klass 7A|Pupils_A|FULL|SHOWN", "PUPILS_B|A|Pupils_B|FULL|SHOWN",
                  "PUPILS_C|Pupils_C|Pupils_C|FULL|SHOWN"}},
        ListCase{
            "ValueWords",
            "[Pupils_A]\nNoStat=TRUE 1\n[Pupils_B]\nNoStat=Truely\n[Pupils_C]\n"
            "SingleStat = true=x\n[Pupils_D]\nSingleStat=True\nNoStat=true\n"
            "[Pupils_E]\nNoStat=true\nSingleStat=True\n",
            false,
            {"PUPILS_A|Pupils_A|Pupils_A|NOSTAT|SHOWN", "PUPILS_B|Pupils_B|Pupils_B|FULL|SHOWN",
             "PUPILS_C|Pupils_C|Pupils_C|SINGLE|SHOWN", "PUPILS_D|Pupils_D|Pupils_D|NOSTAT|SHOWN",
             "PUPILS_E|Pupils_E|Pupils_E|NOSTAT|SHOWN"}},
        ListCase{"TheNoStatSection",
                 "[PupilsNoStat]\nNoStat=False\n[pupilsnostat2]\nTitle=T\n",
                 false,
                 {"PUPILSNOSTAT|PupilsNoStat|PupilsNoStat|FULL|SHOWN",
                  "PUPILSNOSTAT2|T|pupilsnostat2|FULL|SHOWN"}},
        ListCase{"HiddenForPupils",
                 "[Pupils_A]\nInvisible=True\n[Pupils_B]\nInvisible=false\n",
                 false,
                 {"PUPILS_B|Pupils_B|Pupils_B|FULL|SHOWN"}},
        ListCase{
            "HiddenForTeachers",
            "[Pupils_A]\nInvisible=True\n[Pupils_B]\nInvisible=false\n",
            true,
            {"PUPILS_A|Pupils_A|Pupils_A|FULL|HIDDEN", "PUPILS_B|Pupils_B|Pupils_B|FULL|SHOWN"}},
        ListCase{"OddLinesAreSkipped",
                 "Title=before any section\n[Pupils_A]\nTitle\n; a comment\nInvisible=\n"
                 "NoStat=  \n[Pupils_B]\nSingleStat=\nTitle=Bee\n",
                 false,
                 {"PUPILS_B|Bee|Pupils_B|FULL|SHOWN"}},
        ListCase{"ASecondSectionOfTheSameName",
                 "[Pupils_A]\nTitle=First\n[PUPILS_a]\nTitle=Second\nInvisible=True\n[Pupils_A]\n"
                 "Title=Third\n",
                 true,
                 {"PUPILS_A|First|Pupils_A|FULL|SHOWN"},
                 {},
                 2},
        ListCase{"ANameThatCannotBeAKey",
                 "[Pupils\tTab]\nTitle=T\n[Pupils_B]\nTitle=B\n",
                 false,
                 {"PUPILS_B|B|Pupils_B|FULL|SHOWN"},
                 {"Pupils\tTab"}}),
    test::RowName());

TEST(PupilRegisterList, TakesAtMostAHundredRegisterSections) {
    QString ini = QStringLiteral("[SYSTEM]\r\nlanguage=English\r\n");
    for (int i = 1; i <= 102; ++i)
        ini += QStringLiteral("[Book%1]\r\nTitle=b\r\n[Pupils_%1]\r\nTitle=R%1\r\n").arg(i);
    const PupilRegisterList list(ini, true, words);
    ASSERT_EQ(list.items().size(), 100u);
    EXPECT_EQ(list.items().back().title, "R100");
    EXPECT_EQ(list.leftOut().size(), 2);
}

} // namespace
} // namespace talvix

#include "exercisewindow/clsDisplayScores.h"

#include "core/Globals.h"
#include "exercise/needs/ExerciseNeeds.h"
#include "exercise/run/ExerciseModel.h"
#include "exercise/run/ExerciseState.h"
#include "platform/Vb.h"

#include <memory>

namespace talvix {

namespace {

constexpr int MaxItems = 400; // the result counters' items
// Exercise types.
constexpr int16_t TextExercise = 0;
constexpr int16_t PictureExercise = 3;
constexpr int16_t MultipleChoice = 4;
constexpr int16_t MovingWords = 5;
constexpr int16_t Pairing = 6;

IExerciseResults& results() {
    return the::exerciseNeeds().results.get();
}

ExerciseState& exercise() {
    return the::exerciseModel().state();
}

// An item's status; an item beyond the result counters counts as untouched.
int status(int item) {
    return item >= 1 && item <= MaxItems ? results().points(item) : IExerciseResults::Start;
}

int16_t toInt16(int v) {
    return static_cast<int16_t>(std::clamp(v, -32768, 32767));
}

} // namespace

void clsDisplayScores::TotalPlus() {
    if (total_ >= max_) return;
    ++total_;
    if (upDateMode_) UpDate(QStringLiteral("TOTAL"));
}

void clsDisplayScores::FacitPlus() {
    ++facit_;
    if (upDateMode_) UpDate(QStringLiteral("FACIT"));
}

void clsDisplayScores::HelpPlus() {
    ++help_;
    if (upDateMode_) UpDate(QStringLiteral("HELP"));
}

void clsDisplayScores::UpDate(const QString& kind) {
    the::scoreNeeds().panel->UpDate(kind, max_, total_, help_, facit_);
}

void clsDisplayScores::DisplayInit() {
    the::scoreNeeds().panel->DisplayInit(max_, total_, facit_);
}

int16_t clsDisplayScores::Bigshow(int16_t options) {
    return the::scoreNeeds().resultsWindow->show(static_cast<int16_t>(options | BigshowOption));
}

// The new Max is set before the items are counted, so that TotalPlus is
// capped by this exercise's own item count.
void clsDisplayScores::DisplayScores() {
    total_ = facit_ = help_ = 0;
    const ExerciseState& ex = exercise();
    const ExerciseHeaderRecord& header = ex.header;
    switch (header.Typ) {
    case TextExercise:
        if (ex.SubUt() || (ex.SubDiUt() && ex.ModeIsUttal()))
            recountPronunciation();
        else if (header.OrdFöljd && ex.SubLuck())
            recountWordOrderGaps();
        else {
            max_ = results().ItemCount();
            recountItems(1, header.AntalOrd, false);
        }
        break;
    case PictureExercise:
    case MovingWords:
        max_ = header.AntalOrd;
        recountItems(1, header.AntalOrd, true);
        break;
    case MultipleChoice:
        max_ = header.AntalRader;
        recountItems(1, header.AntalRader, false);
        break;
    case Pairing:
        max_ = static_cast<int16_t>(platform::vb::roundHalfEven(header.AntalOrd / 2.0));
        recountItems(1, max_, false);
        break;
    default: // internet support: the previous Max stays
        break;
    }
    the::scoreNeeds().panel->setScoresDisp(QString::number(total_) + QLatin1Char('(') +
                                           QString::number(max_) + QLatin1Char(')'));
    if (max_ > 0) DisplayInit();
}

// Items first..last: right and key-shown ones are counted; a given one
// lessens Max when givenLessensMax.
void clsDisplayScores::recountItems(int first, int last, bool givenLessensMax) {
    for (int i = first; i <= last; ++i) {
        const int s = status(i);
        if (s == IExerciseResults::Klar)
            TotalPlus();
        else if (s == IExerciseResults::Facit)
            FacitPlus();
        else if (s == IExerciseResults::Givet && givenLessensMax)
            --max_;
    }
}

// The words' items (pronunciation only) and one item a line after the words;
// a blank line is given.
void clsDisplayScores::recountPronunciation() {
    const ExerciseState& ex = exercise();
    const int words = ex.header.AntalOrd;
    const int lines = words > 0 ? ex.header.AntalRader : 0;
    const clsLine& line = the::exerciseNeeds().mainText->Line();
    int count = 0;
    for (int n = 1; n <= lines; ++n) {
        const int j = words + n;
        if (line.StartWithSpace(n).value_or(false)) {
            if (j <= MaxItems) results().SetGivet(j);
        } else if (!(ex.header.OrdFöljd && status(j) == IExerciseResults::Givet)) {
            ++count;
        }
    }
    max_ = toInt16(count + results().ItemCount());
    if (ex.SubUt())
        for (int i = 1; i <= words; ++i)
            if (status(i) == IExerciseResults::Klar) TotalPlus();
    for (int n = 1; n <= lines; ++n)
        if (status(words + n) == IExerciseResults::Klar) TotalPlus();
}

// A gap text in word order: one item a line; given lines do not count.
void clsDisplayScores::recountWordOrderGaps() {
    const int lines = exercise().header.AntalRader;
    int given = 0;
    for (int n = 1; n <= lines; ++n)
        if (status(n) == IExerciseResults::Givet) ++given;
    max_ = toInt16(lines - given);
    recountItems(1, lines, false);
}

ScoreNeeds& the::scoreNeeds() {
    static std::unique_ptr<ScoreNeeds> made;
    return single(made);
}

clsDisplayScores& the::displayScores() {
    static std::unique_ptr<clsDisplayScores> made;
    return single(made);
}

} // namespace talvix

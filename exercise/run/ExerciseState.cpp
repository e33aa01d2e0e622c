#include "exercise/run/ExerciseState.h"

#include "books/clsBook.h"
#include "core/Globals.h"
#include "core/clsGeneral.h"
#include "platform/FileOps.h"
#include "platform/Paths.h"
#include "platform/Vb.h"
#include "registertree/RegisterContext.h"
#include "registertree/RegisterFiles.h"
#include "registertree/RegisterListRecord.h"
#include "registertree/RegisterTreeModel.h"
#include "registertree/RegisterTreeWindow.h"

#include <limits>
#include <memory>

namespace talvix {

namespace paths = platform::paths;

namespace {

constexpr int TitleRecord = 3; // the exercise's own record in the register path
constexpr int ThemeRecord = 2;
constexpr int ChapterRecord = 1;
constexpr int RootRecord = 0;

const RegisterListRecord& pathRecord(int index) {
    return the::registers().BookRegister.Path[static_cast<size_t>(index)];
}

QString trimmedName(int index) {
    return trimBlanks(pathRecord(index).nameText());
}

} // namespace

bool setInt16(int16_t& field, int64_t value) {
    if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
        return false;
    field = static_cast<int16_t>(value);
    return true;
}

void SetupNewRegNr(ExerciseState& exercise, int32_t regNr) {
    clsBook& book = the::book();
    exercise.regNr = regNr;
    exercise.statId =
        book.UseID() ? the::registerTreeWindows().contents->model().GetIDDate(regNr) : 0;
    const QString hex = platform::vb::Hex(regNr);
    exercise.tvxFil = book.ContPrefix() + hex + QStringLiteral(".tvx");
    exercise.xdir2 = book.Xprefix2() + hex;
    const bool samePrefixes = book.Xprefix1().compare(book.Xprefix2(), Qt::CaseInsensitive) == 0;
    exercise.xdir1 = book.Xprefix1() + (samePrefixes ? hex : QStringLiteral("talvtemp"));
    exercise.workdir = exercise.xdir1 + QLatin1Char('/');
    exercise.korrDir = book.CorrPrefix().isEmpty()
                           ? QString()
                           : book.CorrPrefix() + QLatin1Char('k') + hex + QLatin1Char('/');
    exercise.section = book.section();
}

QString markingOrWorkFile(const ExerciseState& exercise, const QString& name) {
    if (!exercise.korrDir.isEmpty()) {
        const QString marking = paths::resolve(exercise.korrDir + name);
        if (platform::fileExists(marking)) return marking;
    }
    return paths::resolve(exercise.workdir + name);
}

QString ExerciseState::Name() const {
    return trimmedName(TitleRecord);
}

QString ExerciseState::Theme() const {
    return trimmedName(ThemeRecord);
}

QString ExerciseState::Chapter() const {
    return trimmedName(ChapterRecord);
}

QString ExerciseState::Title() const {
    const clsGeneral& general = the::general();
    QString t;
    for (int index : {TitleRecord, ThemeRecord, ChapterRecord}) {
        const QString n = general.AdjustName(pathRecord(index).nameText());
        if (n.size() + t.size() < TitleRoom)
            t = n + QLatin1Char(' ') + t;
        else if (t.size() < TitleRoom)
            t = n.left(TitleRoom - t.size()) + QLatin1Char(' ') + t;
    }
    return general.AdjustName(pathRecord(RootRecord).nameText()).left(TitleRootLength) +
           QLatin1Char(' ') + t;
}

ExerciseValues& the::exerciseValues() {
    static std::unique_ptr<ExerciseValues> values;
    return single(values);
}

} // namespace talvix

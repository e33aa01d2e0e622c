#include "exercise/run/ExerciseState.h"

#include "books/clsBook.h"
#include "platform/Vb.h"
#include "registertree/RegisterTreeModel.h"
#include "registertree/RegisterTreeWindow.h"

namespace talvix {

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

} // namespace talvix

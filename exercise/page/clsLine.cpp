#include "exercise/page/clsLine.h"

#include "exercise/file/ExerciseHeaderRecord.h"

#include <limits>

namespace talvix {

namespace {

const QString Mask = QStringLiteral("***");

// The first alternative of a key: the part before the first "\", unless the
// key begins with it (then the key is used whole).
QString firstAlternative(const QString& key) {
    const qsizetype p = key.indexOf(QLatin1Char('\\'));
    return p > 0 ? key.left(p) : key;
}

} // namespace

clsLine::clsLine(ExerciseHeaderRecord& header, const ILineWords& words, const ILineScores& scores,
                 const ILineExercise& exercise)
    : header_(header), words_(words), scores_(scores), exercise_(exercise) {}

std::optional<int16_t> clsLine::FirstOrd(int i) const {
    if (!inTable(i)) return std::nullopt;
    return header_.RadStart[static_cast<size_t>(i)];
}

bool clsLine::setFirstOrd(int i, int16_t value) {
    if (!inTable(i)) return false;
    header_.RadStart[static_cast<size_t>(i)] = value;
    return true;
}

std::optional<int16_t> clsLine::LastOrd(int i) const {
    if (i >= std::numeric_limits<int>::max()) return std::nullopt;
    const auto next = FirstOrd(i + 1);
    if (!next) return std::nullopt;
    const int last = *next - 1;
    if (last < std::numeric_limits<int16_t>::min()) return std::nullopt;
    return static_cast<int16_t>(last);
}

std::optional<bool> clsLine::StartWithSpace(int i) const {
    const auto w = FirstOrd(i);
    if (!w) return std::nullopt;
    return words_.kOrd(*w).isEmpty();
}

std::optional<bool> clsLine::NoMic(int i) const {
    const auto w = FirstOrd(i);
    if (!w) return std::nullopt;
    return words_.NoMic(*w);
}

std::optional<bool> clsLine::ShiftRight(int i) const {
    const auto w = FirstOrd(i);
    if (!w) return std::nullopt;
    return words_.ShiftRight(*w);
}

std::optional<bool> clsLine::NoShiftChange(int i) const {
    const auto w = FirstOrd(i);
    if (!w) return std::nullopt;
    return words_.NoShiftChange(*w);
}

std::optional<int16_t> clsLine::RadNr(int w) const {
    for (int i = 1; i <= header_.AntalRader; ++i) {
        const auto next = FirstOrd(i + 1);
        if (!next) return std::nullopt;
        if (w < *next) return static_cast<int16_t>(i);
    }
    return int16_t{0};
}

std::optional<bool> clsLine::masked(int w) const {
    // The status is only asked for out of pronunciation mode, so a whole
    // line is given there whatever its word numbers.
    if (exercise_.ModeIsUttal()) return false;
    return scores_.start(w);
}

std::optional<QString> clsLine::Text(int i) const {
    const auto first = FirstOrd(i);
    const auto last = LastOrd(i);
    if (!first || !last) return std::nullopt;

    const auto firstMasked = masked(*first);
    if (!firstMasked) return std::nullopt;
    QString text = *firstMasked ? Mask : firstAlternative(words_.kOrd(*first));

    for (int w = *first + 1; w <= *last; ++w) {
        const auto word = static_cast<int16_t>(w);
        if (!words_.Skiljetecken(word)) text += QLatin1Char(' ');
        const auto isMasked = masked(w);
        if (!isMasked) return std::nullopt;
        if (*isMasked) {
            text += QLatin1Char(' ');
            text += Mask;
        } else {
            text += firstAlternative(words_.kOrd(word));
        }
    }
    return text;
}

} // namespace talvix

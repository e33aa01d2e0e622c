#include "pupils/StatExerciseRecord.h"

#include <algorithm>

namespace talvix {

namespace {
constexpr uint8_t StatusRight = 2;
constexpr uint8_t StatusGiven = 4;
} // namespace

StatExerciseRecord StatExerciseRecord::fromBytes(const QByteArray& bytes) {
    StatExerciseRecord record;
    const qsizetype n = std::min<qsizetype>(bytes.size(), Size);
    std::copy_n(bytes.constData(), n, record.bytes_.bytes().data());
    return record;
}

bool StatExerciseRecord::nameHasNul() const {
    return bytes().mid(30, 15).contains('\0');
}

float ScorePercent(const StatExerciseRecord& record) {
    const int items = std::clamp<int>(record.ItemCount(), 0, StatExerciseRecord::Items);
    int right = 0;
    int given = 0;
    for (int i = 1; i <= items; ++i) {
        const uint8_t status = record.Status(i);
        if (status == StatusRight) ++right;
        if (status == StatusGiven) ++given;
    }
    if (items - given <= 0) return -1.0f;
    return static_cast<float>(right * 100.0 / (items - given));
}

} // namespace talvix

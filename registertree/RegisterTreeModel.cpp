#include "registertree/RegisterTreeModel.h"

#include "platform/Vb.h"

#include <algorithm>

namespace talvix {

namespace vb = platform::vb;

// Made in one piece: every exercise of a book takes one per build.
QString StatIdIndex::keyOf(double statId) {
    constexpr int Places = 6;
    QString key;
    key.reserve(2 + 2 * Places); // "X", the digits and the point of a usual stamp
    key += u'X';
    vb::appendFixed(key, statId, Places, Places);
    return key;
}

// One lookup per table: a new key finds its slot holding 0.
bool StatIdIndex::add(const QString& key, const QString& nodeKey) {
    int& at = byKey_[key];
    if (at != 0) return false;
    entries_.emplace_back(key, nodeKey);
    at = count();
    int& first = firstWith(nodeKey);
    if (first == 0) first = at;
    return true;
}

int& StatIdIndex::firstWith(const QString& nodeKey) {
    if (const auto number = nodeKeyNumber(nodeKey, false)) return firstByNumber_[*number];
    return firstByOtherValue_[nodeKey];
}

QString StatIdIndex::value(const QString& key) const {
    const int at = byKey_.value(key);
    return at > 0 ? entries_[static_cast<size_t>(at - 1)].second : QString();
}

QString StatIdIndex::keyFor(const QString& nodeKey) const {
    const auto number = nodeKeyNumber(nodeKey, false);
    const int at = number ? firstByNumber_.value(*number, 0) : firstByOtherValue_.value(nodeKey);
    return at > 0 ? entries_[static_cast<size_t>(at - 1)].first : QString();
}

void StatIdIndex::clear() {
    entries_.clear();
    byKey_.clear();
    firstByNumber_.clear();
    firstByOtherValue_.clear();
}

void StatIdIndex::reserve(int n) {
    entries_.reserve(static_cast<size_t>(n));
    byKey_.reserve(n);
    firstByNumber_.reserve(n);
}

bool RegisterTreeModel::FindInvisible(int32_t regNr) const {
    return std::find(HiddenItems.begin(), HiddenItems.end(), regNr) != HiddenItems.end();
}

QString RegisterTreeModel::GetIDNr(double statId) const {
    return statIds.value(StatIdIndex::keyOf(statId));
}

double RegisterTreeModel::GetIDDate(int32_t regNr) const {
    QString key = statIds.keyFor(vb::Hex(regNr) + u'X');
    if (key.isEmpty()) return 0;
    // Keys made where the decimal separator is a comma read the same.
    key.replace(u',', u'.');
    return vb::Val(key.mid(1));
}

} // namespace talvix

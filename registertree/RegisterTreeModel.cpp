#include "registertree/RegisterTreeModel.h"

#include "platform/Vb.h"

#include <algorithm>

namespace talvix {

namespace vb = platform::vb;

QString StatIdIndex::keyOf(double statId) {
    return u'X' + vb::Format(statId, QStringLiteral("000000.000000"));
}

bool StatIdIndex::add(const QString& key, const QString& nodeKey) {
    if (byKey_.contains(key)) return false;
    entries_.emplace_back(key, nodeKey);
    byKey_.insert(key, nodeKey);
    if (!firstByValue_.contains(nodeKey)) firstByValue_.insert(nodeKey, key);
    return true;
}

void StatIdIndex::clear() {
    entries_.clear();
    byKey_.clear();
    firstByValue_.clear();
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

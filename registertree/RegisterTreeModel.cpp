#include "registertree/RegisterTreeModel.h"

#include "platform/Vb.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace talvix {

namespace vb = platform::vb;

namespace {

constexpr int Places = 6;
constexpr quint64 Unit = 1000000; // 10^Places
constexpr quint64 MinusBit = quint64(1) << 63;
// The largest whole part a key's number holds.
constexpr quint64 MaxWhole = (MinusBit - 1) / Unit;

quint64 codeOf(bool negative, quint64 kept) {
    return (negative ? MinusBit : 0) | kept;
}

// The number of a key of the usual form: "X", an optional "-", the whole
// part (six digits, or more without a leading zero), "." and six decimals.
// Each such text has its own number, and keyText gives it back.
std::optional<quint64> usualCode(QStringView key) {
    const auto digit = [&](qsizetype i) {
        const char16_t c = key[i].unicode();
        return c >= u'0' && c <= u'9' ? c - u'0' : -1;
    };
    const qsizetype n = key.size();
    qsizetype i = 0;
    if (n < 1 || key[i++] != u'X') return {};
    const bool negative = i < n && key[i] == u'-';
    if (negative) ++i;
    const qsizetype wholeFrom = i;
    quint64 whole = 0;
    for (; i < n && digit(i) >= 0; ++i) {
        if (whole > MaxWhole / 10) return {};
        whole = whole * 10 + static_cast<quint64>(digit(i));
    }
    const qsizetype wholeDigits = i - wholeFrom;
    if (wholeDigits < Places || (wholeDigits > Places && key[wholeFrom] == u'0')) return {};
    if (whole > MaxWhole || n - i != 1 + Places || key[i++] != u'.') return {};
    quint64 fraction = 0;
    for (; i < n; ++i) {
        if (digit(i) < 0) return {};
        fraction = fraction * 10 + static_cast<quint64>(digit(i));
    }
    return codeOf(negative, whole * Unit + fraction);
}

// The key's number straight from the stamp, where keyOf's text would have
// the usual form.
std::optional<quint64> stampCode(double statId) {
    uint64_t kept = 0;
    bool negative = false;
    if (!platform::vb::fixedDigits(statId, Places, kept, negative) || kept / Unit > MaxWhole)
        return {};
    return codeOf(negative, kept);
}

} // namespace

// A number above every rising one so far cannot be in the table either:
// the table holds only numbers that came below one of them.
int& StatIdIndex::codeSlot(quint64 code) {
    if (rising_.empty() || code > rising_.back().code) {
        rising_.push_back({code, 0});
        return rising_.back().position;
    }
    const auto at = std::lower_bound(rising_.begin(), rising_.end(), code,
                                     [](const Rising& r, quint64 c) { return r.code < c; });
    if (at->code == code) return at->position;
    return otherCodes_[code];
}

int StatIdIndex::codePosition(quint64 code) const {
    const auto at = std::lower_bound(rising_.begin(), rising_.end(), code,
                                     [](const Rising& r, quint64 c) { return r.code < c; });
    if (at != rising_.end() && at->code == code) return at->position;
    return otherCodes_.value(code);
}

// Made in one piece: every exercise of a book takes one per build.
QString StatIdIndex::keyOf(double statId) {
    QString key;
    key.reserve(2 + 2 * Places); // "X", the digits and the point of a usual stamp
    key += u'X';
    vb::appendFixed(key, statId, Places, Places);
    return key;
}

QString StatIdIndex::keyText(const Entry& entry) const {
    if (!entry.text.isEmpty()) return entry.text;
    const bool negative = (entry.code & MinusBit) != 0;
    const quint64 kept = entry.code & ~MinusBit;
    char digits[32];
    char* end = digits + sizeof digits;
    char* at = end;
    quint64 rest = kept % Unit;
    for (int k = 0; k < Places; ++k, rest /= 10)
        *--at = static_cast<char>('0' + rest % 10);
    *--at = '.';
    quint64 whole = kept / Unit;
    for (int k = 0; k < Places || whole != 0; ++k, whole /= 10)
        *--at = static_cast<char>('0' + whole % 10);
    if (negative) *--at = '-';
    *--at = 'X';
    return QString::fromLatin1(at, end - at);
}

int StatIdIndex::find(const QString& key) const {
    if (const auto code = usualCode(key)) return codePosition(*code);
    return byText_.value(key);
}

bool StatIdIndex::add(const QString& key, const QString& nodeKey) {
    if (const auto code = usualCode(key)) return add(codeSlot(*code), *code, QString(), nodeKey);
    return add(byText_[key], 0, key, nodeKey);
}

bool StatIdIndex::add(double statId, const QString& nodeKey) {
    if (const auto code = stampCode(statId)) return add(codeSlot(*code), *code, QString(), nodeKey);
    return add(keyOf(statId), nodeKey);
}

// at: the key's slot, 0 when the key is new. One lookup per table.
bool StatIdIndex::add(int& at, quint64 code, const QString& text, const QString& nodeKey) {
    if (at != 0) return false;
    entries_.push_back({code, text, nodeKey});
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
    const int at = find(key);
    return at > 0 ? entries_[static_cast<size_t>(at - 1)].nodeKey : QString();
}

QString StatIdIndex::keyFor(const QString& nodeKey) const {
    const auto number = nodeKeyNumber(nodeKey, false);
    const int at = number ? firstByNumber_.value(*number, 0) : firstByOtherValue_.value(nodeKey);
    return at > 0 ? keyText(entries_[static_cast<size_t>(at - 1)]) : QString();
}

std::vector<std::pair<QString, QString>> StatIdIndex::entries() const {
    std::vector<std::pair<QString, QString>> all;
    all.reserve(entries_.size());
    for (const Entry& entry : entries_)
        all.emplace_back(keyText(entry), entry.nodeKey);
    return all;
}

void StatIdIndex::clear() {
    entries_.clear();
    rising_.clear();
    otherCodes_.clear();
    byText_.clear();
    firstByNumber_.clear();
    firstByOtherValue_.clear();
}

void StatIdIndex::reserve(int n) {
    entries_.reserve(static_cast<size_t>(n));
    rising_.reserve(static_cast<size_t>(n));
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

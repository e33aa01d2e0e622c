#include "exercise/file/Words.h"

#include "exercise/file/ExerciseHeaderRecord.h"
#include "platform/RecordFile.h"

#include <QtEndian>
#include <algorithm>

namespace talvix {

namespace {

constexpr int16_t AttributesFrom = 199; // first text format with attribute records
constexpr int16_t HighestTextVersion = 300;
constexpr int16_t OutOfRangeTextVersion = 190; // what a version above 300 is taken as

// Bytes of a data file being read; every read checks that the bytes are
// there.
class Reader {
public:
    explicit Reader(const QByteArray& bytes)
        : bytes_(bytes), pos_(ExerciseHeaderRecord::WordsStart) {}
    bool take(qsizetype n, QByteArray& out) {
        if (n < 0 || pos_ > bytes_.size() - n) return false;
        out = bytes_.mid(pos_, n);
        pos_ += n;
        return true;
    }
    bool length(int16_t& n) {
        QByteArray two;
        if (!take(2, two)) return false;
        n = qFromLittleEndian<qint16>(two.constData());
        return true;
    }

private:
    const QByteArray& bytes_;
    qsizetype pos_;
};

} // namespace

int16_t effectiveTextVersion(const ExerciseHeaderRecord& header) {
    int16_t v = header.TextVersion;
    if (v > HighestTextVersion) v = OutOfRangeTextVersion;
    return std::min(v, header.Version);
}

bool hasWordAttributes(const ExerciseHeaderRecord& header) {
    return effectiveTextVersion(header) >= AttributesFrom;
}

std::optional<std::vector<StoredWord>> readWordsBlock(const QByteArray& file, int count,
                                                      bool withAttributes) {
    if (count < 0) return std::nullopt;
    Reader in(file);
    std::vector<StoredWord> words(static_cast<size_t>(count));
    for (StoredWord& w : words) {
        int16_t n = 0;
        if (!in.length(n) || !in.take(n, w.text)) return std::nullopt;
    }
    if (withAttributes)
        for (StoredWord& w : words)
            if (!in.take(IWords::AttributesSize, w.attributes)) return std::nullopt;
    return words;
}

void writeWordsBlock(QByteArray& file, const std::vector<StoredWord>& words) {
    QByteArray block;
    block.reserve(static_cast<qsizetype>(words.size()) * (IWords::AttributesSize + 12));
    char two[2];
    for (const StoredWord& w : words) {
        const QByteArray text = w.text.left(WordsBlock::MaxWordBytes);
        qToLittleEndian<qint16>(static_cast<int16_t>(text.size()), two);
        block.append(two, 2).append(text);
    }
    for (const StoredWord& w : words) {
        QByteArray record = w.attributes.left(IWords::AttributesSize);
        record.resize(IWords::AttributesSize, '\0');
        block.append(record);
    }
    const qsizetype start = ExerciseHeaderRecord::WordsStart;
    if (file.size() < start + block.size()) file.resize(start + block.size(), '\0');
    std::copy(block.cbegin(), block.cend(), file.begin() + start);
}

bool WordsBlock::read(const QByteArray& file, ExerciseHeaderRecord& header) {
    const bool withAttributes = hasWordAttributes(header);
    std::optional<std::vector<StoredWord>> words =
        readWordsBlock(file, header.AntalOrd, withAttributes);
    if (!words) return false;
    for (StoredWord& w : *words)
        if (w.attributes.isEmpty()) w.attributes = QByteArray(AttributesSize, '\0');
    words_ = std::move(*words);
    attributesRead_ = withAttributes;
    header.TextVersion = effectiveTextVersion(header);
    return true;
}

void WordsBlock::save(QByteArray& file) const {
    writeWordsBlock(file, words_);
}

QString WordsBlock::word(int i) const {
    if (i < 0 || i >= count()) return {};
    return platform::fromCp1252(words_[static_cast<size_t>(i)].text);
}

void WordsBlock::setWords(const QStringList& words) {
    words_.clear();
    words_.reserve(static_cast<size_t>(words.size()));
    for (const QString& w : words)
        words_.push_back(
            {platform::toCp1252(w).left(MaxWordBytes), QByteArray(AttributesSize, '\0')});
}

void WordsBlock::setAttributes(int i, const QByteArray& record) {
    if (i < 0 || i >= count()) return;
    QByteArray r = record.left(AttributesSize);
    r.resize(AttributesSize, '\0');
    words_[static_cast<size_t>(i)].attributes = r;
}

QByteArray WordsBlock::attributes(int i) const {
    if (i < 0 || i >= count()) return {};
    return words_[static_cast<size_t>(i)].attributes;
}

} // namespace talvix

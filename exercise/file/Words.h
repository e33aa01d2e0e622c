#pragma once
// The words block of an exercise's data file, from byte 1024 on:
//
//   1. AntalOrd word entries, one after the other: a 16-bit length n and n
//      bytes of the word's printed form with its markup (Windows-1252);
//   2. then AntalOrd WordAttributes records of 108 bytes, one per word in
//      the same order. They are always written; they are read only when the
//      block's text format has them (hasWordAttributes).
//
// The word model (words/clsWords.h) owns the words and reads and writes the
// block through IWords; it gives the records their fields. The framing
// itself (lengths, bytes, records as bytes) is read and written here, by
// readWordsBlock and writeWordsBlock, for the word model and for WordsBlock:
// a plain keeper of the words and of their records as stored, which the
// exercise model uses until it is given its word model, and which tests and
// benchmarks use where they want plain words.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace talvix {

struct ExerciseHeaderRecord;

// The text-format version the words block is read by: the header's
// TextVersion, taken as 190 when it is above 300 and as the file's Version
// when it is above that.
int16_t effectiveTextVersion(const ExerciseHeaderRecord& header);
// The block holds readable attribute records: the text-format version is
// 199 or more.
bool hasWordAttributes(const ExerciseHeaderRecord& header);

// One word of the block as stored: its bytes and its attribute record.
struct StoredWord {
    QByteArray text;
    QByteArray attributes; // 108 bytes as read; "" when the block had none
};
// The count words of a data file's bytes from byte 1024, with their records
// when withAttributes; nothing when count is negative or the bytes end
// before the block does.
std::optional<std::vector<StoredWord>> readWordsBlock(const QByteArray& file, int count,
                                                      bool withAttributes);
// Writes the words into a data file's bytes from byte 1024: every word, then
// one record per word (a record shorter than 108 bytes padded with zero
// bytes, a longer one cut). The bytes grow as needed (a gap before 1024 is
// filled with zero bytes); bytes past the block are kept. A word longer
// than a 16-bit length can say is cut to 32767 bytes.
void writeWordsBlock(QByteArray& file, const std::vector<StoredWord>& words);

class IWords {
public:
    static constexpr int AttributesSize = 108; // one WordAttributes record

    virtual ~IWords() = default;
    // Reads the block from a data file's bytes: header.AntalOrd words from
    // byte 1024, then their attribute records when the header says so; the
    // header's TextVersion then holds the version the block was read by
    // (effectiveTextVersion). False, with the words and the header as they
    // were, when the bytes end before the block does or AntalOrd is
    // negative.
    virtual bool read(const QByteArray& file, ExerciseHeaderRecord& header) = 0;
    // Writes the block into a data file's bytes from byte 1024: every word,
    // then one attribute record per word. The bytes grow as needed (a gap
    // before 1024 is filled with zero bytes); bytes past the block are kept.
    virtual void save(QByteArray& file) const = 0;
    // The number of words (what the header's AntalOrd must say).
    virtual int count() const = 0;
    // Word i (from 0) in its printed form; "" outside the words.
    virtual QString word(int i) const = 0;
};

class WordsBlock : public IWords {
public:
    // Words longer than a 16-bit length can say are not stored.
    static constexpr int MaxWordBytes = 32767;

    bool read(const QByteArray& file, ExerciseHeaderRecord& header) override;
    void save(QByteArray& file) const override;
    int count() const override { return static_cast<int>(words_.size()); }

    QString word(int i) const override;
    // The words; each gets a zero attribute record unless one is given (a
    // record shorter than 108 bytes is padded with zero bytes, a longer one
    // cut).
    void setWords(const QStringList& words);
    void setAttributes(int i, const QByteArray& record);
    // Word i's attribute record as read or set (108 bytes); "" outside.
    QByteArray attributes(int i) const;
    // Whether the last read found attribute records to read.
    bool attributesRead() const { return attributesRead_; }

private:
    std::vector<StoredWord> words_; // text in Windows-1252
    bool attributesRead_ = false;
};

} // namespace talvix

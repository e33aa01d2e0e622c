#include "words/clsWords.h"

#include "core/Logging.h"
#include "core/clsBasicData.h"
#include "core/clsSystem.h"
#include "exercise/run/ExerciseState.h"
#include "platform/CodePage.h"
#include "platform/FileOps.h"
#include "platform/Paths.h"
#include "platform/Vb.h"
#include "words/WordsNeeds.h"

#include <QtEndian>
#include <cmath>
#include <cstdlib>

namespace talvix {

namespace {

const QString RichTextFile = QStringLiteral("textrtfw.tvx");
constexpr int RichTextLengthBytes = 4;

int16_t scaledSize(int16_t size, float factor) {
    return static_cast<int16_t>(std::clamp(
        platform::vb::roundHalfEven(size * static_cast<double>(factor)), -32768.0, 32767.0));
}

} // namespace

clsWords::clsWords(ExerciseState& exercise, const clsRättning& marking)
    : exercise_(exercise), marking_(marking) {
    the::wordsNeeds().window->setW(this);
}

clsWords::~clsWords() = default;

const WordAttributes& clsWords::at(int16_t i) const {
    static const WordAttributes none;
    return inRange(i) ? attributes_[static_cast<size_t>(i - 1)] : none;
}

WordAttributes* clsWords::rec(int16_t i) {
    return inRange(i) ? &attributes_[static_cast<size_t>(i - 1)] : nullptr;
}

void clsWords::redimm(int16_t n) {
    const size_t size = n > 0 ? static_cast<size_t>(n) : 0;
    pairs_.assign(size, {});
    attributes_.assign(size, {});
    sizes_.assign(size, {});
    grammar_.assign(size, {});
    count_ = static_cast<int>(size);
}

// ---- the words block ------------------------------------------------------------

// The text's character set: the header's, else the command line's (kept
// once found), else 0.
int clsWords::charset() const {
    if (exercise_.header.charset != 0) return exercise_.header.charset;
    if (charsetCache_ != 0) return charsetCache_;
    const QString option = the::system().GetCommandLineArgument(QStringLiteral("charset"));
    if (!option.isEmpty()) charsetCache_ = static_cast<int>(platform::vb::Val(option));
    return charsetCache_;
}

bool clsWords::read(const QByteArray& file, ExerciseHeaderRecord& header) {
    const int16_t textVersion = effectiveTextVersion(header);
    const bool withAttributes = textVersion >= AttributesFrom;
    std::optional<std::vector<StoredWord>> stored =
        readWordsBlock(file, header.AntalOrd, withAttributes);
    if (!stored) return false;

    header.TextVersion = textVersion;
    const platform::CodePage& page = platform::CodePage::ofCharset(charset());
    const float factor = the::basicData().hs;
    redimm(header.AntalOrd);
    for (size_t i = 0; i < stored->size(); ++i) {
        const StoredWord& word = (*stored)[i];
        pairs_[i].pOrd = page.decode(word.text);
        if (!withAttributes) continue;
        WordAttributes& a = attributes_[i];
        a = WordAttributes::fromBytes(word.attributes);
        sizes_[i] = {true, a.Fontsize, scaledSize(a.Fontsize, factor)};
        a.Fontsize = sizes_[i].scaled;
    }
    firstTime_ = true;
    richText_ = charset() != 0 ? readRichText() : QString();
    return true;
}

// textrtfw.tvx: a 32-bit length, then that many characters of rich text.
QString clsWords::readRichText() const {
    const QString path = platform::paths::resolve(exercise_.workdir + RichTextFile);
    QByteArray bytes;
    if (!platform::fileExists(path) || !platform::readWholeFile(path, bytes)) return {};
    if (bytes.size() < RichTextLengthBytes) {
        logging::log(QStringLiteral("%1: no length, no rich text").arg(path));
        return {};
    }
    const int32_t n = qFromLittleEndian<qint32>(bytes.constData());
    if (n < 0 || n > bytes.size() - RichTextLengthBytes) {
        logging::log(
            QStringLiteral("%1: length %2 runs past the end, no rich text").arg(path).arg(n));
        return {};
    }
    return platform::fromCp1252(bytes.mid(RichTextLengthBytes, n));
}

int16_t clsWords::sizeToSave(size_t index) const {
    const int16_t size = attributes_[index].Fontsize;
    const StoredSize& stored = sizes_[index];
    if (stored.read && size == stored.scaled) return stored.file;
    const float factor = the::basicData().hs;
    if (factor <= 0) return size;
    return scaledSize(size, 1.0f / factor);
}

void clsWords::save(QByteArray& file) const {
    const platform::CodePage& page = platform::CodePage::ofCharset(charset());
    std::vector<StoredWord> words(static_cast<size_t>(count_));
    for (size_t i = 0; i < words.size(); ++i) {
        words[i].text = page.encode(pairs_[i].pOrd);
        WordAttributes a = attributes_[i];
        a.Fontsize = sizeToSave(i);
        words[i].attributes = a.toBytes();
    }
    writeWordsBlock(file, words);
}

// ---- words and their parts ---------------------------------------------------------

void clsWords::Remove(int16_t n) {
    if (!inRange(n)) return;
    const auto from = static_cast<ptrdiff_t>(n - 1);
    pairs_.erase(pairs_.begin() + from);
    attributes_.erase(attributes_.begin() + from);
    sizes_.erase(sizes_.begin() + from);
    // The arrays keep their size: the last places are empty.
    pairs_.emplace_back();
    attributes_.emplace_back();
    sizes_.emplace_back();
    --count_;
    --exercise_.header.AntalOrd;
}

QString clsWords::AttribPart(int16_t i, const QString& key) const {
    const QStringList tokens = at(i).AttribPart.split(QLatin1Char(' '));
    for (const QString& token : tokens)
        if (token.startsWith(key)) return token.mid(key.size());
    return {};
}

QString clsWords::pOrd(int16_t i) const {
    return inRange(i) ? pairs_[static_cast<size_t>(i - 1)].pOrd : QString();
}

void clsWords::setPOrd(int16_t i, const QString& text) {
    if (inRange(i)) pairs_[static_cast<size_t>(i - 1)].pOrd = text;
}

QString clsWords::kOrd(int16_t i) const {
    return inRange(i) ? pairs_[static_cast<size_t>(i - 1)].kOrd : QString();
}

void clsWords::setKOrd(int16_t i, const QString& text) {
    if (inRange(i)) pairs_[static_cast<size_t>(i - 1)].kOrd = text;
}

void clsWords::setBold(int16_t i, int16_t v) {
    if (WordAttributes* a = rec(i)) a->bold = v;
}

void clsWords::setUnderLine(int16_t i, int16_t v) {
    if (WordAttributes* a = rec(i)) a->UnderLine = v;
}

void clsWords::setFontsize(int16_t i, int16_t v) {
    if (WordAttributes* a = rec(i)) a->Fontsize = v;
}

void clsWords::setForecolor(int16_t i, int32_t v) {
    if (WordAttributes* a = rec(i)) a->Forecolor = v;
}

QString clsWords::Fontname(int16_t i) const {
    return at(i).Fontname.trimmed();
}

void clsWords::setFontname(int16_t i, const QString& name) {
    if (WordAttributes* a = rec(i))
        a->Fontname = name.left(WordAttributes::FontnameLength)
                          .leftJustified(WordAttributes::FontnameLength, QLatin1Char(' '));
}

QString clsWords::Gramkod(int16_t i) const {
    const bool held = i >= 1 && static_cast<size_t>(i) <= grammar_.size();
    return held ? grammar_[static_cast<size_t>(i - 1)] : QString();
}

void clsWords::storeSammabredd() {
    exercise_.header.Sammabredd = static_cast<int16_t>(ändraBredd_ ? -sammabredd_ : sammabredd_);
}

void clsWords::setSammabredd(int16_t value) {
    sammabredd_ = value;
    storeSammabredd();
}

void clsWords::setÄndraBredd(bool on) {
    ändraBredd_ = on;
    storeSammabredd();
}

} // namespace talvix

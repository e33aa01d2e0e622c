// clsWords: comparing a typed answer with a word's key, and the hint mask
// shown after a wrong answer.
//
// Punctuation (the program's set, the::state().Skiljetecken): a string ends
// with a punctuation mark when its last character is in the set; an empty
// string never does. The marking option Skiljetecken (lenient punctuation)
// lets a final mark be missing or differ from the key's.

#include "core/Globals.h"
#include "core/clsGeneral.h"
#include "exercise/run/clsRattning.h"
#include "platform/Vb.h"
#include "registertree/RegisterFiles.h"
#include "words/clsWords.h"

namespace talvix {

namespace {

const QChar Blank(u' ');
const QChar Star(u'*');
const QChar Backslash(u'\\');

bool endsWithMark(const QString& s) {
    return !s.isEmpty() && the::state().Skiljetecken.contains(s.back());
}

// The number of blank-separated words, as the hint counts them.
int wordCount(const QString& s) {
    return the::general().CountOccurrences(s, QStringLiteral(" ")) + 1;
}

double starShare(const QString& mask) {
    if (mask.isEmpty()) return 1.0;
    return static_cast<double>(mask.count(Star)) / static_cast<double>(mask.size());
}

} // namespace

bool clsWords::punctuationAccepts(const QString& typed, const QString& c, int16_t i) const {
    const bool lenient = marking_.Skiljetecken();
    if (endsWithMark(typed) && i < count() && Skiljetecken(static_cast<int16_t>(i + 1)) &&
        (kOrd(static_cast<int16_t>(i + 1)) == typed.back() || lenient) && typed.chopped(1) == c)
        return true;
    if (!endsWithMark(c) || !lenient) return false;
    if (!endsWithMark(typed)) return c.chopped(1) == typed;
    return typed.chopped(1) == c.chopped(1);
}

// The alternatives of key, each trimmed of blanks, into alts (alts[0] the
// first); their number.
int16_t clsWords::splitAlternatives(const QString& key, QStringList& alts) const {
    alts = key.split(Backslash);
    if (key.endsWith(Backslash)) alts.removeLast();
    for (QString& alt : alts)
        alt = trimBlanks(alt);
    return static_cast<int16_t>(std::min<qsizetype>(alts.size(), INT16_MAX));
}

// The first alternative equal to typed (in upper case when letter case
// does not count) goes into cmp as stored.
bool clsWords::matchAlternative(const QString& typed, QString& cmp, QStringList& alts) const {
    const bool anyCase = marking_.CaseNoSense();
    for (const QString& alt : alts)
        if (alt == typed || (anyCase && platform::vb::UCase(alt) == typed)) {
            cmp = alt;
            return true;
        }
    return false;
}

bool clsWords::CheckIfCorrect(const QString& typed, QString& cmp, const QString& key, int16_t i,
                              int16_t& nAlt, QStringList& alts) const {
    if (typed == cmp || punctuationAccepts(typed, cmp, i)) {
        cmp = key;
        return true;
    }
    if (!FlerAlt(i)) {
        nAlt = 1;
        alts = {marking_.CaseNoSense() ? platform::vb::UCase(key) : key};
        return false;
    }
    nAlt = splitAlternatives(key, alts);
    return matchAlternative(typed, cmp, alts);
}

bool clsWords::CheckIfCorrectN(const QString& typed, QString& cmp, const QString& key, int16_t i,
                               int16_t& nAlt, QStringList& alts) const {
    if (typed == cmp) {
        cmp = key;
        return true;
    }
    if (!FlerAlt(i)) {
        nAlt = 1;
        alts = {key};
    } else {
        nAlt = splitAlternatives(key, alts);
        if (matchAlternative(typed, cmp, alts)) return true;
    }
    for (const QString& alt : alts) {
        cmp = marking_.CaseNoSense() ? platform::vb::UCase(alt) : alt;
        if (punctuationAccepts(typed, cmp, i)) {
            cmp = alt;
            return true;
        }
    }
    return false;
}

QString clsWords::comparestrings(QString& typed, QString& key) const {
    if (key.isEmpty()) return QString(typed.size(), Star);
    const int words = wordCount(typed);
    if (words >= 2 && words == wordCount(key)) {
        const QStringList typedWords = typed.split(Blank);
        const QStringList keyWords = key.split(Blank);
        QStringList masks;
        for (qsizetype w = 0; w < typedWords.size() && w < keyWords.size(); ++w) {
            QString t = typedWords[w], k = keyWords[w];
            masks << comparestrings(t, k);
        }
        return masks.join(Blank);
    }

    if (marking_.Skiljetecken() && typed.right(1) != key.right(1)) {
        if (endsWithMark(key)) key.chop(1);
        if (endsWithMark(typed)) typed.chop(1);
    }
    const qsizetype length = std::max(typed.size(), key.size());
    QString mask(length, Star);
    const bool anyCase = marking_.CaseNoSense();
    const QString t = anyCase ? platform::vb::UCase(typed) : typed;
    const QString k = anyCase ? platform::vb::UCase(key) : key;
    // d: the first position (from 0) where they differ.
    qsizetype d = 0;
    while (d < length && d < t.size() && d < k.size() && t[d] == k[d])
        ++d;
    if (d == length) return key;
    for (qsizetype p = 0; p < d; ++p)
        mask[p] = typed[p];
    const qsizetype shorter = std::min(typed.size(), key.size());
    for (qsizetype p = d + 1; p < shorter; ++p)
        if (typed[p] == key[p]) mask[p] = key[p];
    for (qsizetype a = typed.size() - 1, b = key.size() - 1, m = length - 1;
         a >= d && b >= d && typed[a] == key[b]; --a, --b, --m)
        mask[m] = key[b];
    mask[d] = Star;
    return mask;
}

QString clsWords::bestMask(QString& typed, int16_t nAlt, QStringList& alts, int16_t& k,
                           bool fromStart) const {
    double best = 1.0;
    QString result;
    const int n = std::min<int>(nAlt, static_cast<int>(alts.size()));
    for (int j = 0; j < n; ++j) {
        QString mask = comparestrings(typed, alts[j]);
        if (fromStart) mask = mask.left(typed.size());
        if (mask.isEmpty()) continue;
        const double share = starShare(mask);
        const bool wins = share < best ||
                          (fromStart && share == best && alts[j].count(Blank) > typed.count(Blank));
        if (!wins) continue;
        result = mask;
        k = static_cast<int16_t>(j + 1);
        best = share;
    }
    return result;
}

QString clsWords::CompareStrings2(QString& typed, int16_t nAlt, QStringList& alts,
                                  int16_t& k) const {
    return bestMask(typed, nAlt, alts, k, false);
}

QString clsWords::Comparestringstart(QString& typed, int16_t nAlt, QStringList& alts,
                                     int16_t& k) const {
    return bestMask(typed, nAlt, alts, k, true);
}

} // namespace talvix

#include "texts/LevelNoun.h"

#include <array>
#include <span>

namespace talvix::texts {

struct NounEntry {
    // Genders as the determiner tables index them: Swedish and Norwegian have
    // common and neuter nouns (Norwegian feminine nouns take the common
    // forms), German masculine (here Common), feminine and neuter; English
    // nouns are all Common.
    enum Gender { Common = 0, Feminine = 1, Neuter = 2 };

    const char16_t* singular; // as the table writes it, compared without case
    const char16_t* plural;
    Gender gender;
};

namespace {

constexpr auto Common = NounEntry::Common;
constexpr auto Feminine = NounEntry::Feminine;
constexpr auto Neuter = NounEntry::Neuter;

// Determiners by [determiner - 1][gender] in the singular, [determiner - 1]
// in the plural. English "a" becomes "an" before a vowel (determinerFor()).
struct Determiners {
    std::array<std::array<const char16_t*, 3>, 3> singular;
    std::array<const char16_t*, 3> plural;
};

constexpr NounEntry swedishNouns[] = {
    {u"kapitel", u"kapitel", Neuter}, {u"avsnitt", u"avsnitt", Neuter},
    {u"övning", u"övningar", Common}, {u"klass", u"klasser", Common},
    {u"grupp", u"grupper", Common},   {u"elev", u"elever", Common},
};
constexpr NounEntry norwegianNouns[] = {
    {u"kapittel", u"kapitler", Neuter}, {u"emne", u"emner", Neuter},
    {u"øvelse", u"øvelser", Common},    {u"klasse", u"klasser", Common},
    {u"gruppe", u"grupper", Common},    {u"elev", u"elever", Common},
};
constexpr NounEntry englishNouns[] = {
    {u"chapter", u"chapters", Common},   {u"topic", u"topics", Common},
    {u"exercise", u"exercises", Common}, {u"class", u"classes", Common},
    {u"group", u"groups", Common},       {u"student", u"students", Common},
    {u"pupil", u"pupils", Common},
};
constexpr NounEntry germanNouns[] = {
    {u"Kapitel", u"Kapitel", Neuter},  {u"Thema", u"Themen", Neuter},
    {u"Übung", u"Übungen", Feminine},  {u"Klasse", u"Klassen", Feminine},
    {u"Gruppe", u"Gruppen", Feminine}, {u"Schüler", u"Schüler", Common},
};

constexpr Determiners swedish{
    {{{u"denna", u"denna", u"detta"}, {u"en ny", u"en ny", u"ett nytt"}, {u"en", u"en", u"ett"}}},
    {u"dessa", u"nya", u""}};
constexpr Determiners norwegian{
    {{{u"denne", u"denne", u"dette"}, {u"en ny", u"en ny", u"et nytt"}, {u"en", u"en", u"et"}}},
    {u"disse", u"nye", u""}};
constexpr Determiners english{
    {{{u"this", u"this", u"this"}, {u"a new", u"a new", u"a new"}, {u"a", u"a", u"a"}}},
    {u"these", u"new", u""}};
constexpr Determiners german{{{{u"dieser", u"diese", u"dieses"},
                               {u"ein neuer", u"eine neue", u"ein neues"},
                               {u"ein", u"eine", u"ein"}}},
                             {u"diese", u"neue", u""}};

std::span<const NounEntry> nounsOf(Language language) {
    switch (language) {
    case Language::Swedish:
        return swedishNouns;
    case Language::Norwegian:
        return norwegianNouns;
    case Language::English:
        return englishNouns;
    case Language::German:
        return germanNouns;
    }
    return {};
}

const Determiners& determinersOf(Language language) {
    switch (language) {
    case Language::Norwegian:
        return norwegian;
    case Language::English:
        return english;
    case Language::German:
        return german;
    case Language::Swedish:
        break;
    }
    return swedish;
}

// The first letter of word in the case of the first letter of model.
QString withCaseOf(const QString& word, const QString& model) {
    if (word.isEmpty() || model.isEmpty()) return word;
    QString out = word;
    out[0] = model[0].isUpper() ? out[0].toUpper() : out[0].toLower();
    return out;
}

} // namespace

LevelNoun::LevelNoun(Language language, const QString& tableWord)
    : language_(language), word_(tableWord) {
    const QString key = tableWord.trimmed().toLower();
    for (const NounEntry& e : nounsOf(language))
        if (QString::fromUtf16(e.singular).toLower() == key) entry_ = &e;
}

QString LevelNoun::phrase(bool plural, int determiner) const {
    if (!entry_) return word_;
    QString noun = QString::fromUtf16(plural ? entry_->plural : entry_->singular);
    const QString det = determinerFor(plural, determiner);
    if (det.isEmpty()) return withCaseOf(noun, word_.trimmed());
    if (language_ != Language::German) noun = noun.toLower();
    return det + u' ' + noun;
}

QString LevelNoun::determinerFor(bool plural, int determiner) const {
    if (determiner < This || determiner > IndefiniteArticle) return QString();
    const Determiners& d = determinersOf(language_);
    if (plural) return QString::fromUtf16(d.plural[determiner - 1]);
    QString det = QString::fromUtf16(d.singular[determiner - 1][entry_->gender]);
    if (language_ == Language::English && determiner == IndefiniteArticle &&
        QStringLiteral("aeiou").contains(QChar(entry_->singular[0])))
        det = QStringLiteral("an");
    return det;
}

} // namespace talvix::texts

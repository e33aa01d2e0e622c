#pragma once
// The noun of a register level (chapter, topic, exercise; class, group,
// pupil) as a noun phrase with its determiner, in the grammar of the
// interface language.
//
// The text tables hold only the bare singular noun of each level. The
// grammar here knows, per language, the nouns those tables use: their gender,
// their plural and the determiners that agree with them (nominative case).
// A table word the grammar does not know is used as it is, in every form and
// without a determiner, so an edited table never gives a wrong inflection.
//
// Case: without a determiner the noun keeps the table word's first-letter
// case (its plural too); after a determiner it is lower case, except German
// nouns, which are always capitalised.

#include "texts/Language.h"

#include <QString>

namespace talvix::texts {

// The determiners of Selnamn: 0 none, 1 "this", 2 "new" (with the
// indefinite article in the singular: "a new"), 3 "a" (no article in the
// plural).
enum Determiner { NoDeterminer = 0, This = 1, New = 2, IndefiniteArticle = 3 };

struct NounEntry;

class LevelNoun {
public:
    LevelNoun() = default;
    // Checks the table word against the language's grammar.
    LevelNoun(Language language, const QString& tableWord);

    // True when the grammar knows the table word.
    bool inflects() const { return entry_ != nullptr; }
    // The phrase: plural or singular with a determiner (an unknown one counts
    // as none).
    QString phrase(bool plural, int determiner) const;

private:
    QString determinerFor(bool plural, int determiner) const;

    Language language_ = Language::Swedish;
    QString word_;
    const NounEntry* entry_ = nullptr;
};

} // namespace talvix::texts

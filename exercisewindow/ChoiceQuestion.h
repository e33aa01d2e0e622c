#pragma once
// How one text line of a multiple-choice exercise reads as a question: the
// question word (an optional title before the first "|", the question
// text after it), up to five alternatives with the first one right, each
// with an optional feedback text behind its first "|", and the hotspot
// line ("Hotspot" and an area number). The question text is laid out word
// by word within 90 % of the question area; "#" before a word underlines
// it. Twips.

#include "exercise/page/RecordWindow.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace talvix {

class ITextMeasure;

namespace choice {

// The most alternatives a question shows; further words are not shown.
constexpr int MaxAlternatives = 5;
// The areas a hotspot question can name: the stored label places hold two
// values per area, elements 0 to 41.
constexpr int MaxHotSpotArea = 21;

struct QuestionWord {
    // The word held a "|": title is what stood before it.
    bool hasTitle = false;
    QString title;
    // The title ended with "#" (taken off): the number and count are hidden.
    bool hideNumber = false;
    QString text;
};
QuestionWord parseQuestionWord(const QString& word);

struct Alternative {
    QString shown;
    // The text after the first "|" when that stands at the second place or
    // later; an alternative that starts with "|" is shown whole.
    bool hasFeedback = false;
    QString feedback;
};
Alternative parseAlternative(const QString& word);

// The area number of a hotspot alternative ("Hotspot" in any letter case,
// then a number; leading blanks skipped), rounded to a whole number; 0 when
// the word is an ordinary alternative (no number, or one that rounds to 0
// or below).
int hotSpotArea(const QString& word);

// The number of alternatives of a line from its first and last word.
int alternativeCount(int firstWord, int lastWord);

// One word of the question text as it is printed.
struct PrintedWord {
    QString text;
    bool underline = false;
    int x = 0;
    int y = 0;
};
struct QuestionText {
    std::vector<PrintedWord> words;
    int lineHeight = 0;
    // The print position below the text and one empty line.
    int endY = 0;
};
// Lays out text in font on an area areaWidth wide: a word that would end
// past 90 % of the width starts a new line (even the first one).
QuestionText layoutQuestionText(const QString& text, const ITextMeasure& measure,
                                const recordwindow::ControlFont& font, int areaWidth);

} // namespace choice

} // namespace talvix

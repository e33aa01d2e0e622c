#pragma once
// What the word model needs of the parts above it: the exercise window, whose
// key and answer-box handlers reach the current word model through its `w`.
// The program connects the window (app/talvix700/Connect.cpp); tests connect
// a double.

#include "core/Wiring.h"

namespace talvix {

class clsWords;

class IWordsWindow {
public:
    virtual ~IWordsWindow() = default;
    // The window's current word model (frmRecord.w); every new word model
    // sets it to itself. Not owned: the main text that owns the word model
    // outlives the window's use of it.
    virtual void setW(clsWords* words) = 0;
    virtual clsWords* w() const = 0;
};

struct WordsNeeds {
    wiring::Needed<IWordsWindow> window{"the exercise window's current word model (IWordsWindow)"};
};

namespace the {
// Made on first use; the::reset() disconnects its links.
WordsNeeds& wordsNeeds();
} // namespace the

} // namespace talvix

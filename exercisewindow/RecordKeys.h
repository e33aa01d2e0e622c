#pragma once
// The exercise window's function and arrow keys (clsSystem.Form_KeyDown)
// and its "*" key, as a plain class over what the keys reach
// (IRecordKeyWorld). The window hands every key-down to it before the
// answer box sees the key; key-up reaches no row, so a replay or the word
// list runs once per press.
//
// Key codes and the Shift mask are the window's own: KeyCode 40 is the
// Down arrow, Shift holds 1 Shift, 2 Ctrl, 4 Alt.
//
// Rows, the first that matches acts:
//   F5        nothing
//   Alt+F4    the program ends through its exit routine, without a question
//   Down      only while the answer box shows: a text exercise that is no
//             gap text replays the line of the current word (EdOrdNr); a
//             picture exercise plays the open word's sound when its label's
//             Tag holds "S" (and, when the word order is kept, only after
//             the word before it was answered); other exercises nothing
//   Up        while the box shows: the open word's sound as above
//   F1        while the box shows: the word list with the box's text
//   Home      with the browser on: the browser pane goes to its start
//             address

#include <QString>
#include <cstdint>

namespace talvix {

class IRecordKeyWorld {
public:
    enum class Kind { Text, GapText, Picture, Other };
    virtual ~IRecordKeyWorld() = default;

    // The answer box (Text1) shows.
    virtual bool boxVisible() const = 0;
    virtual Kind kind() const = 0;
    // The header keeps the word order (Ordning).
    virtual bool keepsOrder() const = 0;
    // The current word (EdOrdNr) and the word whose box opened last
    // (OpenGap), both from 1; 0 none.
    virtual int16_t EdOrdNr() const = 0;
    virtual int16_t OpenGap() const = 0;
    // The text's line count and the first word of line (from 1); a line
    // beyond the last gives the word count + 1.
    virtual int16_t lineCount() const = 0;
    virtual int16_t FirstOrd(int line) const = 0;
    // The Tag of word label index (word index + 1).
    virtual QString labelTag(int index) const = 0;
    // Word w (from 1) has been answered (it is no longer untouched).
    virtual bool answered(int w) const = 0;
    virtual QString boxText() const = 0;

    virtual void PlayLine(int line) = 0;
    virtual void PlayPreWord(int n) = 0;
    // Shows the word list, not modal and on top, with text in its box.
    virtual void showWordList(const QString& text) = 0;
    virtual bool browserOn() const = 0;
    virtual void navigateHome() = 0;
    // Ends the program through its exit routine.
    virtual void exitProgram() = 0;
};

class RecordKeys {
public:
    enum Code : int16_t {
        KeyHome = 36,
        KeyUp = 38,
        KeyDown = 40,
        KeyF1 = 112,
        KeyF4 = 115,
        KeyF5 = 116,
    };
    static constexpr int16_t ShiftMask = 1;
    static constexpr int16_t CtrlMask = 2;
    static constexpr int16_t AltMask = 4;
    static constexpr int16_t Star = 42;

    explicit RecordKeys(IRecordKeyWorld& world) : world_(world) {}

    // One key going down.
    void Form_KeyDown(int16_t& keyCode, int16_t& shift);
    // A character for the window: "*" acts as the Down arrow and is
    // dropped (KeyAscii 0, true); any other character is left (false).
    bool Form_KeyPress(int16_t& keyAscii);

private:
    void playOpenWord();
    IRecordKeyWorld& world_;
};

} // namespace talvix

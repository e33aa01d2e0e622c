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
//
// A typed character (Form_KeyPress): "*" acts as the Down arrow and is not
// typed. In direct typing (a gap text or a dictation waiting for the
// pupil) with no gap open, a character opens the box over the next gap
// (the one asked for, else the first untouched word that is no click word)
// and is typed there, the caret after it; with a gap open, and in other
// exercises while the box shows, every key but Backspace goes to the box
// and is then dropped. Keys below a blank open no box.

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

    // ---- typed characters
    // A gap text or a dictation, printed with empty gaps and waiting for
    // the pupil: characters are typed into it directly.
    virtual bool directTyping() const = 0;
    // The in-text choice panel (SSPanel1) and the window show.
    virtual bool panelVisible() const = 0;
    virtual bool windowVisible() const = 0;
    virtual int16_t AntalOrd() const = 0;
    // Word w (from 1) takes a typed answer: untouched, with a key, neither
    // starred nor a click word.
    virtual bool opensBox(int w) const = 0;
    // The gap whose box opens next (NextGap; 0 none).
    virtual int16_t NextGap() const = 0;
    virtual void setNextGap(int16_t w) = 0;
    // Opens the box over label index i and makes the word it opened the
    // current one (EdOrdNr).
    virtual void openBox(int i) = 0;
    // One key for the box (clsSystem.Text_KeyPress).
    virtual void Text_KeyPress(int16_t keyAscii) = 0;
    // The caret after the box's first character (a box with given letters
    // keeps its own), and the focus on the box.
    virtual void caretAfterFirst() = 0;
    virtual void focusBox() = 0;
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
    static constexpr int16_t Backspace = 8;
    static constexpr int16_t Blank = 32;

    explicit RecordKeys(IRecordKeyWorld& world) : world_(world) {}

    // One key going down.
    void Form_KeyDown(int16_t& keyCode, int16_t& shift);
    // A character for the window; true when it was taken (KeyAscii 0) or
    // typed into a box it opened.
    bool Form_KeyPress(int16_t& keyAscii);

private:
    void playOpenWord();
    bool typeKey(int16_t& keyAscii);
    IRecordKeyWorld& world_;
};

} // namespace talvix

#pragma once
// The exercise window's page, link and intro buttons as plain rules over
// what they reach (IRecordButtonWorld): the tooltip and the release of a
// command button face (PlayB), the click and key press of a picture face
// (KnappPict), the click of a link button (cmdLink) and the release of the
// intro button (cmdIntro).
//
// Indexes are the controls' own (element i of PlayB and KnappPict is page
// button i + 1). A PlayB Tag "START" is a start button; a Tag beginning
// "blu" is a word-sound button whose rest is the word's label index in
// hexadecimal (word index + 1); any other Tag makes it page button i + 1.
// Shift is the window's mask: 1 Shift, 2 Ctrl, 4 Alt.

#include <QString>
#include <cstdint>
#include <optional>

namespace talvix {

class IRecordButtonWorld {
public:
    virtual ~IRecordButtonWorld() = default;

    // Page button n (1 to 21): its text window's content and its link kind
    // (linkKind, exercise/page/clsKnapp.h); false from hasButton when the
    // page has no such button.
    virtual bool hasButton(int n) const = 0;
    virtual QString DisplayText(int n) const = 0;
    virtual int16_t IsSpecial(int n) const = 0;
    // clsKnappar.PKnapp(n).Click(n).
    virtual void clickButton(int n) = 0;
    // The link button: when the exercise agrees to close, the page button
    // clicked last follows its link (clsKnappar.LinkClicked).
    virtual void linkClicked(int index) = 0;

    virtual QString tx(int number) const = 0;
    // The texts object's caption for a key ("lyssna").
    virtual QString caption(const QString& key) const = 0;

    // The word sounds of label index n.
    virtual QString PostWord(int n) const = 0;
    virtual QString PreWord(int n) const = 0;
    virtual bool exists(const QString& file) const = 0;
    virtual void PlayPostWord(int n) = 0;
    virtual void PlayPreWord(int n) = 0;
    // The intonation display's word setting (clsKerrowinConn.Loud), and the
    // display opened on label index n: the players closed (sClose(3)), the
    // link's start(n, 1), the main player opened again (openControl1).
    virtual int16_t Loud() const = 0;
    virtual void analyseWord(int n) = 0;
    // The button text window (RichTextBox1) hidden.
    virtual void hideTextWindow() = 0;

    // The page is being laid out (clsBackGround.Designer).
    virtual bool designMode() const = 0;
    // The intro button's page sound: the closing page's (closing) or the
    // intro page's started after every sound stopped; or stopped.
    virtual void playPageSound(bool closing) = 0;
    virtual void stopPageSound() = 0;
    // The intro button shows the sound panel's stop or play picture.
    virtual void showBreakPicture() = 0;
    virtual void showPlayPicture() = 0;
};

class RecordButtons {
public:
    // Tooltip texts.
    static constexpr int TextShowText = 2669;     // "Show text"
    static constexpr int TextLinkExercise = 2668; // "Link to new exercise"
    static constexpr int TextListen = 2658;       // "Click to listen to the sound."
    static constexpr int TextMediaPlayer = 2209;  // the media player
    static constexpr int16_t ShiftMask = 1;

    explicit RecordButtons(IRecordButtonWorld& world) : world_(world) {}

    // The label index of a word-sound Tag ("blu" and hexadecimal digits);
    // nothing for another Tag, or a rest that is not a hexadecimal number
    // of 16 bits.
    static std::optional<int16_t> wordOfTag(const QString& tag);
    static bool isStart(const QString& tag);
    static bool isWordSound(const QString& tag);

    // PlayB(index)'s tooltip, set on every move over it.
    QString PlayB_tip(int index, const QString& tag) const;
    // PlayB(index) released. True when the button is to hide itself (a
    // start button).
    bool PlayB_MouseUp(int index, const QString& tag, int16_t shift);
    // KnappPict(index) clicked.
    void KnappPict_Click(int index);
    // A key on a picture face is dropped: KeyAscii 0.
    static void KnappPict_KeyPress(int16_t& keyAscii) { keyAscii = 0; }
    // cmdLink(index) clicked (the index does not matter).
    void cmdLink_Click(int index);
    // cmdIntro released with its Tag and page flag (closing page); the Tag
    // it has afterwards.
    QString cmdIntro_MouseUp(const QString& tag, bool closing, int16_t shift);

private:
    void playWord(int16_t n, int16_t shift);
    IRecordButtonWorld& world_;
};

} // namespace talvix

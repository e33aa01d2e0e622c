#pragma once
// clsIntroAv: the intro and closing pages of the current exercise, a
// sub-object of clsExercise (IntroAv), made on first use. It holds the two
// page texts; IntroX and IntroY are the header's intro layout fields,
// read and written there.
//
// Page files, in the exercise's work folder, or its marking folder when it
// has one: "Intro.tvx" (the intro page) and "Avslut.tvx" (the closing
// page). Each holds one quoted line as the exercise designer writes it: a
// double quote, the text (Windows-1252, nothing escaped), a double quote,
// CR LF. The reader drops the first byte and the last three; a file of 4
// bytes or fewer has no text.
//
// A page is shown in the exercise window (the::recordWindow()) with three
// of its controls: lblIntro holds the text, cmdIntro plays the sound (its
// Tag "S" ready, "G" playing; its bold font asks for the closing sound) and
// cmdGoOn lets the pupil go on (a click hides it and lblIntro). Places are
// twips of the window's client area; colours 0x00BBGGRR.
//
// Failures: a missing or unreadable page file leaves its text empty,
// without a message; a font the label cannot take falls back to
// "Ms Sans Serif"; page files that cannot be deleted are skipped.

#include <QString>
#include <cstdint>

namespace talvix {

struct ExerciseState;

// The text of a one-line quoted file (a page file, "Copy.tvx"): "" when it
// is missing, unreadable or 4 bytes or shorter.
QString quotedFileText(const QString& path);

class clsIntroAv {
public:
    // The header's Finns bits.
    static constexpr int16_t HasPagesBit = 1;
    static constexpr int16_t HasIntroSoundBit = 2;

    // The exercise is kept for the life of the object.
    explicit clsIntroAv(ExerciseState& exercise);

    QString Intro() const { return intro_; }
    void setIntro(const QString& text) { intro_ = text; }
    QString Avslut() const { return avslut_; }
    void setAvslut(const QString& text) { avslut_ = text; }
    int16_t IntroX() const;
    void setIntroX(int16_t x);
    int16_t IntroY() const;
    void setIntroY(int16_t y);

    // Reads both texts anew. The intro only when the header's Finns has the
    // pages bit: from the marking folder when there is one (its file or
    // none), else from the work folder. The closing text whatever Finns
    // says: the marking folder's file when it is there, else the work
    // folder's.
    void ReadData();

    // Gives lblIntro the header's intro layout: font (name, size in points
    // times the vertical layout factor, bold, italic), colours, back style,
    // place and width. A negative IntroWidth becomes 2000, in the header
    // too. The label wraps its text at its width and takes its height.
    void Setup();

    // Shows a page and waits for the pupil, letting window events run (a
    // closing page first pauses one second without them):
    //   sound    full name of the page's sound file, or "" (a file that is
    //            not there counts as no sound);
    //   text     the page text;
    //   extra    counts as content but is not shown (callers pass "");
    //   caption  not shown (callers pass " " or text 2600);
    //   closing  the closing page.
    // A text shows with the buttons in its lower right corner; a sound
    // alone puts the sound button above the main text or at the intro's
    // place (intro page) or beside the control panel (closing page). With
    // a sound it waits until the pupil starts it, then, when there is a
    // text or it is the closing page, shows cmdGoOn and waits while the
    // sound plays and cmdGoOn shows; without one it waits until cmdGoOn is
    // pressed. Nothing waits for a press that nobody can make (dialogs
    // that answer unattended). The pointer is the default afterwards; an
    // empty page only hides the label and cmdGoOn.
    void DisplayAndListen(const QString& sound, const QString& text, const QString& extra,
                          const QString& caption, bool closing);

    // Removes both pages after asking (for authors): text 4601 alone when
    // there are none; on Yes to text 4600 both texts are emptied, the work
    // folder's page files deleted and the exercise marked as changed.
    void Killfile();

private:
    void placeClosingLabel();
    void showText(const QString& text, bool hasSound);
    void placeSoundAlone(bool closing);
    void listen(bool hasText, bool closing);

    ExerciseState& exercise_;
    QString intro_;
    QString avslut_;
};

} // namespace talvix

#pragma once
// What the control panel's buttons reach around them: the running
// exercise's leaving, the book, the program's flags, the exercise's
// marking, help and modes, the result counters, the score counters, the
// main text, the window's answer box, the link history, the pupil's
// portfolio, the sound and the dialogs. The program's own is
// ProgramPanelWorld (the::...); tests put a recorder in its place.

#include "core/clsLink.h"

#include <QString>
#include <cstdint>

namespace talvix {

// The pupil's portfolio as the link button uses it (an outside component).
struct PortfolioView {
    bool present = false;
    bool Linking = false;
    clsLink link;
};

// What the layout reads of the running exercise.
struct PanelExercise {
    bool textExercise = false;  // IsDiktut
    bool pronunciation = false; // ModeIsUttal
    bool multi = false;         // IsMulti
    bool flytt = false;         // IsFlytt
    bool kombi = false;         // IsKombi
    bool ordFöljd = false;      // OrdFöljd
    bool noPoints = false;
    bool help = false; // Hjälp
    bool textBased = false;
    int16_t clicks = 0; // NrOfClicks of the result counters
    QString fontName;   // the main text's
    int32_t backColor = 0;
    bool hasCopy = false; // a page label text
    int copyWidth = 0;    // lblCopy, twips
    int copyHeight = 0;
    int16_t maxPoints = 0; // Max of the score counters
};

class IPanelWorld {
public:
    virtual ~IPanelWorld() = default;

    // The exercise header's fields the panel reads and writes.
    virtual int16_t& PanelBits() = 0;
    virtual int16_t& tecken() = 0;
    virtual int16_t& PanelPos() = 0;
    virtual int16_t Version() const = 0;
    virtual PanelExercise exercise() const = 0;
    // The main text's colours: right, key-shown, helped.
    virtual int32_t Textcolor() const = 0;
    virtual int32_t FacitFore() const = 0;
    virtual int32_t LjudBack() const = 0;

    // An exercise's start or another wait lets events run: nothing may
    // leave or start an exercise now (logged with what).
    virtual bool waitRuns(const char* what) = 0;
    // Closes the running exercise; false when it stays (it has then shown
    // its buttons and the panel again).
    virtual bool FörsökAvsluta() = 0;

    // The program's flags and the user.
    virtual bool LoggedIn() const = 0;
    virtual bool ScoresChanged() const = 0;
    virtual void setScoresChanged(bool on) = 0;
    virtual bool KeyInProgress() const = 0;
    virtual void setKeyInProgress(bool on) = 0;
    virtual bool Designer() const = 0;
    // The start link: what the main loop opens next.
    virtual clsLink& startLink() = 0;

    // The book.
    virtual bool NoContext() const = 0;
    virtual int32_t Menu() const = 0;
    virtual bool GoToNext(bool back) = 0;
    virtual bool ExitBook() = 0;
    virtual QString bookSection() const = 0;
    virtual QString bookName() const = 0;
    virtual bool NoOptions() const = 0;

    // The running exercise.
    virtual QString exerciseSection() const = 0;
    virtual int16_t mode() const = 0;
    virtual bool IsDiktut() const = 0;
    virtual bool IsMulti() const = 0;
    virtual bool facit() const = 0; // the pupil may see the answer key
    virtual bool prov() const = 0;  // a test
    virtual bool startup(int mode) = 0;
    virtual void CheckHelp() = 0;
    virtual void ShowFacit() = 0;
    virtual void DisplayHelp(bool refresh) = 0;
    virtual void showButtonsAgain() = 0;
    virtual void choiceInit() = 0;

    // The result counters and the score counters.
    virtual int points(int item) const = 0;
    virtual void SetFacit(int item) = 0;
    virtual void saveResults() = 0;
    virtual void resetResults() = 0;
    virtual int16_t Max() const = 0;
    virtual int16_t Total() const = 0;
    virtual void setUpDateMode(bool on) = 0;
    virtual int16_t Bigshow(int16_t options) = 0;
    virtual void recount() = 0;
    virtual bool NoStat() const = 0;

    // The main text and the window's answer box.
    virtual int16_t AntalOrd() const = 0;
    virtual void relabel() = 0; // FinnGivna, FillLabels, PositionLabels
    virtual bool answerBoxVisible() const = 0;
    virtual void Text_KeyPress(int keyAscii) = 0;
    virtual void focusAnswerBox() = 0;
    virtual void clearAnswerBox() = 0; // emptied and hidden
    virtual void Form_KeyPress(int keyAscii) = 0;

    // The link history and the portfolio.
    virtual int linkCount() const = 0;
    virtual bool GoBack() = 0;
    virtual PortfolioView portfolio() = 0;
    virtual void goHistory() = 0;

    // The sound.
    virtual void stopAllSound() = 0; // Stopp 3, Breakout, not PlayAll
    virtual void SetVolume(int volume) = 0;
    virtual void CallMixer() = 0;

    // Dialogs: the message form (the button pressed, 1 or 2) and a plain
    // message.
    virtual int message(const QString& text, const QString& first, const QString& second) = 0;
    virtual void tell(const QString& text) = 0;
};

} // namespace talvix

#pragma once
// What the multiple-choice control needs of the parts around it: the
// current exercise's values (the main text's header properties, its line
// view and words, the marking option), the sound service's word sounds and
// the picture window that shows the book's miss picture. The program
// connects them (app/talvix700/Connect.cpp); tests connect doubles. The
// result counters and the score counters are the exercise's
// (the::exerciseNeeds().results and .scoreDisplay).
//
// Twips of the exercise window; colours 0x00BBGGRR.

#include "core/Wiring.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace talvix {

// The exercise's look as the main text exposes it.
struct ChoiceLookValues {
    QString Fontname;
    int16_t Fontsize = 12;
    bool Fontbold = false;
    int16_t charset = 0;
    int32_t Textcolor = 0;
    int32_t BackColor = 0xFFFFFF;
    int32_t FacitFore = 0;
    int32_t FacitBack = 0xFFFFFF;
    int32_t LjudFore = 0;
    int32_t LjudBack = 0xFFFFFF;
    int16_t RamBak = 0;
    int16_t backstyle = 0;
};

class IChoiceExercise {
public:
    virtual ~IChoiceExercise() = default;
    virtual bool IsMulti() const = 0;
    // The number of text lines (AntalStrofer): the questions.
    virtual int16_t AntalStrofer() const = 0;
    // The file version of the exercise.
    virtual int16_t Version() const = 0;
    // The control's left and top, and its width in percent of the screen
    // width (the first tab stop).
    virtual int16_t posX() const = 0;
    virtual int16_t posY() const = 0;
    virtual int16_t tabb0() const = 0;
    // The first and last word of text line n; nullopt beyond the line view.
    virtual std::optional<int16_t> FirstOrd(int n) const = 0;
    virtual std::optional<int16_t> LastOrd(int n) const = 0;
    // The stored word w, as the data file holds it.
    virtual QString pOrd(int w) const = 0;
    // Help on: every choice is marked at once.
    virtual bool Hjälp() const = 0;
    // The stored label places (elements 0 to 41); nullopt outside.
    virtual std::optional<int16_t> textX(int i) const = 0;
    virtual std::optional<int16_t> TextY(int i) const = 0;
    virtual ChoiceLookValues look() const = 0;
    // The top of the exercise window's page label (lblCopy).
    virtual int pageLabelTop() const = 0;
    // The book's settings: its result messages (MultipleChoice: right, wrong
    // and right at last, separated by backslashes), whether a miss shows its miss picture
    // (MSGERROR), and that picture's file.
    virtual QString bookMultipleChoice() const = 0;
    virtual bool bookMsgError() const = 0;
    virtual QString missPicture() const = 0;
    // The header's multiple-choice look byte (bit 0 3-D, bit 1 border).
    virtual uint8_t ChoiceLook() const = 0;
    virtual void setChoiceLook(uint8_t look) = 0;
};

// The sound service's word sounds: the after-sound and the sound of word
// label n (from 0), the single-sound player.
class IChoiceSounds {
public:
    virtual ~IChoiceSounds() = default;
    virtual QString PostWord(int n) const = 0;
    virtual QString PreWord(int n) const = 0;
    virtual bool Exists(const QString& file) const = 0;
    // True when playing started.
    virtual bool PlayPostWord(int n) = 0;
    virtual bool PlayPreWord(int n) = 0;
    virtual bool IsPlaying2() = 0;
    // Stops the players selected by the bits (2: the single-sound player).
    virtual void Stopp(int which) = 0;
};

// The picture window (frmShowData).
class IPictureWindow {
public:
    virtual ~IPictureWindow() = default;
    // Shows the picture file with its top-left corner at (left, top),
    // plays the book's miss sound and returns when the pupil has closed it.
    virtual void SetSource(const QString& file, int top, int left) = 0;
    // The pupil left it with the go-on button (else go back).
    virtual bool GoOn() const = 0;
    virtual void Unload() = 0;
};

struct ChoiceNeeds {
    wiring::Needed<IChoiceExercise> exercise{
        "the multiple-choice exercise's values (IChoiceExercise)"};
    wiring::Needed<IChoiceSounds> sounds{"the multiple-choice sounds (IChoiceSounds)"};
    wiring::Needed<IPictureWindow> picture{"the picture window (IPictureWindow)"};
};

namespace the {
// Made on first use; the::reset() disconnects its links.
ChoiceNeeds& choiceNeeds();
} // namespace the

} // namespace talvix

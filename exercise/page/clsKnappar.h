#pragma once
// clsKnappar: the buttons of the current exercise and their file
// "Buttons.tvx" in the exercise's work folder.
//
// The set has 21 slots (1 to 21), each made on first use. The exercise's
// own buttons take slots 1 to antalknappar; the buttons that the exercise
// layout places inside the main text take the slots after them
// (NrIhuvudtexten of them), so the two together are at most 21.
// antalknappar is not kept here: it is the exercise header's button count.
//
// Buttons.tvx has no header and no count: for each button in turn its
// 266-byte record, then its caption, help text and display text as the
// record's lengths say (see clsKnapp). At most 20 buttons come from the
// file. A copy in the exercise's marking folder (KORRDIR) is read instead
// of the work folder's when it is there.
//
// Failures. A buttons file cut short, whose lengths run past its end or
// whose values cannot be scaled to this screen, shows text 4700 with the
// file's path once: the buttons read whole before the damage are kept and
// the count becomes theirs; the damaged button is as it was, and nothing is
// written. save refuses (nothing written) a text longer than its length
// field can say, showing text 4761 with the button's number, and a count
// beyond the slots; it replaces the file as a whole, so a failed write
// leaves the old file.

#include "exercise/page/clsKnapp.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>

namespace talvix {

struct ExerciseState;
class DocumentPrinter;

// What the set needs of its exercise.
class IButtonsOwner {
public:
    virtual ~IButtonsOwner() = default;
    // The header's button count.
    virtual int16_t& antalknappar() = 0;
    // The data file's version (the header's Version).
    virtual int16_t dataVersion() const = 0;
    // The work folder and the marking folder ("" for none), ending in "/".
    virtual QString Workdir() const = 0;
    virtual QString KORRDIR() const = 0;
};

class clsKnappar {
public:
    static constexpr int Slots = 21;
    static constexpr int16_t MaxFromFile = 20;
    static constexpr int TextFileDamaged = 4700;
    static constexpr int TextTooLong = 4761;

    clsKnappar();
    ~clsKnappar();
    clsKnappar(const clsKnappar&) = delete;
    clsKnappar& operator=(const clsKnappar&) = delete;

    // Some button of the exercise has the link kind karaoke (4), button
    // sound (2).
    bool HarKaraoke = false;
    bool HarKnappljud = false;

    // The owning exercise. The set keeps the pointer; nullptr leaves it
    // without one. An owner of another kind (kept, not owned) serves the
    // same way.
    void setEx(ExerciseState* exercise);
    void setOwner(IButtonsOwner* owner);

    // Loads the exercise's buttons from its buttons file. True when the
    // file was read whole, or there was nothing to read (no buttons, no
    // file: the buttons keep what they held); false after text 4700, or
    // when the file could not be read or there is no owner.
    bool ReadData();
    // Writes the exercise's buttons to the work folder's buttons file, each
    // with its lengths and the program's version set; false when nothing
    // was written.
    bool save();
    // No buttons in the exercise.
    void Reset() { setAntalknappar(0); }

    int16_t NrIhuvudtexten() const { return nrIhuvudtexten_; }
    void setNrIhuvudtexten(int16_t n) { nrIhuvudtexten_ = n; }
    // The header's count; 0 (and set ignored) without an owner.
    int16_t antalknappar() const;
    void setAntalknappar(int16_t n);
    // Button i (1 to 21), made empty on first use; nullptr for another
    // index. The set puts the given button in the slot (nullptr empties
    // it); false, nothing changed, for another index.
    clsKnapp* PKnapp(int i);
    bool setPKnapp(int i, std::shared_ptr<clsKnapp> button);
    int16_t Knappknäppt() const { return knappknäppt_; }
    void setKnappknäppt(int16_t n) { knappknäppt_ = n; }

    // The buttons file read: the marking folder's when it has one, else
    // the work folder's ("" without an owner).
    QString fileToRead() const;

    // ---- click and links (exercise/page/ButtonClick.cpp) --------------------------
    // The face of button (1 to 21) was clicked (PlayB or KnappPict of
    // button - 1): that button's Click; nothing for another number.
    void Click(int button);
    // The link button of the text window (cmdLink(1)) was clicked: when the
    // running exercise agrees to close, the button clicked last follows its
    // link.
    void LinkClicked();

    // ---- on the page (exercise/page/ButtonDisplay.cpp) -----------------------------
    // The heading of a button in the print-out ("Button ]").
    static constexpr int TextButtonHeading = 4665;
    // Shows every button of the exercise (the faces loaded as needed), the
    // text window and the link button hidden.
    void PrintButtons();
    // Hides every button face loaded.
    void Hide();
    // Shows every button face again but the hidden ("##") ones, the buttons
    // in the main text included; a face never loaded stays away.
    void ShowAgain();
    // Prints the buttons: for each, indent and its heading in bold, then
    // its caption, an empty line and its display text (a rich text with its
    // control words), wrapped in lines 5 blanks in.
    void PrintOut(DocumentPrinter& printer, const QString& indent);

private:
    bool readFile(const QString& path, const QByteArray& bytes);
    bool textsFit(int count);

    std::unique_ptr<IButtonsOwner> exerciseOwner_; // the adapter over the exercise's data
    IButtonsOwner* owner_ = nullptr;
    std::array<std::shared_ptr<clsKnapp>, Slots> slots_;
    int16_t nrIhuvudtexten_ = 0;
    int16_t knappknäppt_ = 0;
};

} // namespace talvix

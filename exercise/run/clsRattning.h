#pragma once
// clsRättning: the marking options of the current exercise, read from and
// written into the exercise's header record and its title record.
//
// The object holds no values of its own: every property reads or writes a
// field of the header record (ExerciseHeaderRecord) or of the exercise's
// title record (its RegisterListRecord) at the moment it is called, so it
// always answers for the exercise those records hold. The current exercise
// makes one on first use and keeps it.
//
// The marking-option word Kontroll. Several of its bits are stored
// inverted (the property is true when the bit is clear), so that a word of
// 0 allows everything: punctuation given, case warning on, key and help
// allowed, case counts, text hidden before and after recording.
//   bit  1  CaseNoSense    as is     letter case ignored in answers
//   bit  2  Skiljetecken   inverted  punctuation marks are given
//   bit  4  Hjälp          inverted  the pupil may get help
//   bit  8  facit          inverted  the pupil may see the answer key
//   bit 16  TextVisaFöre   as is     text shown before recording
//   bit 32  TextVisaEfter  as is     text shown after recording
//   bit 64  CaseWarning    inverted  warn at answers wrong in case only
// Every bit setter leaves the other bits of the word as they were. The
// header word ReactionBits holds AntalInit in bits 0 to 4 and ChkRättfel in
// bit 32.
//
// The Percent field is the share of the dictation (in percent) that must be
// right before the pronunciation may start; its sign carries the start mode
// of a two-part exercise: -1 start with pronunciation, -2 and below start
// with dictation, 0 and above neither. The threshold is the magnitude.
//
// Dates are date serials (days since 30 December 1899), kept as 32-bit
// floats in the title record. The title record's three switches (SaveSound,
// SaveText, prov) are "X" or "Z" and count only under its validity mark.
//
// Nothing here fails: every value is stored (clamped where a property says
// so) and every field read as it is.

#include <cstdint>

namespace talvix {

struct ExerciseHeaderRecord;
struct RegisterListRecord;

class clsRättning {
public:
    // The bits of Kontroll.
    static constexpr int16_t CaseNoSenseBit = 1;
    static constexpr int16_t SkiljeteckenBit = 2; // inverted
    static constexpr int16_t HjälpBit = 4;        // inverted
    static constexpr int16_t FacitBit = 8;        // inverted
    static constexpr int16_t TextVisaFöreBit = 16;
    static constexpr int16_t TextVisaEfterBit = 32;
    static constexpr int16_t CaseWarningBit = 64; // inverted
    // The parts of ReactionBits.
    static constexpr int16_t AntalInitMask = 31;
    static constexpr int16_t ChkRättfelBit = 32;
    // The window size, in thousandths of the screen.
    static constexpr int16_t MinWindowSize = 100;
    static constexpr int16_t MaxWindowSize = 1000;

    // The references are kept for the life of the object.
    clsRättning(ExerciseHeaderRecord& header, RegisterListRecord& title);

    // The whole marking-option word.
    int16_t Kontroll() const;
    void setKontroll(int16_t word);
    bool Skiljetecken() const;
    void setSkiljetecken(bool on);
    bool CaseNoSense() const;
    void setCaseNoSense(bool on);
    bool CaseWarning() const;
    void setCaseWarning(bool on);
    bool facit() const;
    void setFacit(bool on);
    bool Hjälp() const;
    void setHjälp(bool on);
    bool TextVisaFöre() const;
    void setTextVisaFöre(bool on);
    bool TextVisaEfter() const;
    void setTextVisaEfter(bool on);
    // Right or wrong only, no help at letter level.
    bool ChkRättfel() const;
    void setChkRättfel(bool on);
    // The dictation threshold: the field's magnitude, 0 for the field -1
    // (and 32767 for -32768, whose magnitude has no 16-bit value). Reading
    // never changes the field; setting stores the value as it is, sign and
    // all.
    int16_t Percent() const;
    void setPercent(int16_t value);
    bool Ordning() const;
    void setOrdning(bool on);
    // Initial letters of the key the reaction window offers (0 to 31);
    // setting keeps the low 5 bits of the value and the other bits of
    // ReactionBits.
    int16_t AntalInit() const;
    void setAntalInit(int16_t value);
    bool NoCheck() const;
    void setNoCheck(bool on);
    // True as well when the book hides statistics; setting changes only the
    // exercise's own field.
    bool NoPoints() const;
    void setNoPoints(bool on);
    // Height: stored within 100 to 1000. Width: above 1000 stored as 1000,
    // below 0 as 100; 0 to 99 are stored as they are.
    int16_t wndHeight() const;
    void setWndHeight(int16_t value);
    int16_t wndWidth() const;
    void setWndWidth(int16_t value);
    // The two text-display bits together; the data-file reader ors them into
    // the word of an old file.
    static constexpr int16_t UttalVisa() { return TextVisaFöreBit | TextVisaEfterBit; }
    bool FelNyFråga() const;
    void setFelNyFråga(bool on);
    bool Klickreaktion() const;
    void setKlickreaktion(bool on);
    // The first and last day on which a test may be made.
    double StartDate() const;
    void setStartDate(double serial);
    double Finishdate() const;
    void setFinishdate(double serial);
    // On only when set to "X" under the validity mark; setting writes the
    // mark as well.
    bool SaveSound() const;
    void setSaveSound(bool on);
    bool SaveText() const;
    void setSaveText(bool on);
    bool prov() const;
    void setProv(bool on);
    // True when today (the date of the program's clock) lies from StartDate
    // to Finishdate, both days included; a record without dates (both 0)
    // gives false.
    bool checkdates() const;
    // (The Check/Help action comes here.)
    // The pass mark in percent with one decimal, kept in tenths: setting
    // rounds value * 10 (in single precision) to the nearest whole number,
    // halves to even, within the 16-bit range (not a number: 0).
    float Godkänt() const;
    void setGodkänt(float value);
    // Start with pronunciation: the Percent field is -1. Setting true
    // stores -1; setting false leaves the threshold alone and clears both
    // start modes.
    bool BörjaMedUttal() const;
    void setBörjaMedUttal(bool on);
    // Start with dictation: the Percent field is -2 or below. Setting true
    // stores minus the threshold (-2 for a threshold of 0; a threshold of 1
    // gives -1, which reads as BörjaMedUttal); setting false leaves the
    // threshold alone and clears both start modes.
    bool BörjaMedDiktamen() const;
    void setBörjaMedDiktamen(bool on);
    // (The given-item count and the answer-key display come here.)

    // ---- checking and help (exercise/run/CheckHelp.cpp) --------------------------
    // What the Check/Help button does (Visa true) and what leaving the
    // exercise runs one last time (Visa false) (exercise/needs/ExerciseNeeds.h
    // for what it reaches). Done comes back true only when the pupil
    // accepted to redo the boxes filled with help; the branches that settle
    // nothing about help leave it as passed. The result is the results
    // window's last choice (1 go on, 2 back to work) for a move, combine or
    // word-order exercise, else 0.
    int16_t CheckHelp(bool& Done, bool& Visa);
    // Word i of the main text (1 to AntalOrd) counts as given: starred, or
    // a punctuation word while punctuation is given.
    bool Givet(int16_t& i);
    // Shows the answer key: a move exercise's words at their stored places,
    // a combine exercise's pairs side by side, any other exercise's lines
    // (a word-order exercise) key-shown and the text redrawn. The key
    // counter is counted anew each time.
    void ShowFacit();

private:
    // The branches of CheckHelp, one per kind of exercise and marking.
    int16_t checkLayout(bool& Done, bool Visa);
    int16_t takeBackHelp(bool& Done);
    int16_t checkDictation();

    bool kontrollBit(int16_t bit, bool inverted) const;
    void setKontrollBit(int16_t bit, bool inverted, bool on);

    ExerciseHeaderRecord& header_;
    RegisterListRecord& title_;
};

} // namespace talvix

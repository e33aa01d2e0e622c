#pragma once
// clsTypData: the current exercise's type name and help text. One per
// exercise (clsExercise::Typdata()), made on first use.
//
// The type name (excnamn) is a text of the table from 3520 on: a dictation
// exercise's by its sub-type (3520 to 3523), a word-order one text 3531,
// any other by its type (3524 + type - 1; type 2 has none and gets the
// texts' missing-text answer).
//
// The help text is what the message display's instruction window shows
// under the title "Info": a string of sections separated by "¤", the first
// opening (or refreshing) the window and each further one appended; a
// section that begins with "*" is plain text (shown bold), any other rich
// text. It comes, in this order of preference, from the exercise's own
// help file "Anvis.tvx" (its first field), its instruction texts
// (InstructionText, InstructionTextU), the book's instruction files
// (Cloze.rtf, Pict.rtf, Dragdrop.rtf, MulChoice.rtf, Pronon.rtf,
// ButtonClick.rtf, ButtKaraoke.rtf in its resource folder, when the book
// lists them) and the program's instruction screens and texts, chosen by
// the exercise's type, mode, item counts, buttons and marking options
// (Info). The text shown is kept until ResetHelp, so that asking again
// shows the same text without building it anew.
//
// Files are found whatever the letter case of their names. A file that is
// gone, cannot be read or is longer than 8 MB (no help text is) gives an
// empty text; a damaged "Anvis.tvx" gives what its first field holds up to
// the damage. Nothing here fails.
//
// Building the help may clear the word-sound bit (4) of the header's Finns
// when the work folder holds no word sound, and closes the second player
// when it holds a "T.wav" sound of a pronunciation exercise.

#include <QString>
#include <cstdint>

namespace talvix {

class IExerciseModel;

class clsTypData {
public:
    // The instruction window's title and background colour (0x00BBGGRR).
    static constexpr const char* InfoTitle = "Info";
    static constexpr int InfoColour = 0xFFCFCF;
    // The sections of a help text are separated by this character.
    static constexpr char16_t SectionMark = u'\u00A4';

    explicit clsTypData(IExerciseModel& exercise) : ex_(exercise) {}

    // The help text in the form the exercise designer keeps: built into the
    // kept help text and returned, without plain sections; where the help
    // is an instruction screen, the screen is written into the exercise's
    // instruction text and "$" is returned as the sign that the
    // instruction text holds the help.
    QString HjälpText();
    // Clears the help text kept for the exercise and shows it again.
    void ResetHelp();
    // Text 3520 + index (the missing-text answer past the table).
    QString Namn(int index) const;
    // The type name of the current exercise.
    QString excnamn() const;
    // Shows the help text (the kept one, else the instruction text of the
    // mode, else Info) in the instruction window: refresh replaces what a
    // shown or remembered window holds, else the window opens on top. An
    // empty text shows nothing; without a message display nothing is built
    // or shown.
    void DisplayHelp(bool refresh);
    // Builds the help text of the current exercise.
    QString Info();
    // Appends part to info after the separator that the two kinds ask for:
    // plain after plain CR LF, plain after rich text a new plain section
    // ("¤*" CR LF), rich text a section of a line break and then one of
    // its own ("¤" CR LF "¤"). Returns isPlain.
    static bool AddInfo(QString& info, bool prevPlain, const QString& part, bool isPlain);

    // The help text kept for the exercise; "" when none is built yet.
    const QString& HelpCache() const { return helpCache_; }

private:
    class Builder;

    // The first field of the work folder's "Anvis.tvx"; nothing without
    // the file.
    bool helpFile(QString& field) const;
    // Book file kind & ".rtf", when the book lists kind; false when not.
    bool bookFile(const QString& kind, QString& text) const;
    void withoutItems(Builder& help) const;
    void pronunciation(Builder& help);
    void dictation(Builder& help);
    void gapText(Builder& help) const;
    void boxes(Builder& help) const;
    // Word sounds: text with the header's bit on and sounds in the work
    // folder; the bit cleared when it is on and there are none.
    bool wordSounds();
    void closeRecordedPlayer() const;
    bool inPronunciationMode() const;
    bool introSoundExists() const;
    QString listEntry() const;
    void authoringWithoutItems();
    void authoringGapText();
    void authoringDictation();
    void authoringPronunciation();
    void authoringBoxes();

    IExerciseModel& ex_;
    QString helpCache_;
};

} // namespace talvix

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
// Failures: a missing or unreadable page file leaves its text empty,
// without a message.

#include <QString>
#include <cstdint>

namespace talvix {

class clsExercise;

// The text of a one-line quoted file (a page file, "Copy.tvx"): "" when it
// is missing, unreadable or 4 bytes or shorter.
QString quotedFileText(const QString& path);

class clsIntroAv {
public:
    // The header's Finns bits.
    static constexpr int16_t HasPagesBit = 1;
    static constexpr int16_t HasIntroSoundBit = 2;

    // The exercise is kept for the life of the object.
    explicit clsIntroAv(clsExercise& exercise);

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

private:
    clsExercise& exercise_;
    QString intro_;
    QString avslut_;
};

} // namespace talvix

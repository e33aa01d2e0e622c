#pragma once
// The book's own settings file "Book.Ini" in its resource folder: how the
// program presents this one book. Read only; the program never writes it.
//
// Sections and keys, in reading order (section and key names match without
// regard to case; every value, defaults included, is turned into capitals):
//   [Options]      NoExpansion     whole number 0..32767; default: the incoming
//                                  NoExpansion (the system INI's book key)
//   [Options]      Okay            False only for "FALSE"; default True
//   [ControlPanel] NoLink          Boolean, default False (panel word only)
//   [Options]      MultipleChoice  text, default empty ("right\wrong\finally")
//   [Options]      Selector        text, default empty (a width percentage)
//   [Options]      MSGERROR        Boolean, default the site's RightWrongMessages
//   [ControlPanel] Fixed           Boolean, default False -> FixedControls
//   [ControlPanel] InfoIcon        Boolean, default True  -> BookDefaultWord
//   [ControlPanel] NoTokens        Boolean, default False -> NoTokens
//   [Options]      Wordlist        file name; default: the incoming ordlista
//   [Options]      MissPicture     file name, default "MissPicture.jpg"
//   [Options]      HourGlass       file name, default "HourGlass.jpg"
//   [Options]      HourGlassWidth  twips 0..32767, default 1400  } read only when
//   [Options]      HourGlassHeight twips 0..32767, default 2800  } the picture exists
//   [Options]      MissSound       file name, default "MissSound.wav"
//   [Background]   Ver236          Boolean, default False -> BackgroundVer236
//   [SYSTEM]       Screenheight    twips, default 0  } the book's design screen,
//   [SYSTEM]       Screenwidth     twips, default 0  } handed to SetScreenScale
// A Boolean is "TRUE" or "FALSE" or a number (0 False, any other True).
//
// Values are taken whole (at most 254 characters, as the INI reader gives
// them); nothing is cut from their end.
//
// Checks on values from the file: a whole number that is not one, or lies
// outside its range, gives the key's default; a Boolean that is neither a
// Boolean word nor a number gives the default. A design screen size other
// than 0 must lie within 1500..150000 twips (100..10000 pixels), else 0 is
// used (the program's own design size). A file name must stay inside the
// resource folder: one or more plain names (Paths.h isSafeName) separated by
// "/" or "\", no ":" (no drive), no "..", not absolute. A name that fails is
// treated as a file that is not there (Wordlist: ordlista empty).
//
// File names are upper-cased and then looked up through the case-insensitive
// resolver, so "MISSPICTURE.JPG" finds "MissPicture.jpg"; the members hold
// the resolved full path, as it is on disk.
//
// Instruction files: kind & ".rtf" in the resource folder for the kinds of
// InstructionKinds, in that order; InfoFiles lists those that exist,
// separated by ";" ("Cloze;Pronon"), written as in the list.
//
// Side effects of a read:
// - an existing hour-glass picture is loaded into the message display's
//   picture window (the::display()) and hidden again (ShowPicture then
//   HidePicture);
// - last, the design screen size goes to the program's screen scale
//   (the::bookParts().screen->SetScreenScale(width, height)).
// The control-panel values (FixedControls, then FixReady := False;
// BookDefaultWord; NoTokens) are kept here for the caller to hand to the
// exercise window's control panel.

#include "core/Wiring.h"

#include <QString>
#include <QStringList>

namespace talvix {

// The exercise kinds that may have an instruction file of the book's own.
inline const QStringList& InstructionKinds() {
    static const QStringList kinds = {QStringLiteral("Cloze"),       QStringLiteral("Pict"),
                                      QStringLiteral("Dragdrop"),    QStringLiteral("Mulchoice"),
                                      QStringLiteral("Pronon"),      QStringLiteral("ButtonClick"),
                                      QStringLiteral("ButtKaraoke"), QStringLiteral("ContentStud")};
    return kinds;
}

// The control panel's book default word: one 2-bit field per panel button.
inline constexpr int BookDefaultBase = 0x5555;
inline constexpr int BookDefaultInfoBit = 16;        // the information button's field (weight 16)
inline constexpr int BookDefaultLinkMask = 64 | 128; // the link button's field

struct BookIniSettings {
    // In and out: the incoming value is the default when the key is missing.
    int NoExpansion = 0;        // how far the contents tree opens
    QString ordlista;           // in: bare word-list name (or empty); out: full path or empty
    int HourGlassWidth = 1400;  // twips; left as they were when no hour-glass picture
    int HourGlassHeight = 2800; // twips

    // Out.
    bool Okay = true;
    QString MultipleChoice; // capitals
    QString Selector;       // capitals
    bool ChkRättfel = true; // right/wrong messages and the miss picture
    bool NoLink = false;
    bool FixedControls = false;
    bool InfoIcon = true;
    int BookDefaultWord = BookDefaultBase; // 0x5555, 0x5545, 0x5515 or 0x5505
    bool NoTokens = false;
    QString MissPicture; // full path, or empty when the file is not there
    QString HourGlass;   // full path, or empty
    QString MissSound;   // full path, or empty
    QString InfoFiles;   // "Cloze;Pronon", empty when none
    bool BackgroundVer236 = false;
    int Screenwidth = 0; // design screen in twips as handed on (0: the program's own)
    int Screenheight = 0;
};

// Reads resourceFolder/"Book.Ini" (found in any letter case) into out.
// Missing file, section or key: the defaults above. Returns true when the
// file was there, false otherwise (out is filled from the defaults either
// way, and the side effects happen). An empty resourceFolder reads nothing,
// changes nothing, has no side effect and returns false.
bool ReadBookIni(const QString& resourceFolder, BookIniSettings& out);

// One value of the book's settings file in capitals, or the default (also
// in capitals). resourceFolder may lack its final "/".
QString GetBookIni(const QString& resourceFolder, const QString& section, const QString& key,
                   const QString& defaultValue);

// What reading the settings file needs of the program.
class IBookScreen {
public:
    virtual ~IBookScreen() = default;
    // Scales the program's windows to the book's design screen in twips (0
    // for either: the program's own design size).
    virtual void SetScreenScale(float width, float height) = 0;
};

struct BookParts {
    wiring::Needed<IBookScreen> screen{"the screen scale of the books (IBookScreen)"};
};

namespace the {
BookParts& bookParts();
} // namespace the

} // namespace talvix

#pragma once
// clsBackGround: the background of the current exercise's page: a back
// colour, up to 10 pictures (clsBild) and up to 10 free text elements
// (clsText). One per exercise object, kept for the whole run; each exercise
// that opens reads its background into it (ReadData) or empties it
// (Reset).
//
// The slots 1 to 10 of each kind are made on first use and live as long as
// the background; only slots 1 to AntalBilder and 1 to Antaltexter count,
// the others keep what they held. Version and BackColor are no values of
// their own: they are the exercise header's BackgroundVersion and
// BackColor.
//
// Two file formats, told apart by the background version:
// - below 199, the old one: "bakgrund.tvx", a sequential text file with one
//   field per text (SequentialFields), and everything else in old fields of
//   the exercise header: OldAntalBilder, OldAntalTexter, the positions,
//   sizes, colours and font of at most 4 texts and 4 pictures (bitmaps
//   0.bmp to 3.bmp). Only read: the outside designer wrote it.
// - 199 and later: the binary "background.tvx", packed, little-endian:
//     0  Integer  number of text elements (Antaltexter)
//     2  Integer  number of pictures (AntalBilder)
//     4  78 bytes per picture, in slot order (PictureRecord)
//     then per text element, in slot order: TextElementRecord, from
//          element version 211 TextFormatRecord, the text's characters
//   (the text count comes first, but the pictures before the texts).
// Either is read from the exercise's marking folder (KORRDIR) when it has
// one there, else from its work folder. SaveText always writes the binary
// file, with old texts converted to rich text on the way, and raises the
// background version to the program's.
//
// Failures. A binary file cut short, a count above 10, a text longer than
// 1,000,000 characters, or a length or value that cannot be read or scaled
// to this screen shows text 4700 with the file's path once: the elements
// read whole before the damage are kept and the counts become theirs, the
// damaged element is as it was (a count above 10 makes both counts 0). A
// negative count in the file is kept and reads nothing. An old text file
// with fewer fields than OldAntalTexter lowers that count silently; old
// counts above 4 count as 4. No file: no texts (and, in the binary format,
// no pictures), no message. SaveText refuses a text longer than a reader
// takes back (text 4720 with the element's number) and replaces the file as
// a whole, so a failed write leaves the old one, and the old text file and
// the elements as they were.

#include "exercise/page/clsBild.h"
#include "exercise/page/clsText.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>

namespace talvix {

class IExerciseModel;
class DocumentPrinter;
class IRecordWindow;

class clsBackGround {
public:
    static constexpr int Slots = 10;
    static constexpr int OldSlots = 4;
    static constexpr int16_t OldestVersion = 190;  // the lowest background version read
    static constexpr int16_t LastVersion = 300;    // above it a version is taken as 190
    static constexpr int16_t BinaryVersion = 199;  // from it the binary file
    static constexpr int16_t OldDataVersion = 190; // data files below it have old backgrounds
    static constexpr int TextFileDamaged = 4700;
    static constexpr int TextTooLong = 4720;

    clsBackGround();
    ~clsBackGround();
    clsBackGround(const clsBackGround&) = delete;
    clsBackGround& operator=(const clsBackGround&) = delete;

    // Set only by the outside designer while an author edits the page; not
    // 0: controls can be dragged with another mouse button than the left.
    int16_t EditMode = 0;
    // Set only by the outside designer while it edits the page (design
    // mode): the window hands the page's mouse events to the designer.
    bool Designer = false;

    // The owning exercise (kept, not owned); the slots' elements read its
    // data.
    void setEx(IExerciseModel* exercise);
    IExerciseModel* ex() const { return ex_; }

    // Reads the exercise's background file (see above). KeepPictures reads
    // only the texts: the pictures and their count stay as they are. True
    // when the file was read whole or there was none; false after text
    // 4700, or without an exercise or a readable file.
    bool ReadData(bool KeepPictures = false);
    // Text element index (1 to 10), made on first use; nullptr for another
    // index. The set puts the element into the slot (nullptr empties it);
    // false, nothing changed, for another index.
    clsText* btx(int index);
    bool setBtx(int index, std::shared_ptr<clsText> element);
    // Picture index (1 to 10), made on first use; nullptr for another
    // index. The set copies backstyle, borderstyle, FileName, height,
    // Scaling, Width, xpos and ypos of picture into the slot's own picture;
    // its TileX, TileY and ShortFileName stay. False for another index.
    clsBild* Bild(int index);
    bool setBild(int index, const clsBild& picture);
    // Writes the binary background file into the work folder, raises the
    // background version to the program's and saves the exercise's data
    // file. False when nothing was written (see above) or the data file
    // could not be saved.
    bool SaveText();

    int16_t Antaltexter() const { return antaltexter_; }
    int16_t AntalBilder() const { return antalBilder_; }
    // Counts above 10 are refused (false, nothing changed).
    bool setAntaltexter(int16_t n);
    bool setAntalBilder(int16_t n);
    // No texts and no pictures.
    void Reset() { antaltexter_ = antalBilder_ = 0; }

    // The exercise header's background version and page colour; 0 (and set
    // ignored) without an exercise.
    int16_t Version() const;
    void setVersion(int16_t version);
    int32_t BackColor() const;
    void setBackColor(int32_t colour);

    // The background file ReadData reads for the exercise's background
    // version as it stands ("" without an exercise).
    QString fileToRead() const;

    // ---- on the page (exercise/page/PageDrawing.cpp) -------------------------------
    // Paints the page on frm, in this order: the window's size (from data
    // file version 251 the header's wndHeight and wndWidth in thousandths
    // of the layout size, maximised outside 1 to 999; older exercises keep
    // the window and get 1000 in both), the surface cleared in the page
    // colour, the pictures 1 to AntalBilder, the page label in the lower
    // right corner (hidden when empty; left alone on a window whose Tag is
    // "Talvix"), the old texts' back colour made a plain colour, and the
    // text elements 1 to Antaltexter over the pictures, each drawn on frm.
    // A picture that is missing or cannot be read is left out and the rest
    // of the page drawn (exercise/page/PageGeometry.h has the geometry).
    void DrawPictures(IRecordWindow& frm);
    // Prints the old-format texts (the header's OldAntalTexter, whatever
    // Antaltexter is): for each a bold heading of prefix, text 140 and its
    // number, then its text wrapped with an indent of 5.
    void PrintOut(DocumentPrinter& printer, const QString& prefix);

private:
    void normaliseVersion();
    bool readOld(const QString& path);
    bool readBinary(const QString& path, bool keepPictures);
    bool parseBinary(const QByteArray& bytes, bool keepPictures);

    IExerciseModel* ex_ = nullptr;
    std::array<std::shared_ptr<clsText>, Slots> texts_;
    std::array<std::shared_ptr<clsBild>, Slots> pictures_;
    int16_t antaltexter_ = 0;
    int16_t antalBilder_ = 0;
};

} // namespace talvix

#pragma once
// The page of the demo book's first exercise: a small page of its own, so
// that the first exercise a user opens shows what a page can hold. Written
// into the exercise's folder as the program stores a page:
//   data.tqx        the header (a new exercise's look, the page colour, the
//                   three buttons, a pronunciation text of three lines under
//                   them, Source 0 with a line time a second) and its words
//                   (a text exercise's: its words, demoText)
//   background.tvx  one picture and three rich texts, one of them in a box
//                   and one written on a smaller screen (640 x 480 pixels)
//   Buttons.tvx     a text face with a rich text window, a text face with a
//                   plain text window, a picture face with a plain one
//   demopage.bmp    the page's picture, demoface.bmp the picture face
//   intro.mp3       the page's sound (its sound button), a rising tune
//   ButtA.mp3, ButtB.mp3  the sounds of the two text faces (their links
//                   "buttonA", "buttonB"), a chime each; MP3 files, so
//                   that the exercise's sounds play through the MP3 control
//   main.wav        the text's sound: one tune a line
// Every record carries the program's version and, but for that one text,
// the 12000 x 9000 twips layout, so a reader takes it as current on any
// screen.
#include "exercise/file/BackgroundRecords.h"
#include "exercise/file/ButtonRecord.h"
#include "exercise/file/ExerciseHeaderRecord.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <utility>
#include <vector>

namespace talvix::demobook {

struct PageText {
    TextElementRecord element;
    TextFormatRecord format;
    QString rtf;   // the stored text
    QString plain; // the words it shows, paragraphs ending in "\n" but the last
};

struct PagePicture {
    PictureRecord record; // its trimmed ShortFileName names a bitmap of the page
};

struct PageButton {
    ButtonRecord record; // the lengths are the texts' own
    QString caption;
    QString help;
    QString display;
};

struct Bitmap {
    QString name;
    QImage image;
};

struct SoundFile {
    QString name;
    QByteArray wave; // the program's wave format (encoded when the name ends ".mp3")
};

struct DemoPage {
    ExerciseHeaderRecord header;
    std::vector<PagePicture> pictures;
    std::vector<PageText> texts;
    std::vector<PageButton> buttons;
    std::vector<Bitmap> bitmaps;
    std::vector<SoundFile> sounds;
    // The stored words (markup included) and their attribute records.
    QStringList words;
    std::vector<QByteArray> wordAttributes;
    // Further files of the folder (name, bytes), written as they are.
    std::vector<std::pair<QString, QByteArray>> files;
};

// The page of the exercise named name, saved at stamp (a date serial). Its
// header's Kontroll is the marking word its register record must carry.
DemoPage demoPage(const QString& name, double stamp);

// A text exercise of two lines: a gap text (its gaps the words without a
// star) or a dictation (every word but the punctuation to be written),
// Arial 14 in the page's ink, the gaps in framed white boxes.
enum class TextKind { GapText, Dictation };
DemoPage demoText(const QString& name, double stamp, TextKind kind);
// The text's words in place of its own: one line each entry, its words
// separated by blanks, in the text's font.
void setWords(DemoPage& page, const QStringList& lines);

// A multiple-choice exercise of three questions, one line each: two with
// three alternatives (some with a feedback text) and a hotspot question
// answered by clicking the train of the page's picture (area 1). The
// control takes the left half of the page.
DemoPage demoChoice(const QString& name, double stamp);
// The page's place of the hotspot question's area: left, top, width and
// height in twips.
struct HotSpotArea {
    int16_t left, top, width, height;
};
HotSpotArea demoChoiceArea();

// The page's words, line by line (the stored words, markup included), in
// Arial 14 in the page's ink: each word with its attribute record, the line
// starts and the counts in the header.
void setLines(DemoPage& page, const QList<QStringList>& lines);

// Writes the page's files into folder (ending in "/"), any other file of the
// folder removed first; false, with the reason on stderr, when one cannot
// be written.
bool writeDemoPage(const QString& folder, const DemoPage& page);

} // namespace talvix::demobook

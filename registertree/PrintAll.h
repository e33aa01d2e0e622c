#pragma once
// The documentation of every exercise of the open book in one run, in tree
// order (the register tree window's "Print all", cmdSkrivallt): on the
// printer each exercise prints itself through the exercise model's print
// routine; into a text file each one is laid out here, either as a readable
// document or, for a database, as one tab-separated line per exercise.
//
// The questions: printer, file or not at all (text 305); the printer or the
// file to write (an existing file is overwritten only after text 355, and
// is emptied at once); headings (text 310, file only; its Cancel leaves the
// emptied file); whether markup is taken out of the main text (text 311)
// and, only then, the record form (text 4681).
//
// The walk (book contents only) goes through the nodes from the root; each
// node becomes the window's current node and its text, blank-padded or cut
// to 60 characters, the name of BookRegister.Path(level - 1), so that an
// exercise is named by Path(0) to Path(3). An exercise whose data folder
// exists is loaded from that folder into the exercise model (the exercise
// model through the::printAllParts().exercise) as itself, with the folders
// of its own number, and with the marking-option word of the exercise
// current before it, and documented; others are passed over without a
// word. An exercise whose data cannot be read is left out and named at the
// end (text 4682). The exercise header, BookRegister and the exercise the
// model reads with its folders are put back however the run ends; the
// model's page content holds the last exercise read.
//
// The text file: Windows-1252, CR LF line ends; in the readable form the
// fields of a line are separated by CR, in the record form by TAB, and
// every documented exercise is one line (its heading lines inside it when
// headings were asked for). A record field loses its own line breaks and
// tabs (blanks take their place), so that it cannot break the line. The
// document is written as a whole at the end; a failure shows text 4621 and
// leaves the emptied file.

#include <QString>

namespace talvix {

class IRegisterTreeRules;

namespace printall {

// The markup treatment of one main-text word: its leading markup taken off
// character by character (see the table in PrintAll.cpp). moveExercise: the
// exercise moves words to fixed positions. mark becomes "*" when a "*" was
// taken off; otherwise it is left as it was.
QString markupTreatment(const QString& word, bool moveExercise, QString& mark);
// A background text without its markup characters; a single "[" or "]"
// (not doubled) is copied.
QString backgroundFilter(const QString& text);

// A button's display text is written up to this many characters; a longer
// one, or one of exactly this length, is followed by "...".
constexpr int DisplayTextRoom = 1000;

} // namespace printall

class PrintAll {
public:
    explicit PrintAll(IRegisterTreeRules& window);

    // cmdSkrivallt's click: the questions, the walk and the output.
    void cmdSkrivallt();

private:
    IRegisterTreeRules& window_;
};

} // namespace talvix

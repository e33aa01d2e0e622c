#pragma once
// What the documentation sheet of an exercise (clsExercise::Skrivutövning,
// exercise/ExercisePrint.cpp) needs of parts that are not built here: the
// main text's words in their key and printed forms and the text's lines
// (the word model's main text), and the printers a sheet can be printed on.
//
// The program connects them (the::exercisePrintParts()); a use of one that
// nobody connected ends the program with a message naming it. Tests connect
// doubles.

#include "core/Wiring.h"

#include <QString>
#include <memory>

namespace talvix {

class DocumentPrinter;
class clsLine;

// The main text of the current exercise as the sheet reads it.
class IPrintedMainText {
public:
    virtual ~IPrintedMainText() = default;
    // Word i, counted from 1: its key (several accepted answers separated
    // by "\") and its printed form; "" outside the words.
    virtual QString kOrd(int i) const = 0;
    virtual QString pOrd(int i) const = 0;
    // The text's lines (where each line starts).
    virtual const clsLine& Line() const = 0;
};

// The printers a document can be started on.
class IDocumentPrinters {
public:
    virtual ~IDocumentPrinters() = default;
    // A new document on the printer of that name, as the printer chooser
    // gave it ("" the system's default); nullptr when that printer cannot
    // be used.
    virtual std::unique_ptr<DocumentPrinter> open(const QString& printerName) = 0;
};

struct ExercisePrintParts {
    wiring::Needed<IPrintedMainText> mainText{
        "the main text's words and lines as the exercise sheet prints them (IPrintedMainText)"};
    wiring::Needed<IDocumentPrinters> printers{
        "the printers of the exercise sheet (IDocumentPrinters)"};
};

namespace the {
// Made on first use; the::reset() disconnects its links.
ExercisePrintParts& exercisePrintParts();
} // namespace the

} // namespace talvix

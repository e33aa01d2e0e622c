#pragma once
// What the documentation of all exercises (PrintAll.h) needs of the
// exercise model: loading one exercise after the other from its own folders,
// what each one holds, its print routine, and the state the run keeps and
// puts back. The exercise model implements it; tests connect a fake.
//
// Word, line, background-text and button numbers count from 1. Texts are
// as the model holds them (the key forms of the words after SplitW).

#include "core/Wiring.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

namespace talvix {

// One button of the page (clsKnapp): its caption, display text and its
// second and first link codes (8 characters each).
struct DocumentedButton {
    QString Caption;
    QString DisplayText;
    QString LinkB;
    QString LinkX;
};

class IExerciseDocumentation {
public:
    virtual ~IExerciseDocumentation() = default;

    // ---- kept and put back ---------------------------------------------------
    // The whole header record of the current exercise, as a copy the run
    // keeps without looking into it, and putting such a copy back.
    virtual QByteArray headerCopy() const = 0;
    virtual void restoreHeader(const QByteArray& copy) = 0;
    // The work folder ReadData reads from (ends with "/").
    virtual QString Workdir() const = 0;
    virtual void setWorkdir(const QString& folder) = 0;
    // Which exercise ReadData reads and where from: its number, its work
    // folder, every folder that goes with its number (its marking folder
    // among them) and which exercise counts as loaded, as a copy the run
    // keeps without looking into it, and putting such a copy back: all that
    // readFrom and ReadData changed of these. The default keeps the work
    // folder alone.
    class ReadingPlace {
    public:
        virtual ~ReadingPlace() = default;
    };
    virtual std::unique_ptr<ReadingPlace> readingPlace() const;
    virtual void restoreReadingPlace(const ReadingPlace& place);

    // ---- loading one exercise --------------------------------------------------
    // Makes exercise regNr of the open book the one ReadData reads: from
    // folder (its data folder, ends with "/") as the work folder, with the
    // folders of regNr itself (its own marking folder, not that of the
    // exercise prepared last). Nothing is prepared, copied or written; an
    // exercise read this way never counts as loaded once the run has put
    // its copy back. The default, for a model that takes nothing from the
    // number, sets the work folder alone.
    virtual void readFrom(int32_t regNr, const QString& folder);
    // The header's marking-option word.
    virtual int16_t markingOptions() const = 0;
    virtual void setMarkingOptions(int16_t word) = 0;
    // Reads the work folder's data file; false when the page cannot be read.
    virtual bool ReadData() = 0;
    // Splits the words' markup into their attributes; kOrd then gives the
    // bare keys.
    virtual void SplitW() = 0;

    // ---- what the loaded exercise holds --------------------------------------
    // Type (4 multiple choice) and the predicates the documentation asks.
    virtual int Typ() const = 0;
    virtual bool IsDiktut() const = 0;
    virtual bool SubLuck() const = 0;
    virtual bool IsFlytt() const = 0;
    // The name of the exercise type (clsTypData.excnamn).
    virtual QString excnamn() const = 0;
    // The intro and closing page texts; "" when none.
    virtual QString Intro() const = 0;
    virtual QString Avslut() const = 0;
    // The header's word count and word n's key form (several accepted
    // answers separated by "\").
    virtual int AntalOrd() const = 0;
    virtual QString kOrd(int n) const = 0;
    // The number of the first word of text line i (0 to 121) from the
    // header's line-start table; nothing outside the table.
    virtual std::optional<int> FirstOrd(int i) const = 0;
    // The header's number of background texts, and text k of them.
    virtual int backgroundTexts() const = 0;
    virtual QString btx(int k) const = 0;
    // The page's buttons.
    virtual int antalknappar() const = 0;
    virtual DocumentedButton PKnapp(int k) const = 0;

    // ---- the printer -------------------------------------------------------------
    // Prints the loaded exercise on the printer of that name (as the printer
    // chooser gave it), named by BookRegister.Path(1) to Path(3) and the
    // number in Path(3).RegNr; ends its own print document. The routine may
    // change removeFormatting for the exercises after it.
    virtual void Skrivutövning(const QString& printer, bool& removeFormatting) = 0;
};

struct PrintAllParts {
    wiring::Needed<IExerciseDocumentation> exercise{
        "the exercise model of the documentation (IExerciseDocumentation)"};
};

namespace the {
// Made on first use: start-up checks the link from the moment the program
// connects it; a run of the documentation while it is unconnected ends the
// program with a message naming it.
PrintAllParts& printAllParts();
} // namespace the

} // namespace talvix

#pragma once
// The current exercise (clsExercise) as the documentation of all exercises
// of a book reads it (registertree/ExerciseDocumentation.h).
//
// Until the main text splits its words' markup, the key of a word is the
// word as stored. Skrivutövning prints the exercise's sheet
// (clsExercise::Skrivutövning) as one document on the printer the user
// chose (the::exerciseNeeds().printers); a printer that cannot take it
// is named with the exercise in message 4770, and the run goes on.

#include "registertree/ExerciseDocumentation.h"

namespace talvix {

class clsExercise;

class ExerciseDocumentationModel : public IExerciseDocumentation {
public:
    explicit ExerciseDocumentationModel(clsExercise& exercise) : exercise_(exercise) {}

    QByteArray headerCopy() const override;
    void restoreHeader(const QByteArray& copy) override;
    QString Workdir() const override;
    void setWorkdir(const QString& folder) override;
    std::unique_ptr<ReadingPlace> readingPlace() const override;
    void restoreReadingPlace(const ReadingPlace& place) override;
    void readFrom(int32_t regNr, const QString& folder) override;
    int16_t markingOptions() const override;
    void setMarkingOptions(int16_t word) override;
    bool ReadData() override;
    void SplitW() override {}
    int Typ() const override;
    bool IsDiktut() const override;
    bool SubLuck() const override;
    bool IsFlytt() const override;
    QString excnamn() const override;
    QString Intro() const override;
    QString Avslut() const override;
    int AntalOrd() const override;
    QString kOrd(int n) const override;
    std::optional<int> FirstOrd(int i) const override;
    int backgroundTexts() const override;
    QString btx(int k) const override;
    int antalknappar() const override;
    DocumentedButton PKnapp(int k) const override;
    void Skrivutövning(const QString& printer, bool& removeFormatting) override;

private:
    clsExercise& exercise_;
};

} // namespace talvix

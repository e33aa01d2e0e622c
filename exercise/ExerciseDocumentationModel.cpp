#include "exercise/ExerciseDocumentationModel.h"

#include "core/Logging.h"
#include "exercise/Words.h"
#include "exercise/clsBackGround.h"
#include "exercise/clsExercise.h"
#include "exercise/clsIntroAv.h"
#include "exercise/clsKnapp.h"
#include "exercise/clsKnappar.h"
#include "exercise/clsText.h"
#include "exercise/clsTypData.h"

namespace talvix {

QByteArray ExerciseDocumentationModel::headerCopy() const {
    return exercise_.header().toBytes();
}

void ExerciseDocumentationModel::restoreHeader(const QByteArray& copy) {
    if (const std::optional<ExerciseHeaderRecord> header = ExerciseHeaderRecord::fromBytes(copy))
        exercise_.header() = *header;
}

QString ExerciseDocumentationModel::Workdir() const {
    return exercise_.Workdir();
}

void ExerciseDocumentationModel::setWorkdir(const QString& folder) {
    exercise_.setWorkdir(folder);
}

int16_t ExerciseDocumentationModel::markingOptions() const {
    return exercise_.header().Kontroll;
}

void ExerciseDocumentationModel::setMarkingOptions(int16_t word) {
    exercise_.header().Kontroll = word;
}

bool ExerciseDocumentationModel::ReadData() {
    return exercise_.ReadData();
}

int ExerciseDocumentationModel::Typ() const {
    return exercise_.Typ();
}

bool ExerciseDocumentationModel::IsDiktut() const {
    return exercise_.IsDiktut();
}

bool ExerciseDocumentationModel::SubLuck() const {
    return exercise_.SubLuck();
}

bool ExerciseDocumentationModel::IsFlytt() const {
    return exercise_.IsFlytt();
}

QString ExerciseDocumentationModel::excnamn() const {
    return exercise_.Typdata().excnamn();
}

QString ExerciseDocumentationModel::Intro() const {
    return exercise_.IntroAv().Intro();
}

QString ExerciseDocumentationModel::Avslut() const {
    return exercise_.IntroAv().Avslut();
}

int ExerciseDocumentationModel::AntalOrd() const {
    return exercise_.header().AntalOrd;
}

QString ExerciseDocumentationModel::kOrd(int n) const {
    return exercise_.words().word(n - 1);
}

std::optional<int> ExerciseDocumentationModel::FirstOrd(int i) const {
    const auto& starts = exercise_.header().RadStart;
    if (i < 0 || i >= static_cast<int>(starts.size())) return std::nullopt;
    return starts[static_cast<size_t>(i)];
}

int ExerciseDocumentationModel::backgroundTexts() const {
    return exercise_.Background().Antaltexter();
}

QString ExerciseDocumentationModel::btx(int k) const {
    const clsText* text = exercise_.Background().btx(k);
    return text ? text->tx() : QString();
}

int ExerciseDocumentationModel::antalknappar() const {
    return exercise_.Knappar().antalknappar();
}

DocumentedButton ExerciseDocumentationModel::PKnapp(int k) const {
    const clsKnapp* button = exercise_.Knappar().PKnapp(k);
    if (!button) return {};
    return {button->Caption(), button->DisplayText(), button->LinkB(), button->LinkX()};
}

void ExerciseDocumentationModel::Skrivutövning(const QString& printer, bool&) {
    logging::log(
        QStringLiteral("Print all: printing an exercise on %1 is not built yet").arg(printer));
}

} // namespace talvix

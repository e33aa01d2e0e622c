#include "exercise/print/ExerciseDocumentationModel.h"

#include "exercise/run/ExerciseState.h"

#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/Logging.h"
#include "core/clsGeneral.h"
#include "exercise/file/Words.h"
#include "exercise/needs/ExerciseNeeds.h"
#include "exercise/page/clsBackGround.h"
#include "exercise/page/clsIntroAv.h"
#include "exercise/page/clsKnapp.h"
#include "exercise/page/clsKnappar.h"
#include "exercise/page/clsText.h"
#include "exercise/print/DocumentPrinter.h"
#include "exercise/run/clsExercise.h"
#include "exercise/run/clsTypData.h"
#include "platform/Vb.h"
#include "registertree/RegisterContext.h"
#include "registertree/RegisterFiles.h"

#include <memory>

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

namespace {

// Which exercise the current one is and where it is read from, as print-all
// keeps it while it reads one exercise after the other.
struct KeptPlace : IExerciseDocumentation::ReadingPlace {
    int32_t regNr = 0;
    double statId = 0;
    QString section, korrDir, tvxFil, xdir1, xdir2, workdir;
    int32_t loadedX = 0;
    QString loadedSection;
};

} // namespace

std::unique_ptr<IExerciseDocumentation::ReadingPlace>
ExerciseDocumentationModel::readingPlace() const {
    const ExerciseState& s = exercise_.state();
    auto kept = std::make_unique<KeptPlace>();
    kept->regNr = s.regNr;
    kept->statId = s.statId;
    kept->section = s.section;
    kept->korrDir = s.korrDir;
    kept->tvxFil = s.tvxFil;
    kept->xdir1 = s.xdir1;
    kept->xdir2 = s.xdir2;
    kept->workdir = s.workdir;
    kept->loadedX = s.loadedX;
    kept->loadedSection = s.loadedSection;
    return kept;
}

void ExerciseDocumentationModel::restoreReadingPlace(const ReadingPlace& place) {
    const auto* kept = dynamic_cast<const KeptPlace*>(&place);
    if (!kept) return;
    ExerciseState& s = exercise_.state();
    s.regNr = kept->regNr;
    s.statId = kept->statId;
    s.section = kept->section;
    s.korrDir = kept->korrDir;
    s.tvxFil = kept->tvxFil;
    s.xdir1 = kept->xdir1;
    s.xdir2 = kept->xdir2;
    s.workdir = kept->workdir;
    s.loadedX = kept->loadedX;
    s.loadedSection = kept->loadedSection;
}

void ExerciseDocumentationModel::readFrom(int32_t regNr, const QString& folder) {
    ExerciseState& s = exercise_.state();
    SetupNewRegNr(s, regNr);
    s.workdir = folder;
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

// The exercise was made current by the run; its sheet is one document on
// the chosen printer. A printer that cannot take it is named in a message
// with the exercise, and the run goes on with the next one.
void ExerciseDocumentationModel::Skrivutövning(const QString& printer, bool& removeFormatting) {
    constexpr int TextNotPrinted = 4770; // "Exercise ] could not be printed."
    std::unique_ptr<DocumentPrinter> document = the::exerciseNeeds().printers->open(printer);
    if (document && exercise_.Skrivutövning(removeFormatting, *document)) return;
    const RegisterListRecord& own = the::registers().BookRegister.Path[3];
    const QString named = platform::vb::Hex(own.RegNr) + u' ' + trimBlanks(own.Name);
    logging::log(
        QStringLiteral("Print all: exercise %1 not printed on \"%2\"").arg(named, printer));
    the::general().MyMsgBox({the::texts().FyllI(TextNotPrinted, named), TextNotPrinted});
}

} // namespace talvix

#include "exercise/clsIntroAv.h"

#include "exercise/clsExercise.h"
#include "platform/FileOps.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"

namespace talvix {

namespace paths = platform::paths;

namespace {

constexpr qsizetype OpeningQuote = 1;
constexpr qsizetype QuoteAndLineEnd = 3; // the closing quote and CR LF

const QString IntroFile = QStringLiteral("Intro.tvx");
const QString AvslutFile = QStringLiteral("Avslut.tvx");

} // namespace

QString quotedFileText(const QString& path) {
    QByteArray bytes;
    const QString file = paths::resolve(path);
    if (!platform::fileExists(file) || !platform::readWholeFile(file, bytes)) return {};
    const qsizetype length = bytes.size() - OpeningQuote - QuoteAndLineEnd;
    if (length <= 0) return {};
    return platform::fromCp1252(bytes.mid(OpeningQuote, length));
}

clsIntroAv::clsIntroAv(clsExercise& exercise) : exercise_(exercise) {}

int16_t clsIntroAv::IntroX() const {
    return exercise_.header().Intro.IntroX;
}

void clsIntroAv::setIntroX(int16_t x) {
    exercise_.header().Intro.IntroX = x;
}

int16_t clsIntroAv::IntroY() const {
    return exercise_.header().Intro.IntroY;
}

void clsIntroAv::setIntroY(int16_t y) {
    exercise_.header().Intro.IntroY = y;
}

void clsIntroAv::ReadData() {
    const QString marking = exercise_.KORRDIR();
    const QString work = exercise_.Workdir();
    intro_.clear();
    if (exercise_.header().Finns & HasPagesBit)
        intro_ = quotedFileText((marking.isEmpty() ? work : marking) + IntroFile);
    avslut_ = quotedFileText(exercise_.markingOrWorkFile(AvslutFile));
}

} // namespace talvix

#include "exercise/run/HistoryAndAnswers.h"

#include "core/FileSystemObject.h"
#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/Logging.h"
#include "core/ProgramParts.h"
#include "core/clsGeneral.h"
#include "core/clsNet.h"
#include "core/clsSystem.h"
#include "exercise/needs/ExerciseNeeds.h"
#include "exercise/run/ExerciseModel.h"
#include "exercise/run/ExerciseState.h"
#include "exercise/run/clsRattning.h"
#include "platform/Clock.h"
#include "platform/CodePage.h"
#include "platform/Dialogs.h"
#include "platform/FileOps.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Vb.h"
#include "registertree/RegisterFiles.h"
#include "registertree/RegisterTreeModel.h"
#include "registertree/RegisterTreeWindow.h"

#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <memory>

namespace talvix {

namespace {

constexpr int TextGettingPupilData = 3007;
constexpr int TextAnswersRecorded = 3415;

namespace paths = platform::paths;

void log(const QString& line) {
    logging::log(line);
}

// The locale's long time format without its time zone ("t" outside quoted
// text, with the blanks before it).
QString timeWithoutZone(const QLocale& locale) {
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString out;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'') quoted = !quoted;
        if (!quoted && c == u't') {
            while (out.endsWith(u' '))
                out.chop(1);
            continue;
        }
        out += c;
    }
    return out.trimmed();
}

QString regionalDateTime(const QDateTime& t) {
    const QLocale locale;
    return locale.toString(t.date(), QLocale::ShortFormat) + u' ' +
           locale.toString(t.time(), timeWithoutZone(locale));
}

QString regionalNumber(double value) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 15);
}

bool allDigits(QStringView text) {
    for (const QChar c : text)
        if (c < u'0' || c > u'9') return false;
    return true;
}

IPupilSession& pupil() {
    return the::exerciseNeeds().pupil.get();
}

ExerciseValues& values() {
    return the::exerciseValues();
}

// ---- the steps of preparing "collect.txt" ---------------------------------

// False when an old file is there and could not be deleted.
bool deleteOld(const QString& collect) {
    const QString path = paths::resolve(collect);
    if (!platform::fileExists(path) || platform::removeFile(path)) return true;
    log(QStringLiteral("typed answers: cannot delete ") + path);
    return false;
}

// Interpath & ElevReg & "/" & section & StatID & ".X", the name the
// pupil's saved answers are sent under.
QString remoteName(int32_t regNr) {
    const double statId = the::registerTreeWindows().contents->model().GetIDDate(regNr);
    return pupil().Interpath() + pupil().ElevReg() + u'/' + the::exerciseModel().state().section +
           platform::vb::FormatFixed(statId, 6, 6) + QStringLiteral(".X");
}

// False (logged) when the copy could not be made.
bool copyFile(const QString& from, const QString& to) {
    QByteArray bytes;
    if (platform::readWholeFile(paths::resolve(from), bytes) &&
        platform::writeWholeFile(paths::resolve(to), bytes))
        return true;
    log(QStringLiteral("typed answers: cannot copy ") + from + QStringLiteral(" to ") + to);
    return false;
}

// The transfer keeps a fetched file under its name on the server, which is
// not the saved file's own name: the fetched copy stays beside it (so that
// the next fetch sees it as current) and replaces the saved file when it is
// the newer of the two. A saved file the server does not have is the usual
// case for an exercise the pupil has not worked on before: nothing to ask
// about.
void fetchSaved(int32_t regNr, const QString& saved) {
    clsNet* net = the::parts().pupils->net();
    const QString remote = remoteName(regNr);
    const QString name = paths::lastPart(remote);
    if (!net || !paths::isSafeName(name) || name.contains(u'?') || name.contains(u'*')) {
        log(QStringLiteral("typed answers: cannot fetch ") + remote);
        return;
    }
    const QString fetched = paths::join(pupil().Elevmapp(), name);
    if (!net->funcGetFile(remote, fetched, the::texts().tx(TextGettingPupilData), true)) {
        log(QStringLiteral("typed answers: not fetched ") + remote);
        return;
    }
    const QFileInfo got(paths::resolve(fetched));
    const QFileInfo have(paths::resolve(saved));
    if (got.filePath() == have.filePath() || !got.isFile()) return;
    if (have.exists() && got.lastModified() <= have.lastModified()) return;
    copyFile(fetched, saved);
}

// Lines end with CR LF, CR or LF (a file made on another computer); none
// when the file cannot be read.
QStringList fileLines(const QString& path) {
    QByteArray bytes;
    if (!platform::readWholeFile(paths::resolve(path), bytes)) {
        log(QStringLiteral("typed answers: cannot read ") + path);
        return {};
    }
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    return platform::CodePage::ofCharset(typedanswers::textCharset()).decode(bytes).split(lineEnd);
}

void restoreIntoLabels(const QString& saved) {
    const QStringList lines = fileLines(saved);
    IWordLabels& labels = *the::exerciseNeeds().labels;
    const int words = std::min<int>(the::exerciseModel().state().header.AntalOrd, labels.count());
    for (const QString& raw : lines) {
        const std::optional<typedanswers::Line> line = typedanswers::readLine(raw);
        if (!line || line->word < 1 || line->word > words || line->part < 1) continue;
        const int index = line->word - 1;
        const QString text = trimBlanks(line->text);
        if (line->part == 1)
            labels.setCaption(index, text);
        else if (!text.isEmpty())
            labels.setCaption(index, labels.Caption(index) + u'\r' + text);
    }
}

void openCollect(const QString& collect) {
    const QString path = paths::resolve(collect);
    auto file = std::make_unique<platform::RecordFile>();
    const int number = file->open(path, 1, platform::RecordFile::Mode::ReadWrite)
                           ? platform::FileNumbers::add(std::move(file))
                           : 0;
    if (number == 0) {
        log(QStringLiteral("typed answers: cannot open ") + path);
        return;
    }
    values().CollectFile = static_cast<int16_t>(number);
    ITexts& texts = the::texts();
    platform::UserDialogs::current().message(
        platform::Prompt(texts.tx(TextAnswersRecorded), TextAnswersRecorded),
        {texts.caption(QStringLiteral("OK"))});
}

void prepare() {
    IExerciseModel& model = the::exerciseModel();
    const ExerciseState& exercise = model.state();
    const QString workdir = pupil().Workdir();
    if (workdir.isEmpty()) {
        log(QStringLiteral("typed answers: the pupil has no work folder"));
        return;
    }
    const QString collect = workdir + QStringLiteral("collect.txt");
    bool usable = deleteOld(collect);
    const QString folder = pupil().Elevmapp();
    const bool checked = !model.Rättning().NoCheck();
    if (!folder.isEmpty() && the::general().Existdir(folder)) {
        const QString saved = typedanswers::TypedTextFile(exercise.regNr);
        if (pupil().Internet()) fetchSaved(exercise.regNr, saved);
        if (exercise.IsDiktut() && exercise.ModeIsDikt() &&
            platform::fileExists(paths::resolve(saved))) {
            if (!checked)
                restoreIntoLabels(saved);
            else if (copyFile(saved, collect))
                usable = true;
        }
    }
    if (!checked) return;
    if (usable)
        openCollect(collect);
    else
        log(QStringLiteral("typed answers: an old ") + collect +
            QStringLiteral(" is left unopened"));
}

} // namespace

// ---- the history line -------------------------------------------------------

history::Fields history::currentFields() {
    const ExerciseState& exercise = the::exerciseModel().state();
    return {exercise.section,
            exercise.Chapter(),
            exercise.Theme(),
            exercise.Name(),
            platform::Clock::current().now(),
            exercise.regNr,
            exercise.statId};
}

QString history::HistoryLine(const Fields& fields) {
    QStringList parts{fields.section,
                      fields.chapter,
                      fields.theme,
                      fields.name,
                      regionalDateTime(fields.start),
                      QString(),
                      platform::vb::Hex(fields.regNr),
                      regionalNumber(fields.statId)};
    // A tab or a line break in a name would split the line.
    for (QString& field : parts)
        for (QChar& c : field)
            if (c == u'\t' || c == u'\r' || c == u'\n') c = u' ';
    return parts.join(u'\t');
}

bool history::AddHistoryLine() {
    const QString folder = pupil().Elevmapp();
    if (folder.isEmpty()) {
        log(QStringLiteral("history: no pupil folder"));
        return false;
    }
    const QString path = paths::join(folder, QStringLiteral("history.dat"));
    const FileSystemObject& fs = the::system().fs();
    std::unique_ptr<TextStream> file = fs.FileExists(path)
                                           ? fs.OpenTextFile(path, FileSystemObject::ForAppending)
                                           : fs.CreateTextFile(path);
    const bool written = file && file->WriteLine(HistoryLine(currentFields()));
    if (file && file->Close() && written) return true;
    log(QStringLiteral("history: cannot write ") + path);
    return false;
}

// ---- typed answers ------------------------------------------------------------

std::optional<typedanswers::Line> typedanswers::readLine(const QString& line) {
    if (line.size() < 8) return std::nullopt;
    const QStringView view(line);
    const QStringView word = view.mid(1, 3);
    const QStringView part = view.mid(5, 2);
    if (!allDigits(word) || !allDigits(part)) return std::nullopt;
    return Line{word.toInt(), part.toInt(), line.mid(8)};
}

QString typedanswers::makeLine(int word, int part, const QString& text) {
    return QStringLiteral("\\%1 %2 ").arg(word, 3, 10, QChar(u'0')).arg(part, 2, 10, QChar(u'0')) +
           text;
}

QString typedanswers::keyLine(int word, const QString& text) {
    return QStringLiteral("\\%1 ").arg(word, 3, 10, QChar(u'0')) + text;
}

int typedanswers::textCharset() {
    const int16_t own = the::exerciseModel().state().header.charset;
    if (own != 0) return own;
    const QString option = the::system().GetCommandLineArgument(QStringLiteral("charset"));
    return option.isEmpty() ? 0 : static_cast<int>(platform::vb::Val(option));
}

bool typedanswers::KeepsTypedAnswers(bool windowOpen) {
    IExerciseModel& model = the::exerciseModel();
    const ExerciseState& exercise = model.state();
    return !exercise.ModeIsUttal() && model.Rättning().SaveText() && windowOpen;
}

QString typedanswers::TypedTextFile(int32_t regNr) {
    return pupil().GetSaveFileName(regNr) + QStringLiteral(".X");
}

bool typedanswers::StartTypedAnswers(bool windowOpen) {
    CloseCollectFile();
    if (!KeepsTypedAnswers(windowOpen)) return false;
    prepare();
    return true;
}

bool typedanswers::WriteCollectLine(const QString& line, int charset) {
    platform::RecordFile* file = platform::FileNumbers::get(values().CollectFile);
    return file && file->writeBytes(file->byteSize(),
                                    platform::CodePage::ofCharset(charset).encode(line) + "\r\n");
}

qint64 typedanswers::CollectLength() {
    const platform::RecordFile* file = platform::FileNumbers::get(values().CollectFile);
    return file ? file->byteSize() : 0;
}

void typedanswers::CloseCollectFile() {
    if (values().CollectFile != 0) platform::FileNumbers::close(values().CollectFile);
    values().CollectFile = 0;
}

} // namespace talvix

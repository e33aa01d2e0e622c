#include "exercise/folder/ExerciseImport.h"

#include "core/Globals.h"
#include "core/IMessageDisplay.h"
#include "core/ITexts.h"
#include "core/Logging.h"
#include "core/clsGeneral.h"
#include "exercise/file/ExerciseHeaderRecord.h"
#include "exercise/folder/MasterCopy.h"
#include "exercise/page/clsBackGround.h"
#include "exercise/run/ExerciseModel.h"
#include "exercise/run/ExerciseState.h"
#include "platform/Dialogs.h"
#include "platform/FileOps.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"

#include <algorithm>
#include <array>
#include <utility>

namespace talvix {

namespace paths = platform::paths;
namespace mb = platform::mb;

namespace {

const QString DataFileName = QStringLiteral("data.tqx");

void log(const QString& line) {
    logging::log(line);
}

bool askYes(int number) {
    return the::general().MyMsgBox({the::texts().tx(number), number}, mb::YesNo) == mb::Yes;
}

QString canonical(const QString& folder) {
    return QFileInfo(paths::withoutSlash(folder)).canonicalFilePath();
}

// While it lives the exercise has no marking folder, so that its reads
// take the work folder's files.
class WorkCopyOnly {
public:
    explicit WorkCopyOnly(ExerciseState& exercise)
        : exercise_(exercise), marking_(std::exchange(exercise.korrDir, QString())) {}
    ~WorkCopyOnly() { exercise_.korrDir = marking_; }
    WorkCopyOnly(const WorkCopyOnly&) = delete;
    WorkCopyOnly& operator=(const WorkCopyOnly&) = delete;

private:
    ExerciseState& exercise_;
    QString marking_;
};

} // namespace

ExerciseImport::ExerciseImport(IExerciseModel& exercise) : exercise_(exercise) {}

QString ExerciseImport::pattern(int what) {
    switch (what) {
    case AllFiles:
        return QStringLiteral("*.*");
    case Buttons:
        return QStringLiteral("buttons.tvx");
    case Background:
        return QStringLiteral("background.tvx");
    default:
        return {};
    }
}

bool ExerciseImport::isPicture(const QString& name) {
    static const std::array<QString, 4> endings{QStringLiteral(".bmp"), QStringLiteral(".jpg"),
                                                QStringLiteral(".gif"), QStringLiteral(".ico")};
    const QString end = exercisefiles::ending(name);
    return std::find(endings.begin(), endings.end(), end) != endings.end();
}

bool ExerciseImport::Importera(int what, const QString& title) {
    const QString wanted = pattern(what);
    if (wanted.isEmpty()) {
        log(QStringLiteral("Importera: nothing to import for ") + QString::number(what));
        return false;
    }
    const std::optional<QString> chosen = chooseSource(title);
    if (!chosen) return false;
    source_ = paths::asFolder(paths::resolve(*chosen));
    work_ = paths::asFolder(paths::resolve(exercise_.state().workdir));

    const QFileInfoList offered = matching(source_, what);
    if (offered.isEmpty()) {
        the::general().MyMsgBox(
            source_ + wanted + u' ' + the::texts().caption(QStringLiteral("Saknas")), mb::OKCancel);
        return false;
    }
    if (sameFolder()) {
        log(QStringLiteral("Importera: the source is the work folder ") + source_);
        the::general().MyMsgBox(
            {the::texts().FyllI(TextSourceIsWorkFolder, source_), TextSourceIsWorkFolder});
        return false;
    }
    std::optional<int16_t> buttons;
    if (what == Buttons && !(buttons = sourceButtonCount())) return false;

    if (!clearExisting(what) || !copyIn(offered)) return false;
    // What was imported is read from the work folder alone.
    std::optional<WorkCopyOnly> workCopyOnly;
    if (what == AllFiles) {
        workCopyOnly.emplace(exercise_.state());
        if (!readImported()) return false;
    }
    if (what & Background) {
        if (!copyPictures(what)) return false;
        clsBackGround& background = exercise_.Background();
        background.ReadData(true);
        if (!background.SaveText()) return false;
    }
    return !buttons || setButtonCount(*buttons);
}

std::optional<QString> ExerciseImport::chooseSource(const QString& title) const {
    IMessageDisplay* display = the::display();
    if (display) display->HideRTF(false);
    const QString prompt = the::texts().tx(TextChooseSource);
    const std::optional<QString> chosen = platform::UserDialogs::current().chooseFolder(
        title.isEmpty() ? prompt : title + QStringLiteral(" - ") + prompt, QString());
    if (display) display->ShowAgainRTF();
    return chosen;
}

QFileInfoList ExerciseImport::matching(const QString& folder, int what) const {
    const QFileInfoList files = exercisefiles::plainFiles(paths::withoutSlash(folder));
    if (what == AllFiles) return files;
    QFileInfoList out;
    for (const QFileInfo& fi : files)
        if (fi.fileName().compare(pattern(what), Qt::CaseInsensitive) == 0) out << fi;
    return out;
}

bool ExerciseImport::sameFolder() const {
    const QString source = canonical(source_);
    return !source.isEmpty() && source == canonical(work_);
}

std::optional<int16_t> ExerciseImport::sourceButtonCount() const {
    const QString path = paths::resolve(source_ + DataFileName);
    QByteArray bytes;
    std::optional<ExerciseHeaderRecord> header;
    if (platform::fileExists(path) && platform::readWholeFile(path, bytes))
        header = ExerciseHeaderRecord::fromBytes(bytes);
    if (!header) {
        the::general().MyMsgBox({the::texts().FyllI(TextFileDamaged, path), TextFileDamaged});
        return std::nullopt;
    }
    return header->antalknappar;
}

// The work folder's "data.tqx" goes first for an import of every file; the
// exercise's data file comes back from memory when the author keeps what
// is there.
bool ExerciseImport::clearExisting(int what) {
    if (what == AllFiles) {
        const QString data = paths::resolve(work_ + DataFileName);
        if (platform::fileExists(data) && !exercisefiles::deleteOrTell(data)) return false;
    }
    const QFileInfoList existing = matching(work_, what);
    if (existing.isEmpty()) return true;
    if (!askYes(TextEraseFirst)) {
        exercise_.SaveData(true);
        return false;
    }
    for (const QFileInfo& fi : existing)
        if (!exercisefiles::deleteOrTell(fi.filePath())) return false;
    return true;
}

bool ExerciseImport::copyIn(const QFileInfoList& files) const {
    for (const QFileInfo& fi : files)
        if (!exercisefiles::copyOrTell(fi.filePath(), work_ + fi.fileName())) return false;
    return true;
}

// An import of every file has its pictures already; a background import
// offers them.
bool ExerciseImport::copyPictures(int what) const {
    if (what == AllFiles) return true;
    QFileInfoList pictures;
    for (const QFileInfo& fi : exercisefiles::plainFiles(paths::withoutSlash(source_)))
        if (isPicture(fi.fileName())) pictures << fi;
    if (pictures.isEmpty() || !askYes(TextPicturesToo)) return true;
    return copyIn(pictures);
}

// The exercise in memory becomes the imported one, so that saving its
// background writes the imported header back with its own words. A source
// without a data file keeps the current exercise's.
bool ExerciseImport::readImported() {
    if (platform::fileExists(paths::resolve(work_ + DataFileName))) return exercise_.ReadData();
    return exercise_.SaveData(true);
}

bool ExerciseImport::setButtonCount(int16_t count) {
    exercise_.state().header.antalknappar = count;
    const QString path = paths::resolve(work_ + DataFileName);
    QByteArray bytes;
    if (platform::fileExists(path) && !platform::readWholeFile(path, bytes)) {
        log(QStringLiteral("Importera: cannot read ") + path);
        return false;
    }
    // A data file without a whole header takes the exercise's own.
    ExerciseHeaderRecord header =
        ExerciseHeaderRecord::fromBytes(bytes).value_or(exercise_.state().header);
    header.antalknappar = count;
    if (bytes.size() < ExerciseHeaderRecord::Size) bytes.resize(ExerciseHeaderRecord::Size, '\0');
    platform::RecordBuffer buffer(std::move(bytes));
    header.toBuffer(buffer);
    if (platform::writeWholeFile(path, buffer.bytes())) return true;
    log(QStringLiteral("Importera: cannot write ") + path);
    return false;
}

} // namespace talvix

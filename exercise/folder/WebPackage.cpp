#include "exercise/folder/WebPackage.h"

#include "books/clsBook.h"
#include "core/Globals.h"
#include "core/IMessageDisplay.h"
#include "core/ITexts.h"
#include "core/clsGeneral.h"
#include "core/clsSystem.h"
#include "exercise/run/ExerciseState.h"
#include "platform/FileOps.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "registertree/RegisterContext.h"
#include "sound/CollectedSound.h"

#include <QDir>
#include <QFileInfo>
#include <QtEndian>
#include <optional>
#include <vector>

namespace talvix::webpackage {

namespace paths = platform::paths;

namespace {

constexpr int TextNotWritten = 4621;    // "The file ] could not be written."
constexpr int TextFolderNotMade = 2714; // "The folder ] could not be created"
constexpr int TitleSize = RegisterListRecord::Size;
constexpr qint64 MaxNameBytes = 255;

struct Entry {
    QString name;
    QByteArray content;
};

struct Package {
    RegisterListRecord title;
    std::vector<Entry> entries;
};

void showStatus(const QString& text) {
    if (IMessageDisplay* display = the::display()) display->Message(text);
}

void tell(const platform::Prompt& prompt) {
    the::general().MyMsgBox(prompt);
}

void tellNotWritten(const QString& file) {
    tell({the::texts().FyllI(TextNotWritten, file), TextNotWritten});
}

RegisterListRecord& titleRecord() {
    return the::registers().BookRegister.Path[3];
}

void appendLength(QByteArray& out, qint64 length) {
    char b[4];
    qToLittleEndian(int32_t(length), b);
    out.append(b, 4);
}

// The package's parts, or nothing when any of it does not hold.
std::optional<Package> decode(const QByteArray& bytes) {
    if (bytes.size() < TitleSize) return std::nullopt;
    Package package;
    package.title = RegisterListRecord::fromBuffer(platform::RecordBuffer(bytes.left(TitleSize)));
    qint64 at = TitleSize;
    const qint64 end = bytes.size();
    auto length = [&](qint64 most) -> std::optional<qint64> {
        if (end - at < 4) return std::nullopt;
        const qint64 n = qFromLittleEndian<int32_t>(bytes.constData() + at);
        at += 4;
        if (n < 0 || n > most || n > end - at) return std::nullopt;
        return n;
    };
    while (at < end) {
        const auto n = length(MaxNameBytes);
        if (!n) return std::nullopt;
        Entry entry{platform::fromCp1252(bytes.mid(at, *n)), {}};
        at += *n;
        const auto m = length(end);
        if (!m || !sound::isBareFileName(entry.name)) return std::nullopt;
        entry.content = bytes.mid(at, *m);
        at += *m;
        package.entries.push_back(std::move(entry));
    }
    return package;
}

// A name that Windows-1252 holds as it is.
bool storable(const QString& name) {
    return platform::fromCp1252(platform::toCp1252(name)) == name;
}

// Removes every link in folder named name (case ignored), a dangling one
// too, so that writing the name never reaches through a link to a file
// outside the folder. False when one could not be removed.
bool dropLinks(const QString& folder, const QString& name) {
    const QFileInfoList found = QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                           QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& fi : found)
        if (fi.isSymLink() && fi.fileName().compare(name, Qt::CaseInsensitive) == 0 &&
            !platform::removeFile(fi.filePath()))
            return false;
    return true;
}

bool makeFolder(const QString& folder) {
    if (paths::isFolder(folder) || QDir().mkpath(folder)) return true;
    tell({the::texts().FyllI(TextFolderNotMade, folder), TextFolderNotMade});
    return false;
}

} // namespace

bool SaveWebFile(const ExerciseState& exercise, const QString& fileName) {
    const QString target = paths::resolve(fileName);
    const auto folder = the::system().fs().GetFolder(exercise.workdir);
    if (!folder) {
        tellNotWritten(fileName);
        return false;
    }
    platform::RecordBuffer title(TitleSize);
    titleRecord().toBuffer(title);
    QByteArray out = title.bytes();
    for (const FsFile& file : folder->Files()) {
        if (QFileInfo(file.Path) == QFileInfo(target)) continue;
        if (!storable(file.Name)) {
            the::system().Log(QStringLiteral("Not packed (its name): ") + file.Path);
            continue;
        }
        QByteArray content;
        if (!platform::readWholeFile(file.Path, content)) {
            tellNotWritten(fileName);
            return false;
        }
        const QByteArray name = platform::toCp1252(file.Name);
        appendLength(out, name.size());
        out += name;
        appendLength(out, content.size());
        out += content;
    }
    if (platform::writeWholeFile(target, out)) return true;
    tellNotWritten(fileName);
    return false;
}

bool OpenWebFile(ExerciseState& exercise) {
    const QString workdir = paths::asFolder(the::book().Xprefix1());
    exercise.workdir = workdir;
    const QString name = the::system().commandLine().file();
    const QString path = paths::resolve(QFileInfo(name).absoluteFilePath());
    if (name.isEmpty() || !paths::isFile(path)) {
        tell(QStringLiteral("Command line error ") + name +
             (name.isEmpty() ? QString() : QStringLiteral(" missing")));
        the::general().ExitTalvix();
    }
    const QString errorText = QStringLiteral("Error reading file ") + name;
    showStatus(QStringLiteral("Reading file ") + name);
    QByteArray bytes;
    const auto package =
        platform::readWholeFile(path, bytes) ? decode(bytes) : std::optional<Package>();
    bytes.clear();
    if (!package) {
        showStatus(QString());
        tell(errorText);
        return false;
    }
    if (!package->entries.empty() && !makeFolder(workdir)) {
        showStatus(QString());
        return false;
    }
    titleRecord() = package->title;
    for (const Entry& entry : package->entries) {
        if (!dropLinks(workdir, entry.name)) {
            showStatus(QString());
            tellNotWritten(workdir + entry.name);
            return false;
        }
        const QString file = paths::resolve(workdir + entry.name);
        if (!platform::writeWholeFile(file, entry.content)) {
            showStatus(QString());
            tellNotWritten(file);
            return false;
        }
    }
    showStatus(QString());
    if (package->entries.empty()) tell(errorText);
    return !package->entries.empty();
}

} // namespace talvix::webpackage

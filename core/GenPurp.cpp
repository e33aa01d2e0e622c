#include "core/GenPurp.h"

#include "core/FileSystemObject.h"
#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/clsGeneral.h"
#include "core/clsSystem.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/FileAttributes.h"
#include "platform/FileOps.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Vb.h"

#include <algorithm>
#include <cmath>
#include <random>

#include <QFileInfo>

namespace talvix::GenPurp {

namespace {

namespace paths = platform::paths;
using platform::Prompt;
using platform::RecordFile;
using platform::UserDialogs;

constexpr int DataSlot = 128;
constexpr int RecordSlot = 512;
constexpr double RetryPause = 0.5;  // seconds between tries
constexpr double RetryPatience = 5; // seconds before the user is asked
constexpr int RetryTries = 20;      // tries before the user is asked
constexpr int MaxEntries = 200;     // entries of a folder walked
constexpr int MaxDepth = 64;        // guards against folder loops

// The message form with its one OK button.
void tell(const Prompt& prompt) {
    UserDialogs::current().message(prompt, {the::texts().caption(QStringLiteral("OK"))});
}

enum class OnGiveUp { EndProgram, ReturnFailure };

// What a failed open asks: true to keep trying.
bool askTryAgain(const QString& name, bool readOnly) {
    auto& texts = the::texts();
    const QString text = texts.FyllI(2709, name) +
                         (readOnly ? QStringLiteral(" Readonly") : QStringLiteral(" Read/Write"));
    return UserDialogs::current().message({text, 2709},
                                          {texts.caption(QStringLiteral("TryAgain")),
                                           texts.caption(QStringLiteral("Avbryt"))}) == 1;
}

// The checks before an open; 0 when it may go ahead, else the result.
int16_t checkBeforeOpen(const QString& name, const QString& real, bool readOnly) {
    auto& texts = the::texts();
    const QString folder = paths::parentFolder(name);
    if (!folder.isEmpty() && !paths::isFolder(folder)) {
        tell({texts.FyllI(2801, folder), 2801});
        return -1;
    }
    const bool exists = paths::isFile(real);
    if (readOnly && !exists) {
        tell({name + u' ' + texts.tx(103), 103});
        return -1;
    }
    if (!readOnly && exists && platform::isReadOnly(real)) {
        tell({texts.FyllI(2708, name), 2708});
        return -99;
    }
    return 0;
}

// One try: the file number, 0 when the file could not be opened.
int tryOpen(const QString& real, int slot, bool readOnly) {
    auto file = std::make_unique<RecordFile>();
    const auto mode = readOnly ? RecordFile::Mode::Read : RecordFile::Mode::ReadWrite;
    if (!file->open(real, slot, mode)) return 0;
    return platform::FileNumbers::add(std::move(file));
}

int16_t openShared(const QString& name, bool readOnly, int slot, OnGiveUp giveUp) {
    const QString real = paths::resolve(name);
    if (const int16_t early = checkBeforeOpen(name, real, readOnly)) return early;
    auto& clock = platform::Clock::current();
    double start = clock.monotonic();
    int tries = 0;
    for (;;) {
        if (const int number = tryOpen(real, slot, readOnly)) {
            if (readOnly && platform::FileNumbers::get(number)->byteSize() == 0) {
                tell({the::texts().FyllI(2707, name), 2707});
                platform::FileNumbers::close(number);
                return static_cast<int16_t>(-number);
            }
            return static_cast<int16_t>(number);
        }
        if (++tries < RetryTries && clock.monotonic() - start < RetryPatience) {
            clock.sleep(RetryPause, true);
            continue;
        }
        if (!askTryAgain(name, readOnly)) {
            if (giveUp == OnGiveUp::EndProgram) the::general().ExitTalvix();
            return -1;
        }
        start = clock.monotonic();
        tries = 0;
    }
}

std::function<double()>& randomSource() {
    static std::function<double()> source;
    return source;
}

std::mt19937& defaultEngine() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

double defaultRandom() {
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    return uniform(defaultEngine());
}

struct ExerciseFonts {
    QString main;
    QString background;
};

ExerciseFonts& exerciseFonts() {
    static ExerciseFonts fonts;
    return fonts;
}

// The entries of a folder the tree walks look at (real paths), with whether
// each is a folder.
std::vector<std::pair<QString, bool>> entries(const QString& folder) {
    const QString real = paths::asFolder(paths::resolve(folder));
    std::vector<std::pair<QString, bool>> out;
    for (const QString& name : paths::list(real, QStringLiteral("*"), true, true)) {
        if (static_cast<int>(out.size()) >= MaxEntries) break;
        if (name.endsWith(u'.')) continue;
        const QString path = real + name;
        // A link may lead anywhere: the walks change and delete files, so
        // they stay inside the tree they were given.
        if (QFileInfo(path).isSymLink()) continue;
        out.emplace_back(path, paths::isFolder(path));
    }
    return out;
}

void deleteTree(const QString& folder, bool recurse, int depth) {
    if (depth > MaxDepth) return;
    for (const auto& [path, isFolder] : entries(folder)) {
        if (isFolder) {
            if (recurse) deleteTree(path, recurse, depth + 1);
        } else if (!platform::archiveBit(path)) {
            platform::removeFile(path);
        }
    }
}

void setAttrTree(const QString& folder, int attributes, bool withFolders, int depth) {
    if (depth > MaxDepth) return;
    for (const auto& [path, isFolder] : entries(folder)) {
        if (!isFolder)
            platform::setAttributes(path, attributes);
        else if (withFolders)
            setAttrTree(path, attributes, withFolders, depth + 1);
    }
}

} // namespace

int16_t OpenDataFile(const QString& name, bool readOnly) {
    return openShared(name, readOnly, DataSlot, OnGiveUp::EndProgram);
}

int16_t OpenRecordFile(const QString& name, bool readOnly) {
    return openShared(name, readOnly, RecordSlot, OnGiveUp::ReturnFailure);
}

QString GetIni(const QString& section, const QString& key, const QString& defaultValue,
               bool keepCase) {
    return the::system().GetIni(section, key, defaultValue, keepCase);
}

bool GetIniBool(const QString& section, const QString& key, bool defaultValue) {
    return the::system().GetIniBool(section, key, defaultValue);
}

bool CanWriteIn(const QString& folder) {
    return FileSystemObject().CanWriteIn(folder);
}

QString SetFirstLetterCase(const QString& word, const QString& mode) {
    bool changed = false;
    return SetFirstLetterCase(word, mode, changed);
}

QString SetFirstLetterCase(const QString& word, const QString& mode, bool& changed) {
    changed = false;
    if (word.isEmpty()) return word;
    const QString first = word.left(1);
    QString now;
    if (mode.compare(QStringLiteral("U"), Qt::CaseInsensitive) == 0)
        now = platform::vb::UCase(first);
    else if (mode.compare(QStringLiteral("L"), Qt::CaseInsensitive) == 0)
        now = platform::vb::LCase(first);
    else
        return word;
    changed = now != first;
    return now + word.mid(1);
}

bool MakePath(const QString& path) {
    const QString real = paths::resolve(path);
    QString sofar = real.startsWith(u'/') ? QStringLiteral("/") : QString();
    for (const QString& part : real.split(u'/', Qt::SkipEmptyParts)) {
        sofar += part + u'/';
        if (paths::isFolder(sofar) || platform::makeDir(paths::withoutSlash(sofar))) continue;
        the::general().MyMsgBox({the::texts().FyllI(2714, path), 2714});
        return false;
    }
    return true;
}

QString WithBackslash(QString& path) {
    if (path.endsWith(u'/')) path.chop(1);
    if (!path.startsWith(u'/')) path.prepend(u'/');
    return path;
}

void RandomOrder(std::vector<int16_t>& order, int n) {
    if (n < 1) return;
    if (order.size() < static_cast<size_t>(n) + 1) order.resize(static_cast<size_t>(n) + 1);
    for (int i = 1; i <= n; ++i)
        order[i] = static_cast<int16_t>(i);
    for (int k = n; k >= 1; --k) {
        // A source answering 1.0 would point past k; keep j inside 1..k.
        const int j = std::clamp(static_cast<int>(platform::vb::Int(random01() * k)) + 1, 1, k);
        const int16_t taken = order[j];
        for (int m = j; m < k; ++m)
            order[m] = order[m + 1];
        order[k] = taken;
    }
}

double random01() {
    const auto& source = randomSource();
    return source ? source() : defaultRandom();
}

void setRandomSource(std::function<double()> source) {
    randomSource() = std::move(source);
}

void Randomize() {
    // The Timer value to the millisecond: the seed of one clock time.
    const double timer = platform::Clock::current().timer();
    defaultEngine().seed(static_cast<std::mt19937::result_type>(std::llround(timer * 1000.0)));
}

int32_t SecondsToMsf(double& seconds) {
    // A CD time holds at most 255 minutes; anything beyond (or not a number)
    // is cut there.
    constexpr double MaxSeconds = 255 * 60 + 59.999;
    if (!(seconds > 0)) seconds = 0;
    if (seconds > MaxSeconds) seconds = MaxSeconds;
    const double whole = platform::vb::Int(seconds);
    const double fraction = seconds > 0 ? seconds - whole : 0;
    const int64_t total = static_cast<int64_t>(whole);
    const int32_t minutes = static_cast<int32_t>((total / 60) & 0xFF);
    const int32_t rest = static_cast<int32_t>(total % 60);
    const int32_t frames = static_cast<int32_t>(fraction * 75) & 0xFF;
    seconds = fraction;
    return minutes | (rest << 8) | (frames << 16);
}

int32_t ColourFromCode(const QString& code) {
    // 0x00BBGGRR; the small letter the dark shade, the capital the bright one.
    static const std::pair<char, int32_t> colours[] = {
        {'r', 0x7F},     {'R', 0xFF},     {'b', 0x7F0000}, {'B', 0xFF0000}, {'g', 0x7F00},
        {'G', 0xFF00},   {'y', 0x7F7F},   {'Y', 0xFFFF},   {'v', 0xFFFFFF}, {'V', 0xFFFFFF},
        {'w', 0xFFFFFF}, {'W', 0xFFFFFF}, {'s', 0},        {'S', 0},
    };
    if (code.size() == 1)
        for (const auto& [letter, colour] : colours)
            if (code[0] == QLatin1Char(letter)) return colour;
    return 0x7F7F7F;
}

QString FontFromCode(const QString& code) {
    const QString c = code.toLower();
    if (c == u"m") return QStringLiteral("MS Sans Serif");
    if (c == u"a") return QStringLiteral("Arial");
    if (c == u"t") return QStringLiteral("Times New Roman");
    if (c == u"c") return QStringLiteral("Courier");
    if (c == u"h") return exerciseFonts().main.trimmed();
    return exerciseFonts().background.trimmed();
}

void setExerciseFonts(const QString& mainFont, const QString& backgroundFont) {
    exerciseFonts() = {mainFont, backgroundFont};
}

void DeleteTree(const QString& folder, bool recurse) {
    deleteTree(folder, recurse, 0);
}

void SetAttrTree(const QString& folder, int attributes, bool withFolders) {
    setAttrTree(folder, attributes, withFolders, 0);
}

} // namespace talvix::GenPurp

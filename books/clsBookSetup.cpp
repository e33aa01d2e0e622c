// The book object's values as the setup dialog shows them, and storing the
// values the dialog changed.

#include "books/clsBook.h"

#include "books/BookFolders.h"
#include "books/clsBookDetail.h"
#include "core/Globals.h"
#include "core/clsSystem.h"
#include "platform/Ini.h"
#include "platform/Paths.h"
#include "platform/Vb.h"

#include <utility>
#include <vector>

namespace talvix {

namespace paths = platform::paths;
namespace bf = bookfolders;
using bookdetail::exerciseNumber;
using bookdetail::folderKeys;
using bookdetail::log;
using bookdetail::refusal;
using bookdetail::tell;

BookSetup clsBook::setup() const {
    BookSetup s;
    s.WorkFolder = Xprefix1();
    s.ExerciseFolder = Xprefix2();
    s.ExerciseFileFolder = ContPrefix();
    s.ResourceFolder = ResourcePrefix();
    s.MarkingFolder = CorrPrefix();
    s.Internet = internet_;
    s.IntReceive = intReceive_;
    s.IntSendAlways = intSendAlways_;
    s.IntOnlyTVX = intOnlyTVX_;
    s.InterPath = interPath_;
    s.Title = longname;
    s.Kod = kod_;
    s.NoPoints = noPoints_;
    s.DontShowStat = dontShowStat_;
    s.NoContext = noContext_;
    s.StartEX = startExercise_.RegNr ? platform::vb::Hex(startExercise_.RegNr) : QString();
    s.TitleX = titleX_;
    s.TitleY = titleY_;
    s.Titelbild = titelbild_;
    s.Ordlista = wordListKey_;
    return s;
}

namespace {

QString boolText(bool on) {
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

using KeyValues = std::vector<std::pair<QString, QString>>;

const QString* folderOf(const BookSetup& s, int id) {
    const QString* all[] = {&s.WorkFolder, &s.ExerciseFolder, &s.ExerciseFileFolder,
                            &s.ResourceFolder, &s.MarkingFolder};
    return all[id];
}

bool folderChanged(const BookSetup& now, const BookSetup& wanted, int id) {
    return paths::asFolder(*folderOf(now, id)) != paths::asFolder(*folderOf(wanted, id));
}

// The first reason why a changed value cannot be stored, as a message.
QString changeProblem(const BookSetup& now, const BookSetup& w) {
    for (int id = 0; id < 5; ++id) {
        const QString& f = *folderOf(w, id);
        const QString p = folderChanged(now, w, id) ? bf::folderProblem(f) : QString();
        if (!p.isEmpty()) return refusal(folderKeys[id].name, f, p);
    }
    if (const QString p = bf::valueProblem(w.Title); !p.isEmpty())
        return refusal(QStringLiteral("The title"), w.Title, p);
    if (const QString p = bf::valueProblem(w.Kod); !p.isEmpty())
        return refusal(QStringLiteral("The code word"), QStringLiteral("***"), p);
    if (const QString p = bf::valueProblem(w.Titelbild); !p.isEmpty())
        return refusal(QStringLiteral("The title picture"), w.Titelbild, p);
    if (w.InterPath != now.InterPath && !bf::remoteProblem(w.InterPath).isEmpty())
        return refusal(QStringLiteral("The server folder"), w.InterPath,
                       bf::remoteProblem(w.InterPath));
    if (!w.Ordlista.isEmpty() && !paths::isSafeName(w.Ordlista))
        return refusal(QStringLiteral("The word list"), w.Ordlista,
                       QStringLiteral("it must be a file of the resource folder"));
    const QString ex = w.StartEX.trimmed();
    if (!ex.isEmpty() && ex != u'0' && exerciseNumber(ex) == 0)
        return refusal(QStringLiteral("The start exercise"), ex,
                       QStringLiteral("it must be a number from 10101 to FFFFFF"));
    return {};
}

void addIfChanged(KeyValues& out, const char* key, bool now, bool wanted) {
    if (now != wanted) out.emplace_back(QString::fromLatin1(key), boolText(wanted));
}
void addIfChanged(KeyValues& out, const char* key, int now, int wanted) {
    if (now != wanted) out.emplace_back(QString::fromLatin1(key), QString::number(wanted));
}
void addIfChanged(KeyValues& out, const char* key, const QString& now, const QString& wanted) {
    if (now != wanted) out.emplace_back(QString::fromLatin1(key), wanted);
}

// The keys to write, in the dialog's order, for the values that changed.
KeyValues changedKeys(const clsBook& book, const BookSetup& now, const BookSetup& w) {
    KeyValues out;
    const QString drives[] = {book.XDrive1(), book.XDrive2(), book.ContDrive(),
                              book.resourcedrive(), book.corrdrive()};
    for (int id = 0; id < 5; ++id) {
        if (!folderChanged(now, w, id)) continue;
        if (!drives[id].isEmpty()) out.emplace_back(folderKeys[id].drive, QString());
        out.emplace_back(folderKeys[id].dir, bf::dirKey(*folderOf(w, id)));
    }
    addIfChanged(out, "Internet", now.Internet, w.Internet);
    addIfChanged(out, "IntReceive", now.IntReceive, w.IntReceive);
    addIfChanged(out, "IntSendAlways", now.IntSendAlways, w.IntSendAlways);
    addIfChanged(out, "IntOnlyTVX", now.IntOnlyTVX, w.IntOnlyTVX);
    addIfChanged(out, "InterPath", now.InterPath, w.InterPath);
    addIfChanged(out, "Title", now.Title, w.Title);
    addIfChanged(out, "Kod", now.Kod, w.Kod);
    addIfChanged(out, "NoPoints", now.NoPoints, w.NoPoints);
    addIfChanged(out, "DontShowStat", now.DontShowStat, w.DontShowStat);
    addIfChanged(out, "NoContext", now.NoContext, w.NoContext);
    const int32_t ex = exerciseNumber(w.StartEX.trimmed());
    if (exerciseNumber(now.StartEX) != ex)
        out.emplace_back(QStringLiteral("StartEX"),
                         ex ? platform::vb::Hex(ex) : QStringLiteral("0"));
    addIfChanged(out, "TitleX", now.TitleX, w.TitleX);
    addIfChanged(out, "TitleY", now.TitleY, w.TitleY);
    addIfChanged(out, "TitlePicture", now.Titelbild, w.Titelbild);
    addIfChanged(out, "Ordlista", now.Ordlista, w.Ordlista);
    return out;
}

} // namespace

bool clsBook::applySetup(const BookSetup& wanted) {
    if (section_.isEmpty()) {
        tell(QStringLiteral("No book is open: the settings were not stored."));
        return false;
    }
    const BookSetup now = setup();
    const QString problem = changeProblem(now, wanted);
    if (!problem.isEmpty()) {
        tell(problem);
        return false;
    }
    const KeyValues changes = changedKeys(*this, now, wanted);
    // All the changes in one replacement of the file: a failed save leaves
    // the book's settings as they were, not half changed.
    const QString ini = paths::resolve(the::system().Ini());
    const bool ok = changes.empty() || platform::ini::write(ini, section_, changes);
    if (!ok) tell(QStringLiteral("The settings file %1 could not be written.").arg(ini));
    for (const auto& kv : changes)
        if (ok) log(QStringLiteral("setup wrote ") + kv.first);
    if (now.NoContext && !wanted.NoContext) noContext_ = false;
    GetIniData();
    ReadPaths();
    makeMissingFolders();
    ReadBookIni();
    return ok;
}

} // namespace talvix

#include "sound/ExerciseSoundFiles.h"

#include "platform/FileOps.h"
#include "platform/Paths.h"
#include "platform/Vb.h"

namespace talvix::sound {

namespace paths = platform::paths;
using platform::vb::Hex;

namespace {
const QString Mp3 = QStringLiteral(".mp3");
const QString Wav = QStringLiteral(".wav");
constexpr int Buttons = 20;
constexpr int Praise = 0;
constexpr int KaraokeText = 100;
} // namespace

void ExerciseSoundFiles::InitExc() {
    Mp3List.clear();
    mp3 = false;
    if (workdir.isEmpty()) return;
    for (const QString& name : paths::list(workdir, QStringLiteral("*.mp3")))
        Mp3List += u';' + name;
    mp3 = !Mp3List.isEmpty();
}

QString ExerciseSoundFiles::ext() const {
    return mp3 ? Mp3 : Wav;
}

bool ExerciseSoundFiles::hasMp3(const QString& bareName) const {
    return Mp3List.contains(u';' + bareName + Mp3, Qt::CaseInsensitive);
}

QString ExerciseSoundFiles::xextension(const QString& name) const {
    return hasMp3(paths::lastPart(name)) ? Mp3 : Wav;
}

QString ExerciseSoundFiles::SoundFile(const QString& name) const {
    return name + xextension(name);
}

QString ExerciseSoundFiles::MainSplit(int line, bool& isMp3) const {
    const QString name = Hex(line) + QStringLiteral("main");
    isMp3 = hasMp3(name);
    return workdir + name + (isMp3 ? Mp3 : Wav);
}

QString ExerciseSoundFiles::PreWord(int n) const {
    return SoundFile(workdir + Hex(n));
}

QString ExerciseSoundFiles::PostWord(int n) const {
    const QString tail = soundVersion < PostNames ? QStringLiteral("main") : QStringLiteral("post");
    return SoundFile(workdir + Hex(n) + tail);
}

QString ExerciseSoundFiles::Elev(int n) const {
    return SoundFile(pupilWorkdir + Hex(n) + u'T');
}

QString ExerciseSoundFiles::ElevOrd(int n) const {
    return pupilWorkdir + Hex(n) + QStringLiteral("o.wav");
}

QString ExerciseSoundFiles::SpecialFile(int k) const {
    if (k == Praise) return SoundFile(workdir + QStringLiteral("verygood"));
    if (k == KaraokeText) return SoundFile(workdir + QStringLiteral("karaoke"));
    if (k < 1 || k > Buttons) return {};
    return SoundFile(workdir + QStringLiteral("Butt") + QChar(u'A' + (k - 1)));
}

bool ExerciseSoundFiles::anyOf(const QStringList& patterns) const {
    for (const QString& pattern : patterns) {
        if (pattern.endsWith(Mp3) && !mp3) continue;
        if (!paths::list(workdir, pattern).isEmpty()) return true;
    }
    return false;
}

bool ExerciseSoundFiles::FinnsOrd() const {
    if (workdir.isEmpty()) return false;
    return anyOf({QStringLiteral("?.mp3"), QStringLiteral("??.mp3"), QStringLiteral("?.wav"),
                  QStringLiteral("??.wav")});
}

bool ExerciseSoundFiles::FinnsRad() const {
    if (workdir.isEmpty()) return false;
    return anyOf({QStringLiteral("?main.mp3"), QStringLiteral("??main.mp3"),
                  QStringLiteral("?main.wav"), QStringLiteral("??main.wav")});
}

bool ExerciseSoundFiles::DecrSoundFile(int n, const QString& kind) const {
    QString tail;
    if (kind.compare(QLatin1String("postword"), Qt::CaseInsensitive) == 0)
        tail = QStringLiteral("post");
    else if (kind.compare(QLatin1String("preword"), Qt::CaseInsensitive) != 0)
        return false;
    const QString oldName = SoundFile(workdir + Hex(n) + tail);
    QString newName = SoundFile(workdir + Hex(n - 1) + tail);
    const QString oldPath = paths::resolve(oldName);
    if (!platform::fileExists(oldPath)) return false;
    // The file keeps its own extension.
    if (oldName.right(4).compare(newName.right(4), Qt::CaseInsensitive) != 0)
        newName = newName.left(newName.size() - 4) + oldName.right(4);
    if (paths::exists(newName)) return false;
    return platform::renameFile(oldPath, newName);
}

} // namespace talvix::sound

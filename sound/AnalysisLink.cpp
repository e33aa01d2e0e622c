#include "sound/AnalysisLink.h"

#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/Instances.h"
#include "core/LateBound.h"
#include "core/Logging.h"
#include "core/clsDLLObject.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/Vb.h"
#include "sound/Mp3Convert.h"
#include "sound/clsSound.h"

#include <QDir>
#include <QFileInfo>

namespace talvix {

namespace {

constexpr int TextSoundMissing = 4801;
constexpr uint8_t SourceFiles = 0;
constexpr uint8_t SourceLineFiles = 1;

bool isFile(const QString& path) {
    return !path.isEmpty() && platform::paths::isFile(path);
}

// True when path names a file inside folder (or below it).
bool inside(const QString& path, const QString& folder) {
    if (folder.isEmpty()) return false;
    const QString root = QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) + u'/';
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath()).startsWith(root);
}

} // namespace

namespace the {
AnalysisLinkNeeds& analysisLinkNeeds() {
    static std::unique_ptr<AnalysisLinkNeeds> slot;
    return single(slot);
}
} // namespace the

AnalysisLink::AnalysisLink(AnalysisComponent which, int row, int16_t setupVersion)
    : which_(which), row_(row), setupVersion_(setupVersion) {}

QObject* AnalysisLink::textsObject() {
    return dynamic_cast<QObject*>(&the::texts());
}

void AnalysisLink::showMessage(int textNumber, const QString& okCaption) {
    platform::UserDialogs::current().message({the::texts().tx(textNumber), textNumber},
                                             {okCaption});
}

IAnalysisLinkExercise& AnalysisLink::exercise() {
    return the::analysisLinkNeeds().exercise.get();
}

IAnalysisLinkWindow& AnalysisLink::window() {
    return the::analysisLinkNeeds().window.get();
}

int16_t AnalysisLink::Scopecontrol() const {
    return exercise().scopeWord(which_);
}

void AnalysisLink::setScopecontrol(int16_t word) {
    exercise().setScopeWord(which_, word);
}

void AnalysisLink::setField(int16_t mask, int16_t value) {
    const int16_t word = Scopecontrol();
    setScopecontrol(int16_t(word ^ ((value ^ word) & mask)));
}

QObject* AnalysisLink::createRow(int row) {
    const AnalysisLinkNeeds& needs = the::analysisLinkNeeds();
    return needs.component ? needs.component(row) : the::componentLoader().MyObj(row);
}

void AnalysisLink::releaseRow(int row) {
    const AnalysisLinkNeeds& needs = the::analysisLinkNeeds();
    if (needs.release)
        needs.release(row);
    else
        the::componentLoader().release(row);
}

void AnalysisLink::setScopeLic(bool on) {
    enabled_ = on;
    if (!on) return;
    component_ = createRow(row_);
    handObjects();
}

void AnalysisLink::Setup() {
    if (enabled_ && exercise().fileVersion() < setupVersion_) setScopecontrol(DefaultWord);
}

QString AnalysisLink::Path() const {
    bool ok = false;
    const QVariant v = callByName(component_, QStringLiteral("Path"), {}, &ok);
    return ok ? v.toString() : QString();
}

int AnalysisLink::Version() const {
    bool ok = false;
    const QVariant v = callByName(component_, QStringLiteral("Version"), {}, &ok);
    if (!ok) logging::log(QStringLiteral("Version of the analysis component: the call failed"));
    return ok ? v.toInt() : 0;
}

void AnalysisLink::set(const char* name, const QVariant& value) const {
    if (!setByName(component_, QString::fromLatin1(name), value))
        logging::log(QStringLiteral("analysis component: %1 not set").arg(QLatin1String(name)));
}

bool AnalysisLink::succeeds(const char* member) const {
    bool ok = false;
    const QVariant v = callByName(component_, QString::fromLatin1(member), {}, &ok);
    return ok && (!v.isValid() || v.toBool());
}

void AnalysisLink::handSignals(const Signals& s) const {
    const auto indexed = [this](const char* name, int index, const QVariant& value) {
        bool ok = false;
        callByName(component_, QString::fromLatin1(name), {index, value}, &ok);
        if (!ok)
            logging::log(QStringLiteral("analysis component: %1 failed").arg(QLatin1String(name)));
    };
    indexed("setsignalfile", 1, s.model);
    indexed("setsignalstart", 1, s.modelStart);
    indexed("setsignalslut", 1, s.modelEnd);
    indexed("setsignalfile", 2, s.pupil);
    indexed("setsignalstart", 2, s.pupilStart);
    indexed("setsignalslut", 2, s.pupilEnd);
}

void AnalysisLink::Mp3Mode::switchOff() {
    clsSound& sound = the::sound();
    if (!sound.mp3()) return;
    sound.setMp3(false);
    switchedOff_ = true;
}

void AnalysisLink::Mp3Mode::restore() {
    if (!switchedOff_) return;
    switchedOff_ = false;
    the::sound().setMp3(true);
}

QString AnalysisLink::waveOf(const QString& file, Mp3Mode& mode) const {
    mode.switchOff();
    if (!file.endsWith(QLatin1String(".mp3"), Qt::CaseInsensitive)) return file;
    const QString wave = sound::convertTarget(file, true);
    if (!inside(wave, exercise().Workdir())) {
        logging::log(QStringLiteral("Not converted, outside the work folder: ") + file);
        return wave;
    }
    QString made;
    the::sound().convert(file, true, made);
    return wave;
}

bool AnalysisLink::pickSignals(int n, int kind, Mp3Mode* mode, Signals& out) const {
    clsSound& sound = the::sound();
    const IAnalysisLinkExercise& ex = exercise();
    const QString hex = platform::vb::Hex(n);
    if (kind == Line) {
        const uint8_t source = sound.Source();
        if (source == SourceFiles) {
            out.model = mainFile();
            out.modelStart = sound.StartTid(n + 1);
            out.modelEnd = sound.StartTid(n + 2);
        } else if (source == SourceLineFiles) {
            bool isMp3 = false;
            const QString split = sound.MainSplit(n, isMp3);
            if (mode) {
                out.model = ex.Workdir() + hex + QStringLiteral("Main.wav");
                if (sound.mp3() && !isFile(out.model)) waveOf(split, *mode);
            } else {
                out.model = split;
            }
            out.modelEnd = sound.Repeat() ? sound.StartTid(n + 1) : ToTheEnd;
        }
        out.pupil = sound.Elev(n);
        out.pupilEnd = ToTheEnd;
        out.text = ex.lineText(n + 1);
        return true;
    }
    if (kind != Word) return true;
    if (ex.untouched(n + 1).value_or(false)) {
        out.model = sound.PreWord(n);
        if (mode && sound.mp3()) out.model = waveOf(out.model, *mode);
        if (!isFile(out.model)) {
            showMessage(TextSoundMissing, QStringLiteral("OK"));
            return false;
        }
    } else {
        const auto candidate = [&](const QString& file) {
            if (mode && file.endsWith(QLatin1String("mp3"), Qt::CaseInsensitive))
                return waveOf(file, *mode);
            return file;
        };
        out.model = candidate(sound.PostWord(n));
        if (!isFile(out.model)) out.model = candidate(sound.PreWord(n));
        if (!isFile(out.model)) {
            showMessage(TextSoundMissing, the::texts().caption(QStringLiteral("OK")));
            return false;
        }
        if (!ex.labelCaption(n).contains(QLatin1String("{}"))) out.text = ex.wordKey(n + 1);
    }
    out.modelEnd = ToTheEnd;
    out.pupil = sound.ElevOrd(n);
    out.pupilEnd = ToTheEnd;
    return true;
}

bool AnalysisLink::chooseSignals(int n, int kind, Mp3Mode* mode, Signals& out) const {
    if (!pickSignals(n, kind, mode, out)) return false;
    // The files as they are on disk (names match without regard to case).
    for (QString* file : {&out.model, &out.pupil})
        if (isFile(*file)) *file = platform::paths::resolve(*file);
    return true;
}

} // namespace talvix

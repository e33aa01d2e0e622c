// ClsStudent's saved work: the save stem, the save of recordings and typed
// texts when an exercise closes, the history and the portfolio.

#include "pupils/PupilDataFiles.h"

#include "books/clsBook.h"
#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/Logging.h"
#include "core/clsDLLObject.h"
#include "core/clsGeneral.h"
#include "core/clsNet.h"
#include "core/clsSystem.h"
#include "exercise/needs/ExerciseNeeds.h"
#include "exercise/page/RecordWindow.h"
#include "exercise/run/ExerciseModel.h"
#include "exercise/run/ExerciseState.h"
#include "exercise/run/HistoryAndAnswers.h"
#include "exercise/run/clsExercise.h"
#include "exercise/run/clsRattning.h"
#include "platform/Clock.h"
#include "platform/FileOps.h"
#include "platform/Paths.h"
#include "platform/Vb.h"
#include "pupils/ClsStudent.h"
#include "pupils/PupilHistory.h"
#include "pupils/StatExerciseRecord.h"
#include "pupils/clsPupils.h"
#include "registertree/RegisterTreeWindow.h"
#include "sound/Mp3Convert.h"
#include "sound/clsSound.h"

#include <QVariant>
#include <cmath>
#include <type_traits>

namespace talvix {

namespace {

namespace paths = platform::paths;
namespace vb = platform::vb;

constexpr int TextSavingMaterial = 3008;
constexpr int TextFolderNotMade = 2714;
constexpr int TextNotWritten = 4621;
constexpr int PortfolioRow = 10;

const QString Collect = QStringLiteral("collect.txt");

void tell(int text, const QString& name) {
    the::general().MyMsgBox({the::texts().FyllI(text, name), text});
}

// The pupil folder, made when missing; false (named in a message) when it
// cannot be made.
bool pupilFolder(const QString& folder) {
    FileSystemObject& fs = the::system().fs();
    if (fs.FolderExists(folder) || fs.CreateFolder(folder)) return true;
    logging::log(QStringLiteral("pupil data: cannot make ") + folder);
    tell(TextFolderNotMade, folder);
    return false;
}

// Copies from over to, replacing it whole (written beside it, then renamed
// over it): a failed copy keeps the old file. False (named in a message)
// when it failed.
bool replaceWith(const QString& from, const QString& to) {
    QByteArray bytes;
    const QString target = paths::resolve(to);
    if (platform::readWholeFile(paths::resolve(from), bytes) &&
        platform::writeWholeFile(target, bytes))
        return true;
    logging::log(QStringLiteral("pupil data: cannot copy ") + from + QStringLiteral(" to ") + to);
    tell(TextNotWritten, to);
    return false;
}

// Now after the exercise's first day and today not after its last.
bool inPeriod(const clsRättning& marking) {
    const double now = vb::toDateSerial(platform::Clock::current().now());
    return now > marking.StartDate() && std::floor(now) <= marking.Finishdate();
}

QString remoteStem(const ClsStudent& student) {
    return student.Interpath() + student.ElevReg() + u'/' + the::exerciseModel().state().section;
}

clsNet& net() {
    return the::pupils().connection();
}

// The recordings of the exercise's lines; true when one was saved.
bool saveRecordings(ClsStudent& student, const pupildata::SaveSteps& steps) {
    const ExerciseState& exercise = the::exerciseModel().state();
    if (!pupilFolder(student.Elevmapp())) return false;
    const QString stem = student.GetSaveFileName(exercise.regNr) + u'.';
    const bool mp3 = the::pupils().mp3();
    bool saved = false;
    for (int n = 0; n < exercise.header.AntalRader; ++n) {
        QString source = steps.recording(n);
        if (source.isEmpty() || !paths::isFile(source)) continue;
        QString prefix = stem;
        if (mp3) {
            steps.enableWindow(false);
            const QString encoded = steps.encode(source);
            steps.enableWindow(true);
            // A line that could not be encoded is kept as wave.
            if (!encoded.isEmpty()) {
                source = encoded;
                prefix = stem + u'm';
            }
        }
        const QString destination = prefix + vb::Hex(n);
        if (!replaceWith(source, destination)) continue;
        if (student.Internet())
            net().MkPutList(destination,
                            remoteStem(student) + vb::Hex(exercise.regNr) + u'.' + vb::Hex(n));
        saved = true;
    }
    return saved;
}

// The typed answers of an unmarked exercise go into the collection file
// from the word labels.
void collectLabels() {
    const ExerciseState& exercise = the::exerciseModel().state();
    IExerciseResults& results = the::exerciseNeeds().results.get();
    IWordLabels& labels = the::exerciseNeeds().labels.get();
    for (int i = 1; i <= exercise.header.AntalOrd; ++i) {
        if (results.points(i) == IExerciseResults::Givet) continue;
        const QStringList parts = labels.Caption(i - 1).split(QStringLiteral("\r\n"));
        for (int part = 0; part < parts.size(); ++part)
            typedanswers::WriteCollectLine(typedanswers::makeLine(i, part + 1, parts[part]));
        results.SetKlar(i);
    }
}

void saveTypedTexts(ClsStudent& student) {
    const ExerciseState& exercise = the::exerciseModel().state();
    if (the::exerciseModel().Rättning().NoCheck()) collectLabels();
    const bool folder = pupilFolder(student.Elevmapp());
    const QString stem = student.GetSaveFileName(exercise.regNr) + u'.';
    const qint64 length = typedanswers::CollectLength();
    typedanswers::CloseCollectFile();
    const QString collect = paths::resolve(student.Workdir() + Collect);
    if (length == 0) {
        platform::removeFile(collect);
        return;
    }
    if (!folder) return;
    const QString destination = stem + u'X';
    if (!replaceWith(student.Workdir() + Collect, destination)) return;
    if (!student.Internet()) return;
    // The identity the typed-answer fetch asks the server for: the StatID,
    // "000000.000000" when the exercise has none.
    const double statId = the::registerTreeWindows().contents->model().GetIDDate(exercise.regNr);
    net().MkPutList(destination,
                    remoteStem(student) + vb::FormatFixed(statId, 6, 6) + QStringLiteral(".X"));
    if (the::pupils().IntSendAlways()) net().PutInternet(the::texts().tx(TextSavingMaterial));
}

template <typename T> QObject* asObject(T& object) {
    if constexpr (std::is_base_of_v<QObject, T>)
        return &object;
    else if constexpr (std::is_polymorphic_v<T>)
        return dynamic_cast<QObject*>(&object);
    else
        return nullptr;
}

} // namespace

pupildata::SaveSteps pupildata::SaveSteps::program() {
    SaveSteps steps;
    steps.recording = [](int line) { return the::sound().Elev(line); };
    steps.encode = [](const QString& wave) {
        QString mp3;
        return the::sound().convert(wave, false, mp3, true) == sound::Converted ? mp3 : QString();
    };
    steps.hideAnswerBox = [] {
        the::recordWindow().control(recordwindow::Ctl::Text1).setVisible(false);
    };
    steps.enableWindow = [](bool on) { the::recordWindow().setEnabled(on); };
    return steps;
}

pupildata::SaveSteps& pupildata::saveSteps() {
    static SaveSteps steps = SaveSteps::program();
    return steps;
}

QString ClsStudent::GetSaveFileName(int32_t regNr) const {
    const double statId = the::registerTreeWindows().contents->model().GetIDDate(regNr);
    const QString identity = statId != 0 ? vb::FormatFixed(statId, 6, 6) : vb::Hex(regNr);
    return paths::join(Elevmapp(), the::book().section() + u'_' + identity);
}

bool ClsStudent::Internet() const {
    return the::pupils().INTERNET();
}

QString ClsStudent::Interpath() const {
    return the::pupils().Interpath();
}

void ClsStudent::SaveDataFiles() {
    const pupildata::SaveSteps& steps = pupildata::saveSteps();
    steps.hideAnswerBox();
    if (!the::book().ÖvningSelected) return;
    IExerciseModel& model = the::exerciseModel();
    const ExerciseState& exercise = model.state();
    const clsRättning& marking = model.Rättning();
    const bool period = inPeriod(marking);
    if (exercise.IsDiktut() && exercise.ModeIsUttal() && marking.SaveSound() && period) {
        if (saveRecordings(*this, steps) && Internet() && the::pupils().IntSendAlways())
            net().PutInternet(the::texts().tx(TextSavingMaterial));
    }
    if (the::exerciseValues().CollectFile != 0 && period) saveTypedTexts(*this);
    if (the::state().ExerciseChanged) the::exerciseNeeds().results->save();
}

void ClsStudent::AppendHistory(const StatExerciseRecord& record) {
    if (!pupilFolder(pupilFolder_)) return;
    const QString path = paths::resolve(paths::join(pupilFolder_, pupilhistory::FileName));
    if (!pupilhistory::append(path, record)) {
        logging::log(QStringLiteral("history: cannot append to ") + path);
        tell(TextNotWritten, path);
    }
    if (record.EventKind() < StatExerciseRecord::EventLoggingOut && record.nameHasNul())
        the::general().MyMsgBox(QStringLiteral("Nil"));
}

void ClsStudent::CreatePortfolio() {
    QObject* portfolio = the::system().DLLObject().MyObj(PortfolioRow);
    Portfolio = portfolio;
    if (portfolio) {
        // By name, in this order; what is not an object here goes as none.
        const std::pair<const char*, QObject*> objects[] = {
            {"Ljud", asObject(the::sound())},
            {"Student", nullptr},
            {"Exc", asObject(the::exercise())},
            {"Book", asObject(the::book())},
            {"net", nullptr},
            {"User", nullptr},
            {"g", asObject(the::general())},
            {"links", nullptr},
            {"anvisprop", asObject(the::texts())},
            {"scores", nullptr},
            {"WList", nullptr},
        };
        for (const auto& [name, object] : objects)
            portfolio->setProperty(name, QVariant::fromValue(object));
        QMetaObject::invokeMethod(portfolio, "setmessx", Q_ARG(QObject*, the::displayObject()));
        portfolio->setProperty("mp3", true);
    }
    PortfolioSet = true;
}

} // namespace talvix

#include "core/clsDLLObject.h"

#include "core/Exit.h"
#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/LateBound.h"
#include "core/Logging.h"
#include "core/StartupTexts.h"
#include "platform/Component.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>
#include <QProcess>
#include <QTemporaryFile>

namespace talvix {

namespace mb = platform::mb;
using platform::Prompt;
using platform::UserDialogs;

namespace {

constexpr int RegisterWaitMs = 30000; // a program's "/Regserver" run
constexpr int TextMissing = 103;      // "is/are missing"
const QString Title = QStringLiteral("Talvix");
const QString StandIns = QStringLiteral("libtalvix_standins.so");

bool sameId(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString canonicalFolder(const QString& folder) {
    const QFileInfo fi(folder);
    return fi.isDir() ? fi.canonicalFilePath() : QString();
}

[[noreturn]] void fail(const Prompt& prompt) {
    logging::log(QStringLiteral("Component not created"));
    cannotStart(prompt);
}

} // namespace

const std::vector<clsDLLObject::Row>& clsDLLObject::standardTable() {
    using K = ComponentKind;
    namespace t = startuptexts;
    static const std::vector<Row> rows = {
        {QStringLiteral("talvhelp700.clsanvis"), 235, QStringLiteral("libtalvhelp700.so"),
         K::Library, t::PartTexts},
        {QStringLiteral("Talvdisp32.clsMessage"), 235, QStringLiteral("talvdisp32"), K::Program,
         t::PartDisplay},
        {QStringLiteral("Farlink32.clsFarlink"), 225, QStringLiteral("libfarlink.so"), K::Library,
         t::PartTransfer},
        // The intonation display (libkerrowin700.so) is served by the
        // stand-ins library until it is built.
        {QStringLiteral("kerrowin700.clsKerrowin"), 232, StandIns, K::Library, t::PartIntonation},
        {QStringLiteral("oxmereII.clsoxmere"), 217, StandIns, K::Library, t::PartSpeechAnalysis},
        {QStringLiteral("Deswick.clsDesigner"), 0, StandIns, K::Library, t::PartDesigner},
        {QStringLiteral("WAVMESH.Wavmesh.1"), 0, StandIns, K::Library, t::PartWaveDisplay},
        {QStringLiteral("Sigwell.Sigwell.1"), 0, StandIns, K::Library, t::PartSpeechAnalysis},
        {QStringLiteral("Neurat.Neurat.1"), 0, StandIns, K::Library, t::PartSpeechAnalysis},
        {QStringLiteral("BWMP3OCX300b.BWMP3"), 0, QStringLiteral("libtalvix_mp3.so"), K::Library,
         t::PartMp3},
        {QStringLiteral("Folvane.clsPortfolio"), 0, StandIns, K::Library, t::PartPortfolio},
    };
    return rows;
}

clsDLLObject::clsDLLObject() : table_(standardTable()), objects_(table_.size()) {}

clsDLLObject::~clsDLLObject() {
    releaseAll();
}

QObject* clsDLLObject::MyObj(int index) {
    if (index < 0 || index >= int(table_.size())) {
        logging::log(QStringLiteral("MyObj: no row %1").arg(index));
        return nullptr;
    }
    const Row& row = table_[size_t(index)];
    logging::log(QStringLiteral("MyObj %1 %2").arg(index).arg(row.progId));
    Created c = tryCreate(row);
    if (!c.object && creationFailure_) {
        const Prompt why = *creationFailure_;
        creationFailure_.reset();
        fail(why);
    }
    if (!c.object) c = registerAndRetry(row);
    const int version = versionOf(c);
    if (version < row.minVersion) {
        c.object.reset();
        ITexts& texts = the::texts();
        QString text = texts.tx(startuptexts::TooOld);
        text = fillIn(text, partName(row, texts), true);
        for (const QString& value : {QString::number(version), QString::number(row.minVersion)})
            text = fillIn(text, value, false);
        fail(Prompt(text, startuptexts::TooOld));
    }
    return keep(index, std::move(c));
}

clsDLLObject::Created clsDLLObject::registerAndRetry(const Row& row) {
    const QString path = findInstalled(row);
    if (path.isEmpty()) fail(Prompt(row.file + u' ' + the::texts().tx(TextMissing), TextMissing));
    ITexts& texts = the::texts();
    const auto entry = registry_.find(row.progId);
    if (!confirmed({{rowOf(row.progId), path, entry ? entry->file : QString()}}, texts))
        fail(Prompt(texts.tx(startuptexts::SetUpDeclined), startuptexts::SetUpDeclined));
    if (!registerFile(row, path)) registrationFailed(row, texts);
    Created c = tryCreate(row);
    if (!c.object) {
        creationFailure_.reset();
        fail(Prompt(fillIn(texts.tx(startuptexts::NotUsable), partName(row, texts), true),
                    startuptexts::NotUsable));
    }
    return c;
}

bool clsDLLObject::isRegistered(const Row& row) const {
    const auto entry = registry_.find(row.progId);
    if (!entry || entry->kind != row.kind || !isInstalled(entry->file)) return false;
    return row.kind == ComponentKind::Library || QFileInfo(entry->file).isExecutable();
}

std::vector<clsDLLObject::Unregistered> clsDLLObject::unregistered() const {
    std::vector<Unregistered> files;
    QStringList seen;
    for (int i = 0; i < int(table_.size()); ++i) {
        const Row& row = table_[size_t(i)];
        if (seen.contains(row.file) || isRegistered(row)) continue;
        const QString path = findInstalled(row);
        if (path.isEmpty()) continue; // asked for (and missed) when it is used
        seen << row.file;
        QString registered; // where a row of the file points now, if anywhere
        for (const Row& other : table_) {
            if (other.file != row.file || !registered.isEmpty()) continue;
            if (const auto entry = registry_.find(other.progId)) registered = entry->file;
        }
        files.push_back({i, path, registered});
    }
    return files;
}

bool clsDLLObject::SetUpInstallation(ITexts& texts) {
    const std::vector<Unregistered> files = unregistered();
    if (files.empty()) return true;
    if (!confirmed(files, texts)) return false;
    for (const Unregistered& f : files) {
        const Row& row = table_[size_t(f.row)];
        if (!registerFile(row, f.path)) registrationFailed(row, texts);
    }
    return true;
}

QString clsDLLObject::partName(const Row& row, ITexts& texts) const {
    const QString name = row.nameText ? texts.tx(row.nameText) : row.progId;
    return QStringLiteral("%1 (%2)").arg(name, row.file);
}

QString clsDLLObject::setUpQuestion(const std::vector<Unregistered>& files, ITexts& texts) const {
    if (files.empty()) return {};
    QStringList folders;
    QStringList elsewhere;
    QStringList lines;
    for (const Unregistered& f : files) {
        const QString folder = QFileInfo(f.path).absolutePath();
        if (!folders.contains(folder)) folders << folder;
        if (!f.registered.isEmpty()) {
            const QString other = QFileInfo(f.registered).absolutePath();
            if (other != folder && !elsewhere.contains(other)) elsewhere << other;
        }
        // One line per file: every part that it holds.
        QStringList names;
        for (const Row& row : table_) {
            if (row.file != table_[size_t(f.row)].file) continue;
            const QString name = row.nameText ? texts.tx(row.nameText) : row.progId;
            if (!names.contains(name)) names << name;
        }
        lines << QStringLiteral("  - %1 (%2)")
                     .arg(names.join(QStringLiteral(", ")), table_[size_t(f.row)].file);
    }
    QString text =
        fillIn(texts.tx(startuptexts::SetUpQuestion), folders.join(QStringLiteral(", ")), false) +
        u'\n' + lines.join(u'\n');
    if (!elsewhere.isEmpty())
        text += u'\n' + fillIn(texts.tx(startuptexts::RegisteredElsewhere),
                               elsewhere.join(QStringLiteral(", ")), false);
    return text + QStringLiteral("\n\n") + texts.tx(startuptexts::SetUpAnswers);
}

std::unique_ptr<QObject> clsDLLObject::createUnregistered(int index) {
    if (index < 0 || index >= int(table_.size())) return nullptr;
    const Row& row = table_[size_t(index)];
    if (row.kind != ComponentKind::Library) return nullptr;
    const QString path = findInstalled(row);
    platform::IComponentFactory* f = path.isEmpty() ? nullptr : factory(path);
    return f ? std::unique_ptr<QObject>(f->create(row.progId)) : nullptr;
}

void clsDLLObject::noteCreationFailure(const Prompt& message) {
    creationFailure_ = std::make_unique<Prompt>(message);
}

// A registration that did not write: the settings folder when it cannot be
// written, else the part.
void clsDLLObject::registrationFailed(const Row& row, ITexts& texts) const {
    const QString folder = QFileInfo(registry_.path()).absolutePath();
    bool writable = QDir().mkpath(folder);
    if (writable) {
        QTemporaryFile probe(folder + QStringLiteral("/.probe-XXXXXX"));
        writable = probe.open();
    }
    if (!writable)
        fail(Prompt(fillIn(texts.tx(startuptexts::RegistryReadOnly), folder, false),
                    startuptexts::RegistryReadOnly));
    fail(Prompt(fillIn(texts.tx(startuptexts::NotRegistered), partName(row, texts), true),
                startuptexts::NotRegistered));
}

QObject* clsDLLObject::create(const QString& progId) {
    const int index = rowOf(progId);
    if (index < 0) logging::log(QStringLiteral("No component row for ") + progId);
    return index < 0 ? nullptr : MyObj(index);
}

void clsDLLObject::release(int index) {
    if (index < 0 || index >= int(objects_.size())) return;
    auto objects = std::move(objects_[size_t(index)]);
    objects_[size_t(index)].clear();
    for (const QPointer<QObject>& o : objects)
        delete o.data();
}

void clsDLLObject::releaseAll() {
    for (int i = 0; i < int(objects_.size()); ++i)
        release(i);
}

bool clsDLLObject::RegBWMP3() {
    const int index = rowOf(QStringLiteral("BWMP3OCX300b.BWMP3"));
    if (index < 0) return false;
    const Row& row = table_[size_t(index)];
    const auto entry = registry_.find(row.progId);
    if (entry && isInstalled(entry->file) && factory(entry->file)) return true;
    const QString path = findInstalled(row);
    if (path.isEmpty()) {
        UserDialogs::current().msgBox(
            Prompt(row.file + u' ' + the::texts().tx(TextMissing), TextMissing),
            mb::OKOnly | mb::Exclamation, Title);
        return false;
    }
    return registerFile(row, path);
}

bool clsDLLObject::Reregister(int index) {
    if (index < 0 || index >= int(table_.size())) return false;
    const Row& row = table_[size_t(index)];
    const QString path = findInstalled(row);
    if (path.isEmpty()) {
        logging::log(QStringLiteral("Not installed: ") + row.file);
        return false;
    }
    if (!registerFile(row, path)) registrationFailed(row, the::texts());
    return true;
}

void clsDLLObject::setProgramCreator(const QString& progId, std::function<QObject*()> creator) {
    if (creator)
        creators_[progId.toLower()] = std::move(creator);
    else
        creators_.erase(progId.toLower());
}

bool clsDLLObject::hasProgramCreator(const QString& progId) const {
    return creators_.count(progId.toLower()) > 0;
}

int clsDLLObject::rowOf(const QString& progId) const {
    for (size_t i = 0; i < table_.size(); ++i)
        if (sameId(table_[i].progId, progId)) return int(i);
    return -1;
}

QStringList clsDLLObject::installFolders() const {
    const QString app = QCoreApplication::applicationDirPath(); // "" without an application
    QStringList folders;
    if (!app.isEmpty()) folders << app << app + QStringLiteral("/../lib/talvix");
    folders += extraFolders_;
    QStringList out;
    for (const QString& f : folders) {
        const QString c = canonicalFolder(f);
        if (!c.isEmpty() && !out.contains(c)) out << c;
    }
    return out;
}

void clsDLLObject::addInstallFolder(const QString& folder) {
    extraFolders_ << folder;
}

void clsDLLObject::setRegistryFile(const QString& path) {
    registry_ = ComponentRegistry(path);
}

void clsDLLObject::setTable(std::vector<Row> rows) {
    releaseAll();
    table_ = std::move(rows);
    objects_.assign(table_.size(), {});
}

clsDLLObject::Created clsDLLObject::tryCreate(const Row& row) {
    return row.kind == ComponentKind::Program ? createProgram(row) : createLibrary(row);
}

clsDLLObject::Created clsDLLObject::createLibrary(const Row& row) {
    const auto entry = registry_.find(row.progId);
    if (!entry || entry->kind != ComponentKind::Library) return {};
    if (!isInstalled(entry->file)) {
        logging::log(QStringLiteral("Not an installed component file: ") + entry->file);
        return {};
    }
    platform::IComponentFactory* f = factory(entry->file);
    if (!f) return {};
    Created c{std::unique_ptr<QObject>(f->create(row.progId)), f->version(row.progId)};
    return c;
}

clsDLLObject::Created clsDLLObject::createProgram(const Row& row) {
    const auto it = creators_.find(row.progId.toLower());
    if (it == creators_.end()) return {};
    return {std::unique_ptr<QObject>(it->second()), -1};
}

platform::IComponentFactory* clsDLLObject::factory(const QString& path) {
    const QString key = QFileInfo(path).canonicalFilePath();
    auto it = plugins_.find(key);
    if (it == plugins_.end()) {
        auto loader = std::make_unique<QPluginLoader>(key);
        if (!loader->load()) {
            logging::log(QStringLiteral("Not loaded: ") + loader->errorString());
            return nullptr;
        }
        it = plugins_.emplace(key, std::move(loader)).first;
    }
    return qobject_cast<platform::IComponentFactory*>(it->second->instance());
}

bool clsDLLObject::isInstalled(const QString& path) const {
    const QFileInfo fi(path);
    if (!fi.isAbsolute() || !platform::paths::isSafeName(fi.fileName())) return false;
    const QString target = fi.canonicalFilePath();
    return !target.isEmpty() && QFileInfo(target).isFile() &&
           installFolders().contains(canonicalFolder(fi.absolutePath()));
}

QString clsDLLObject::findInstalled(const Row& row) const {
    if (!platform::paths::isSafeName(row.file)) return {};
    for (const QString& folder : installFolders()) {
        const QString path = folder + u'/' + row.file;
        if (!isInstalled(path)) continue;
        if (row.kind == ComponentKind::Program && !QFileInfo(path).isExecutable()) continue;
        return path;
    }
    return {};
}

bool clsDLLObject::registerFile(const Row& row, const QString& path) {
    logging::log(QStringLiteral("Register ") + path);
    return row.kind == ComponentKind::Program ? registerProgram(row, path)
                                              : registerLibrary(row, path);
}

bool clsDLLObject::registerLibrary(const Row& row, const QString& path) {
    platform::IComponentFactory* f = factory(path);
    if (!f) return false;
    bool serves = false;
    for (const QString& id : f->progIds()) {
        const bool written = registry_.write(id, {path, ComponentKind::Library, f->version(id)});
        serves = serves || (written && sameId(id, row.progId));
    }
    return serves;
}

bool clsDLLObject::registerProgram(const Row& row, const QString& path) {
    QProcess p;
    p.setProgram(path);
    p.setArguments({QStringLiteral("/Regserver")});
    p.start();
    if (!p.waitForFinished(RegisterWaitMs)) {
        p.kill();
        p.waitForFinished();
        return false;
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return false;
    const auto old = registry_.find(row.progId);
    return registry_.write(row.progId, {path, ComponentKind::Program, old ? old->version : 0});
}

bool clsDLLObject::confirmed(const std::vector<Unregistered>& files, ITexts& texts) const {
    const QString question = setUpQuestion(files, texts);
    logging::log(QStringLiteral("Asking to register: ") + question);
    return UserDialogs::current().msgBox(Prompt(question, startuptexts::SetUpQuestion),
                                         mb::YesNo | mb::Question, Title) == mb::Yes;
}

int clsDLLObject::versionOf(const Created& c) const {
    bool ok = false;
    QVariant v = callByName(c.object.get(), QStringLiteral("Version"), {}, &ok);
    if (!ok) v = getByName(c.object.get(), QStringLiteral("Version"), &ok);
    if (ok && v.canConvert<int>()) return v.toInt();
    return c.factoryVersion < 0 ? 0 : c.factoryVersion;
}

QObject* clsDLLObject::keep(int index, Created c) {
    QObject* obj = c.object.release();
    objects_[size_t(index)].push_back(obj);
    return obj;
}

namespace {
clsDLLObject*& loaderSlot() {
    static clsDLLObject* loader = nullptr; // never destroyed at exit: its objects may be windows
    return loader;
}
} // namespace

clsDLLObject& the::componentLoader() {
    if (!loaderSlot()) {
        loaderSlot() = new clsDLLObject;
        onReset(&dropComponentLoader);
    }
    return *loaderSlot();
}

void the::dropComponentLoader() {
    delete loaderSlot();
    loaderSlot() = nullptr;
}

} // namespace talvix

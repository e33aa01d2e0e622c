#include "registertree/BuildRegisterTree.h"

#include "core/GenPurp.h"
#include "core/Globals.h"
#include "core/Hourglass.h"
#include "core/IMessageDisplay.h"
#include "core/ITexts.h"
#include "core/Logging.h"
#include "core/clsGeneral.h"
#include "core/clsSystem.h"
#include "core/clsUser.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Vb.h"
#include "registertree/InternetRegisters.h"
#include "registertree/RegisterFiles.h"

#include <QStringList>
#include <cstring>
#include <utility>

namespace talvix {

namespace paths = platform::paths;
namespace vb = platform::vb;

namespace {

constexpr int ImportingPupils = 337;
constexpr int ImportingContents = 338;
constexpr int NoContents = 341;
constexpr int NoPupils = 342;
constexpr int CreateIt = 343;
constexpr int IsMissing = 345;
constexpr int ListTruncated = 396;
constexpr int PathMissing = 453;

constexpr int32_t FirstTheme = 0x101;
constexpr int32_t LastTheme = 0x10100; // below the first exercise
constexpr int NewPupilRegisterMark = 12345;
constexpr double SecondsPerDay = 86400.0;

// A list file open by file number, closed when it goes out of scope.
class OpenList {
public:
    explicit OpenList(int number = 0) : number_(number) {}
    ~OpenList() { close(); }
    OpenList(const OpenList&) = delete;
    OpenList& operator=(const OpenList&) = delete;

    int number() const { return number_; }
    bool ok() const { return number_ > 0; }
    void reset(int number) {
        close();
        number_ = number;
    }
    void close() {
        if (number_ > 0) platform::FileNumbers::close(number_);
        number_ = 0;
    }

private:
    int number_;
};

// Opens a list file through the shared data-file routine.
int openList(const QString& name, bool readOnly) {
    return GenPurp::OpenDataFile(name, readOnly);
}

// The name made the one the tree shows (clsGeneral::AdjustName). Most
// stored names hold neither a tab nor a backslash: for them the adjustment
// only trims the blanks at both ends, and a name that needs only its end
// trimmed is cut where it is, without a copy. The blanks that pad a stored
// name are passed over four at a time.
void showName(QString& name) {
    const QChar* text = name.constData();
    qsizetype to = name.size();
    constexpr quint64 FourBlanks = 0x0020002000200020;
    for (quint64 four = 0; to >= 4; to -= 4) {
        std::memcpy(&four, text + to - 4, sizeof four);
        if (four != FourBlanks) break;
    }
    while (to > 0 && text[to - 1] == u' ')
        --to;
    // What follows to is blanks.
    for (qsizetype i = 0; i < to; ++i) {
        if (text[i] == u'\t' || text[i] == u'\\') {
            name = the::general().AdjustName(name);
            return;
        }
    }
    qsizetype from = 0;
    while (from < to && text[from] == u' ')
        ++from;
    if (from == 0)
        name.truncate(to);
    else
        name = name.mid(from, to - from);
}

void tell(const platform::Prompt& prompt) {
    platform::UserDialogs::current().message(prompt, {the::texts().caption(QStringLiteral("OK"))});
}

} // namespace

// One build or stamp run: the notice, the pointer and the level loops.
class BuildRegisterTree::Run {
public:
    explicit Run(BuildRegisterTree& owner)
        : reg_(owner.reg_), model_(owner.model_), book_(the::registerTreeParts().book.get()),
          net_(owner.net_) {}
    ~Run() {
        takeNoticeDown();
        setBusy(false);
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    void build();
    void checkXIDs();

private:
    IMessageDisplay* display() const { return the::display(); }
    void setBusy(bool on);
    void showNotice();
    void takeNoticeDown();
    void reset();
    QStringList expandedKeys() const;
    [[noreturn]] void reportMissingFolder();
    void reportMissingRoot();
    void report396(int32_t listOwner);
    int openRoot();
    bool rootFileExists() const;
    void readRoot(OpenList& root);
    void markNewPupilRegister(const OpenList& root);
    int addNode(int parent, const QString& key, RegisterListRecord& record, int image);
    ListRecords readOwnList(RegisterListRecord& item);
    void addChapters(const OpenList& root);
    void addThemes(int chapter);
    void addExercises(int theme);
    void indexStatId(const RegisterListRecord& exercise, const ListRecords& records, int n,
                     const QString& key);
    void restoreExpanded(const QStringList& keys);
    void markExerciseFolders();
    bool stampTheme(int32_t theme, int& made);
    void stamp(RegisterListRecord& exercise, int& made) const;
    void writeOwnStatId(const RegisterListRecord& exercise) const;

    RegisterContext& reg_;
    RegisterTreeModel& model_;
    IRegisterTreeBook& book_;
    clsNet* net_;
    bool busy_ = false;
    bool noticeUp_ = false;
    bool pictureNotice_ = false;
    bool useId_ = false;
    bool statIdReported_ = false;
    int counter_ = 0;
    // The records the levels are read into: the caller's Path(1) to
    // Path(4) are its choice, not the build's.
    RegisterListRecord chapter_, theme_, item_;
};

namespace {
// At namespace scope, so that start-up sees the link before it runs.
RegisterTreeParts links;
} // namespace

RegisterTreeParts& the::registerTreeParts() {
    return links;
}

BuildRegisterTree::BuildRegisterTree(RegisterContext& reg, RegisterTreeModel& model, clsNet* net)
    : reg_(reg), model_(model), net_(net) {}

void BuildRegisterTree::build() {
    Run(*this).build();
}

void BuildRegisterTree::CheckXIDs() {
    Run(*this).checkXIDs();
}

// ---- the notice and the pointer ------------------------------------------------

void BuildRegisterTree::Run::setBusy(bool on) {
    if (busy_ == on) return;
    busy_ = on;
    hourglass::setBusy(on);
}

void BuildRegisterTree::Run::showNotice() {
    IMessageDisplay* d = display();
    if (!d) return;
    pictureNotice_ = !book_.HourGlass().isEmpty();
    if (pictureNotice_)
        d->ShowPicture();
    else
        d->Message(the::texts().tx(reg_.IsContents ? ImportingContents : ImportingPupils));
    noticeUp_ = true;
}

void BuildRegisterTree::Run::takeNoticeDown() {
    if (!noticeUp_) return;
    noticeUp_ = false;
    IMessageDisplay* d = display();
    if (!d) return;
    if (pictureNotice_)
        d->HidePicture();
    else
        d->Message(QString());
}

// ---- the build -------------------------------------------------------------------

void BuildRegisterTree::Run::build() {
    setBusy(true);
    showNotice();
    const QStringList expanded = expandedKeys();
    reset();
    if (!the::general().Existdir(reg_.Folder)) reportMissingFolder();
    if (reg_.IntReceive && net_) FetchRegisterLists(reg_, *net_, display());
    OpenList root(openRoot());
    if (root.number() == -1 && !rootFileExists()) {
        reportMissingRoot();
        return;
    }
    readRoot(root);
    markNewPupilRegister(root);
    addChapters(root);
    model_.NodeCount = counter_;
    root.close();
    takeNoticeDown();
    setBusy(false);
    restoreExpanded(expanded);
    if (!reg_.IsContents) return;
    markExerciseFolders();
    model_.LoadedSection = book_.section();
}

// A rebuild is about as large as the tree it replaces: room for as many
// nodes and index entries is made at once, and only then are the old ones
// let go, so that the many small pieces they free are what the new nodes
// and entries take.
void BuildRegisterTree::Run::reset() {
    model_.HiddenItems.clear();
    model_.ShowRegNos = false;
    model_.CloseOnActivate = false;
    if (reg_.IsContents) {
        const StatIdIndex old = std::exchange(model_.statIds, StatIdIndex());
        model_.statIds.reserve(old.count());
        useId_ = true;
        book_.setUseID(true);
    }
    const RegisterNodes old = std::exchange(model_.nodes, RegisterNodes());
    model_.nodes.reserve(old.count());
    model_.NodeCount = 0;
    model_.CurrentNode = 0;
}

// Keys of the expanded nodes below the root, in index order.
QStringList BuildRegisterTree::Run::expandedKeys() const {
    QStringList keys;
    for (int i = 2; i <= model_.nodes.count(); ++i)
        if (model_.nodes.expanded(i)) keys << model_.nodes.key(i);
    return keys;
}

void BuildRegisterTree::Run::reportMissingFolder() {
    setBusy(false);
    takeNoticeDown();
    tell({the::texts().FyllI(PathMissing, reg_.Folder), PathMissing});
    logging::log(QStringLiteral("Register folder missing: ") + reg_.Folder);
    the::general().ExitTalvix();
}

void BuildRegisterTree::Run::reportMissingRoot() {
    setBusy(false);
    takeNoticeDown();
    auto& texts = the::texts();
    if (the::general().existfile(reg_.Folder + u'*' + reg_.Ext)) {
        const int which = reg_.IsContents ? NoContents : NoPupils;
        tell({texts.tx(which) + QStringLiteral(" (") + reg_.Folder + u')' + QChar(13) +
                  texts.tx(CreateIt),
              which});
    } else {
        tell({reg_.Title.left(RegisterContext::TitleLength) + QStringLiteral(" (") + reg_.Folder +
                  QStringLiteral("X0") + reg_.Ext + QStringLiteral(") ") + texts.tx(IsMissing),
              IsMissing});
    }
    model_.CloseOnActivate = true;
}

void BuildRegisterTree::Run::report396(int32_t listOwner) {
    setBusy(false);
    tell({the::texts().FyllI(ListTruncated, FileName(reg_, listOwner)), ListTruncated});
}

// ---- the root ------------------------------------------------------------------------

int BuildRegisterTree::Run::openRoot() {
    int number = OpenCheck0(reg_, !reg_.ChangesAllowed);
    if (number == -99) {
        reg_.ChangesAllowed = false;
        number = OpenCheck0(reg_, true);
    }
    return number;
}

// An empty root opened read-only comes back as minus its file number, which
// may be -1 as well.
bool BuildRegisterTree::Run::rootFileExists() const {
    return paths::isFile(reg_.Folder + QStringLiteral("X0") + reg_.Ext) ||
           paths::isFile(reg_.Folder + u'0' + reg_.Ext);
}

// Path(0) from record 1; an empty writable root gets a cleared record 1. A
// root that opened read-only and empty (already reported) is shown as an
// empty register.
void BuildRegisterTree::Run::readRoot(OpenList& root) {
    RegisterListRecord& own = reg_.Path[0];
    own = RegisterListRecord();
    const platform::RecordFile* file = platform::FileNumbers::get(root.number());
    if (file && file->byteSize() == 0) {
        root.reset(openList(reg_.Folder + QStringLiteral("X0") + reg_.Ext, false));
        if (root.ok()) writeListRecord(root.number(), 1, own);
    } else if (root.ok()) {
        readListRecord(root.number(), 1, own);
    }
    const int index = addNode(0, nodeKey(RootRegNr), own, treeimage::Root);
    model_.nodes.setHidden(index, false);
    model_.nodes.setExpanded(index, true);
}

void BuildRegisterTree::Run::markNewPupilRegister(const OpenList& root) {
    RegisterListRecord& own = reg_.Path[0];
    if (reg_.IsContents || own.ChildCount != 0 || !reg_.ChangesAllowed || !root.ok()) return;
    own.setExtra(5, NewPupilRegisterMark);
    own.setExtra(6, static_cast<int16_t>(the::registers().PupilRegister.Depth));
    own.RecordVersion = clsSystem::ProgramVersion;
    writeListRecord(root.number(), 1, own);
}

// 0, and the record left as read, when a node has that key already.
int BuildRegisterTree::Run::addNode(int parent, const QString& key, RegisterListRecord& record,
                                    int image) {
    const int index = model_.nodes.add(parent, key, QString());
    if (index == 0) return 0;
    showName(record.Name);
    model_.nodes.setText(index, record.Name);
    model_.nodes.setImage(index, image);
    model_.nodes.setHidden(index, record.markedHidden());
    ++counter_;
    model_.CurrentNode = index;
    return index;
}

// ---- the levels ----------------------------------------------------------------------
//
// A list file shorter than its ChildCount says is reported as text 396 and
// the level ends where its records end.

// The records of a chapter's or theme's own list file, read whole; its
// record 1 replaces the item's, for its ChildCount. One that did not open
// (already reported) or lacks record 1 has no children.
//
// A file that is there and holds bytes is read straight away; any other
// (missing, empty, or one that would not open) goes through the shared
// data-file routine as a read-only open, for its message or its waiting,
// so a file that would not open has had one try before the routine's.
ListRecords BuildRegisterTree::Run::readOwnList(RegisterListRecord& item) {
    ListRecords records;
    const QString spelled = spelledFileName(reg_, item.RegNr);
    if (!records.readPresent(spelled)) {
        const QString name = FileName(reg_, item.RegNr); // in another case, perhaps
        if (name == spelled || !records.readPresent(name)) {
            const OpenList own(openList(name, true));
            records = ListRecords(own.number());
        }
    }
    if (!records.read(1, item)) item.ChildCount = 0;
    return records;
}

void BuildRegisterTree::Run::addChapters(const OpenList& root) {
    RegisterListRecord& chapter = chapter_;
    const ListRecords records(reg_.Path[0].ChildCount > 0 ? root.number() : 0);
    for (int p1 = 1; p1 <= reg_.Path[0].ChildCount; ++p1) {
        if (!records.read(p1 + 1, chapter)) return report396(RootRegNr);
        int image = treeimage::Chapter;
        if (!IsItemShown(reg_, chapter, image)) continue;
        const int index = addNode(1, nodeKey(chapter.RegNr), chapter, image);
        if (index == 0) return report396(RootRegNr);
        if (reg_.Depth > 1) addThemes(index);
    }
}

void BuildRegisterTree::Run::addThemes(int chapterIndex) {
    RegisterListRecord& chapter = chapter_;
    RegisterListRecord& theme = theme_;
    const ListRecords records = readOwnList(chapter);
    for (int p2 = 1; p2 <= chapter.ChildCount; ++p2) {
        if (!records.read(p2 + 1, theme)) return report396(chapter.RegNr);
        int image = treeimage::Theme;
        if (!IsItemShown(reg_, theme, image)) continue;
        const int index = addNode(chapterIndex, nodeKey(theme.RegNr), theme, image);
        if (index == 0) return report396(chapter.RegNr);
        if (reg_.Depth > 2) addExercises(index);
    }
}

// Exercises and pupils: only Hidden decides, whatever the record's version.
// A repeated number ends the theme before its item is indexed; the index
// and its report take the name as stored.
void BuildRegisterTree::Run::addExercises(int themeIndex) {
    RegisterListRecord& theme = theme_;
    RegisterListRecord& item = item_;
    const ListRecords records = readOwnList(theme);
    const bool showHidden = reg_.ChangesAllowed || !reg_.HideHidden;
    for (int p3 = 1; p3 <= theme.ChildCount; ++p3) {
        if (!records.read(p3 + 1, item)) return report396(theme.RegNr);
        const QString key = nodeKey(item.RegNr);
        if (item.Hidden != 0 && !showHidden) {
            if (model_.nodes.indexOf(key) >= 0) return report396(theme.RegNr);
            if (reg_.IsContents && useId_) indexStatId(item, records, p3 + 1, key);
            model_.HiddenItems.push_back(keyNumber(key));
            continue;
        }
        const int index = addNode(themeIndex, key, item, treeimage::Hidden);
        if (index == 0) return report396(theme.RegNr);
        if (reg_.IsContents && useId_) indexStatId(item, records, p3 + 1, key);
        model_.nodes.setHidden(index, item.Hidden != 0);
        model_.nodes.setTag(index, item.Bookmark);
    }
}

// The report names the exercise as its list file stores it: record n of
// records, read again.
void BuildRegisterTree::Run::indexStatId(const RegisterListRecord& exercise,
                                         const ListRecords& records, int n, const QString& key) {
    if (model_.statIds.add(exercise.StatID, key)) return;
    if (the::user().Designer && reg_.ChangesAllowed && !statIdReported_) {
        statIdReported_ = true;
        RegisterListRecord stored;
        records.read(n, stored);
        the::general().MyMsgBox(platform::Prompt(QStringLiteral("StatID error in exercise ") +
                                                 stored.Name + QStringLiteral(" (") +
                                                 vb::Hex(exercise.RegNr) + u')'));
    }
    useId_ = false;
    book_.setUseID(false);
    model_.statIds.clear();
}

// ---- after the build -----------------------------------------------------------------

void BuildRegisterTree::Run::restoreExpanded(const QStringList& keys) {
    model_.nodes.setExpanded(1, true);
    for (const QString& key : keys)
        model_.nodes.setExpanded(model_.nodes.indexOf(key), true);
}

// Only exercise nodes take the folder picture: a stray folder named like a
// chapter leaves the chapter's picture alone.
void BuildRegisterTree::Run::markExerciseFolders() {
    const QString prefix = book_.Xprefix2();
    if (prefix.isEmpty() || !paths::isFolder(prefix)) return;
    for (const QString& name : paths::list(prefix, QStringLiteral("*"), true, false)) {
        if (!isHexName(name)) continue;
        const int index = model_.nodes.indexOf(name + u'X');
        if (index > 0 && isLeafRegNr(regNumber(model_.nodes, index)))
            model_.nodes.setImage(index, treeimage::Exercise);
    }
}

// ---- StatIDs ---------------------------------------------------------------------------

void BuildRegisterTree::Run::checkXIDs() {
    model_.statIds.clear();
    int made = 0;
    for (int i = 1; i <= model_.nodes.count(); ++i) {
        const int32_t number = regNumber(model_.nodes, i);
        if (number < FirstTheme || number > LastTheme) continue;
        if (!stampTheme(number, made)) return;
    }
}

// False when the stamps ran out (reported).
bool BuildRegisterTree::Run::stampTheme(int32_t theme, int& made) {
    const QString name = FileName(reg_, theme);
    if (!paths::isFile(name)) return true; // never make a theme's file here
    OpenList file(openList(name, false));
    RegisterListRecord own;
    if (!file.ok() || !readListRecord(file.number(), 1, own)) return true;
    for (int j = 1; j <= own.ChildCount; ++j) {
        RegisterListRecord exercise;
        if (!readListRecord(file.number(), j + 1, exercise)) break;
        const double before = exercise.StatID;
        if (exercise.StatID == 0) stamp(exercise, made);
        while (!model_.statIds.add(exercise.StatID, nodeKey(exercise.RegNr))) {
            stamp(exercise, made);
            if (made > model_.nodes.count()) {
                the::general().MyMsgBox(platform::Prompt("Failure to generate IDNrs"));
                return false;
            }
        }
        if (exercise.StatID == before) continue;
        writeListRecord(file.number(), j + 1, exercise);
        writeOwnStatId(exercise);
    }
    return true;
}

void BuildRegisterTree::Run::stamp(RegisterListRecord& exercise, int& made) const {
    const double now = vb::toDateSerial(platform::Clock::current().now());
    exercise.StatID = now - made / SecondsPerDay;
    ++made;
}

// The exercise files its results under the StatID its own record holds, so
// that record takes the new stamp too. A missing own file is not made.
void BuildRegisterTree::Run::writeOwnStatId(const RegisterListRecord& exercise) const {
    const QString name = FileName(reg_, exercise.RegNr);
    if (!paths::isFile(name)) return;
    OpenList file(openList(name, false));
    RegisterListRecord title;
    if (!file.ok() || !readListRecord(file.number(), 1, title)) return;
    title.StatID = exercise.StatID;
    writeListRecord(file.number(), 1, title);
}

} // namespace talvix

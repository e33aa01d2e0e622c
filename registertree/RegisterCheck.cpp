#include "registertree/RegisterCheck.h"

#include "core/GenPurp.h"
#include "core/Globals.h"
#include "core/IMessageDisplay.h"
#include "core/ITexts.h"
#include "core/clsGeneral.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/FileOps.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Vb.h"
#include "registertree/RegisterFiles.h"
#include "registertree/RegisterListRecord.h"

#include <vector>

namespace talvix {

namespace paths = platform::paths;
namespace vb = platform::vb;
using platform::Prompt;

namespace {

constexpr int TextAnalysis = 455;
constexpr int TextIllegalNumbers = 456;
constexpr int TextWrongOrder = 458;
constexpr int TextInternalErrors = 459;
constexpr int TextLineNo = 460;
constexpr int TextUnregisteredFolders = 461;
constexpr int TextUnregisteredFiles = 462;
constexpr int TextErrorsInFile = 463;
constexpr int TextErrorList = 464;
constexpr int TextCorrectNow = 470;

constexpr int32_t FirstTheme = 0x101;
constexpr int32_t LastTheme = 0xFFFF;
constexpr int32_t LastChapter = 0xFF;
constexpr int32_t LastFolderBelowExercises = 0x10100;
// The log drops a file's last four characters (".Tvx", ".elv") and names it
// as a book's list file.
constexpr int ExtensionLength = 4;
const QString ListExtension = QStringLiteral(".tvx");

QString tx(int number) {
    return the::texts().tx(number);
}

bool illegalForLevel(int32_t n) {
    switch (ItemLevel(n)) {
    case 1:
        return n != RootRegNr;
    case 2:
        return n < 1 || n > LastChapter;
    case 3:
        return n < FirstTheme || n > LastTheme;
    default:
        return n < FirstExerciseRegNr || n > LastRegNr;
    }
}

QString hex(int32_t n) {
    return vb::Hex(n);
}

} // namespace

// One run of the check: the log, the error flag and the sections.
class RegisterCheck::Run {
public:
    explicit Run(const RegisterCheck& owner) : o_(owner) {}
    bool check();

private:
    // A section's heading, written before its first entry.
    struct Section {
        std::function<void()> head;
        bool written = false;
    };
    void entry(Section& section, const QString& text);
    void illegalNumbers();
    void wrongOrder();
    void internalErrors();
    void unregisteredFolders();
    void unregisteredFiles();
    QString listFile(int32_t n) const;
    bool readOwn(int32_t n, RegisterListRecord& own) const;
    bool correctName(int32_t n, const QString& text) const;
    void showLog(const QString& path) const;

    const RegisterCheck& o_;
    std::unique_ptr<TextStream> log_;
    bool errors_ = false;
};

RegisterCheck::RegisterCheck(const RegisterContext& reg, const RegisterNodes& nodes,
                             QString bookExercisePrefix, RegisterTextViewer viewer)
    : reg_(reg), nodes_(nodes), exercisePrefix_(std::move(bookExercisePrefix)),
      viewer_(std::move(viewer)) {}

bool RegisterCheck::CheckErrors() {
    return Run(*this).check();
}

QString RegisterCheck::errorLogName(const QString& folder) {
    for (int n = 0; n <= LastLogNumber; ++n) {
        const QString name = folder + QStringLiteral("err%1.log").arg(n);
        if (!paths::exists(name)) return name;
    }
    return folder + QStringLiteral("err%1.log").arg(LastLogNumber);
}

std::unique_ptr<TextStream> RegisterCheck::WriteErrorLog(const QString& path) {
    std::unique_ptr<TextStream> log = FileSystemObject().CreateTextFile(path);
    if (!log) {
        the::general().MyMsgBox(
            Prompt(QStringLiteral("File access error, Can't open error log file: ") + path));
        return nullptr;
    }
    const QDateTime now = platform::Clock::current().now();
    log->WriteLine(QStringLiteral("Error log ") +
                   vb::FormatDate(now, QStringLiteral("yy mm dd / hh nn")));
    log->WriteLine(QStringLiteral("Catalog: ") + paths::parentFolder(path));
    log->WriteLine(QString());
    return log;
}

QString RegisterCheck::zoned(const QStringList& fields) {
    QString out;
    for (qsizetype k = 0; k < fields.size(); ++k) {
        if (k > 0) {
            qsizetype column = 1;
            while (column <= out.size())
                column += PrintZone;
            out += QString(column - 1 - out.size(), u' ');
        }
        out += fields[k];
    }
    return out;
}

QStringList RegisterCheck::logItems(const QByteArray& bytes) {
    QStringList lines = platform::fromCp1252(bytes).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast(); // after the last line end
    QStringList items;
    for (QString line : lines) {
        if (line.endsWith(u'\r')) line.chop(1);
        qsizetype at = 0;
        for (;;) {
            while (at < line.size() && line[at] == u' ')
                ++at;
            QString item;
            if (at < line.size() && line[at] == u'"') {
                const qsizetype close = line.indexOf(u'"', at + 1);
                const qsizetype end = close < 0 ? line.size() : close;
                item = line.mid(at + 1, end - at - 1);
                at = close < 0 ? line.size() : close + 1;
                const qsizetype comma = line.indexOf(u',', at);
                at = comma < 0 ? line.size() : comma;
            } else {
                const qsizetype comma = line.indexOf(u',', at);
                const qsizetype end = comma < 0 ? line.size() : comma;
                item = line.mid(at, end - at);
                at = end;
            }
            items << item;
            if (at >= line.size()) break;
            ++at; // past the comma
        }
    }
    return items;
}

// ---- the run -------------------------------------------------------------------

bool RegisterCheck::Run::check() {
    IMessageDisplay* display = the::display();
    if (display) display->Message(tx(TextAnalysis));
    // The one-line message goes however the check ends.
    struct TakeDown {
        IMessageDisplay* display;
        ~TakeDown() {
            if (display) display->Message(QString());
        }
    } takeDown{display};

    const QString path = errorLogName(o_.reg_.Folder);
    log_ = WriteErrorLog(path);
    if (!log_) return true;
    illegalNumbers();
    wrongOrder();
    internalErrors();
    if (o_.reg_.IsContents) unregisteredFolders();
    unregisteredFiles();
    log_->Close();
    log_.reset();
    if (!errors_) {
        platform::removeFile(paths::resolve(path));
        return false;
    }
    platform::UserDialogs::current().message(
        {the::texts().FyllI(TextErrorsInFile, path), TextErrorsInFile},
        {the::texts().caption(QStringLiteral("OK"))});
    showLog(path);
    return true;
}

void RegisterCheck::Run::entry(Section& section, const QString& text) {
    if (!section.written) {
        section.written = true;
        section.head();
    }
    errors_ = true;
    log_->WriteLine(text);
}

void RegisterCheck::Run::illegalNumbers() {
    Section section{[this] { log_->WriteLine(tx(TextIllegalNumbers)); }};
    const RegisterNodes& nodes = o_.nodes_;
    for (int i = 1; i <= nodes.count(); ++i) {
        const int32_t n = regNumber(nodes, i);
        if (illegalForLevel(n)) entry(section, QString::number(i) + u'/' + hex(n));
    }
}

// A node's number must be its parent's * 256 + something, and siblings
// must follow each other in rising numbers. Siblings are compared in the
// order the tree holds them, whatever lies between them in index order.
void RegisterCheck::Run::wrongOrder() {
    Section section{[this] { log_->WriteLine(tx(TextWrongOrder)); }};
    const RegisterNodes& nodes = o_.nodes_;
    std::vector<int> lastChild(static_cast<size_t>(nodes.count()) + 1, 0);
    for (int i = 2; i <= nodes.count(); ++i) {
        const int32_t n = regNumber(nodes, i);
        const int parent = nodes.parent(i);
        const int previous = lastChild[static_cast<size_t>(parent)];
        lastChild[static_cast<size_t>(parent)] = i;
        const int32_t parentNumber = regNumber(nodes, parent);
        if (parentNumber != parentRegNr(n)) {
            entry(section, zoned({nodes.text(parent), hex(parentNumber), hex(n), nodes.text(i)}));
        } else if (previous > 0 && regNumber(nodes, previous) >= n) {
            entry(section, zoned({QString::number(i), hex(n),
                                  u'(' + hex(regNumber(nodes, previous)) + u')', nodes.text(i)}));
        }
    }
}

// Record 1 of every node's own list file. The names are compared as the
// tree shows them: a stored "\" is blanks in the tree and is no error.
void RegisterCheck::Run::internalErrors() {
    Section section{[this] { log_->WriteLine(tx(TextInternalErrors)); }};
    const RegisterNodes& nodes = o_.nodes_;
    const clsGeneral& general = the::general();
    const QString lineNo = tx(TextLineNo) + u' ';
    for (int i = 1; i <= nodes.count(); ++i) {
        const int32_t n = regNumber(nodes, i);
        RegisterListRecord own;
        if (!readOwn(n, own)) {
            entry(section, lineNo + QString::number(i) + QStringLiteral("    ") + hex(n) +
                               QStringLiteral(" File missing or size=0"));
            continue;
        }
        const QString stored = trimBlanks(own.Name);
        const QString text = trimBlanks(nodes.text(i));
        const QString differs = zoned(
            {lineNo + QString::number(i) + u' ' + hex(own.RegNr) + stored, hex(n) + u' ' + text});
        // A record that names another item is reported as it is: the
        // correction offered is one of names.
        if (own.RegNr != n) {
            entry(section, differs);
            continue;
        }
        if (trimBlanks(general.AdjustName(stored)) == text) continue;
        const int answer = general.MyMsgBox(
            Prompt(tx(TextInternalErrors) + u' ' + listFile(n) + u' ' + tx(TextCorrectNow),
                   TextCorrectNow),
            platform::mb::OKCancel);
        if (answer == platform::mb::OK && correctName(n, text)) continue;
        entry(section, differs);
    }
}

void RegisterCheck::Run::unregisteredFolders() {
    const QString prefix = o_.exercisePrefix_;
    Section section{[this, prefix] {
        log_->WriteLine(QString());
        log_->WriteLine(tx(TextUnregisteredFolders));
        log_->WriteLine(prefix);
        log_->WriteLine(QString());
    }};
    if (prefix.isEmpty() || !paths::isFolder(prefix)) return;
    for (const QString& name :
         paths::list(paths::resolve(prefix), QStringLiteral("*"), true, false)) {
        if (!isHexName(name)) continue;
        const auto number = static_cast<uint32_t>(keyNumber(name));
        if (number <= LastFolderBelowExercises) continue;
        if (o_.nodes_.indexOf(name + u'X') < 0) entry(section, name);
    }
}

void RegisterCheck::Run::unregisteredFiles() {
    const QString folder = o_.reg_.Folder;
    Section section{[this, folder] {
        log_->WriteLine(QString());
        log_->WriteLine(QString());
        log_->WriteLine(tx(TextUnregisteredFiles) + u' ');
        log_->WriteLine(folder);
        log_->WriteLine(QString());
    }};
    for (const QString& name : paths::list(paths::resolve(folder), QStringLiteral("*"))) {
        if (name.size() <= ExtensionLength) continue;
        const QString base = name.left(name.size() - ExtensionLength);
        // The root's files ("X0", or an older register's "0") are no item.
        if (!isHexName(base) || keyNumber(base) == RootRegNr) continue;
        if (o_.nodes_.indexOf(base + u'X') < 0) entry(section, base + ListExtension);
    }
}

// The list file of a node: the root's is the one its tree was read from.
QString RegisterCheck::Run::listFile(int32_t n) const {
    const RegisterContext& reg = o_.reg_;
    if (n == RootRegNr) {
        for (const QString& root : {QStringLiteral("X0"), QStringLiteral("0")}) {
            const QString name = paths::resolve(reg.Folder + root + reg.Ext);
            if (paths::isFile(name)) return name;
        }
    }
    return FileName(reg, n);
}

// Record 1 of the node's own list file; false when the file is missing,
// empty or shorter than one record. A file that is there is read straight
// away; any other goes through the shared data-file routine, which says
// why it is missing or empty, or waits for it.
bool RegisterCheck::Run::readOwn(int32_t n, RegisterListRecord& own) const {
    const RegisterContext& reg = o_.reg_;
    ListRecords records;
    const QString spelled =
        n == RootRegNr ? reg.Folder + QStringLiteral("X0") + reg.Ext : spelledFileName(reg, n);
    if (!records.readPresent(spelled)) {
        const QString name = listFile(n);
        if (name == spelled || !records.readPresent(name)) {
            const int file = GenPurp::OpenDataFile(name, true);
            if (file > 0) {
                records = ListRecords(file);
                platform::FileNumbers::close(file);
            }
        }
    }
    return records.read(1, own);
}

bool RegisterCheck::Run::correctName(int32_t n, const QString& text) const {
    const int file = GenPurp::OpenDataFile(listFile(n), false);
    if (file <= 0) return false;
    RegisterListRecord own;
    bool written = false;
    if (readListRecord(file, 1, own)) {
        own.Name = text;
        written = writeListRecord(file, 1, own);
    }
    platform::FileNumbers::close(file);
    return written;
}

void RegisterCheck::Run::showLog(const QString& path) const {
    if (!o_.viewer_) return;
    QByteArray bytes;
    platform::readWholeFile(paths::resolve(path), bytes);
    QString text = the::texts().FyllI(TextErrorList, path);
    for (const QString& item : logItems(bytes))
        text += QStringLiteral("\r\n") + item;
    o_.viewer_(text);
}

} // namespace talvix

#include "registertree/RegisterExport.h"

#include "core/GenPurp.h"
#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/clsGeneral.h"
#include "platform/Dialogs.h"
#include "platform/FileOps.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Vb.h"
#include "registertree/GSelectView.h"
#include "registertree/IRegisterTreeRules.h"
#include "registertree/RegisterContext.h"
#include "registertree/RegisterFiles.h"
#include "registertree/RegisterListRecord.h"
#include "registertree/RegisterNodes.h"
#include "registertree/RegisterTreeModel.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <vector>

namespace talvix {

namespace paths = platform::paths;
namespace vb = platform::vb;
namespace mb = platform::mb;
using platform::FileNumbers;
using platform::Prompt;

namespace {

constexpr int TextPrinterOrFile = 351;
constexpr int TextPrinter = 352;
constexpr int TextFile = 307;
constexpr int TextContents = 354;
constexpr int TextOverwrite = 355;
constexpr int TextPage = 469;
constexpr int TextKeepClasses = 420;
constexpr int TextEraseOldFiles = 421;
constexpr int TextAborted = 422;
constexpr int TextMarkClass = 423;
constexpr int TextMarkGroup = 424;
constexpr int TextNotRead = 4620;    // "The file ] could not be read as a pupil list."
constexpr int TextNotWritten = 4621; // "The file ] could not be written."
constexpr int TextTooMany = 4622;    // "At most 255 items fit under one item: ]"
constexpr int TextNoPrinter = 4623;  // "The printer ] cannot be used."
constexpr int TextNotPrinted = 4624; // "The table of contents could not be printed."
constexpr int TextNotCarried = 4625; // "... these names would not read back the same: ]"
constexpr int TextNoName = 4626;     // "A pupil line without a name cannot be imported: ]"

constexpr int PrintMargin = 5;   // blanks before every printed line
constexpr int HeadingLines = 5;  // empty lines above the first page's heading
constexpr int FooterSpacing = 2; // empty lines above a footer
// A pupil list of 255 classes of 255 full groups is far below this.
constexpr qint64 MaxPupilListBytes = 64LL * 1024 * 1024;

const QString ClassMark = QStringLiteral("**");
const QString GroupMark = QStringLiteral("*");
const QString LineEnd = QStringLiteral("\r\n");

RegisterContext& reg() {
    return the::registers().WorkingRegister;
}

QString tx(int number) {
    return the::texts().tx(number);
}

Prompt filled(int number, const QString& value) {
    return {the::texts().FyllI(number, value), number};
}

void tell(const Prompt& prompt) {
    the::general().MyMsgBox(prompt);
}

// ---- The pupil-list file ----------------------------------------------------------

struct Pupil {
    QString name;
    float code = 0;
};
struct Group {
    QString name;
    std::vector<Pupil> pupils;
};
struct Class {
    QString name;
    std::vector<Group> groups;
};

// The personal code of a pupil line split at its "\": the number its
// second part begins with, when that is at most 9999; else none (0).
float personalCode(const QStringList& parts) {
    if (parts.size() < 2) return 0;
    const double value = vb::Val(parts[1]);
    if (!(value <= 9999)) return 0;
    return static_cast<float>(std::max(value, double(std::numeric_limits<float>::lowest())));
}

// Reads the lines of a pupil-list file into classes, checking each against
// what has been read before it. The message that stops the import, or
// nothing when every line is in place. classesBefore: the classes the
// register keeps.
std::optional<Prompt> readPupilList(const QStringList& lines, int classesBefore,
                                    std::vector<Class>& classes) {
    bool groupRead = false;
    for (const QString& line : lines) {
        if (line.startsWith(ClassMark)) {
            if (classesBefore + static_cast<int>(classes.size()) >= MaxPlace)
                return filled(TextTooMany, line);
            classes.push_back({line.mid(ClassMark.size()), {}});
        } else if (line.startsWith(GroupMark)) {
            if (classes.empty()) return filled(TextMarkClass, u'(' + line + u')');
            std::vector<Group>& groups = classes.back().groups;
            if (groups.size() >= MaxPlace) return filled(TextTooMany, line);
            groups.push_back({line.mid(GroupMark.size()), {}});
            groupRead = true;
        } else if (line.isEmpty() && groupRead) {
            continue;
        } else if (classes.empty()) {
            return filled(TextMarkClass, QStringLiteral(" (") + line + u')');
        } else if (classes.back().groups.empty()) {
            // A pupil after a new class belongs to none of the earlier
            // class's groups.
            return filled(TextMarkGroup, u'(' + line + u')');
        } else {
            std::vector<Pupil>& pupils = classes.back().groups.back().pupils;
            if (pupils.size() >= MaxPlace) return filled(TextTooMany, line);
            const QStringList parts = line.split(u'\\');
            if (trimBlanks(parts[0]).isEmpty()) return filled(TextNoName, u'(' + line + u')');
            pupils.push_back({parts[0], personalCode(parts)});
        }
    }
    return std::nullopt;
}

// A class line takes any name; a group's must not begin with the class
// mark's second "*", a pupil's must not begin with "*", hold the code's
// "\" or be blank; no line holds a line break or a NUL.
bool readsBack(int level, const QString& name) {
    if (name.contains(u'\r') || name.contains(u'\n') || name.contains(QChar(0))) return false;
    if (level == 2) return true;
    if (name.startsWith(GroupMark)) return false;
    return level == 3 || (!name.contains(u'\\') && !trimBlanks(name).isEmpty());
}

// The lines of a text file, ended by CR LF, CR or LF.
QStringList textLines(const QString& text) {
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(lineEnd);
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

// Reads the chosen file's lines; the message that stops the import when it
// cannot be read or is no text.
std::optional<Prompt> readListFile(const QString& path, QStringList& lines) {
    const QString real = paths::resolve(path);
    QByteArray bytes;
    if (!platform::fileExists(real) || QFileInfo(real).size() > MaxPupilListBytes ||
        !platform::readWholeFile(real, bytes))
        return filled(TextNotRead, path);
    // An empty file, or one with NUL bytes (no text), fails as its first
    // line would.
    if (bytes.isEmpty() || bytes.contains('\0')) {
        const QString first = textLines(platform::fromCp1252(bytes)).value(0);
        return filled(TextMarkClass,
                      QStringLiteral(" (") +
                          QString(first).remove(QChar(0)).left(RegisterListRecord::NameLength) +
                          u')');
    }
    lines = textLines(platform::fromCp1252(bytes));
    return std::nullopt;
}

// A list file's number, closed when the holder goes.
struct ListFileNumber {
    int number = 0;
    ListFileNumber() = default;
    ListFileNumber(const ListFileNumber&) = delete;
    ListFileNumber& operator=(const ListFileNumber&) = delete;
    ~ListFileNumber() { open(0); }
    void open(int n) {
        if (number > 0) FileNumbers::close(number);
        number = n;
    }
};

// A record of the import: blanks and zeros but for its number and name.
RegisterListRecord newRecord(int32_t regNr, const QString& name) {
    RegisterListRecord r;
    r.RegNr = regNr;
    r.Name = name.left(RegisterListRecord::NameLength)
                 .leftJustified(RegisterListRecord::NameLength, u' ');
    r.Bookmark = QString(RegisterListRecord::BookmarkLength, u' ');
    return r;
}

// Writes the classes after the root's present children through the
// working register's path records: each item's record as the next child
// of its parent's list (whose own record goes first), and as record 1 of
// its own file. False after a message when a file failed.
class PupilListWriter {
public:
    explicit PupilListWriter(RegisterContext& r) : r_(r) {}

    bool write(const std::vector<Class>& classes) {
        root_.open(OpenCheck0(r_, false));
        if (root_.number < 1) return false;
        for (const Class& c : classes) {
            if (!add(0, root_, classFile_, c.name)) return false;
            for (const Group& g : c.groups) {
                if (!add(1, classFile_, groupFile_, g.name)) return false;
                for (const Pupil& p : g.pupils) {
                    ListFileNumber pupilFile;
                    if (!add(2, groupFile_, pupilFile, p.name, p.code)) return false;
                }
            }
        }
        return true;
    }

private:
    // A child of Path(level) named name, written into parent's file and
    // into its own, which it keeps open in own.
    bool add(int level, const ListFileNumber& parent, ListFileNumber& own, const QString& name,
             float code = 0) {
        RegisterListRecord& up = r_.Path[static_cast<size_t>(level)];
        ++up.ChildCount;
        const int32_t number = up.RegNr * (MaxPlace + 1) + up.ChildCount;
        RegisterListRecord& item = r_.Path[static_cast<size_t>(level) + 1];
        item = newRecord(number, name);
        item.PersonalCode = code;
        const QString file = FileName(r_, number);
        own.open(GenPurp::OpenDataFile(file, false));
        if (own.number < 1) return false; // the data-file routine has told why
        if (writeListRecord(parent.number, 1, up) &&
            writeListRecord(parent.number, up.ChildCount + 1, item) &&
            writeListRecord(own.number, 1, item))
            return true;
        tell(filled(TextNotWritten, file));
        return false;
    }

    RegisterContext& r_;
    ListFileNumber root_, classFile_, groupFile_;
};

} // namespace

RegisterExport::RegisterExport(IRegisterTreeRules& window) : window_(window) {}

void RegisterExport::Skrivut() {
    const int answer = platform::UserDialogs::current().message(
        {tx(TextPrinterOrFile), TextPrinterOrFile},
        {tx(TextPrinter), tx(TextFile), the::texts().caption(QStringLiteral("avbryt"))});
    Exportera(answer == 2 && !reg().IsContents ? 4 : answer);
}

void RegisterExport::Exportera(int mode) {
    if (mode == 1) print();
    if (mode == 2 || mode == 4) writeTextFile(mode);
}

int RegisterExport::lastNode() const {
    return std::min(window_.model().NodeCount, window_.model().nodes.count());
}

// The node's text without the number the tree may show in front of it.
QString RegisterExport::nodeText(int index) const {
    const RegisterNodes& nodes = window_.model().nodes;
    const QString text = nodes.text(index);
    const QString shown = vb::Hex(regNumber(nodes, index)) + u' ';
    return window_.model().ShowRegNos && text.startsWith(shown) ? text.mid(shown.size()) : text;
}

QStringList RegisterExport::contentsLines(bool printed) const {
    const RegisterNodes& nodes = window_.model().nodes;
    const QString margin = printed ? QString(PrintMargin, u' ') : QString();
    const QString gap = printed ? QStringLiteral(" ") : QStringLiteral("  ");
    QStringList lines;
    for (int i = 1; i <= lastNode(); ++i) {
        const QString key = nodes.key(i);
        const QString number = key.endsWith(u'X') ? key.chopped(1) : key;
        lines << margin + QString(key.size(), u' ') + number + gap + nodeText(i);
    }
    return lines;
}

// The name of node i as its parent's list holds it, without the padding
// blanks (the import pads it again); the tree's text when that list cannot
// be read or does not hold it.
QString RegisterExport::storedName(int index, std::map<int, RegisterList>& lists) const {
    const RegisterNodes& nodes = window_.model().nodes;
    const int parent = nodes.parent(index);
    auto found = lists.find(parent);
    if (found == lists.end()) {
        RegisterList list;
        readRegisterList(NodeFileName(reg(), nodes, parent), list);
        found = lists.emplace(parent, std::move(list)).first;
    }
    const int32_t number = regNumber(nodes, index);
    for (const RegisterListRecord& child : found->second.children)
        if (child.RegNr == number) return child.nameText();
    return nodeText(index);
}

QStringList RegisterExport::pupilListLines(QStringList& notCarried) const {
    const RegisterNodes& nodes = window_.model().nodes;
    std::map<int, RegisterList> lists;
    QStringList lines;
    for (int i = 2; i <= lastNode(); ++i) {
        const int32_t number = regNumber(nodes, i);
        const int level = ItemLevel(number);
        const QString name = storedName(i, lists);
        if (!readsBack(level, name)) notCarried << vb::Hex(number) + u' ' + trimBlanks(name);
        const QString mark = level == 2 ? ClassMark : level == 3 ? GroupMark : QString();
        lines << mark + name;
    }
    return lines;
}

void RegisterExport::print() {
    const std::optional<QString> chosen =
        platform::UserDialogs::current().choosePrinter(tx(TextPrinter));
    if (!chosen) return;
    std::unique_ptr<LinePrinter> out = printer ? printer(*chosen) : nullptr;
    if (!out) return tell(filled(TextNoPrinter, *chosen));
    const QString margin(PrintMargin, u' ');
    const QString folder = reg().Folder;
    out->setBold(true);
    for (int i = 0; i < HeadingLines; ++i)
        out->printLine(QString());
    out->printLine(margin + tx(TextContents) + u' ' + folder);
    out->printLine(QString());
    int onPage = 0, page = 1;
    for (const QString& line : contentsLines(true)) {
        out->printLine(line);
        if (++onPage < NodeLinesPerPage) continue;
        for (int i = 0; i < FooterSpacing; ++i)
            out->printLine(QString());
        out->printLine(margin + the::texts().FyllI(TextPage, QString::number(page)));
        ++page;
        onPage = 0;
        out->newPage();
        out->printLine(margin + folder);
    }
    if (!out->endDocument()) tell({tx(TextNotPrinted), TextNotPrinted});
}

void RegisterExport::writeTextFile(int mode) {
    // A pupil list is written only when every name reads back from it as
    // it is.
    QStringList notCarried;
    const QStringList lines = mode == 2 ? contentsLines(false) : pupilListLines(notCarried);
    if (!notCarried.isEmpty())
        return tell(filled(TextNotCarried, notCarried.join(QStringLiteral(", "))));
    platform::UserDialogs& dialogs = platform::UserDialogs::current();
    const std::optional<QString> chosen = dialogs.chooseFile(
        platform::FileDialogKind::Save, QString(), QStringLiteral("*.*|*.*"), reg().Folder);
    if (!chosen || chosen->isEmpty()) return;
    QString path = *chosen;
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".txt");
    const QString real = paths::resolve(path);
    if (platform::fileExists(real) &&
        dialogs.message({tx(TextOverwrite), TextOverwrite},
                        {the::texts().caption(QStringLiteral("Nej")),
                         the::texts().caption(QStringLiteral("Ja"))}) != 2)
        return;
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += platform::toCp1252(line + LineEnd);
    if (!platform::writeWholeFile(real, bytes)) tell(filled(TextNotWritten, path));
}

void RegisterExport::ImportElevfil() {
    RegisterContext& r = reg();
    clsGeneral& general = the::general();
    // The questions come first; nothing is erased before the file has been
    // chosen and read.
    bool erase = false;
    if (r.Path[0].ChildCount >= 1 &&
        general.MyMsgBox({tx(TextKeepClasses), TextKeepClasses}, mb::YesNo) != mb::Yes &&
        general.existfile(r.Folder + u'*')) {
        if (general.MyMsgBox(filled(TextEraseOldFiles, r.Folder), mb::OKCancel) != mb::OK)
            return tell({tx(TextAborted), TextAborted});
        erase = true;
    }
    const std::optional<QString> chosen = platform::UserDialogs::current().chooseFile(
        platform::FileDialogKind::Open, QString(),
        QStringLiteral("Alla filer (*.*)|*.*|textfiler (*.txt)|*.txt"), r.Folder);
    if (!chosen || chosen->isEmpty()) return;
    QStringList lines;
    std::vector<Class> classes;
    const int kept = erase ? 0 : std::max<int>(r.Path[0].ChildCount, 0);
    if (std::optional<Prompt> wrong = readListFile(*chosen, lines)) return tell(*wrong);
    if (std::optional<Prompt> wrong = readPupilList(lines, kept, classes)) return tell(*wrong);

    if (erase && general.RemoveIfExists(r.Folder + u'*' + r.Ext, true) == -99) {
        window_.rebuildTree(); // what went is gone
        return;
    }
    // The new classes follow the kept ones (none after erasing).
    r.Path[0].ChildCount = static_cast<int16_t>(kept);
    PupilListWriter(r).write(classes);
    window_.rebuildTree();
}

} // namespace talvix

#include "registertree/PrintAll.h"

#include "core/Globals.h"
#include "core/Hourglass.h"
#include "core/ITexts.h"
#include "core/clsGeneral.h"
#include "platform/Dialogs.h"
#include "platform/FileOps.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Vb.h"
#include "registertree/BuildRegisterTree.h"
#include "registertree/ExerciseDocumentation.h"
#include "registertree/GSelectView.h"
#include "registertree/IRegisterTreeRules.h"
#include "registertree/RegisterContext.h"
#include "registertree/RegisterFiles.h"
#include "registertree/RegisterListRecord.h"
#include "registertree/RegisterNodes.h"
#include "registertree/RegisterTreeModel.h"

#include <QStringList>
#include <algorithm>
#include <optional>

namespace talvix {

namespace paths = platform::paths;
namespace vb = platform::vb;
namespace mb = platform::mb;
using platform::Prompt;

PrintAllParts& the::printAllParts() {
    static PrintAllParts parts;
    return parts;
}

namespace {

struct WorkFolderOnly : IExerciseDocumentation::ReadingPlace {
    explicit WorkFolderOnly(QString folder) : workdir(std::move(folder)) {}
    QString workdir;
};

} // namespace

std::unique_ptr<IExerciseDocumentation::ReadingPlace> IExerciseDocumentation::readingPlace() const {
    return std::make_unique<WorkFolderOnly>(Workdir());
}

void IExerciseDocumentation::restoreReadingPlace(const ReadingPlace& place) {
    if (const auto* kept = dynamic_cast<const WorkFolderOnly*>(&place)) setWorkdir(kept->workdir);
}

void IExerciseDocumentation::readFrom(int32_t, const QString& folder) {
    setWorkdir(folder);
}

namespace {

constexpr int TextWhere = 305;
constexpr int TextPrinter = 306;
constexpr int TextFile = 307;
constexpr int TextNotAtAll = 308;
constexpr int TextHeadings = 310;
constexpr int TextRemoveFormatting = 311;
constexpr int TextDocumentation = 312;
constexpr int TextTypeOfExercise = 313;
constexpr int TextIntro = 314;
constexpr int TextMainText = 315;
constexpr int TextOverwrite = 355;
constexpr int TextSpareButtons = 899;
constexpr int TextNotWritten = 4621; // "The file ] could not be written."
constexpr int TextDatabase = 4681;   // "Database (one line per exercise)?"
constexpr int TextNotRead = 4682;    // "These exercises could not be read and are left out: ]"

constexpr int MultipleChoice = 4;
constexpr int FirstCountedLine = 2; // the line whose first word ends line 1
constexpr int NamedLevels = 4;      // root, chapter, topic, exercise

const QString LineEnd = QStringLiteral("\r\n");

QString tx(int number) {
    return the::texts().tx(number);
}

QString caption(const char* name) {
    return the::texts().caption(QString::fromLatin1(name));
}

// Characters the markup treatment and the background filter take off one
// at a time: "#", "@", "«", "¬" and the soft hyphen.
bool isMarkChar(QChar c) {
    return c == u'#' || c == u'@' || c == u'\u00AB' || c == u'\u00AC' || c == u'\u00AD';
}

QString withoutLeadingStars(const QString& text) {
    qsizetype n = 0;
    while (n < text.size() && text[n] == u'*')
        ++n;
    return text.mid(n);
}

struct Choices {
    bool toPrinter = false;
    QString printer;
    QString file; // the real path of the text file
    bool headings = false;
    bool removeFormatting = false;
    bool recordForm = false;
};

// The text of one exercise as the file takes it.
class ExerciseText {
public:
    ExerciseText(const IExerciseDocumentation& exercise, const Choices& choices)
        : ex_(exercise), c_(choices),
          separator_(choices.recordForm ? QStringLiteral("\t") : QStringLiteral("\r")) {}

    QString text(const RegisterContext& book, int32_t number) const;

private:
    bool readable() const { return !c_.recordForm; }
    // A record field keeps to its line: its line breaks and tabs become
    // blanks.
    QString field(QString value) const;
    void mainText(QString& out) const;
    void multipleChoice(QString& out) const;
    void textLineEnd(QString& out, int word, int& line) const;
    void pageParts(QString& out) const;

    const IExerciseDocumentation& ex_;
    const Choices& c_;
    const QString separator_;
};

QString ExerciseText::field(QString value) const {
    if (c_.recordForm)
        for (QChar& ch : value)
            if (ch == u'\r' || ch == u'\n' || ch == u'\t') ch = u' ';
    return value;
}

QString ExerciseText::text(const RegisterContext& book, int32_t number) const {
    QString out;
    if (readable()) out += LineEnd + LineEnd;
    if (c_.headings) out += tx(TextDocumentation) + LineEnd;
    for (int level = 0; level < NamedLevels; ++level)
        out += field(trimBlanks(book.Path[level].Name)) + separator_;
    out += vb::Hex(number) + separator_;
    if (readable()) out += LineEnd;
    if (c_.headings) out += tx(TextTypeOfExercise);
    out += field(ex_.excnamn()) + separator_;
    if (readable()) out += LineEnd;
    if (c_.headings) out += tx(TextIntro) + LineEnd;
    out += field(ex_.Intro()) + separator_;
    if (readable()) out += LineEnd;
    if (c_.headings) out += tx(TextMainText) + LineEnd;
    const bool choice = ex_.Typ() == MultipleChoice;
    if (choice)
        multipleChoice(out);
    else
        mainText(out);
    if (c_.recordForm || choice) out += separator_;
    if (c_.recordForm) return out + LineEnd;
    pageParts(out);
    return out;
}

// In the readable form a text line of the exercise ends after its last
// word: the word before the first word of the counted line.
void ExerciseText::textLineEnd(QString& out, int word, int& line) const {
    const std::optional<int> first = ex_.FirstOrd(line);
    if (first && word + 1 >= *first) {
        out += LineEnd;
        ++line;
    }
}

void ExerciseText::mainText(QString& out) const {
    const bool gapText = ex_.IsDiktut() && ex_.SubLuck();
    int line = FirstCountedLine;
    for (int k = 1; k <= ex_.AntalOrd(); ++k) {
        QString word = ex_.kOrd(k);
        if (!c_.headings) word = withoutLeadingStars(word);
        if (c_.removeFormatting && word.size() >= 2) {
            QString mark;
            word = printall::markupTreatment(word, ex_.IsFlytt(), mark);
            // A gap text marks its gaps the other way round.
            if (gapText) mark = mark.isEmpty() ? QStringLiteral("*") : QString();
            word += mark;
        }
        out += field(word) + u' ';
        if (readable()) textLineEnd(out, k, line);
    }
}

// An item is written in pieces, each up to and including its blank, and
// each followed by a blank of its own.
void ExerciseText::multipleChoice(QString& out) const {
    int line = FirstCountedLine;
    for (int k = 1; k <= ex_.AntalOrd(); ++k) {
        const QString item = ex_.kOrd(k);
        for (qsizetype from = 0; from < item.size();) {
            const qsizetype blank = item.indexOf(u' ', from);
            const qsizetype end = blank < 0 ? item.size() : blank + 1;
            QString piece = item.mid(from, end - from);
            if (!c_.headings) piece = withoutLeadingStars(piece);
            out += field(piece) + u' ';
            from = end;
        }
        if (!readable()) continue;
        out += LineEnd;
        textLineEnd(out, k, line);
    }
}

// The closing text, the background texts and the buttons (readable form).
void ExerciseText::pageParts(QString& out) const {
    const QString closing = ex_.Avslut();
    if (!closing.isEmpty()) {
        if (c_.headings) out += caption("Avslutning");
        out += closing + LineEnd;
    }
    out += LineEnd;
    for (int k = 1; k <= ex_.backgroundTexts(); ++k) {
        if (c_.headings) out += caption("Bakgrundstext") + QString::number(k) + LineEnd;
        out += printall::backgroundFilter(ex_.btx(k)) + LineEnd;
    }
    for (int k = 1; k <= ex_.antalknappar(); ++k) {
        if (c_.headings) out += tx(TextSpareButtons) + u' ' + QString::number(k) + LineEnd;
        const DocumentedButton button = ex_.PKnapp(k);
        QString display = button.DisplayText;
        if (display.size() >= printall::DisplayTextRoom)
            display = display.left(printall::DisplayTextRoom) + QStringLiteral("...");
        out += button.Caption + LineEnd + display + LineEnd + button.LinkB + LineEnd +
               button.LinkX + LineEnd;
    }
    out += LineEnd;
}

// The exercise header, BookRegister and the exercise the model reads with
// its folders as they were before the run, put back when it ends,
// whichever way.
class PutBack {
public:
    explicit PutBack(IExerciseDocumentation& exercise)
        : ex_(exercise), header_(exercise.headerCopy()), book_(the::registers().BookRegister),
          place_(exercise.readingPlace()) {}
    ~PutBack() {
        ex_.restoreHeader(header_);
        the::registers().BookRegister = book_;
        if (place_) ex_.restoreReadingPlace(*place_);
    }
    PutBack(const PutBack&) = delete;
    PutBack& operator=(const PutBack&) = delete;

private:
    IExerciseDocumentation& ex_;
    const QByteArray header_;
    const RegisterContext book_;
    const std::unique_ptr<IExerciseDocumentation::ReadingPlace> place_;
};

void tell(const Prompt& prompt) {
    the::general().MyMsgBox(prompt);
}

// The printer or the text file (made empty at once); nothing when the
// user ends the command.
std::optional<Choices> askOutput() {
    platform::UserDialogs& dialogs = platform::UserDialogs::current();
    Choices c;
    const int where = dialogs.message({tx(TextWhere), TextWhere},
                                      {tx(TextPrinter), tx(TextFile), tx(TextNotAtAll)});
    if (where == 1) {
        const std::optional<QString> printer = dialogs.choosePrinter(tx(TextPrinter));
        if (!printer) return std::nullopt;
        c.toPrinter = true;
        c.printer = *printer;
        return c;
    }
    if (where != 2) return std::nullopt;
    const std::optional<QString> chosen =
        dialogs.chooseFile(platform::FileDialogKind::Save, QString(), QString(), QString());
    if (!chosen || chosen->isEmpty()) return std::nullopt;
    c.file = paths::resolve(*chosen);
    if (platform::fileExists(c.file) &&
        dialogs.message({tx(TextOverwrite), TextOverwrite}, {caption("Ja"), caption("Nej")}) != 1)
        return std::nullopt;
    if (!platform::writeWholeFile(c.file, QByteArray())) {
        tell({the::texts().FyllI(TextNotWritten, c.file), TextNotWritten});
        return std::nullopt;
    }
    const int headings = dialogs.message({tx(TextHeadings), TextHeadings},
                                         {caption("Nej"), caption("Ja"), caption("avbryt")});
    if (headings != 1 && headings != 2) return std::nullopt;
    c.headings = headings == 2;
    return c;
}

std::optional<Choices> ask() {
    std::optional<Choices> c = askOutput();
    if (!c) return std::nullopt;
    const clsGeneral& general = the::general();
    c->removeFormatting =
        general.MyMsgBox({tx(TextRemoveFormatting), TextRemoveFormatting}, mb::YesNo) == mb::Yes;
    // The record form is the file's; the printer is not asked about it.
    if (c->removeFormatting && !c->toPrinter)
        c->recordForm = general.MyMsgBox({tx(TextDatabase), TextDatabase}, mb::YesNo) == mb::Yes;
    return c;
}

} // namespace

// ---- The two tables ------------------------------------------------------------

// First character    The word loses                        Then
// "#" "@" "«" "¬" soft hyphen "}"   that character         go on
// "*"                that character; the mark becomes "*"  go on
// "{{"               3 characters                          go on
// "{["               4 characters                          go on
// "{" other, move exercise: 2 characters (1 when the word has at most 2)  go on
// "{" other, any other exercise: 1 character               stop
// "[["               3 characters                          go on
// "]]"               4 characters                          go on
// anything else, a single "[" or "]" among them: nothing   stop
QString printall::markupTreatment(const QString& word, bool moveExercise, QString& mark) {
    QString w = word;
    while (!w.isEmpty()) {
        const QChar first = w[0];
        const QChar next = w.size() > 1 ? w[1] : QChar();
        qsizetype drop = 1;
        bool goOn = true;
        if (first == u'*') {
            mark = QStringLiteral("*");
        } else if (first == u'{') {
            if (next == u'{')
                drop = 3;
            else if (next == u'[')
                drop = 4;
            else if (moveExercise)
                drop = w.size() > 2 ? 2 : 1;
            else
                goOn = false;
        } else if (first == u'[' && next == u'[') {
            drop = 3;
        } else if (first == u']' && next == u']') {
            drop = 4;
        } else if (!isMarkChar(first) && first != u'}') {
            break;
        }
        w = w.mid(std::min(drop, w.size()));
        if (!goOn) break;
    }
    return w;
}

// At position i             Effect
// "#" "@" "«" "¬" soft hyphen   skipped, i + 1
// "{{"                      skipped with the two characters after it, i + 3
// "{["                      skipped with the three characters after it, i + 4
// "{" other                 skipped, i + 1
// "[["                      skipped with the two characters after it, i + 3
// "]]"                      skipped with the three characters after it, i + 4
// anything else ("}", "*", a single "[" or "]")   copied, i + 1
QString printall::backgroundFilter(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const QChar at = text[i];
        const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
        if (isMarkChar(at))
            i += 1;
        else if (at == u'{')
            i += next == u'{' ? 3 : next == u'[' ? 4 : 1;
        else if (at == u'[' && next == u'[')
            i += 3;
        else if (at == u']' && next == u']')
            i += 4;
        else
            out += text[i++];
    }
    return out;
}

// ---- The run ---------------------------------------------------------------------

PrintAll::PrintAll(IRegisterTreeRules& window) : window_(window) {}

void PrintAll::cmdSkrivallt() {
    IExerciseDocumentation& ex = *the::printAllParts().exercise;
    std::optional<Choices> c = ask();
    if (!c) return;
    const RegisterContext& r = the::registers().WorkingRegister;
    QStringList unread;
    QString document;
    {
        PutBack putBack(ex);
        if (r.IsContents) {
            hourglass::Scope busy;
            RegisterContext& book = the::registers().BookRegister;
            const RegisterNodes& nodes = window_.model().nodes;
            const QString prefix =
                DataPrefix(r, the::registerTreeParts().book->Xprefix2(), r.Folder);
            const ExerciseText layout(ex, *c);
            const int last = std::min(window_.model().NodeCount, nodes.count());
            for (int i = 1; i <= last; ++i) {
                window_.model().CurrentNode = i;
                const int32_t number = regNumber(nodes, i);
                book.Path[ItemLevel(number) - 1].Name =
                    nodes.text(i).leftJustified(RegisterListRecord::NameLength, u' ', true);
                const QString folder = prefix + vb::Hex(number);
                if (!isLeafRegNr(number) || prefix.isEmpty() || !the::general().Existdir(folder))
                    continue;
                ex.readFrom(number, paths::asFolder(paths::resolve(folder)));
                const int16_t marking = ex.markingOptions();
                const bool read = ex.ReadData();
                if (read) ex.SplitW();
                ex.setMarkingOptions(marking);
                if (!read) {
                    unread << vb::Hex(number) + u' ' + trimBlanks(nodes.text(i));
                    continue;
                }
                if (c->toPrinter) {
                    book.Path[3].RegNr = number;
                    ex.Skrivutövning(c->printer, c->removeFormatting);
                } else {
                    document += layout.text(book, number);
                }
            }
        }
    }
    if (!c->toPrinter && !document.isEmpty() &&
        !platform::writeWholeFile(c->file, platform::toCp1252(document)))
        tell({the::texts().FyllI(TextNotWritten, c->file), TextNotWritten});
    if (!unread.isEmpty())
        tell({the::texts().FyllI(TextNotRead, unread.join(QStringLiteral(", "))), TextNotRead});
}

} // namespace talvix

#include "core/clsGeneral.h"

#include "core/Exit.h"
#include "core/Globals.h"
#include "core/IMessageDisplay.h"
#include "core/ITexts.h"
#include "core/Instances.h"
#include "platform/Clock.h"
#include "platform/FileOps.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Rtf.h"
#include "platform/Vb.h"

#include <QHash>
#include <QObject>
#include <QProcess>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace talvix {

namespace {

namespace paths = platform::paths;

bool hasWildcards(const QString& part) {
    return part.contains(u'?') || part.contains(u'*');
}

bool hidden(const QString& part) {
    return part.startsWith(u'.');
}

// What a failed delete tells the user after the file's name.
const QString RemoveFailed = QStringLiteral("Path/File access error");

// The plain files that name stands for (real paths); hidden names never.
QStringList lookUp(const QString& name, bool wildcards) {
    const QString part = paths::lastPart(name);
    if (part.isEmpty() || hidden(part)) return {};
    if (!wildcards || !hasWildcards(part)) {
        const QString real = paths::resolve(name);
        return paths::isFile(real) ? QStringList{real} : QStringList{};
    }
    const QString given = paths::parentFolder(name);
    const QString folder = given.isEmpty() ? QStringLiteral("./") : paths::resolve(given);
    QStringList out;
    for (const QString& n : paths::list(folder, part))
        if (!hidden(n)) out << paths::join(folder, n);
    return out;
}

std::optional<double> asNumber(const QString& text) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok) return std::nullopt;
    return v;
}

} // namespace

bool clsGeneral::Existdir(const QString& path) const {
    const QString p = paths::withoutSlash(path);
    return !p.isEmpty() && paths::isFolder(p);
}

bool clsGeneral::existfile(const QString& name) const {
    return !name.isEmpty() && !lookUp(name, true).isEmpty();
}

int clsGeneral::RemoveIfExists(const QString& name, bool wildcards) const {
    if (name.isEmpty()) return 0;
    const QStringList found = lookUp(name, wildcards);
    if (found.isEmpty()) return 0;
    for (const QString& f : found) {
        if (platform::removeFile(f)) continue;
        platform::UserDialogs::current().msgBox(name + QStringLiteral(":  ") + RemoveFailed,
                                                platform::mb::OKOnly, QString());
        return -99;
    }
    return -1;
}

QString clsGeneral::RemoveLastChar(const QString& text) const {
    return text.chopped(text.isEmpty() ? 0 : 1);
}

QString clsGeneral::RemoveLastChar(const QString& text, const QString& tail) const {
    if (tail.isEmpty() || !text.endsWith(tail, Qt::CaseInsensitive)) return text;
    return text.chopped(tail.size());
}

QString clsGeneral::EnsureChar(const QString& text, const QString& ch, int where) const {
    QString out = text;
    if ((where & 1) && !out.startsWith(ch)) out.prepend(ch);
    if ((where & 2) && !out.endsWith(ch)) out.append(ch);
    return out;
}

QString clsGeneral::AdjustName(const QString& name) const {
    // Only blanks are trimmed, as the stored names were written; a leading
    // tab becomes a leading blank.
    qsizetype from = 0, to = name.size();
    while (from < to && name[from] == u' ')
        ++from;
    while (to > from && name[to - 1] == u' ')
        --to;
    QString out;
    out.reserve(to - from);
    for (QChar c : QStringView(name).mid(from, to - from)) {
        if (c == u'\t')
            out += u' ';
        else if (c == u'\\')
            out += QString(8 - (out.size() + 1) % 8, u' ');
        else
            out += c;
    }
    return out;
}

void clsGeneral::Wait(double seconds, bool doEvents) const {
    // What is left below a microsecond counts as waited: a clock that counts
    // in floating seconds cannot add less than its own precision, and would
    // be asked for that remainder for ever.
    constexpr double Done = 1e-6;
    auto& clock = platform::Clock::current();
    const double start = clock.monotonic();
    for (double left = seconds; left > Done; left = seconds - (clock.monotonic() - start))
        clock.sleep(left, doEvents);
}

QStringList clsGeneral::ReadLinesFromFile(const QString& name) const {
    QByteArray bytes;
    if (name.isEmpty() || !platform::readWholeFile(paths::resolve(name), bytes)) return {};
    if (bytes.isEmpty()) return {};
    QStringList lines = platform::fromCp1252(bytes).split(u'\n');
    if (lines.last().isEmpty()) lines.removeLast(); // the last line's own end
    for (QString& l : lines)
        if (l.endsWith(u'\r')) l.chop(1);
    bool ok = false;
    const qlonglong n = lines.first().trimmed().toLongLong(&ok);
    const qlonglong keep = (ok && n > 0) ? std::min<qlonglong>(n, lines.size() - 1) : 0;
    return lines.mid(0, keep + 1);
}

InstructionsAside::InstructionsAside() {
    if (IMessageDisplay* d = the::display()) hidden_ = d->HideRTF(false);
}

InstructionsAside::~InstructionsAside() {
    if (IMessageDisplay* d = the::display(); d && hidden_) d->ShowAgainRTF();
}

int clsGeneral::MyMsgBox(const platform::Prompt& prompt, int buttons, const QString& title) const {
    InstructionsAside aside;
    return platform::UserDialogs::current().msgBox(prompt, buttons, title);
}

QString clsGeneral::MyInputBox(const platform::Prompt& prompt, const QString& title,
                               const QString& defaultValue) const {
    InstructionsAside aside;
    return platform::UserDialogs::current()
        .inputBox(prompt, title, defaultValue, false)
        .value_or(QString());
}

void clsGeneral::ExitTalvix() const {
    exitProgram();
}

void clsGeneral::Setbit(int32_t& word, int32_t mask, bool value) const {
    word = (word & ~mask) | (mask & (value ? -1 : 0));
}

QString clsGeneral::ReplaceAll(const QString& text, const QString& find,
                               const QString& repl) const {
    if (find.isEmpty() || find.size() != repl.size()) return text;
    return QString(text).replace(find, repl);
}

int clsGeneral::CountOccurrences(const QString& text, const QString& part) const {
    if (part.isEmpty()) return 0;
    int count = 0;
    for (qsizetype at = text.indexOf(part, 1, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(part, at + 1, Qt::CaseInsensitive))
        ++count;
    return count;
}

int16_t clsGeneral::GetCode(int textNumber) const {
    auto& texts = the::texts();
    for (;;) {
        const QString answer = MyInputBox({texts.tx(textNumber), textNumber}).trimmed();
        if (answer.isEmpty()) return -1;
        const auto v = asNumber(answer);
        if (!v) {
            MyMsgBox({texts.tx(3011), 3011});
        } else if (*v < 0 || *v > 9999) {
            MyMsgBox({texts.tx(3010), 3010});
        } else {
            return static_cast<int16_t>(platform::vb::roundHalfEven(*v));
        }
    }
}

void clsGeneral::ExecCmd(const QString& commandLine, bool doEvents) const {
    QStringList args = QProcess::splitCommand(commandLine);
    if (args.isEmpty()) return;
    const QString program = args.takeFirst();
    ExecCmd(program, args, doEvents);
}

void clsGeneral::ExecCmd(const QString& program, const QStringList& arguments,
                         bool doEvents) const {
    if (program.isEmpty()) return;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start();
    if (!process.waitForStarted()) return;
    auto& clock = platform::Clock::current();
    while (process.state() != QProcess::NotRunning)
        if (!process.waitForFinished(50) && doEvents) clock.processEvents();
}

QString clsGeneral::doubleAmpersands(const QString& text) const {
    return QString(text).replace(u'&', QStringLiteral("&&"));
}

void EnsureEnding(QString& text, const QString& suffix) {
    if (!text.endsWith(suffix, Qt::CaseInsensitive)) text += suffix;
}

namespace {

bool inCp1252(QChar c) {
    return c == u'?' || platform::toCp1252(QString(c)) != "?";
}

// The codes 128 to 255 of the code page of a font character set, by the
// character each stands for there, as the RTF reader reads each code as a
// \'hh escape in such a font. A code that is no character of its own there
// (a lead byte of a two-byte code page, a gap in the table) is left out.
QHash<char16_t, char> upperHalf(int charset) {
    QByteArray rtf =
        "{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset" + QByteArray::number(charset) + " X;}}\\f0 ";
    for (int code = 0x80; code <= 0xFF; ++code)
        rtf += "\\'" + QByteArray::number(code, 16) + "\\tab ";
    QHash<char16_t, char> out;
    const QStringList read = platform::rtf::plainText(rtf + '}').split(u'\t');
    for (int code = 0x80; code <= 0xFF && code - 0x80 < read.size(); ++code) {
        const QString& c = read[code - 0x80];
        if (c.size() == 1 && c[0] != QChar::ReplacementCharacter)
            out.insert(c[0].unicode(), static_cast<char>(code));
    }
    return out;
}

} // namespace

QString clsGeneral::RTF2ANSI(const QTextDocument& box, int charset) const {
    const QString text = box.toPlainText();
    std::optional<QHash<char16_t, char>> codes; // made when first needed
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += u'?'; // no code page of one byte holds it
            ++i;
        } else if (inCp1252(c)) {
            out += c;
        } else {
            if (!codes) codes = upperHalf(charset);
            const auto code = codes->constFind(c.unicode());
            out += code == codes->cend() ? QStringLiteral("?")
                                         : platform::fromCp1252(QByteArray(1, *code));
        }
    }
    return out;
}

void clsGeneral::ReScaleRichText(QTextDocument& box, float factor) const {
    if (!(factor > 0.0f) || !std::isfinite(factor)) return;
    struct Stretch {
        int from, length;
        double size;
    };
    // Sizes first, changes after: a changed stretch may merge with the next.
    std::vector<Stretch> stretches;
    const double fallback = box.defaultFont().pointSizeF();
    for (QTextBlock block = box.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (!f.isValid()) continue;
            const QTextCharFormat format = f.charFormat();
            const double size =
                format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize() : fallback;
            if (size > 0)
                stretches.push_back({f.position(), f.length(), size * static_cast<double>(factor)});
        }
    }
    QTextCursor cursor(&box);
    cursor.beginEditBlock();
    for (const Stretch& s : stretches) {
        cursor.setPosition(s.from);
        cursor.setPosition(s.from + s.length, QTextCursor::KeepAnchor);
        QTextCharFormat size;
        size.setFontPointSize(s.size);
        cursor.mergeCharFormat(size);
    }
    cursor.endEditBlock();
}

void clsGeneral::SetLabelcaption(QObject* label, const QString& text) const {
    if (label) label->setProperty("text", doubleAmpersands(text));
}

clsGeneral& the::general() {
    static std::unique_ptr<clsGeneral> made;
    return single(made);
}

} // namespace talvix

#include "platform/Ini.h"

#include "platform/FileOps.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>
#include <array>
#include <ctime>
#include <mutex>
#include <sys/stat.h>

namespace talvix::platform::ini {

namespace {

// ---- Windows-1252 -------------------------------------------------------

// One UTF-16 unit per byte, built once from the system's decoder, so a byte
// offset in the file is a character offset in the decoded text.
const std::array<char16_t, 256>& cp1252Table() {
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> t{};
        QStringDecoder decoder("windows-1252");
        for (int b = 0; b < 256; ++b) {
            const char byte = static_cast<char>(b);
            const QString s =
                decoder.isValid() ? decoder.decode(QByteArrayView(&byte, 1)) : QString(QChar(b));
            t[b] = s.size() == 1 ? s.at(0).unicode() : char16_t(b);
        }
        return t;
    }();
    return table;
}

QString decode(QByteArrayView bytes) {
    const auto& table = cp1252Table();
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        d[i] = QChar(table[static_cast<uchar>(bytes[i])]);
    return out;
}

QByteArray encode(const QString& text) {
    QStringEncoder encoder("windows-1252");
    if (!encoder.isValid()) return text.toLatin1();
    return encoder.encode(text);
}

// ---- Names --------------------------------------------------------------

// Simple case folding, one unit for one unit (covers Latin-1 and the
// Windows-1252 extras Š Œ Ž Ÿ).
void foldInto(QChar* d, QStringView s) {
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        if (c < 0x80)
            d[i] = QChar(c >= 'A' && c <= 'Z' ? char16_t(c + 32) : c);
        else if (QChar::isSurrogate(c))
            d[i] = QChar(c);
        else
            d[i] = QChar(char16_t(QChar::toCaseFolded(char32_t(c))));
    }
}

QStringView blanksTrimmed(QStringView s) {
    while (!s.isEmpty() && (s.front() == u' ' || s.front() == u'\t'))
        s = s.sliced(1);
    while (!s.isEmpty() && (s.back() == u' ' || s.back() == u'\t'))
        s.chop(1);
    return s;
}

QString fold(QStringView s) {
    QString out(s.size(), Qt::Uninitialized);
    foldInto(out.data(), s);
    return out;
}

// The lookup key of a value: folded section, NUL, folded key.
QString valueKey(QStringView section, QStringView key) {
    section = blanksTrimmed(section);
    key = blanksTrimmed(key);
    QString out(section.size() + 1 + key.size(), Qt::Uninitialized);
    foldInto(out.data(), section);
    out[section.size()] = QChar(0);
    foldInto(out.data() + section.size() + 1, key);
    return out;
}

// ---- Parsed file --------------------------------------------------------

enum class Kind : quint8 { Other, Section, Key };

// One line of the file as byte offsets into the raw content.
struct Line {
    qsizetype begin = 0;
    qsizetype end = 0;        // end of the text, before the line end
    qsizetype next = 0;       // start of the next line
    qsizetype valueBegin = 0; // key lines: first byte of the value
    Kind kind = Kind::Other;
    qsizetype nameBegin = 0; // section or key name as written, trimmed
    qsizetype nameEnd = 0;
};

struct Parsed {
    QByteArray raw;
    std::vector<Line> lines;
    QHash<QString, QString> values;     // valueKey -> value as read
    QHash<QString, qsizetype> sections; // folded name -> header line of its first occurrence
    QByteArray eol = "\r\n";            // line end for lines we add: the file's first one
};

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

QByteArrayView trimmed(QByteArrayView v) {
    while (!v.isEmpty() && isBlank(v.front()))
        v = v.sliced(1);
    while (!v.isEmpty() && isBlank(v.back()))
        v.chop(1);
    return v;
}

QString valueOf(QByteArrayView v) {
    const qsizetype nul = v.indexOf('\0');
    if (nul >= 0) v.truncate(nul);
    v = trimmed(v);
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.sliced(1, v.size() - 2);
    return decode(v.first(std::min<qsizetype>(v.size(), MaxValueLength)));
}

QByteArray lineEndOf(const QByteArray& raw) {
    const qsizetype lf = raw.indexOf('\n');
    return lf < 0 || (lf > 0 && raw[lf - 1] == '\r') ? QByteArray("\r\n") : QByteArray("\n");
}

// Sets kind and name of a line whose line offsets are set.
void classify(const QByteArray& raw, Line& line) {
    const QByteArrayView text(raw.constData() + line.begin, line.end - line.begin);
    const QByteArrayView t = trimmed(text);
    if (t.isEmpty() || t.front() == ';' || t.front() == '#') return;
    if (t.front() == '[') {
        const qsizetype close = t.indexOf(']');
        if (close < 0) return;
        const QByteArrayView name = trimmed(t.sliced(1, close - 1));
        line.kind = Kind::Section;
        line.nameBegin = name.data() - raw.constData();
        line.nameEnd = line.nameBegin + name.size();
    } else {
        const qsizetype eq = text.indexOf('=');
        if (eq < 0) return;
        const QByteArrayView key = trimmed(text.first(eq));
        if (key.isEmpty()) return;
        line.kind = Kind::Key;
        line.nameBegin = key.data() - raw.constData();
        line.nameEnd = line.nameBegin + key.size();
        line.valueBegin = line.begin + eq + 1;
        while (line.valueBegin < line.end && isBlank(raw[line.valueBegin]))
            ++line.valueBegin;
    }
}

QString nameOf(const Parsed& p, const Line& line) {
    return decode(QByteArrayView(p.raw).sliced(line.nameBegin, line.nameEnd - line.nameBegin));
}

// The line's name decoded and folded, appended to out.
void appendFoldedName(QString& out, const Parsed& p, const Line& line) {
    const qsizetype at = out.size(), n = line.nameEnd - line.nameBegin;
    out.resize(at + n);
    QChar* d = out.data() + at;
    const auto& table = cp1252Table();
    for (qsizetype i = 0; i < n; ++i)
        d[i] = QChar(table[static_cast<uchar>(p.raw.at(line.nameBegin + i))]);
    foldInto(d, QStringView(d, n));
}

QString foldedName(const Parsed& p, const Line& line) {
    QString out;
    appendFoldedName(out, p, line);
    return out;
}

Parsed parse(QByteArray raw) {
    Parsed p;
    p.raw = std::move(raw);
    p.eol = lineEndOf(p.raw);
    const qsizetype lineCount = p.raw.count('\n') + 1;
    p.lines.reserve(lineCount);
    p.values.reserve(lineCount);
    QString section;          // folded name of the section being read
    bool firstOfName = false; // whether it is the first section of that name
    for (qsizetype pos = 0; pos < p.raw.size();) {
        Line line;
        line.begin = pos;
        const qsizetype lf = p.raw.indexOf('\n', pos);
        line.next = lf < 0 ? p.raw.size() : lf + 1;
        line.end = lf < 0 ? p.raw.size() : (lf > pos && p.raw.at(lf - 1) == '\r' ? lf - 1 : lf);
        pos = line.next;
        classify(p.raw, line);
        if (line.kind == Kind::Section) {
            section = foldedName(p, line);
            firstOfName = !p.sections.contains(section);
            if (firstOfName) p.sections.insert(section, qsizetype(p.lines.size()));
        } else if (line.kind == Kind::Key && p.sections.isEmpty()) {
            line.kind = Kind::Other; // before any section: not reachable
        } else if (line.kind == Kind::Key && firstOfName) {
            QString k;
            k.reserve(section.size() + 1 + line.nameEnd - line.nameBegin);
            k.append(section).append(QChar(0));
            appendFoldedName(k, p, line);
            if (!p.values.contains(k))
                p.values.insert(k, valueOf(QByteArrayView(p.raw).sliced(
                                       line.valueBegin, line.end - line.valueBegin)));
        }
        p.lines.push_back(std::move(line));
    }
    return p;
}

// The lines of the first section named so: [header, end). header < 0 when absent.
struct Range {
    qsizetype header = -1;
    qsizetype end = -1;
};

Range sectionRange(const Parsed& p, const QString& section) {
    const auto it = p.sections.constFind(fold(blanksTrimmed(section)));
    if (it == p.sections.constEnd()) return {};
    Range r{*it, *it + 1};
    while (r.end < qsizetype(p.lines.size()) && p.lines[r.end].kind != Kind::Section)
        ++r.end;
    return r;
}

qsizetype findKey(const Parsed& p, Range r, const QString& key) {
    const QString k = fold(blanksTrimmed(key));
    for (qsizetype i = r.header + 1; i < r.end; ++i)
        if (p.lines[i].kind == Kind::Key && foldedName(p, p.lines[i]) == k) return i;
    return -1;
}

// ---- Cache --------------------------------------------------------------

// What ::stat says about a file; two equal signatures mean "not changed"
// (nanosecond times; QFileInfo only gives milliseconds).
struct Signature {
    bool exists = false;
    qint64 size = 0, mtime = 0, ctime = 0;
    quint64 dev = 0, ino = 0;
    bool operator==(const Signature&) const = default;
};

qint64 nanos(const timespec& t) {
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

Signature signatureOf(const QByteArray& native) {
    struct stat st;
    if (::stat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
    return {true,
            qint64(st.st_size),
            nanos(st.st_mtim),
            nanos(st.st_ctim),
            quint64(st.st_dev),
            quint64(st.st_ino)};
}

qint64 nowNanos() {
    timespec t;
    clock_gettime(CLOCK_REALTIME, &t);
    return nanos(t);
}

// A file changed this shortly before we read it may change again within the
// same time-stamp tick without its signature showing it; such an entry is
// read again (not parsed again when the bytes are the same) until it is older.
constexpr qint64 RacyWindowNs = 2'000'000'000;

struct Entry {
    QByteArray native;
    Signature sig;
    bool loaded = false;   // sig and parsed describe the file
    bool racy = false;     // see RacyWindowNs
    bool readable = false; // false: the file exists but could not be read
    Parsed parsed;
};

constexpr qsizetype MaxCachedFiles = 64;

class Cache {
public:
    std::mutex lock;

    // The file's current state, read and parsed again only when it changed.
    Entry& current(const QString& path) {
        auto it = entries_.find(path);
        if (it == entries_.end()) {
            if (entries_.size() >= MaxCachedFiles) entries_.clear();
            it = entries_.insert(path, Entry());
            it->native = QFile::encodeName(path);
        }
        Entry& e = *it;
        const Signature sig = signatureOf(e.native);
        if (!e.loaded || e.racy || sig != e.sig) load(path, e, sig);
        return e;
    }

    // After a successful write of data to path.
    void stored(const QString& path, QByteArray data) {
        Entry& e = entries_[path];
        e.sig = signatureOf(e.native);
        e.loaded = e.readable = true;
        e.racy = true; // another writer may have come in between, or follow in the same tick
        e.parsed = parse(std::move(data));
    }

    void clear() { entries_.clear(); }

private:
    static void load(const QString& path, Entry& e, const Signature& sig) {
        const qint64 start = nowNanos();
        QByteArray data;
        e.readable = !sig.exists || readWholeFile(path, data);
        e.loaded = e.readable;
        e.sig = sig;
        e.racy = sig.exists && start - sig.mtime < RacyWindowNs;
        if (!e.readable) data.clear();
        if (e.parsed.raw != data) e.parsed = parse(std::move(data));
    }

    QHash<QString, Entry> entries_;
};

Cache& cache() {
    static Cache c;
    return c;
}

// ---- Editing ------------------------------------------------------------

QByteArray spliced(const QByteArray& raw, qsizetype from, qsizetype to, const QByteArray& with) {
    QByteArray out;
    out.reserve(raw.size() - (to - from) + with.size());
    out.append(QByteArrayView(raw).first(from)).append(with).append(QByteArrayView(raw).sliced(to));
    return out;
}

// Line breaks in a value would start new lines; what reads would see ends there.
QString oneLine(const QString& value) {
    qsizetype cut = value.size();
    for (QChar c : {QChar(u'\r'), QChar(u'\n'), QChar(0)}) {
        const qsizetype i = value.indexOf(c);
        if (i >= 0 && i < cut) cut = i;
    }
    return value.left(cut);
}

// A name that reads back as itself: not empty, on one line, and for a key
// nothing that would make the line a comment, a header or another key.
bool validName(QStringView name, bool isKey) {
    if (name.isEmpty() || oneLine(name.toString()) != name) return false;
    if (!isKey) return !name.contains(u']');
    return !name.contains(u'=') && !QStringView(u"[;#").contains(name.front());
}

QByteArray withKey(const Parsed& p, const QString& section, const QString& key,
                   const QString& value) {
    const QByteArray v = encode(oneLine(value));
    const Range r = sectionRange(p, section);
    const QByteArray k = encode(blanksTrimmed(key).toString());
    if (r.header < 0) {
        QByteArray add;
        if (!p.raw.isEmpty() && !p.raw.endsWith('\n')) add += p.eol;
        add += '[' + encode(blanksTrimmed(section).toString()) + ']' + p.eol + k + '=' + v + p.eol;
        return p.raw + add;
    }
    const qsizetype found = findKey(p, r, key);
    if (found >= 0) return spliced(p.raw, p.lines[found].valueBegin, p.lines[found].end, v);
    qsizetype after = r.header;
    for (qsizetype i = r.header + 1; i < r.end; ++i)
        if (p.lines[i].kind == Kind::Key) after = i;
    const Line& a = p.lines[after];
    const QByteArray lineEnd = a.next == a.end ? p.eol : QByteArray();
    return spliced(p.raw, a.next, a.next, lineEnd + k + '=' + v + p.eol);
}

// Runs an edit on the file's current content and writes the result. The edit
// returns false when there is nothing to change.
template <typename Edit> bool change(const QString& path, Edit edit) {
    Cache& c = cache();
    std::lock_guard guard(c.lock);
    const Entry& e = c.current(path);
    if (!e.readable) return false; // never overwrite what we could not read
    QByteArray data;
    if (!edit(e.parsed, data)) return true;
    if (!e.sig.exists && !folderExists(QFileInfo(path).absolutePath())) return false;
    if (!writeWholeFile(path, data)) return false;
    c.stored(path, std::move(data));
    return true;
}

// Removes the lines [first, last) for which drop() is true.
template <typename Pred>
QByteArray withoutLines(const Parsed& p, qsizetype first, qsizetype last, Pred drop) {
    QByteArray out;
    out.reserve(p.raw.size());
    qsizetype kept = 0; // raw bytes before this are copied or dropped
    for (qsizetype i = first; i < last; ++i) {
        if (!drop(p.lines[i])) continue;
        out.append(QByteArrayView(p.raw).sliced(kept, p.lines[i].begin - kept));
        kept = p.lines[i].next;
    }
    out.append(QByteArrayView(p.raw).sliced(kept));
    return out;
}

} // namespace

QString read(const QString& path, const QString& section, const QString& key,
             const QString& defaultValue) {
    const QString k = valueKey(section, key);
    Cache& c = cache();
    std::lock_guard guard(c.lock);
    const Parsed& p = c.current(path).parsed;
    const auto it = p.values.constFind(k);
    return it == p.values.constEnd() ? defaultValue : *it;
}

bool hasKey(const QString& path, const QString& section, const QString& key) {
    const QString k = valueKey(section, key);
    Cache& c = cache();
    std::lock_guard guard(c.lock);
    return c.current(path).parsed.values.contains(k);
}

bool write(const QString& path, const QString& section, const QString& key, const QString& value) {
    if (!validName(blanksTrimmed(section), false) || !validName(blanksTrimmed(key), true))
        return false;
    return change(path, [&](const Parsed& p, QByteArray& out) {
        out = withKey(p, section, key, value);
        return true;
    });
}

bool write(const QString& path, const QString& section,
           const std::vector<std::pair<QString, QString>>& values) {
    if (!validName(blanksTrimmed(section), false)) return false;
    for (const auto& kv : values)
        if (!validName(blanksTrimmed(kv.first), true)) return false;
    if (values.empty()) return true;
    return change(path, [&](const Parsed& p, QByteArray& out) {
        out = withKey(p, section, values.front().first, values.front().second);
        for (size_t i = 1; i < values.size(); ++i)
            out = withKey(parse(out), section, values[i].first, values[i].second);
        return true;
    });
}

bool removeKey(const QString& path, const QString& section, const QString& key) {
    return change(path, [&](const Parsed& p, QByteArray& out) {
        const Range r = sectionRange(p, section);
        const qsizetype i = r.header < 0 ? -1 : findKey(p, r, key);
        if (i < 0) return false;
        out = spliced(p.raw, p.lines[i].begin, p.lines[i].next, {});
        return true;
    });
}

bool emptySection(const QString& path, const QString& section) {
    return change(path, [&](const Parsed& p, QByteArray& out) {
        const Range r = sectionRange(p, section);
        if (r.header < 0) return false;
        out =
            withoutLines(p, r.header + 1, r.end, [](const Line& l) { return l.kind == Kind::Key; });
        return out != p.raw;
    });
}

bool removeSection(const QString& path, const QString& section) {
    return change(path, [&](const Parsed& p, QByteArray& out) {
        const Range r = sectionRange(p, section);
        if (r.header < 0) return false;
        const qsizetype to =
            r.end < qsizetype(p.lines.size()) ? p.lines[r.end].begin : p.raw.size();
        out = spliced(p.raw, p.lines[r.header].begin, to, {});
        return true;
    });
}

QStringList sections(const QString& path) {
    Cache& c = cache();
    std::lock_guard guard(c.lock);
    const Parsed& p = c.current(path).parsed;
    QStringList out;
    for (qsizetype i = 0; i < qsizetype(p.lines.size()); ++i)
        if (p.lines[i].kind == Kind::Section && p.sections.value(foldedName(p, p.lines[i])) == i)
            out << nameOf(p, p.lines[i]);
    return out;
}

std::vector<std::pair<QString, QString>> entries(const QString& path, const QString& section) {
    Cache& c = cache();
    std::lock_guard guard(c.lock);
    const Parsed& p = c.current(path).parsed;
    std::vector<std::pair<QString, QString>> out;
    const Range r = sectionRange(p, section);
    if (r.header < 0) return out;
    const QString prefix = foldedName(p, p.lines[r.header]) + QChar(0);
    QSet<QString> seen;
    for (qsizetype i = r.header + 1; i < r.end; ++i) {
        const Line& l = p.lines[i];
        if (l.kind != Kind::Key) continue;
        const QString folded = foldedName(p, l);
        if (seen.contains(folded)) continue;
        seen.insert(folded);
        out.emplace_back(nameOf(p, l), p.values.value(prefix + folded));
    }
    return out;
}

QStringList keys(const QString& path, const QString& section) {
    QStringList out;
    for (auto& [key, value] : entries(path, section))
        out << key;
    return out;
}

void clearCache() {
    Cache& c = cache();
    std::lock_guard guard(c.lock);
    c.clear();
}

} // namespace talvix::platform::ini

#include "platform/Rtf.h"

#include "platform/CodePage.h"
#include "platform/FileOps.h"
#include "platform/RecordFile.h"
#include "platform/RtfControlWords.h"

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <climits>
#include <map>
#include <vector>

namespace talvix::platform::rtf {
namespace {

constexpr int MaxFallbackChars = 16;
constexpr int MaxTableEntries = 4096;
constexpr int MaxFontNameBytes = 256;

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
int hexValue(char c) {
    if (isDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

QString plainFallback(const QByteArray& bytes) {
    QString text = fromCp1252(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

// ---- Reader state -------------------------------------------------------

struct CharState {
    int font = -1;      // font number; -1 = the \deff font
    int halfPoints = 0; // 0 = not given
    bool bold = false;
    bool italic = false;
    bool strike = false;
    bool hidden = false;
    QTextCharFormat::UnderlineStyle underline = QTextCharFormat::NoUnderline;
    QTextCharFormat::VerticalAlignment vertical = QTextCharFormat::AlignNormal;
    int fore = -1; // colour table index; -1 = automatic
    int back = -1;
    bool operator==(const CharState&) const = default;
};

struct ParaState {
    Qt::Alignment align;                                       // empty = not given
    int left = 0, right = 0, first = 0, before = 0, after = 0; // twips
    std::vector<int> tabs;                                     // stops, twips, increasing
};

enum class Dest { Text, FontTable, ColorTable, Skip };

struct Group {
    CharState chr;
    ParaState para;
    int fallback = 1; // \uc
    Dest dest = Dest::Text;
};

struct Font {
    QString name;
    int codepage = 0; // 0 = the document's
};

// Where the text goes: a document at a cursor, or a plain string.
class Sink {
public:
    virtual ~Sink() = default;
    virtual void text(const QString& text, const QTextCharFormat& format) = 0;
    // The paragraph being read ends with this format.
    virtual void endBlock(const QTextBlockFormat& format) = 0;
    // A new paragraph begins.
    virtual void newBlock() = 0;
};

class DocumentSink : public Sink {
public:
    DocumentSink(QTextCursor& cursor, bool formatFirstBlock)
        : cursor_(cursor), formatBlock_(formatFirstBlock) {}
    void text(const QString& text, const QTextCharFormat& format) override {
        cursor_.insertText(text, format);
    }
    void endBlock(const QTextBlockFormat& format) override {
        if (formatBlock_) cursor_.setBlockFormat(format);
    }
    void newBlock() override {
        cursor_.insertBlock();
        formatBlock_ = true;
    }

private:
    QTextCursor& cursor_;
    bool formatBlock_;
};

// Gives what QTextDocument::toPlainText() would.
class PlainSink : public Sink {
public:
    void text(const QString& text, const QTextCharFormat&) override {
        for (QChar c : text) {
            if (c == QChar::LineSeparator)
                c = u'\n';
            else if (c == QChar::Nbsp)
                c = u' ';
            out += c;
        }
    }
    void endBlock(const QTextBlockFormat&) override {}
    void newBlock() override { out += u'\n'; }

    QString out;
};

// Reads one RTF text (starting "{\rtf") into a sink.
//
// Text bytes are collected and decoded in the code page in force before any
// control word or group change, so that multi-byte code pages decode whole
// characters. Decoded text is gathered into runs of one character state.
// A \par is kept pending until text follows, so that the last one of the
// input can be the sink's own last paragraph.
class Reader {
public:
    Reader(const QByteArray& in, Sink& sink, bool keepLastBreak)
        : in_(in), sink_(sink), keepLastBreak_(keepLastBreak) {}

    void run() {
        while (pos_ < in_.size() && !done_) {
            const char c = in_[pos_++];
            switch (c) {
            case '{':
                openGroup();
                break;
            case '}':
                closeGroup();
                break;
            case '\\':
                escape();
                break;
            case '\r':
            case '\n':
                break;
            default:
                textByte(c, false);
            }
        }
        finish();
    }

private:
    Group& group() { return stack_.back(); }

    void openGroup() {
        if (!stack_.empty()) flushBytes();
        skip_ = 0;
        if (stack_.empty())
            stack_.emplace_back();
        else if (int(stack_.size()) >= MaxDepth)
            ++overflow_;
        else
            stack_.push_back(stack_.back());
    }

    void closeGroup() {
        flushBytes();
        skip_ = 0;
        if (overflow_ > 0) {
            --overflow_;
            return;
        }
        if (group().dest == Dest::FontTable) commitFont();
        if (group().dest == Dest::ColorTable && colourGiven_) commitColour();
        stack_.pop_back();
        done_ = stack_.empty();
    }

    void escape() {
        if (pos_ >= in_.size()) return;
        const char c = in_[pos_];
        if (isLetter(c)) {
            controlWord();
            return;
        }
        ++pos_;
        controlSymbol(c);
    }

    void controlWord() {
        const qsizetype start = pos_;
        while (pos_ < in_.size() && isLetter(in_[pos_]))
            ++pos_;
        // A word longer than any known one is kept one letter too long, so
        // that it matches nothing.
        const QByteArray name =
            in_.mid(start, std::min<qsizetype>(pos_ - start, MaxWordLetters + 1));
        bool negative = false;
        if (pos_ + 1 < in_.size() && in_[pos_] == '-' && isDigit(in_[pos_ + 1])) {
            negative = true;
            ++pos_;
        }
        bool hasParam = false;
        long long value = 0;
        int digits = 0;
        for (; pos_ < in_.size() && isDigit(in_[pos_]); ++pos_) {
            hasParam = true;
            if (digits++ < MaxParamDigits) value = value * 10 + (in_[pos_] - '0');
        }
        if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
        if (negative) value = -value;
        word(name, hasParam, int(std::clamp<long long>(value, INT_MIN, INT_MAX)));
    }

    void controlSymbol(char c) {
        if (c == '\'') {
            hexEscape();
            return;
        }
        if (c == '\\' || c == '{' || c == '}') {
            textByte(c, true);
            return;
        }
        flushBytes();
        if (skip_ > 0) {
            --skip_;
            return;
        }
        switch (c) {
        case '*':
            if (stack_.size() > 1) group().dest = Dest::Skip;
            break;
        case '~':
            addChar(QChar::Nbsp);
            break;
        case '-':
            addChar(QChar::SoftHyphen);
            break;
        case '_':
            addChar(QChar(0x2011));
            break;
        case '\r':
        case '\n':
            if (group().dest == Dest::Text) paragraph();
            break;
        default:
            break;
        }
    }

    // \'hh; with no two hex digits the escape is dropped and what follows
    // is read as text.
    void hexEscape() {
        if (pos_ + 1 >= in_.size()) return;
        const int high = hexValue(in_[pos_]), low = hexValue(in_[pos_ + 1]);
        if (high < 0 || low < 0) return;
        pos_ += 2;
        textByte(char(high * 16 + low), true);
    }

    void word(const QByteArray& name, bool hasParam, int param) {
        flushBytes();
        const WordInfo w = wordInfo(name);
        if (w.kind == Kind::Bin) {
            pos_ += std::clamp<qsizetype>(hasParam ? param : 0, 0, in_.size() - pos_);
            return;
        }
        if (skip_ > 0) {
            --skip_;
            return;
        }
        switch (group().dest) {
        case Dest::Text:
            textWord(w, hasParam, param);
            break;
        case Dest::FontTable:
            fontTableWord(w, hasParam, param);
            break;
        case Dest::ColorTable:
            colourTableWord(w, param);
            break;
        case Dest::Skip:
            break;
        }
    }

    void textWord(const WordInfo& w, bool hasParam, int param) {
        Group& g = group();
        switch (w.kind) {
        case Kind::Par:
        case Kind::Row:
            paragraph();
            break;
        case Kind::Line:
            addChar(QChar::LineSeparator);
            break;
        case Kind::Tab:
            addChar(u'\t');
            break;
        case Kind::Char:
            addChar(QChar(char16_t(w.value)));
            break;
        case Kind::Cell:
            ++pendingCells_;
            break;
        case Kind::FallbackCount:
            g.fallback = std::clamp(param, 0, MaxFallbackChars);
            break;
        case Kind::Unicode:
            if (hasParam) unicode(param);
            break;
        case Kind::Codepage:
            ansiCodepage_ = w.value;
            break;
        case Kind::AnsiCodepage:
            if (param > 0) ansiCodepage_ = param;
            break;
        case Kind::DefaultFont:
            if (hasParam) deff_ = param;
            break;
        case Kind::FontTable:
        case Kind::ColorTable:
        case Kind::SkipGroup:
            destination(w.kind);
            break;
        default:
            characterWord(w, hasParam, param);
            break;
        }
    }

    void characterWord(const WordInfo& w, bool hasParam, int param) {
        CharState& c = group().chr;
        const bool on = !hasParam || param != 0;
        switch (w.kind) {
        case Kind::Plain:
            c = CharState{};
            break;
        case Kind::Bold:
            c.bold = on;
            break;
        case Kind::Italic:
            c.italic = on;
            break;
        case Kind::Strike:
            c.strike = on;
            break;
        case Kind::Hidden:
            c.hidden = on;
            break;
        case Kind::Underline:
            c.underline =
                on ? QTextCharFormat::UnderlineStyle(w.value) : QTextCharFormat::NoUnderline;
            break;
        case Kind::UnderlineNone:
            c.underline = QTextCharFormat::NoUnderline;
            break;
        case Kind::Font:
            if (hasParam) c.font = param;
            break;
        case Kind::FontSize:
            if (param > 0) c.halfPoints = std::min(param, MaxHalfPoints);
            break;
        case Kind::Fore:
            c.fore = std::max(param, 0);
            break;
        case Kind::Back:
            c.back = std::max(param, 0);
            break;
        case Kind::Super:
            c.vertical = on ? QTextCharFormat::AlignSuperScript : QTextCharFormat::AlignNormal;
            break;
        case Kind::Sub:
            c.vertical = on ? QTextCharFormat::AlignSubScript : QTextCharFormat::AlignNormal;
            break;
        case Kind::NoSuperSub:
            c.vertical = QTextCharFormat::AlignNormal;
            break;
        default:
            paragraphWord(w, param);
            break;
        }
    }

    void paragraphWord(const WordInfo& w, int param) {
        ParaState& p = group().para;
        const int twips = std::clamp(param, -MaxTwips, MaxTwips);
        switch (w.kind) {
        case Kind::Pard:
            p = ParaState{};
            break;
        case Kind::Align:
            p.align = Qt::Alignment(w.value);
            break;
        case Kind::LeftIndent:
            p.left = twips;
            break;
        case Kind::RightIndent:
            p.right = twips;
            break;
        case Kind::FirstIndent:
            p.first = twips;
            break;
        case Kind::SpaceBefore:
            p.before = std::max(twips, 0);
            break;
        case Kind::SpaceAfter:
            p.after = std::max(twips, 0);
            break;
        case Kind::TabStop:
            addTabStop(p.tabs, twips);
            break;
        default:
            return;
        }
        para_ = p;
        paraTouched_ = true;
    }

    // Stops are kept in order, each once; beyond MaxTabStops they are
    // ignored.
    static void addTabStop(std::vector<int>& tabs, int twips) {
        if (twips <= 0) return;
        const auto at = std::lower_bound(tabs.begin(), tabs.end(), twips);
        if (at != tabs.end() && *at == twips) return;
        if (tabs.size() < size_t(MaxTabStops)) tabs.insert(at, twips);
    }

    // A destination word opens its group's destination; in the outer group
    // it is taken as damage and ignored.
    void destination(Kind kind) {
        if (stack_.size() < 2) return;
        Group& g = group();
        if (kind == Kind::FontTable) {
            g.dest = Dest::FontTable;
            entryFont_ = -1;
            entryName_.clear();
        } else if (kind == Kind::ColorTable) {
            g.dest = Dest::ColorTable;
            colourGiven_ = false;
            red_ = green_ = blue_ = 0;
        } else {
            g.dest = Dest::Skip;
        }
    }

    void fontTableWord(const WordInfo& w, bool hasParam, int param) {
        switch (w.kind) {
        case Kind::Font:
            commitFont();
            entryFont_ = hasParam ? param : -1;
            entryCodepage_ = 0;
            break;
        case Kind::Charset:
            entryCodepage_ = charsetCodepage(param);
            break;
        case Kind::FontCodepage:
            entryCodepage_ = std::max(param, 0);
            break;
        case Kind::Unicode:
            skip_ = group().fallback;
            break;
        case Kind::SkipGroup:
            destination(w.kind);
            break;
        default:
            break;
        }
    }

    void colourTableWord(const WordInfo& w, int param) {
        const int value = std::clamp(param, 0, 255);
        switch (w.kind) {
        case Kind::Red:
            red_ = value;
            break;
        case Kind::Green:
            green_ = value;
            break;
        case Kind::Blue:
            blue_ = value;
            break;
        default:
            return;
        }
        colourGiven_ = true;
    }

    void commitFont() {
        const int codepage = entryCodepage_ ? entryCodepage_ : ansiCodepage_;
        const QString name = decode(entryName_, codepage).trimmed();
        entryName_.clear();
        if (entryFont_ < 0 || name.isEmpty()) return;
        if (fonts_.size() < size_t(MaxTableEntries) || fonts_.count(entryFont_))
            fonts_[entryFont_] = Font{name, entryCodepage_};
    }

    void commitColour() {
        if (colours_.size() < size_t(MaxTableEntries))
            colours_.push_back(colourGiven_ ? QColor(red_, green_, blue_) : QColor());
        colourGiven_ = false;
        red_ = green_ = blue_ = 0;
    }

    // A byte of text (raw, or from \'hh or \{ \} \\ when escaped).
    void textByte(char b, bool escaped) {
        if (skip_ > 0) {
            --skip_;
            return;
        }
        switch (group().dest) {
        case Dest::Text:
            if (!escaped && b == '\t') {
                flushBytes();
                addChar(u'\t');
            } else {
                bytes_.append(b);
            }
            break;
        case Dest::FontTable:
            if (!escaped && b == ';')
                commitFont();
            else if (entryName_.size() < MaxFontNameBytes)
                entryName_.append(b);
            break;
        case Dest::ColorTable:
            if (!escaped && b == ';') commitColour();
            break;
        case Dest::Skip:
            break;
        }
    }

    void unicode(int value) {
        if (value < 0) value += 65536;
        if (value > 0 && value <= 0xFFFF)
            addChar(QChar(char16_t(value)));
        else if (value != 0)
            addChar(QChar::ReplacementCharacter);
        skip_ = group().fallback;
    }

    // The state's font; the \deff font stands in for one missing from the table.
    const Font* fontOf(const CharState& c) const {
        auto it = fonts_.find(c.font);
        if (it == fonts_.end()) it = fonts_.find(deff_);
        return it == fonts_.end() ? nullptr : &it->second;
    }

    int codepageOf(const CharState& c) const {
        const Font* font = fontOf(c);
        return font && font->codepage ? font->codepage : ansiCodepage_;
    }

    QString decode(const QByteArray& bytes, int codepage) {
        if (bytes.isEmpty()) return QString();
        if (codepage == 1252) return fromCp1252(bytes);
        auto it = decoders_.find(codepage);
        if (it == decoders_.end())
            it = decoders_
                     .emplace(codepage, QStringDecoder(codecName(codepage).constData(),
                                                       QStringConverter::Flag::Stateless))
                     .first;
        if (!it->second.isValid()) return fromCp1252(bytes);
        return it->second.decode(bytes);
    }

    void flushBytes() {
        if (bytes_.isEmpty()) return;
        const QString text = decode(bytes_, codepageOf(group().chr));
        bytes_.clear();
        addText(text);
    }

    void addChar(QChar c) { addText(QString(c)); }

    // Text in the current state; characters that would confuse the document
    // (controls, paragraph and frame marks, object places) are left out.
    void addText(QString text) {
        const Group& g = group();
        if (g.dest != Dest::Text || g.chr.hidden) return;
        text.removeIf([](QChar c) {
            return (c < u' ' && c != u'\t') || c == QChar(0xFDD0) || c == QChar(0xFDD1) ||
                   c == QChar::ObjectReplacementCharacter;
        });
        text.replace(QChar::ParagraphSeparator, QChar::LineSeparator);
        if (text.isEmpty()) return;
        if (pendingBreak_) {
            sink_.newBlock();
            pendingBreak_ = false;
        }
        if (!run_.isEmpty() && !(runState_ == g.chr)) flushRun();
        runState_ = g.chr;
        run_ += QString(pendingCells_, u'\t') + text;
        pendingCells_ = 0;
        para_ = g.para;
        paraTouched_ = true;
    }

    void flushRun() {
        if (run_.isEmpty()) return;
        for (qsizetype i = 0; i < run_.size(); ++i) {
            const bool pair =
                i + 1 < run_.size() && run_[i].isHighSurrogate() && run_[i + 1].isLowSurrogate();
            if (pair)
                ++i;
            else if (run_[i].isSurrogate())
                run_[i] = QChar::ReplacementCharacter;
        }
        sink_.text(run_, charFormat(runState_));
        run_.clear();
    }

    void paragraph() {
        flushRun();
        pendingCells_ = 0;
        if (pendingBreak_) sink_.newBlock();
        sink_.endBlock(blockFormat(group().para));
        pendingBreak_ = true;
        paraTouched_ = false;
    }

    void finish() {
        if (!stack_.empty()) flushBytes();
        flushRun();
        if (pendingBreak_) {
            if (keepLastBreak_) sink_.newBlock();
        } else if (paraTouched_) {
            sink_.endBlock(blockFormat(para_));
        }
    }

    QColor colour(int index) const {
        return index >= 0 && index < int(colours_.size()) ? colours_[index] : QColor();
    }

    QTextCharFormat charFormat(const CharState& s) const {
        QTextCharFormat f;
        if (const Font* font = fontOf(s)) f.setFontFamilies({font->name});
        if (s.halfPoints > 0) f.setFontPointSize(s.halfPoints / 2.0);
        // Set either way: a text's own weight and slant win over the box's
        // font, as in the rich-text boxes the files are written for.
        f.setFontWeight(s.bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(s.italic);
        if (s.underline != QTextCharFormat::NoUnderline) f.setUnderlineStyle(s.underline);
        if (s.strike) f.setFontStrikeOut(true);
        if (s.vertical != QTextCharFormat::AlignNormal) f.setVerticalAlignment(s.vertical);
        if (const QColor c = colour(s.fore); c.isValid()) f.setForeground(c);
        if (const QColor c = colour(s.back); c.isValid()) f.setBackground(c);
        return f;
    }

    static QTextBlockFormat blockFormat(const ParaState& p) {
        QTextBlockFormat f;
        if (p.align) f.setAlignment(p.align);
        if (p.left) f.setLeftMargin(p.left / TwipsPerPixel);
        if (p.right) f.setRightMargin(p.right / TwipsPerPixel);
        if (p.first) f.setTextIndent(p.first / TwipsPerPixel);
        if (p.before) f.setTopMargin(p.before / TwipsPerPixel);
        if (p.after) f.setBottomMargin(p.after / TwipsPerPixel);
        if (!p.tabs.empty()) {
            QList<QTextOption::Tab> tabs;
            for (const int t : p.tabs)
                tabs << QTextOption::Tab(t / TwipsPerPixel, QTextOption::LeftTab);
            f.setTabPositions(tabs);
        }
        return f;
    }

    const QByteArray& in_;
    qsizetype pos_ = 0;
    Sink& sink_;
    const bool keepLastBreak_;
    bool done_ = false;

    std::vector<Group> stack_;
    int overflow_ = 0; // groups opened beyond MaxDepth and not closed yet
    int skip_ = 0;     // \uc fallback characters still to skip

    int ansiCodepage_ = 1252;
    int deff_ = -1;
    std::map<int, Font> fonts_;
    std::vector<QColor> colours_;
    std::map<int, QStringDecoder> decoders_;

    int entryFont_ = -1; // font table entry being read
    int entryCodepage_ = 0;
    QByteArray entryName_;
    int red_ = 0, green_ = 0, blue_ = 0; // colour table entry being read
    bool colourGiven_ = false;

    QByteArray bytes_; // text bytes not decoded yet
    QString run_;      // decoded text in runState_, not given to the sink yet
    CharState runState_;
    int pendingCells_ = 0; // \cell marks to show as tabs before more text
    bool pendingBreak_ = false;
    ParaState para_; // the paragraph format of the paragraph being read
    bool paraTouched_ = false;
};

} // namespace

bool isRtf(const QByteArray& bytes) {
    return bytes.startsWith("{\\rtf");
}

bool read(const QByteArray& rtf, QTextDocument& doc) {
    if (!isRtf(rtf)) {
        doc.setPlainText(plainFallback(rtf));
        return false;
    }
    doc.clear();
    QTextCursor cursor(&doc);
    cursor.beginEditBlock();
    DocumentSink sink(cursor, true);
    Reader(rtf, sink, false).run();
    cursor.endEditBlock();
    return true;
}

void insert(const QByteArray& rtf, QTextCursor& cursor) {
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    if (isRtf(rtf)) {
        DocumentSink sink(cursor, cursor.atBlockStart());
        Reader(rtf, sink, true).run();
    } else {
        cursor.insertText(plainFallback(rtf));
    }
    cursor.endEditBlock();
}

QString plainText(const QByteArray& rtf) {
    if (!isRtf(rtf)) return plainFallback(rtf);
    PlainSink sink;
    Reader(rtf, sink, false).run();
    return sink.out;
}

FileResult readFileBytes(const QString& path, QByteArray& bytes) {
    bytes.clear();
    const QFileInfo info(path);
    if (!info.exists()) return FileResult::Missing;
    if (!info.isFile()) return FileResult::Unreadable;
    if (info.size() > MaxFileBytes) return FileResult::TooLarge;
    QFile file(path);
    if (!openFile(file, QIODevice::ReadOnly)) return FileResult::Unreadable;
    // One byte more than allowed tells a file that grew since it was measured.
    QByteArray got = file.read(MaxFileBytes + 1);
    if (file.error() != QFileDevice::NoError) return FileResult::Unreadable;
    if (got.size() > MaxFileBytes) return FileResult::TooLarge;
    bytes = std::move(got);
    return FileResult::Read;
}

FileResult readFile(const QString& path, QTextDocument& doc) {
    QByteArray bytes;
    const FileResult result = readFileBytes(path, bytes);
    if (result == FileResult::Read) read(bytes, doc);
    return result;
}

} // namespace talvix::platform::rtf

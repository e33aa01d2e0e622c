#include "platform/Rtf.h"

#include "platform/RecordFile.h"
#include "platform/RtfControlWords.h"

#include <QColor>
#include <QHash>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <algorithm>

namespace talvix::platform::rtf {
namespace {

const QHash<char16_t, uchar>& cp1252Bytes() {
    static const QHash<char16_t, uchar> table = [] {
        QHash<char16_t, uchar> t;
        for (int b = 0x80; b <= 0xFF; ++b)
            t.insert(fromCp1252(QByteArray(1, char(b)))[0].unicode(), uchar(b));
        return t;
    }();
    return table;
}

QByteArray escaped(const QString& text) {
    QByteArray out;
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        switch (c) {
        case u'\\':
        case u'{':
        case u'}':
            out += '\\' + QByteArray(1, char(c));
            continue;
        case u'\t':
            out += "\\tab ";
            continue;
        case QChar::LineSeparator:
            out += "\\line ";
            continue;
        case QChar::Nbsp:
            out += "\\~";
            continue;
        case QChar::SoftHyphen:
            out += "\\-";
            continue;
        case 0x2011:
            out += "\\_";
            continue;
        }
        if (c < 0x20 || c == QChar::ObjectReplacementCharacter) continue;
        if (c < 0x80) {
            out += char(c);
        } else if (const auto it = cp1252Bytes().find(c); it != cp1252Bytes().end()) {
            out += "\\'" + QByteArray::number(*it, 16).rightJustified(2, '0');
        } else {
            out += "\\u" + QByteArray::number(int(int16_t(c))) + '?';
        }
    }
    return out;
}

QByteArray twipsWord(const char* word, double pixels) {
    const int twips = std::clamp(qRound(pixels * TwipsPerPixel), -MaxTwips, MaxTwips);
    return twips ? QByteArray(word) + QByteArray::number(twips) : QByteArray();
}

class Writer {
public:
    explicit Writer(const QTextDocument& doc) : doc_(doc) { fonts_ << doc.defaultFont().family(); }

    QByteArray write(bool markLastBlock) {
        QByteArray body;
        for (QTextBlock b = doc_.begin(); b.isValid(); b = b.next()) {
            body += paragraphWords(b.blockFormat()) + ' ';
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().isValid()) body += run(it.fragment());
            body += markLastBlock || b.next().isValid() ? "\\par\r\n" : "\r\n";
        }
        return header() + body + "}";
    }

private:
    QByteArray header() const {
        QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl";
        for (int i = 0; i < fonts_.size(); ++i)
            out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 " +
                   escaped(fonts_[i]).replace(";", "\\'3b") + ";}";
        out += "}\r\n{\\colortbl;";
        for (const QRgb c : colours_)
            out += "\\red" + QByteArray::number(qRed(c)) + "\\green" +
                   QByteArray::number(qGreen(c)) + "\\blue" + QByteArray::number(qBlue(c)) + ';';
        return out + "}\r\n";
    }

    QByteArray paragraphWords(const QTextBlockFormat& f) const {
        QByteArray w = "\\pard";
        if (f.hasProperty(QTextFormat::BlockAlignment)) {
            const Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
            w += a & Qt::AlignHCenter   ? "\\qc"
                 : a & Qt::AlignJustify ? "\\qj"
                 : a & Qt::AlignRight   ? "\\qr"
                                        : "\\ql";
        }
        w += twipsWord("\\li", f.leftMargin() + f.indent() * doc_.indentWidth());
        w += twipsWord("\\ri", f.rightMargin());
        w += twipsWord("\\fi", f.textIndent());
        w += twipsWord("\\sb", f.topMargin());
        w += twipsWord("\\sa", f.bottomMargin());
        for (const int stop : tabStops(f))
            if (stop > 0) w += "\\tx" + QByteArray::number(std::min(stop, MaxTwips));
        return w;
    }

    QByteArray run(const QTextFragment& fragment) {
        const QByteArray words = characterWords(fragment.charFormat());
        const QByteArray text = escaped(fragment.text());
        return words.isEmpty() ? text : "{" + words + ' ' + text + "}";
    }

    QByteArray characterWords(const QTextCharFormat& f) {
        QByteArray w;
        const QString family = f.property(QTextFormat::FontFamilies).toStringList().value(0);
        if (!family.isEmpty()) w += "\\f" + QByteArray::number(fontIndex(family));
        if (f.hasProperty(QTextFormat::FontPointSize) && f.fontPointSize() > 0)
            w += "\\fs" +
                 QByteArray::number(std::clamp(qRound(f.fontPointSize() * 2), 1, MaxHalfPoints));
        if (f.hasProperty(QTextFormat::FontWeight) && f.fontWeight() >= QFont::DemiBold) w += "\\b";
        if (f.fontItalic()) w += "\\i";
        w += underlineWord(f.underlineStyle());
        if (f.fontStrikeOut()) w += "\\strike";
        if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript) w += "\\super";
        if (f.verticalAlignment() == QTextCharFormat::AlignSubScript) w += "\\sub";
        if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
            w += "\\cf" + QByteArray::number(colourIndex(f.foreground().color()));
        if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush)
            w += "\\highlight" + QByteArray::number(colourIndex(f.background().color()));
        return w;
    }

    static QByteArray underlineWord(QTextCharFormat::UnderlineStyle style) {
        switch (style) {
        case QTextCharFormat::NoUnderline:
            return QByteArray();
        case QTextCharFormat::DotLine:
            return "\\uld";
        case QTextCharFormat::DashUnderline:
            return "\\uldash";
        case QTextCharFormat::DashDotLine:
            return "\\uldashd";
        case QTextCharFormat::DashDotDotLine:
            return "\\uldashdd";
        case QTextCharFormat::WaveUnderline:
        case QTextCharFormat::SpellCheckUnderline:
            return "\\ulwave";
        default:
            return "\\ul";
        }
    }

    int fontIndex(const QString& family) {
        if (!fonts_.contains(family)) fonts_ << family;
        return int(fonts_.indexOf(family));
    }

    // Index 0 of the colour table is the automatic colour.
    int colourIndex(const QColor& colour) {
        const QRgb rgb = colour.rgb();
        if (!colours_.contains(rgb)) colours_ << rgb;
        return int(colours_.indexOf(rgb)) + 1;
    }

    const QTextDocument& doc_;
    QStringList fonts_;
    QList<QRgb> colours_;
};

} // namespace

QByteArray write(const QTextDocument& doc) {
    return Writer(doc).write(true);
}

QByteArray writeFragment(const QTextDocumentFragment& fragment) {
    QTextDocument doc;
    QTextCursor cursor(&doc);
    cursor.insertFragment(fragment);
    return Writer(doc).write(false);
}

} // namespace talvix::platform::rtf

#include "platform/Rtf.h"

#include "platform/FileOps.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <gtest/gtest.h>
#include <random>
#include <string>

using namespace std::string_literals;
namespace rtf = talvix::platform::rtf;

namespace {

QByteArray bytes(const std::string& s) {
    return QByteArray(s.data(), qsizetype(s.size()));
}

QByteArray fixture(const char* name) {
    const QString path = qEnvironmentVariable("TALVIX_SOURCE_DIR") +
                         "/platform/tests/fixtures/rtf/" + QString::fromUtf8(name);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) ADD_FAILURE() << "no fixture " << path.toStdString();
    return file.readAll();
}

QString colourName(const QBrush& b) {
    return b.color().name();
}

QString underlineName(QTextCharFormat::UnderlineStyle style) {
    switch (style) {
    case QTextCharFormat::SingleUnderline:
        return "underline";
    case QTextCharFormat::DotLine:
        return "underline=dotted";
    case QTextCharFormat::DashUnderline:
        return "underline=dashed";
    case QTextCharFormat::WaveUnderline:
        return "underline=wavy";
    default:
        return "underline=" + QString::number(style);
    }
}

// The character format as the properties the RTF carries, unset ones left out.
QString describe(const QTextCharFormat& f) {
    QStringList parts;
    const QStringList families = f.property(QTextFormat::FontFamilies).toStringList();
    if (!families.isEmpty()) parts << "font=" + families.join(',');
    if (f.hasProperty(QTextFormat::FontPointSize))
        parts << QString::number(f.fontPointSize()) + "pt";
    if (f.fontWeight() >= QFont::DemiBold) parts << "bold";
    if (f.fontItalic()) parts << "italic";
    if (f.underlineStyle() != QTextCharFormat::NoUnderline)
        parts << underlineName(f.underlineStyle());
    if (f.fontStrikeOut()) parts << "strike";
    if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript) parts << "super";
    if (f.verticalAlignment() == QTextCharFormat::AlignSubScript) parts << "sub";
    if (f.hasProperty(QTextFormat::ForegroundBrush)) parts << "fg=" + colourName(f.foreground());
    if (f.hasProperty(QTextFormat::BackgroundBrush)) parts << "bg=" + colourName(f.background());
    return parts.join(' ');
}

QString describe(const QTextBlockFormat& f) {
    QStringList parts;
    if (f.hasProperty(QTextFormat::BlockAlignment)) {
        const Qt::Alignment a = f.alignment();
        parts << (a & Qt::AlignHCenter   ? "center"
                  : a & Qt::AlignRight   ? "right"
                  : a & Qt::AlignJustify ? "justify"
                                         : "left");
    }
    const std::pair<const char*, double> margins[] = {{"left", f.leftMargin()},
                                                      {"right", f.rightMargin()},
                                                      {"indent", f.textIndent()},
                                                      {"top", f.topMargin()},
                                                      {"bottom", f.bottomMargin()}};
    for (const auto& [name, value] : margins)
        if (value != 0) parts << QString(name) + "=" + QString::number(value, 'g', 4);
    QStringList stops;
    for (const int twips : rtf::tabStops(f))
        stops << QString::number(twips);
    if (!stops.isEmpty()) parts << "tabs=" + stops.join(',');
    return parts.join(' ');
}

// The format of every character of the text where it first occurs, or a
// note that it is missing or not in one format.
QString runFormat(const QTextDocument& doc, const QString& text) {
    const QTextCursor found = doc.find(text);
    if (found.isNull()) return "(not found)";
    QTextCursor c(const_cast<QTextDocument*>(&doc));
    QString first;
    for (int pos = found.selectionStart() + 1; pos <= found.selectionEnd(); ++pos) {
        c.setPosition(pos);
        const QString d = describe(c.charFormat());
        if (pos == found.selectionStart() + 1)
            first = d;
        else if (d != first)
            return "(mixed: " + first + " / " + d + ")";
    }
    return first;
}

QString blockFormat(const QTextDocument& doc, const QString& text) {
    const QTextCursor found = doc.find(text);
    return found.isNull() ? "(not found)" : describe(found.block().blockFormat());
}

// One line per character and per paragraph, for comparing two documents.
QStringList formats(const QTextDocument& doc) {
    QStringList lines;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        lines << "block " + describe(b.blockFormat());
        for (auto it = b.begin(); !it.atEnd(); ++it)
            for (const QChar ch : it.fragment().text())
                lines << QString(ch) + " " + describe(it.fragment().charFormat());
    }
    return lines;
}

// The document's text with line separators and no-break spaces as stored.
QString rawText(const QTextDocument& doc) {
    return doc.toRawText().replace(QChar::ParagraphSeparator, u'\n');
}

QString read(const QByteArray& input) {
    QTextDocument doc;
    EXPECT_TRUE(rtf::read(input, doc));
    EXPECT_EQ(rtf::plainText(input), doc.toPlainText());
    return rawText(doc);
}

// ---- Files from a word processor ----------------------------------------

TEST(RtfFixture, FormatsShowEachRunWithItsFormat) {
    QTextDocument doc;
    ASSERT_TRUE(rtf::read(fixture("formats.rtf"), doc));
    EXPECT_EQ(doc.toPlainText(),
              "Plain start, bold word, italic word, underlined word and struck word.\n"
              "red text and blue text and yellow background.\n"
              "Centred heading\n"
              "Small sans text and large mono text.\n"
              "Svenska bokstäver: åäö ÅÄÖ, räksmörgås.");
    const QString serif = "font=Liberation Serif 12pt";
    EXPECT_EQ(runFormat(doc, "Plain start, "), serif);
    EXPECT_EQ(runFormat(doc, "bold word"), serif + " bold");
    EXPECT_EQ(runFormat(doc, "italic word"), serif + " italic");
    EXPECT_EQ(runFormat(doc, "underlined word"), serif + " underline");
    EXPECT_EQ(runFormat(doc, "struck word"), serif + " strike");
    EXPECT_EQ(runFormat(doc, "red text"), serif + " fg=#ff0000");
    EXPECT_EQ(runFormat(doc, "blue text"), serif + " fg=#0000ff");
    EXPECT_EQ(runFormat(doc, "yellow background"), serif + " bg=#ffff00");
    EXPECT_EQ(runFormat(doc, "Centred heading"), "font=Liberation Sans 18pt");
    EXPECT_EQ(runFormat(doc, "Small sans text and "), "font=Liberation Sans 10pt");
    EXPECT_EQ(runFormat(doc, "large mono text"), "font=Liberation Mono 14pt");
    EXPECT_EQ(runFormat(doc, "räksmörgås"), serif);
    EXPECT_EQ(blockFormat(doc, "Centred heading"), "center bottom=18.87");
    EXPECT_EQ(blockFormat(doc, "red text"), "left bottom=18.87");
}

TEST(RtfFixture, LayoutShowsParagraphFormatsAndCharacters) {
    QTextDocument doc;
    ASSERT_TRUE(rtf::read(fixture("layout.rtf"), doc));
    EXPECT_EQ(rawText(doc), "Övningar på svenska\n"
                            "Indented paragraph with a hanging first line, bold italic green "
                            "and small sans underlined.\n"
                            "Right aligned\tafter tab\u2028second line\n"
                            "Justified: Ärlig älg åt öl. Euro €, Polish Łódź, Greek ωμέγα.\n"
                            "A link: example site ends here.");
    EXPECT_EQ(blockFormat(doc, "Övningar"), "center");
    EXPECT_EQ(blockFormat(doc, "Indented"), "left left=96 right=48 indent=-24 top=9.6 bottom=19.2");
    EXPECT_EQ(blockFormat(doc, "Right aligned"), "right");
    EXPECT_EQ(blockFormat(doc, "Justified"), "justify");
    EXPECT_EQ(runFormat(doc, "Övningar på svenska"), "font=Liberation Serif 12pt");
    EXPECT_EQ(runFormat(doc, "bold italic green"),
              "font=Liberation Serif 16pt bold italic fg=#008000");
    EXPECT_EQ(runFormat(doc, "small sans underlined"), "font=DejaVu Sans 9pt underline");
    EXPECT_EQ(runFormat(doc, "example site"), "font=Liberation Serif 12pt underline fg=#000080");
}

TEST(RtfFixture, ExtrasSkipPictureHeaderAndFooterAndShowTableCells) {
    QTextDocument doc;
    ASSERT_TRUE(rtf::read(fixture("extras.rtf"), doc));
    EXPECT_EQ(doc.toPlainText(), "Before the picture  after the picture.\n"
                                 "Ord\tÖversättning\n"
                                 "hus\thouse\n"
                                 "Last paragraph.");
    EXPECT_EQ(runFormat(doc, "house"), "font=Liberation Sans 11pt bold fg=#c00000");
    EXPECT_EQ(runFormat(doc, "Översättning"), "font=Liberation Sans 11pt");
}

TEST(RtfFixture, MalformedShowsWhatCanBeRead) {
    QTextDocument doc;
    ASSERT_TRUE(rtf::read(fixture("malformed.rtf"), doc));
    EXPECT_EQ(rawText(doc), "Bold heading\n"
                            "Unknown words and zz bad hex, å good hex.\n"
                            "Red and no such colour and no such font.\n"
                            "Huge size and \uFFFD unicode.\n"
                            "Link text\n"
                            "unclosed bold and italic Truncated end ");
    EXPECT_EQ(blockFormat(doc, "Bold heading"), "center");
    EXPECT_EQ(runFormat(doc, "Bold heading"), "font=Arial bold");
    EXPECT_EQ(runFormat(doc, "Red"), "font=Arial fg=#ff0000");
    EXPECT_EQ(runFormat(doc, "no such colour"), "font=Arial");
    EXPECT_EQ(runFormat(doc, "no such font"), "font=Arial"); // the default font stands in
    EXPECT_EQ(runFormat(doc, "size"), "font=Arial 1638pt");
    EXPECT_EQ(runFormat(doc, "unclosed bold "), "font=Arial 1638pt bold");
    EXPECT_EQ(runFormat(doc, "Truncated end "), "font=Arial 1638pt bold italic");
}

class RtfFixtures : public ::testing::TestWithParam<const char*> {};

TEST_P(RtfFixtures, PlainTextIsTheDocumentsText) {
    const QByteArray input = fixture(GetParam());
    QTextDocument doc;
    ASSERT_TRUE(rtf::read(input, doc));
    EXPECT_EQ(rtf::plainText(input), doc.toPlainText());
}

TEST_P(RtfFixtures, WriteThenReadKeepsTextAndFormats) {
    QTextDocument original, copy;
    ASSERT_TRUE(rtf::read(fixture(GetParam()), original));
    const QByteArray written = rtf::write(original);
    ASSERT_TRUE(rtf::read(written, copy));
    EXPECT_EQ(rawText(copy), rawText(original));
    EXPECT_EQ(formats(copy), formats(original));
}

// Every cut of a real file reads, and both ways of reading agree on it.
TEST_P(RtfFixtures, ReadsWhenCutAnywhere) {
    const QByteArray input = fixture(GetParam());
    for (qsizetype length = 0; length < input.size(); length += 13) {
        const QByteArray cut = input.left(length);
        QTextDocument doc;
        EXPECT_EQ(rtf::read(cut, doc), rtf::isRtf(cut));
        ASSERT_EQ(rtf::plainText(cut), doc.toPlainText()) << "cut at " << length;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, RtfFixtures,
    ::testing::Values("formats.rtf", "layout.rtf", "extras.rtf", "malformed.rtf"),
    [](const auto& info) {
        return std::string(info.param).substr(0, std::string(info.param).find('.'));
    });

// ---- Reading: characters and destinations -------------------------------

struct TextCase {
    const char* name;
    std::string rtf;
    QString text; // paragraphs joined with "\n"; line breaks as U+2028
};

class RtfText : public ::testing::TestWithParam<TextCase> {};

TEST_P(RtfText, ReadsAsText) {
    EXPECT_EQ(read(bytes(GetParam().rtf)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RtfText,
    ::testing::Values(
        TextCase{"Plain", R"({\rtf1\ansi Hello world})", "Hello world"},
        TextCase{"LastParIsTheDocumentsOwn", R"({\rtf1 one\par two\par})", "one\ntwo"},
        TextCase{"EmptyParagraphKept", R"({\rtf1 one\par\par two\par})", "one\n\ntwo"},
        TextCase{"LineAndTab", R"({\rtf1 a\line b\tab c})", "a\u2028b\tc"},
        TextCase{"LineEndsIgnored", "{\\rtf1 a\r\nb}", "ab"},
        TextCase{"BackslashLineEndIsPar", "{\\rtf1 a\\\r\nb}", "a\nb"},
        TextCase{"HexInWindows1252", R"({\rtf1\ansi\ansicpg1252 r\'e4ksm\'f6rg\'e5s \'80})",
                 "räksmörgås €"},
        TextCase{"RawHighBytesInWindows1252", "{\\rtf1 \xe5\xe4\xf6}", "åäö"},
        TextCase{"UnicodeSkipsFallback", R"({\rtf1 \u229\'e5 \u228?})", "å ä"},
        TextCase{"FallbackCountTwo", R"({\rtf1\uc2\u1041\'c1\'c2x})", "Бx"},
        TextCase{"FallbackCountIsPerGroup", R"({\rtf1{\uc0\u1041}\u1041?})", "ББ"},
        TextCase{"FallbackEndsAtBrace", R"({\rtf1\uc3\u1041{x}})", "Бx"},
        TextCase{"NegativeUnicodeSurrogates", R"({\rtf1\u-10179?\u-8704?})", "😀"},
        TextCase{"Symbols", R"({\rtf1 \{a\}\\ b\~c\-d\_e})", "{a}\\ b\u00a0c\u00add\u2011e"},
        TextCase{"NamedCharacters",
                 R"({\rtf1\emdash\endash\bullet\lquote\rquote\ldblquote\rdblquote})", "—–•‘’“”"},
        TextCase{"TablesAndInfoSkipped",
                 R"({\rtf1{\fonttbl{\f0 Arial;}}{\colortbl;\red1\green2\blue3;})"
                 R"({\stylesheet{\s0 Normal;}}{\info{\title T}}{\header H}{\footer F}A})",
                 "A"},
        TextCase{"StarredDestinationSkipped", R"({\rtf1 a{\*\generator G{x}}b})", "ab"},
        TextCase{"PictureSkipped", R"({\rtf1 a{\pict\pngblip 89504e470d0a}b})", "ab"},
        TextCase{"BinaryDataSkipped", R"({\rtf1 a{\pict\bin4 }{\}}b})", "ab"},
        TextCase{"FieldShowsResult",
                 R"({\rtf1{\field{\*\fldinst HYPERLINK "x"}{\fldrslt link}} end})", "link end"},
        TextCase{"FieldInstructionWithoutStar", R"({\rtf1{\field{\fldinst PAGE}{\fldrslt 3}}})",
                 "3"},
        TextCase{"HiddenTextLeftOut", R"({\rtf1 a{\v hidden}b\v c\v0 d})", "abd"},
        TextCase{"ListTextShown", R"({\rtf1{\listtext\'95\tab}Item})", "•\tItem"},
        TextCase{"TableCellsAsTabs", R"({\rtf1\trowd\cellx1\cellx2 A\cell B\cell\row C})",
                 "A\tB\nC"},
        TextCase{"EmptyCellKept", R"({\rtf1 A\cell\cell B\cell\row})", "A\t\tB"},
        TextCase{"OtherAnsiCodepage", R"({\rtf1\ansi\ansicpg1251 \'cf\'f0\'e8})", "При"},
        TextCase{"FontCharsetCodepage",
                 R"({\rtf1{\fonttbl{\f0\fcharset0 A;}{\f1\fcharset238 B;}}\f1 \'b3\f0 \'e4})",
                 "łä"},
        TextCase{"DoubleByteCodepage", R"({\rtf1\ansi\ansicpg932 \'82\'a0})", "あ"},
        TextCase{"TextAfterDocumentIgnored", R"({\rtf1 a}b)", "a"}),
    talvix::test::RowName());

// ---- Reading: damage -----------------------------------------------------

TextCase nested(const char* name, int depth, bool closed) {
    std::string s = "{\\rtf1 " + std::string(size_t(depth), '{') + "deep";
    if (closed) s += std::string(size_t(depth), '}') + " after}";
    return {name, s, closed ? "deep after" : "deep"};
}

class RtfDamage : public ::testing::TestWithParam<TextCase> {};

TEST_P(RtfDamage, ShowsWhatCanBeRead) {
    EXPECT_EQ(read(bytes(GetParam().rtf)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RtfDamage,
    ::testing::Values(
        TextCase{"Truncated", R"({\rtf1\ansi{\b bold te)", "bold te"},
        TextCase{"TruncatedInWord", R"({\rtf1 abc\pa)", "abc"},
        TextCase{"TruncatedInHex", R"({\rtf1 abc\'e)", "abce"},
        TextCase{"TruncatedInUnicode", R"({\rtf1 abc\u)", "abc"},
        TextCase{"TrailingBackslash", R"({\rtf1 abc\)", "abc"},
        TextCase{"HeaderOnly", R"({\rtf)", ""},
        TextCase{"ExtraClosingBraces", R"({\rtf1 a}}}}b)", "a"},
        TextCase{"MissingClosingBraces", R"({\rtf1 a{{{{b)", "ab"},
        TextCase{"BadHex", R"({\rtf1 x\'zzy})", "xzzy"},
        TextCase{"HugeUnicode", R"({\rtf1 a\u99999999999?b})", "a\uFFFDb"},
        TextCase{"LoneSurrogate", R"({\rtf1 a\u55357?b})", "a\uFFFDb"},
        TextCase{"HugeFallbackCount", R"({\rtf1\uc99999999 \u65 abcdefghijklmnopqrstuvwxyz})",
                 "Aqrstuvwxyz"},
        TextCase{"HugeBinary", R"({\rtf1 a\bin999999999 b})", "a"},
        TextCase{"NegativeBinary", R"({\rtf1 a\bin-5 b})", "ab"},
        TextCase{"LongControlWord", "{\\rtf1 a\\" + std::string(100000, 'x') + " b}", "ab"},
        TextCase{"LongParameter", "{\\rtf1 a\\li" + std::string(100000, '9') + " b}", "ab"},
        TextCase{"ControlBytes", "{\\rtf1 a\0b\\'00\\'0ac\\u10?d\\u8233?e}"s, "abcd\u2028e"},
        TextCase{"DestinationInOuterGroup", R"({\rtf1\pict a})", "a"},
        TextCase{"StarInOuterGroup", R"({\rtf1\*\x a})", "a"}, nested("DeepNesting", 10000, true),
        nested("DeepNestingUnclosed", 10000, false)),
    talvix::test::RowName());

// Random runs of RTF pieces read without crashing, and both ways of
// reading agree.
TEST(RtfDamage, RandomPiecesRead) {
    const char* pieces[] = {"{",         "}",
                            "\\",        "\\'",
                            "\\'e5",     "\\u",
                            "-",         "9",
                            "32768",     "par",
                            "b",         " ",
                            "x",         "\\*",
                            "\\bin",     "\xe5",
                            "\\uc2",     "\\f",
                            "\\fonttbl", "\\colortbl",
                            ";",         "\\cell",
                            "\\row",     "\\pict",
                            "\\u-10179", "\\ansicpg932",
                            "\\'82",     "\r\n"};
    std::mt19937 random(1234);
    for (int round = 0; round < 300; ++round) {
        std::string s = "{\\rtf1 ";
        for (int i = 0; i < 200; ++i)
            s += pieces[random() % std::size(pieces)];
        QTextDocument doc;
        ASSERT_TRUE(rtf::read(bytes(s), doc));
        ASSERT_EQ(rtf::plainText(bytes(s)), doc.toPlainText()) << s;
    }
}

TEST(RtfDamage, ValuesOutOfRangeAreClamped) {
    QTextDocument doc;
    rtf::read(R"({\rtf1{\colortbl;\red999\green-5\blue99999999999;}\cf1\fs-4\li99999999 a})", doc);
    EXPECT_EQ(runFormat(doc, "a"), "fg=#ff00ff");  // and no size
    EXPECT_EQ(blockFormat(doc, "a"), "left=2112"); // 22 inches
}

TEST(RtfDamage, TableEntryWithoutSemicolonCounts) {
    QTextDocument doc;
    rtf::read(R"({\rtf1{\fonttbl{\f0 Arial}}{\colortbl\red255\green0\blue0}\f0\cf0 a})", doc);
    EXPECT_EQ(runFormat(doc, "a"), "font=Arial fg=#ff0000");
}

TEST(RtfNotRtf, IsShownAsPlainWindows1252Text) {
    QTextDocument doc;
    doc.setHtml("<b>old</b>");
    const QByteArray input = "Hej \xe5\xe4\xf6\r\nrad tv\xe5\r\n";
    EXPECT_FALSE(rtf::read(input, doc));
    EXPECT_EQ(doc.toPlainText(), "Hej åäö\nrad två\n");
    EXPECT_EQ(rtf::plainText(input), "Hej åäö\nrad två\n");
    EXPECT_FALSE(rtf::read(" {\\rtf1 x}", doc)); // only the very start counts
    EXPECT_EQ(doc.toPlainText(), " {\\rtf1 x}");
    EXPECT_FALSE(rtf::read("", doc));
    EXPECT_EQ(doc.toPlainText(), "");
}

// ---- Reading: formats ------------------------------------------------------

TEST(RtfFormats, CharacterFormatsApplyToTheirRuns) {
    QTextDocument doc;
    ASSERT_TRUE(rtf::read(
        R"({\rtf1{\fonttbl{\f0 Arial;}{\f1 Courier New;}})"
        R"({\colortbl;\red255\green0\blue0;\red0\green0\blue255;}\f0\fs20 a{\b b\b0 c})"
        R"({\i i}{\ul u\ulnone n\ul0 o}{\uld d}{\ulwave w}{\strike s\strike0 t}{\cf1 r}{\cb2 k})"
        R"({\highlight1 h}{\chcbpat2 g}{\super p\nosupersub e}{\sub q}{\b\i\plain x})"
        R"({\f1\fs30 m}{\f1\fs30\plain y}z})",
        doc));
    const std::pair<QChar, QString> expected[] = {{'a', "font=Arial 10pt"},
                                                  {'b', "font=Arial 10pt bold"},
                                                  {'c', "font=Arial 10pt"},
                                                  {'i', "font=Arial 10pt italic"},
                                                  {'u', "font=Arial 10pt underline"},
                                                  {'n', "font=Arial 10pt"},
                                                  {'o', "font=Arial 10pt"},
                                                  {'d', "font=Arial 10pt underline=dotted"},
                                                  {'w', "font=Arial 10pt underline=wavy"},
                                                  {'s', "font=Arial 10pt strike"},
                                                  {'t', "font=Arial 10pt"},
                                                  {'r', "font=Arial 10pt fg=#ff0000"},
                                                  {'k', "font=Arial 10pt bg=#0000ff"},
                                                  {'h', "font=Arial 10pt bg=#ff0000"},
                                                  {'g', "font=Arial 10pt bg=#0000ff"},
                                                  {'p', "font=Arial 10pt super"},
                                                  {'e', "font=Arial 10pt"},
                                                  {'q', "font=Arial 10pt sub"},
                                                  {'x', ""}, // \plain, and no \deff
                                                  {'m', "font=Courier New 15pt"},
                                                  {'y', ""},
                                                  {'z', "font=Arial 10pt"}};
    QString text;
    for (const auto& [ch, format] : expected)
        text += ch;
    ASSERT_EQ(doc.toPlainText(), text);
    QTextCursor c(&doc);
    for (int i = 0; i < int(std::size(expected)); ++i) {
        c.setPosition(i + 1);
        EXPECT_EQ(describe(c.charFormat()), expected[i].second)
            << "at " << expected[i].first.toLatin1();
    }
}

TEST(RtfFormats, DefaultFontAppliesUntilAnotherIsChosen) {
    QTextDocument doc;
    rtf::read(R"({\rtf1\deff1{\fonttbl{\f0 Arial;}{\f1 Courier New;}}a\f0 b\plain c})", doc);
    EXPECT_EQ(runFormat(doc, "a"), "font=Courier New");
    EXPECT_EQ(runFormat(doc, "b"), "font=Arial");
    EXPECT_EQ(runFormat(doc, "c"), "font=Courier New");
}

// A text box's own font (bold italic here) shows only where the text says
// nothing of its own: the weight and slant of every run are the text's.
TEST(RtfFormats, RunsKeepTheirOwnWeightAndSlantOverTheBoxsFont) {
    QTextDocument doc;
    QFont boxFont(QStringLiteral("Arial"));
    boxFont.setBold(true);
    boxFont.setItalic(true);
    doc.setDefaultFont(boxFont);
    rtf::read(R"({\rtf1 plain {\b bold \b0 off} {\i slanted}})", doc);
    const auto shown = [&](const QString& text) {
        QTextCursor c = doc.find(text);
        c.setPosition(c.selectionEnd());
        const QFont f = c.charFormat().font().resolve(doc.defaultFont());
        return QString(f.bold() ? "bold" : "normal") + (f.italic() ? " italic" : "");
    };
    EXPECT_EQ(shown("plain"), "normal");
    EXPECT_EQ(shown("bold"), "bold");
    EXPECT_EQ(shown("slanted"), "normal italic");
    EXPECT_EQ(shown("off"), "normal");
}

TEST(RtfFormats, ParagraphFormatsApplyUntilPard) {
    QTextDocument doc;
    rtf::read(R"({\rtf1\pard\qc c\par c2\par\pard\qr\li720\ri360\fi-180\sb120\sa240 r\par)"
              R"(\pard\qj j\par\pard l})",
              doc);
    ASSERT_EQ(doc.toPlainText(), "c\nc2\nr\nj\nl");
    EXPECT_EQ(blockFormat(doc, "c"), "center");
    EXPECT_EQ(blockFormat(doc, "c2"), "center");
    EXPECT_EQ(blockFormat(doc, "r"), "right left=48 right=24 indent=-12 top=8 bottom=16");
    EXPECT_EQ(blockFormat(doc, "j"), "justify");
    EXPECT_EQ(blockFormat(doc, "l"), "");
}

// Stops are the paragraph's own, in twips and in order whatever order the
// text gives them in, and survive writing.
TEST(RtfFormats, TabStopsBelongToTheirParagraph) {
    QTextDocument doc;
    rtf::read(R"({\rtf1\pard\tx2000\tx670\tx670\tx-5 a\tab b\par c\par\pard\tx1 d\par\pard e})",
              doc);
    ASSERT_EQ(doc.toPlainText(), "a\tb\nc\nd\ne");
    EXPECT_EQ(blockFormat(doc, "a"), "tabs=670,2000");
    EXPECT_EQ(blockFormat(doc, "c"), "tabs=670,2000");
    EXPECT_EQ(blockFormat(doc, "d"), "tabs=1");
    EXPECT_EQ(blockFormat(doc, "e"), "");

    QByteArray many = "{\\rtf1\\pard";
    for (int i = 1; i <= rtf::MaxTabStops + 5; ++i)
        many += "\\tx" + QByteArray::number(i * 100);
    rtf::read(many + " x}", doc);
    const QList<int> stops = rtf::tabStops(doc.begin().blockFormat());
    ASSERT_EQ(stops.size(), rtf::MaxTabStops);
    EXPECT_EQ(stops.back(), rtf::MaxTabStops * 100);

    QTextDocument copy;
    rtf::read(rtf::write(doc), copy);
    EXPECT_EQ(rtf::tabStops(copy.begin().blockFormat()), stops);
}

TEST(RtfFormats, ReadReplacesContentAndFormats) {
    QTextDocument doc;
    doc.setHtml("<p align=right><b>old</b></p><p>more</p>");
    rtf::read(R"({\rtf1 new})", doc);
    EXPECT_EQ(doc.toPlainText(), "new");
    EXPECT_EQ(runFormat(doc, "new"), "");
    EXPECT_EQ(blockFormat(doc, "new"), "");
}

// ---- Lines at a width --------------------------------------------------------

TEST(RtfLines, WrapAtTheWidthAndBreakAtParagraphsAndLineBreaks) {
    QTextDocument doc;
    doc.setDocumentMargin(0);
    rtf::read(R"({\rtf1{\fonttbl{\f0 Liberation Sans;}}\f0\fs24 )"
              R"(one two three four five six seven eight nine ten\par short\line broken})",
              doc);
    const QString text = doc.toRawText();
    const int second = int(text.indexOf("short"));
    const int broken = int(text.indexOf("broken"));

    const rtf::Lines wide(doc, 10000);
    EXPECT_EQ(wide.count(), 3);
    EXPECT_EQ(wide.lineOf(0), 0);
    EXPECT_EQ(wide.lineOf(second - 1), 0); // the paragraph's end, on its last line
    EXPECT_EQ(wide.lineOf(second), 1);
    EXPECT_EQ(wide.lineOf(broken - 1), 1); // the line break itself
    EXPECT_EQ(wide.lineOf(broken), 2);
    EXPECT_EQ(wide.lineOf(-5), 0);
    EXPECT_EQ(wide.lineOf(100000), 2);

    const rtf::Lines narrow(doc, 60); // a word or two a line
    EXPECT_GT(narrow.count(), 5);
    EXPECT_EQ(narrow.lineOf(0), 0);
    EXPECT_EQ(narrow.lineOf(int(text.indexOf("ten"))), narrow.lineOf(second) - 1);
    EXPECT_EQ(narrow.lineOf(broken), narrow.count() - 1);
    for (int p = 1; p < int(text.size()); ++p)
        ASSERT_LE(narrow.lineOf(p - 1), narrow.lineOf(p));
}

// ---- Inserting ---------------------------------------------------------------

TEST(RtfInsert, AppendedTextsStartOnLinesOfTheirOwn) {
    QTextDocument doc;
    QTextCursor c(&doc);
    rtf::insert(R"({\rtf1\qc{\b Title}\par})", c);
    rtf::insert(R"({\rtf1 Body\par})", c);
    rtf::insert("plain\r\ntext", c);
    EXPECT_EQ(doc.toPlainText(), "Title\nBody\nplain\ntext");
    EXPECT_EQ(runFormat(doc, "Title"), "bold");
    EXPECT_EQ(blockFormat(doc, "Title"), "center");
    EXPECT_EQ(blockFormat(doc, "Body"), "");
}

TEST(RtfInsert, InsideAParagraphKeepsItsFormat) {
    QTextDocument doc;
    doc.setPlainText("ab");
    QTextCursor c(&doc);
    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    c.setBlockFormat(right);
    c.setPosition(1);
    rtf::insert(R"({\rtf1\qc{\i X}})", c);
    EXPECT_EQ(doc.toPlainText(), "aXb");
    EXPECT_EQ(blockFormat(doc, "aXb"), "right");
    EXPECT_EQ(runFormat(doc, "X"), "italic");
}

TEST(RtfInsert, ReplacesTheSelection) {
    QTextDocument doc;
    doc.setPlainText("one two three");
    QTextCursor c = doc.find("two");
    rtf::insert(R"({\rtf1 2\par 2b})", c);
    EXPECT_EQ(doc.toPlainText(), "one 2\n2b three");
}

// ---- Writing -----------------------------------------------------------------

QTextCharFormat charFormat(void (*set)(QTextCharFormat&)) {
    QTextCharFormat f;
    set(f);
    return f;
}

TEST(RtfWrite, BuiltDocumentReadsBackTheSame) {
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    c.setBlockFormat(centred);
    c.insertText("Hello ", QTextCharFormat());
    c.insertText("bold", charFormat([](QTextCharFormat& f) {
                     f.setFontWeight(QFont::Bold);
                     f.setFontPointSize(14);
                 }));
    c.insertText(" {braces} \\ back;", charFormat([](QTextCharFormat& f) {
                     f.setFontItalic(true);
                     f.setForeground(QColor(0x12, 0x34, 0x56));
                     f.setFontFamilies({"Font; with {odd} name"});
                 }));
    QTextBlockFormat indented;
    indented.setAlignment(Qt::AlignRight);
    indented.setLeftMargin(20);
    indented.setRightMargin(10);
    indented.setTextIndent(-8);
    indented.setTopMargin(4);
    indented.setBottomMargin(6);
    c.insertBlock(indented);
    c.insertText(QString::fromUtf8("Łódź 😀 ä€\tx\u2028y\u00a0z\u00add"),
                 charFormat([](QTextCharFormat& f) {
                     f.setFontFamilies({"DejaVu Sans"});
                     f.setFontStrikeOut(true);
                 }));
    c.insertBlock(QTextBlockFormat());
    c.insertBlock(QTextBlockFormat());
    c.insertText("end", charFormat([](QTextCharFormat& f) {
                     f.setUnderlineStyle(QTextCharFormat::DashUnderline);
                     f.setBackground(QColor(Qt::yellow));
                     f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
                 }));
    c.insertBlock(QTextBlockFormat()); // an empty last paragraph is kept

    const QByteArray written = rtf::write(doc);
    EXPECT_TRUE(written.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
    EXPECT_TRUE(std::all_of(written.begin(), written.end(), [](char b) { return b > 0; }));
    QTextDocument copy;
    ASSERT_TRUE(rtf::read(written, copy));
    EXPECT_EQ(rawText(copy), rawText(doc));
    EXPECT_EQ(copy.blockCount(), 5);
    // The writer names the document's default font where a run has none.
    const QString deff = "font=" + doc.defaultFont().family();
    QStringList expected = formats(doc);
    for (QString& line : expected)
        if (!line.startsWith("block") && !line.contains("font="))
            line = (line.size() > 2 ? line.left(2) + deff + " " + line.mid(2) : line + deff);
    EXPECT_EQ(formats(copy), expected);
}

TEST(RtfWrite, EmptyDocumentStaysEmpty) {
    QTextDocument doc, copy;
    copy.setPlainText("x");
    ASSERT_TRUE(rtf::read(rtf::write(doc), copy));
    EXPECT_EQ(copy.blockCount(), 1);
    EXPECT_EQ(copy.toPlainText(), "");
}

TEST(RtfWrite, FragmentInsertsInline) {
    QTextDocument source;
    source.setHtml("<p>Hello <b>bold</b> world</p><p>second line</p>");
    QTextCursor sel(&source);
    sel.setPosition(3);
    sel.setPosition(8, QTextCursor::KeepAnchor); // "lo bo"
    QTextDocument target;
    target.setPlainText("[]");
    QTextCursor c(&target);
    c.setPosition(1);
    rtf::insert(rtf::writeFragment(sel.selection()), c);
    EXPECT_EQ(target.toPlainText(), "[lo bo]");
    EXPECT_TRUE(runFormat(target, "bo").contains("bold"));
    EXPECT_FALSE(runFormat(target, "lo ").contains("bold"));

    sel.setPosition(11);
    sel.setPosition(19, QTextCursor::KeepAnchor); // "world\nse"
    c.setPosition(1);
    rtf::insert(rtf::writeFragment(sel.selection()), c);
    EXPECT_EQ(target.toPlainText(), "[world\nselo bo]");
}

// ---- Reading files -----------------------------------------------------------

class RtfFile : public ::testing::Test {
protected:
    void SetUp() override { doc.setPlainText(QStringLiteral("earlier")); }
    void TearDown() override { talvix::platform::FileFaults::clear(); }

    talvix::test::TempDir dir;
    QTextDocument doc;
};

struct FileCase {
    const char* name;
    std::string bytes;
    QString text;
};

class RtfFileShown : public RtfFile, public ::testing::WithParamInterface<FileCase> {};

TEST_P(RtfFileShown, ReplacesTheDocument) {
    const QByteArray input = bytes(GetParam().bytes);
    const QString path = dir.write(QStringLiteral("text.rtf"), input);
    ASSERT_EQ(rtf::readFile(path, doc), rtf::FileResult::Read);
    EXPECT_EQ(rawText(doc), GetParam().text);
    QTextDocument direct;
    rtf::read(input, direct);
    EXPECT_EQ(formats(doc), formats(direct));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RtfFileShown,
    ::testing::Values(
        FileCase{"Rtf",
                 R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0 r\'e4ksm\'f6rg\'e5s {\b bold}\par two)"
                 R"(\par})",
                 QStringLiteral("räksmörgås bold\ntwo")},
        FileCase{"PlainWindows1252", "Spr\xe5k=Svenska\r\nrad tv\xe5\rslut \x80\r\n",
                 QStringLiteral("Språk=Svenska\nrad två\nslut €\n")},
        FileCase{"Empty", "", QString()},
        FileCase{"DamagedRtf", R"({\rtf1 a\'zzb{\b{{c\bin99999 )", QStringLiteral("azzbc")}),
    talvix::test::RowName());

// Bytes of every value show as read() shows them, RTF or not.
TEST_F(RtfFile, RandomBytesShowAsReadShowsThem) {
    std::mt19937 random(77);
    for (const char* start : {"", "{\\rtf1 "}) {
        QByteArray input(start);
        for (int i = 0; i < 4096; ++i)
            input += static_cast<char>(random() % 256);
        const QString path = dir.write(QStringLiteral("garbage.txt"), input);
        ASSERT_EQ(rtf::readFile(path, doc), rtf::FileResult::Read);
        QTextDocument direct;
        rtf::read(input, direct);
        EXPECT_EQ(rawText(doc), rawText(direct));
        EXPECT_EQ(formats(doc), formats(direct));
    }
}

TEST_F(RtfFile, AFileOfTheLargestSizeIsRead) {
    const std::string start = "{\\rtf1 x{\\*\\padding ", end = "}}";
    const size_t padding = static_cast<size_t>(rtf::MaxFileBytes) - start.size() - end.size();
    const std::string input = start + std::string(padding, 'a') + end;
    ASSERT_EQ(static_cast<qint64>(input.size()), rtf::MaxFileBytes);
    const QString path = dir.write(QStringLiteral("large.rtf"), bytes(input));
    ASSERT_EQ(rtf::readFile(path, doc), rtf::FileResult::Read);
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("x"));
}

struct FailureCase {
    const char* name;
    QString (*make)(const talvix::test::TempDir&); // the path to read
    rtf::FileResult result;
};

class RtfFileFailure : public RtfFile, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(RtfFileFailure, LeavesTheDocumentAsItWas) {
    const QString path = GetParam().make(dir);
    EXPECT_EQ(rtf::readFile(path, doc), GetParam().result);
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("earlier"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RtfFileFailure,
    ::testing::Values(
        FailureCase{
            "NoSuchFile",
            [](const talvix::test::TempDir& d) { return d.file(QStringLiteral("none.rtf")); },
            rtf::FileResult::Missing},
        FailureCase{
            "NoSuchFolder",
            [](const talvix::test::TempDir& d) { return d.file(QStringLiteral("none/info.rtf")); },
            rtf::FileResult::Missing},
        FailureCase{"DanglingLink",
                    [](const talvix::test::TempDir& d) {
                        QFile::link(d.file(QStringLiteral("gone.rtf")),
                                    d.file(QStringLiteral("link.rtf")));
                        return d.file(QStringLiteral("link.rtf"));
                    },
                    rtf::FileResult::Missing},
        FailureCase{"Folder",
                    [](const talvix::test::TempDir& d) {
                        d.write(QStringLiteral("texts/info.rtf"), "{\\rtf1 x}");
                        return d.file(QStringLiteral("texts"));
                    },
                    rtf::FileResult::Unreadable},
        FailureCase{"OpenFails",
                    [](const talvix::test::TempDir& d) {
                        const QString path = d.write(QStringLiteral("info.rtf"), "{\\rtf1 x}");
                        talvix::platform::FileFaults::fail(talvix::platform::FileOp::Open, path);
                        return path;
                    },
                    rtf::FileResult::Unreadable},
        FailureCase{"OneByteTooLarge",
                    [](const talvix::test::TempDir& d) {
                        QFile file(d.write(QStringLiteral("large.txt"), "{\\rtf1 x}"));
                        EXPECT_TRUE(file.resize(rtf::MaxFileBytes + 1)); // sparse
                        return file.fileName();
                    },
                    rtf::FileResult::TooLarge}),
    talvix::test::RowName());

} // namespace

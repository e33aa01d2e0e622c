#include "platform/RtfControlWords.h"

#include <QHash>
#include <QTextCharFormat>
#include <utility>

namespace talvix::platform::rtf {
namespace {

const QHash<QByteArray, WordInfo>& words() {
    using U = QTextCharFormat::UnderlineStyle;
    static const QHash<QByteArray, WordInfo> table = [] {
        const std::pair<const char*, WordInfo> known[] = {
            // clang-format off
            {"par", {Kind::Par}}, {"sect", {Kind::Par}}, {"page", {Kind::Par}},
            {"line", {Kind::Line}}, {"tab", {Kind::Tab}},
            {"cell", {Kind::Cell}}, {"nestcell", {Kind::Cell}},
            {"row", {Kind::Row}}, {"nestrow", {Kind::Row}},
            {"emdash", {Kind::Char, 0x2014}}, {"endash", {Kind::Char, 0x2013}},
            {"emspace", {Kind::Char, 0x2003}}, {"enspace", {Kind::Char, 0x2002}},
            {"qmspace", {Kind::Char, 0x2005}}, {"bullet", {Kind::Char, 0x2022}},
            {"lquote", {Kind::Char, 0x2018}}, {"rquote", {Kind::Char, 0x2019}},
            {"ldblquote", {Kind::Char, 0x201C}}, {"rdblquote", {Kind::Char, 0x201D}},
            {"zwj", {Kind::Char, 0x200D}}, {"zwnj", {Kind::Char, 0x200C}},
            {"ltrmark", {Kind::Char, 0x200E}}, {"rtlmark", {Kind::Char, 0x200F}},
            {"plain", {Kind::Plain}}, {"pard", {Kind::Pard}},
            {"b", {Kind::Bold}}, {"i", {Kind::Italic}}, {"v", {Kind::Hidden}},
            {"strike", {Kind::Strike}}, {"striked", {Kind::Strike}},
            {"ul", {Kind::Underline, U::SingleUnderline}},
            {"uld", {Kind::Underline, U::DotLine}},
            {"uldash", {Kind::Underline, U::DashUnderline}},
            {"uldashd", {Kind::Underline, U::DashDotLine}},
            {"uldashdd", {Kind::Underline, U::DashDotDotLine}},
            {"ulwave", {Kind::Underline, U::WaveUnderline}},
            {"ulhwave", {Kind::Underline, U::WaveUnderline}},
            {"ululdbwave", {Kind::Underline, U::WaveUnderline}},
            {"uldb", {Kind::Underline, U::SingleUnderline}},
            {"ulth", {Kind::Underline, U::SingleUnderline}},
            {"ulw", {Kind::Underline, U::SingleUnderline}},
            {"ulthd", {Kind::Underline, U::DotLine}},
            {"ulthdash", {Kind::Underline, U::DashUnderline}},
            {"ulldash", {Kind::Underline, U::DashUnderline}},
            {"ulthldash", {Kind::Underline, U::DashUnderline}},
            {"ulthdashd", {Kind::Underline, U::DashDotLine}},
            {"ulthdashdd", {Kind::Underline, U::DashDotDotLine}},
            {"ulnone", {Kind::UnderlineNone}},
            {"f", {Kind::Font}}, {"fs", {Kind::FontSize}}, {"cf", {Kind::Fore}},
            {"cb", {Kind::Back}}, {"highlight", {Kind::Back}}, {"chcbpat", {Kind::Back}},
            {"super", {Kind::Super}}, {"sub", {Kind::Sub}}, {"nosupersub", {Kind::NoSuperSub}},
            {"ql", {Kind::Align, Qt::AlignLeft}}, {"qc", {Kind::Align, Qt::AlignHCenter}},
            {"qr", {Kind::Align, Qt::AlignRight}}, {"qj", {Kind::Align, Qt::AlignJustify}},
            {"li", {Kind::LeftIndent}}, {"ri", {Kind::RightIndent}}, {"fi", {Kind::FirstIndent}},
            {"sb", {Kind::SpaceBefore}}, {"sa", {Kind::SpaceAfter}}, {"tx", {Kind::TabStop}},
            {"uc", {Kind::FallbackCount}}, {"u", {Kind::Unicode}},
            {"ansi", {Kind::Codepage, 1252}}, {"mac", {Kind::Codepage, 10000}},
            {"pc", {Kind::Codepage, 437}}, {"pca", {Kind::Codepage, 850}},
            {"ansicpg", {Kind::AnsiCodepage}}, {"deff", {Kind::DefaultFont}},
            {"fonttbl", {Kind::FontTable}}, {"colortbl", {Kind::ColorTable}},
            {"fcharset", {Kind::Charset}}, {"cpg", {Kind::FontCodepage}},
            {"red", {Kind::Red}}, {"green", {Kind::Green}}, {"blue", {Kind::Blue}},
            {"bin", {Kind::Bin}},
            // clang-format on
        };
        // clang-format off
        static const char* const skipped[] = {
            "stylesheet", "info", "header", "headerl", "headerr", "headerf", "footer", "footerl",
            "footerr", "footerf", "pict", "fldinst", "footnote", "annotation", "objdata",
            "themedata", "colorschememapping", "datastore", "latentstyles", "xmlnstbl",
            "listtable", "listoverridetable", "revtbl", "rsidtbl", "filetbl", "generator", "pn",
            "shp", "nonshppict", "falt", "panose", "xe", "tc", "txe", "rxe", "bkmkstart",
            "bkmkend", "atnid", "atnauthor", "private", "userprops"};
        // clang-format on
        QHash<QByteArray, WordInfo> t;
        for (const auto& [word, info] : known)
            t.insert(word, info);
        for (const char* word : skipped)
            t.insert(word, {Kind::SkipGroup});
        return t;
    }();
    return table;
}

} // namespace

WordInfo wordInfo(const QByteArray& name) {
    return words().value(name);
}

} // namespace talvix::platform::rtf

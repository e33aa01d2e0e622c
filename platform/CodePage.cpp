#include "platform/CodePage.h"

#include "platform/RecordFile.h"

#include <QHash>
#include <QStringDecoder>
#include <QStringEncoder>
#include <map>
#include <mutex>

namespace talvix::platform {

namespace {

constexpr int Windows1252 = 1252;

bool isMultiByte(int codepage) {
    return codepage == 932 || codepage == 936 || codepage == 949 || codepage == 950 ||
           codepage == 1361;
}

// The way back of a single-byte code page's table.
QHash<char16_t, char> reverse(const std::array<char16_t, 256>& table) {
    QHash<char16_t, char> back;
    for (int i = 255; i >= 0; --i)
        back.insert(table[static_cast<size_t>(i)], static_cast<char>(i));
    return back;
}

} // namespace

int charsetCodepage(int charset) {
    static const std::map<int, int> table = {
        {0, 1252},   {77, 10000}, {128, 932},  {129, 949},  {130, 1361}, {134, 936},
        {136, 950},  {161, 1253}, {162, 1254}, {163, 1258}, {177, 1255}, {178, 1256},
        {186, 1257}, {204, 1251}, {222, 874},  {238, 1250}, {254, 437},  {255, 850}};
    const auto it = table.find(charset);
    return it == table.end() ? 0 : it->second;
}

QByteArray codecName(int codepage) {
    switch (codepage) {
    case 932:
        return "Shift_JIS";
    case 936:
        return "GBK";
    case 949:
        return "windows-949";
    case 950:
        return "Big5";
    case 1361:
        return "johab";
    case 10000:
        return "macintosh";
    case 20866:
        return "KOI8-R";
    case 65001:
        return "UTF-8";
    }
    if ((codepage >= 1250 && codepage <= 1258) || codepage == 874)
        return "windows-" + QByteArray::number(codepage);
    if (codepage >= 28591 && codepage <= 28606)
        return "ISO-8859-" + QByteArray::number(codepage - 28590);
    return "cp" + QByteArray::number(codepage);
}

CodePage::CodePage(int codepage) : codepage_(codepage), singleByte_(!isMultiByte(codepage)) {
    if (codepage_ == Windows1252 || !singleByte_) return;
    QStringDecoder probe(codecName(codepage_).constData());
    if (!probe.isValid()) {
        codepage_ = Windows1252;
        return;
    }
    for (int b = 0; b < 256; ++b) {
        QStringDecoder one(codecName(codepage_).constData());
        const char c = static_cast<char>(b);
        const QString text = one.decode(QByteArrayView(&c, 1));
        const bool defined =
            text.size() == 1 && text[0] != QChar::ReplacementCharacter && !one.hasError();
        toUnicode_[static_cast<size_t>(b)] =
            defined ? text[0].unicode() : static_cast<char16_t>(UndefinedBase + b);
    }
}

const CodePage& CodePage::ofCharset(int charset) {
    static std::mutex lock;
    static std::map<int, std::unique_ptr<CodePage>> made;
    const std::lock_guard<std::mutex> guard(lock);
    int codepage = charsetCodepage(charset);
    if (codepage == 0) codepage = Windows1252;
    std::unique_ptr<CodePage>& page = made[codepage];
    if (!page) page = std::make_unique<CodePage>(codepage);
    return *page;
}

QString CodePage::decode(const QByteArray& bytes) const {
    if (codepage_ == Windows1252) return fromCp1252(bytes);
    if (!singleByte_) {
        QStringDecoder decoder(codecName(codepage_).constData());
        return decoder.decode(bytes);
    }
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = QChar(toUnicode_[static_cast<uint8_t>(bytes[i])]);
    return text;
}

QByteArray CodePage::encode(const QString& text) const {
    if (codepage_ == Windows1252) return toCp1252(text);
    if (!singleByte_) {
        QStringEncoder encoder(codecName(codepage_).constData());
        return encoder.encode(text);
    }
    static std::mutex lock;
    static std::map<int, QHash<char16_t, char>> backs;
    const QHash<char16_t, char>* back = nullptr;
    {
        const std::lock_guard<std::mutex> guard(lock);
        auto it = backs.find(codepage_);
        if (it == backs.end()) it = backs.emplace(codepage_, reverse(toUnicode_)).first;
        back = &it->second;
    }
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
        bytes.append(back->value(c.unicode(), '?'));
    }
    return bytes;
}

} // namespace talvix::platform

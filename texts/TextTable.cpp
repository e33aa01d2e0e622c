#include "texts/TextTable.h"

#include <QFile>
#include <algorithm>

namespace talvix::texts {

std::optional<TextTable> TextTable::load(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly) || f.size() > MaxFileBytes) return std::nullopt;
    const QByteArray bytes = f.read(MaxFileBytes + 1);
    if (bytes.size() > MaxFileBytes) return std::nullopt;
    return parse(QString::fromUtf8(bytes));
}

TextTable TextTable::parse(const QString& content) {
    TextTable table;
    QStringView all(content);
    if (all.startsWith(QChar(0xFEFF))) all = all.mid(1);
    int lines = 0;
    for (QStringView line : all.split(u'\n')) {
        if (++lines > MaxLines) break;
        if (line.endsWith(u'\r')) line.chop(1);
        const qsizetype tab = line.indexOf(u'\t');
        if (tab <= 0) continue;
        bool ok = false;
        const int number = line.left(tab).trimmed().toInt(&ok);
        if (!ok || number < MinNumber || number > MaxNumber) continue;
        QString text = line.mid(tab + 1).toString();
        text.replace(u'¤', QStringLiteral("\r\n"));
        table.texts_.insert(number, text);
    }
    return table;
}

std::optional<QString> TextTable::text(int number) const {
    const auto it = texts_.constFind(number);
    if (it == texts_.constEnd()) return std::nullopt;
    return *it;
}

QList<int> TextTable::numbers() const {
    QList<int> out = texts_.keys();
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace talvix::texts

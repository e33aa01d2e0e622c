#include "words/WordList.h"

#include "core/Globals.h"
#include "platform/CodePage.h"
#include "platform/FileOps.h"

#include <QRegularExpression>
#include <limits>

namespace talvix {

namespace {

const platform::CodePage& ansi() {
    return platform::CodePage::ofCharset(0);
}

bool isPunctuation(QChar c) {
    return the::state().Skiljetecken.contains(c);
}

// The whole number a header field begins with; nullopt when it begins with
// none or leaves 16 bits.
std::optional<int> leadingNumber(const QString& field) {
    static const QRegularExpression number(QStringLiteral("^\\s*([+-]?\\d+)"));
    const QRegularExpressionMatch m = number.match(field);
    if (!m.hasMatch()) return std::nullopt;
    bool ok = false;
    const qlonglong v = m.captured(1).toLongLong(&ok);
    if (!ok || v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return static_cast<int>(v);
}

bool startsWithAny(const QString& s, std::initializer_list<const char*> prefixes, int& length) {
    for (const char* p : prefixes) {
        const QString prefix = QString::fromLatin1(p);
        if (s.startsWith(prefix, Qt::CaseInsensitive)) {
            length = static_cast<int>(prefix.size());
            return true;
        }
    }
    return false;
}

} // namespace

WordList::WordList(const QCollator& collator) : collator_(collator) {
    collator_.setCaseSensitivity(Qt::CaseInsensitive);
}

void WordList::clear() {
    lines_.clear();
    keys_.clear();
    info_.clear();
    options_.clear();
    disregards_.clear();
    language_ = 0;
    firstW_ = 0;
    loadedFrom_.clear();
}

int WordList::compare(const QString& a, const QString& b) const {
    return collator_.compare(a, b);
}

QString WordList::Keys(int k) const {
    return k >= 1 && k <= keys_.size() ? keys_[k - 1] : QString();
}

QString WordList::listLine(const QString& word, const QString& translation) {
    return word.left(WordColumn).leftJustified(WordColumn, u' ') + u'\t' + translation;
}

WordList::Read WordList::read(const QString& path) {
    QByteArray bytes;
    if (!platform::readWholeFile(path, bytes)) return Read::CannotOpen;
    QString text = ansi().decode(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QStringList rows = text.split(u'\n');
    if (text.endsWith(u'\n')) rows.removeLast();
    clear();
    if (rows.isEmpty()) return Read::BadHeader;
    const QStringList fields = rows.takeFirst().split(u',');
    const std::optional<int> count = leadingNumber(fields.value(0));
    const std::optional<int> infoLines =
        fields.size() > 1 ? leadingNumber(fields[1]) : std::optional<int>(0);
    if (!count || !infoLines || *count < 0 || *infoLines < 0) return Read::BadHeader;
    const int layout = leadingNumber(fields.value(2)).value_or(0);
    language_ = leadingNumber(fields.value(3)).value_or(0);
    if (fields.size() > 4) {
        options_ = fields[4];
        for (const QString& option : options_.split(u';'))
            if (option.contains(QStringLiteral("disregards"), Qt::CaseInsensitive) &&
                option.contains(u'='))
                disregards_ = option.mid(option.indexOf(u'=') + 1).split(u'\\');
    }
    int row = 0;
    for (; row < *infoLines && row < rows.size(); ++row)
        info_ << rows[row];
    for (int k = 1; k <= *count && row < rows.size(); ++k, ++row) {
        const QString& line = rows[row];
        QString word, translation;
        if (layout <= 0) {
            const qsizetype tab = line.indexOf(u'\t');
            if (tab < 0) break;
            word = line.left(tab);
            translation = line.mid(tab + 1);
        } else {
            static const QRegularExpression trailing(QStringLiteral("\\s+$"));
            word = line.left(layout - 1).remove(trailing);
            translation = line.size() < layout ? QString() : line.mid(layout - 1).remove(trailing);
        }
        keys_ << word;
        lines_ << listLine(word, translation);
    }
    applyRules();
    loadedFrom_ = path;
    return Read::Ok;
}

void WordList::applyRules() {
    if (language_ == 1 || language_ == 2) {
        for (int k = 1; k <= keys_.size(); ++k)
            if (keys_[k - 1].startsWith(u'W', Qt::CaseInsensitive)) {
                firstW_ = k;
                break;
            }
    }
    for (QString& key : keys_) {
        int n = 0;
        if (language_ == 1) {
            if (startsWithAny(key, {"der ", "die ", "das "}, n) || startsWithAny(key, {"sich "}, n))
                key.remove(0, n);
        } else if (language_ == 3) {
            if (key.size() >= 2 && (key[0].toLower() == u'l' || key[0].toLower() == u's') &&
                key[1] == u'\'')
                key.remove(0, 2);
            else if (startsWithAny(key, {"le ", "la ", "un ", "se "}, n) ||
                     startsWithAny(key, {"une ", "les ", "des "}, n))
                key.remove(0, n);
        }
    }
}

QString WordList::FoldKey(const QString& s) const {
    QString r = s;
    if (!r.isEmpty() && isPunctuation(r.back())) r.chop(1);
    if (language_ == 1) {
        const std::pair<QChar, QChar> folds[] = {{u'Ä', u'A'}, {u'Ö', u'O'}, {u'Ü', u'U'}};
        for (const auto& [from, to] : folds)
            r.replace(from, to, Qt::CaseInsensitive);
    }
    return r;
}

void WordList::FindOrd(QString& word, int& index, QString& result) const {
    int start = 1;
    if ((language_ == 1 || language_ == 2) && word.startsWith(u'w', Qt::CaseInsensitive))
        start = std::max(1, firstW_);
    while (!word.isEmpty() && isPunctuation(word.back()))
        word.chop(1);
    if (!disregards_.isEmpty() && word.contains(u' ')) {
        for (const QString& d : disregards_)
            if (word.startsWith(d, Qt::CaseInsensitive)) word = word.mid(d.size()).trimmed();
    }
    index = EntryCount();
    result.clear();
    for (int k = start; k <= EntryCount(); ++k) {
        if (compare(word, keys_[k - 1]) > 0) continue;
        if (compare(word, FoldKey(keys_[k - 1])) > 0) continue;
        index = k - 1;
        result = lines_[k - 1];
        break;
    }
    if (result.isEmpty()) return;
    if (compare(result.section(u' ', 0, 0), word) != 0) {
        result.clear();
        return;
    }
    const qsizetype tab = result.indexOf(u'\t');
    if (tab >= 0) result = result.mid(tab + 1);
}

QString WordList::GetTranslation(QString word) const {
    int index = 0;
    QString result;
    FindOrd(word, index, result);
    return result;
}

bool WordList::remove(int p) {
    if (p < 0 || p >= EntryCount()) return false;
    lines_.removeAt(p);
    keys_.removeAt(p);
    return true;
}

std::pair<QString, QString> WordList::entry(int p) const {
    const QString line = lines_.value(p);
    const qsizetype tab = line.indexOf(u'\t');
    if (tab < 0) return {line.trimmed(), QString()};
    return {line.left(tab).trimmed(), line.mid(tab + 1)};
}

int WordList::saveWord(int editIndex, const QString& word, const QString& translation) {
    if (editIndex > 0) remove(editIndex - 1);
    QString search = word;
    int p = 0;
    QString found;
    FindOrd(search, p, found);
    keys_.insert(p, word);
    lines_.insert(p, listLine(word, translation));
    return p;
}

bool WordList::SaveFile(const QString& path) const {
    // Only a list read from this very file is written back to it.
    if (loadedFrom_.isEmpty() || path != loadedFrom_) return false;
    QStringList out;
    QString header =
        QStringLiteral("%1,%2,0,%3").arg(EntryCount()).arg(InfoLineCount()).arg(language_);
    if (!options_.isEmpty()) header += u',' + options_;
    out << header << info_ << lines_;
    return platform::writeWholeFile(
        path, ansi().encode(out.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
}

} // namespace talvix

#include "texts/clsanvis.h"

#include "platform/Paths.h"

#include <QFile>
#include <QMetaProperty>
#include <QPixmap>
#include <QRegularExpression>

namespace talvix::texts {

namespace paths = platform::paths;

namespace {

constexpr std::array<int, 6> LevelTextNumbers = {120, 121, 122, 132, 133, 134};

// Ids of instruction texts and icons: plain names that stay in their folder.
bool isPlainId(const QString& id) {
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_-]+$"));
    return plain.match(id).hasMatch();
}

} // namespace

clsanvis::clsanvis(const QString& dataFolder, const QString& iconFolder, QObject* parent)
    : QObject(parent), dataFolder_(paths::asFolder(dataFolder)),
      iconFolder_(iconFolder.isEmpty() ? dataFolder_ + QStringLiteral("icons/")
                                       : paths::asFolder(iconFolder)) {}

bool clsanvis::LoadLanguage(const QString& language) {
    const std::optional<Language> lang = languageFromName(language);
    if (!lang) return false;
    std::optional<TextTable> table = TextTable::load(
        paths::resolve(dataFolder_ + languageFolder(*lang) + QStringLiteral(".tsv")));
    if (!table) return false;
    language_ = lang;
    table_ = std::move(*table);
    for (size_t i = 0; i < nouns_.size(); ++i)
        nouns_[i] = LevelNoun(*lang, tx(LevelTextNumbers[i]));
    captions_.clear();
    const QMetaObject* meta = &clsanvis::staticMetaObject;
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QString name = QString::fromLatin1(meta->property(i).name());
        if (const int n = captionNumber(name)) captions_.insert(name.toLower(), tx(n));
    }
    return true;
}

QString clsanvis::tx(int number) {
    if (std::optional<QString> text = table_.text(number)) return *text;
    return QStringLiteral("Text Error %1").arg(number);
}

QString clsanvis::FyllI(int number, const QString& value, bool capital) {
    return fillIn(tx(number), value, capital);
}

QString clsanvis::caption(const QString& name) {
    return captions_.value(name.toLower());
}

QString clsanvis::Selnamn(bool typ, int level, int form, int forord) {
    if (level < 1 || level > 3 || !language_) return QString();
    return nouns_[(typ ? 0 : 3) + level - 1].phrase(form == 1, forord);
}

QString clsanvis::getRTF(const QString& id) {
    if (!isPlainId(id)) return QString();
    QString text;
    if (language_) text = readRtf(*language_, id);
    if (text.isEmpty() && language_ != Language::Swedish) text = readRtf(Language::Swedish, id);
    return text;
}

QString clsanvis::readRtf(Language language, const QString& id) const {
    const QString file =
        paths::resolve(dataFolder_ + QStringLiteral("instructions/") + languageFolder(language) +
                       u'/' + id.toLower() + QStringLiteral(".rtf"));
    QFile f(file);
    if (!paths::isFile(file) || !f.open(QIODevice::ReadOnly) || f.size() > MaxRtfBytes)
        return QString();
    return QString::fromLatin1(f.read(MaxRtfBytes));
}

QIcon clsanvis::GetIcon(const QString& id, int typ) {
    (void)typ;
    if (!isPlainId(id)) return QIcon();
    const QString key = id.toLower();
    if (const auto it = icons_.constFind(key); it != icons_.constEnd()) return *it;
    const QString file = paths::resolve(iconFolder_ + key + QStringLiteral(".png"));
    const QPixmap pixmap = paths::isFile(file) ? QPixmap(file) : QPixmap();
    if (pixmap.isNull()) return QIcon();
    const QIcon icon(pixmap);
    icons_.insert(key, icon);
    return icon;
}

} // namespace talvix::texts

#pragma once
// The texts library's object (ProgID talvhelp700.clsanvis): the
// user-interface texts by number in the current language, the level nouns
// with their determiners, the instruction texts of the screens, the
// translation of a window's captions and the icons.
//
// Data folder layout (Path(), ending "/"):
//   swedish.tsv norwegian.tsv english.tsv german.tsv   the text tables
//   instructions/<language folder>/<id in lower case>.rtf
//   icons/<id in lower case>.png                        (or a folder of its own)
// The factory uses the folder "talvhelp700/" beside the library file.
//
// A new object has no language: tx gives "Text Error " and the number and the
// caption strings are empty until LoadLanguage succeeds. Every member is also
// reachable by name (Q_INVOKABLE), the caption strings as read-only
// properties.

#include "core/ITexts.h"
#include "texts/Language.h"
#include "texts/LevelNoun.h"
#include "texts/TextTable.h"

#include <QHash>
#include <QIcon>
#include <QObject>
#include <array>
#include <optional>

namespace talvix::texts {

class clsanvis : public QObject, public ITexts {
    Q_OBJECT
    Q_INTERFACES(talvix::ITexts)
    Q_PROPERTY(int Version READ Version CONSTANT)
    Q_PROPERTY(QString Path READ Path CONSTANT)
    Q_PROPERTY(QString OK READ captionOK)
    Q_PROPERTY(QString Saknas READ captionSaknas)
    Q_PROPERTY(QString avbryt READ captionAvbryt)
    Q_PROPERTY(QString Namn READ captionNamn)
    Q_PROPERTY(QString Ja READ captionJa)
    Q_PROPERTY(QString Nej READ captionNej)
    Q_PROPERTY(QString ExitTalvix READ captionExitTalvix)
    Q_PROPERTY(QString Contents READ captionContents)
    Q_PROPERTY(QString Elevregister READ captionElevregister)
    Q_PROPERTY(QString Avslutning READ captionAvslutning)
    Q_PROPERTY(QString Bakgrundstext READ captionBakgrundstext)
    Q_PROPERTY(QString Fel READ captionFel)
    Q_PROPERTY(QString TryAgain READ captionTryAgain)
    Q_PROPERTY(QString Inifilen_Uppdaterad READ captionInifilen_Uppdaterad)
    Q_PROPERTY(QString lyssna READ captionLyssna)
    Q_PROPERTY(QString Synlig READ captionSynlig)
    Q_PROPERTY(QString Visa READ captionVisa)
    Q_PROPERTY(QString Read READ captionRead)
    Q_PROPERTY(QString Osynlig READ captionOsynlig)
    Q_PROPERTY(QString typ READ captionTyp)
    Q_PROPERTY(QString beteckning READ captionBeteckning)
    Q_PROPERTY(QString Egenskaper READ captionEgenskaper)
    Q_PROPERTY(QString Prov_och_krav READ captionProv_och_krav)

public:
    static constexpr int LibraryVersion = 235;
    static constexpr qint64 MaxRtfBytes = 8 * 1024 * 1024;

    // dataFolder as in the layout above; iconFolder empty: dataFolder's
    // "icons/".
    explicit clsanvis(const QString& dataFolder, const QString& iconFolder = QString(),
                      QObject* parent = nullptr);

    // Loads the language's table, its level nouns and caption strings. An
    // unknown language or an unreadable table gives false and keeps the
    // tables as they were.
    Q_INVOKABLE bool LoadLanguage(const QString& language) override;
    Q_INVOKABLE QString tx(int number) override;
    Q_INVOKABLE QString FyllI(int number, const QString& value, bool capital = false) override;
    // The caption string of that name as set by the last LoadLanguage; "" for
    // an unknown name or before a language is loaded.
    Q_INVOKABLE QString caption(const QString& name) override;
    // typ true: chapter, topic, exercise (texts 120-122); false: class, group,
    // pupil (texts 132-134); level 1 to 3, else "". form 1 plural, otherwise
    // singular. See LevelNoun for the determiners.
    Q_INVOKABLE QString Selnamn(bool typ, int level, int form, int forord) override;
    // Only plain ids (letters, digits, "_", "-") are looked up; "" when there
    // is no text. The bytes are given one character each (RTF is 7-bit; any
    // 8-bit byte stays as it was).
    Q_INVOKABLE QString getRTF(const QString& id) override;
    // See FormTranslator.
    Q_INVOKABLE void SetCaption(QObject* form) override;
    // Loaded once and kept; a null icon for an unknown or unplain id.
    Q_INVOKABLE QIcon GetIcon(const QString& id, int typ = 0) override;
    Q_INVOKABLE int Version() override { return LibraryVersion; }
    Q_INVOKABLE QString Path() override { return dataFolder_; }

    // The loaded language, nothing before the first successful LoadLanguage.
    std::optional<Language> language() const { return language_; }

private:
    QString captionOK() { return caption(QStringLiteral("OK")); }
    QString captionSaknas() { return caption(QStringLiteral("Saknas")); }
    QString captionAvbryt() { return caption(QStringLiteral("avbryt")); }
    QString captionNamn() { return caption(QStringLiteral("Namn")); }
    QString captionJa() { return caption(QStringLiteral("Ja")); }
    QString captionNej() { return caption(QStringLiteral("Nej")); }
    QString captionExitTalvix() { return caption(QStringLiteral("ExitTalvix")); }
    QString captionContents() { return caption(QStringLiteral("Contents")); }
    QString captionElevregister() { return caption(QStringLiteral("Elevregister")); }
    QString captionAvslutning() { return caption(QStringLiteral("Avslutning")); }
    QString captionBakgrundstext() { return caption(QStringLiteral("Bakgrundstext")); }
    QString captionFel() { return caption(QStringLiteral("Fel")); }
    QString captionTryAgain() { return caption(QStringLiteral("TryAgain")); }
    QString captionInifilen_Uppdaterad() { return caption(QStringLiteral("Inifilen_Uppdaterad")); }
    QString captionLyssna() { return caption(QStringLiteral("lyssna")); }
    QString captionSynlig() { return caption(QStringLiteral("Synlig")); }
    QString captionVisa() { return caption(QStringLiteral("Visa")); }
    QString captionRead() { return caption(QStringLiteral("Read")); }
    QString captionOsynlig() { return caption(QStringLiteral("Osynlig")); }
    QString captionTyp() { return caption(QStringLiteral("typ")); }
    QString captionBeteckning() { return caption(QStringLiteral("beteckning")); }
    QString captionEgenskaper() { return caption(QStringLiteral("Egenskaper")); }
    QString captionProv_och_krav() { return caption(QStringLiteral("Prov_och_krav")); }

    QString readRtf(Language language, const QString& id) const;

    QString dataFolder_;
    QString iconFolder_;
    std::optional<Language> language_;
    TextTable table_;
    std::array<LevelNoun, 6> nouns_;   // texts 120-122, then 132-134
    QHash<QString, QString> captions_; // by lower-case name
    QHash<QString, QIcon> icons_;      // by lower-case id
};

} // namespace talvix::texts

// Qt's own captions in the texts object's language: the table texts in
// Qt's shape, Qt's catalogue for the rest, one language at a time.
#include "texts/windows/QtCaptions.h"

#include "texts/TextTable.h"
#include "texts/clsanvis.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace talvix::texts {
namespace {

QString sourceData() {
    const QString env = qEnvironmentVariable("TALVIX_SOURCE_DIR");
    const QString root = env.isEmpty()
                             ? QFileInfo(QStringLiteral(__FILE__)).absolutePath() + "/../../../"
                             : env + u'/';
    return root + "texts/data/";
}

QString qt(const char* context, const char* source) {
    return QCoreApplication::translate(context, source);
}

// The texts object of the shipped tables in a language, made the language
// of Qt's captions.
std::unique_ptr<clsanvis> speaking(const char* language) {
    auto texts = std::make_unique<clsanvis>(sourceData());
    EXPECT_TRUE(texts->LoadLanguage(QString::fromLatin1(language)));
    texts->SetCaption(QCoreApplication::instance());
    return texts;
}

TEST(QtCaptions, EveryCaptionHasItsTextInEveryTable) {
    for (const char* table : {"english", "swedish", "norwegian", "german"}) {
        const auto texts = TextTable::load(sourceData() + table + ".tsv");
        ASSERT_TRUE(texts.has_value()) << table;
        for (const QtCaptions::Caption& c : QtCaptions::captions()) {
            const std::optional<QString> text = texts->text(c.number);
            ASSERT_TRUE(text.has_value()) << table << " lacks " << c.number;
            EXPECT_EQ(text->contains(u']'), QByteArray(c.source).contains("%1"))
                << table << " " << c.number << " for " << c.source;
        }
    }
}

TEST(QtCaptions, QtAsksTheTablesInTheirShape) {
    const auto texts = speaking("Deutsch");
    EXPECT_EQ(QtCaptions::installed(), Language::German);
    EXPECT_EQ(qt("QPlatformTheme", "&Yes"), "Ja");               // no shortcut mark
    EXPECT_EQ(qt("QPlatformTheme", "Retry"), "Wiederholen");     // a text of its own
    EXPECT_EQ(qt("QPrintWidget", "&Name:"), "Name:");            // Qt's colon
    EXPECT_EQ(qt("QPrintDialog", "&Options >>"), "Optionen >>"); // and arrows
    // A file name goes where the table has "]"; the table's line break is a
    // plain one.
    const QString replace = qt("QFileDialog", "%1 already exists.\nDo you want to replace it?");
    EXPECT_EQ(replace.arg("a.tvx"), "a.tvx existiert bereits.\nMöchtest du die Datei ersetzen?");
}

// The rest comes from Qt's own catalogue where the system has one, else it
// stays Qt's English; a new language replaces the old one whole.
struct CatalogueCase {
    const char* name;
    const char* language;
    const char* colour; // Qt's "Color" of the printer options, which the tables leave to Qt
    const char* cancel;
};

class QtCatalogue : public ::testing::TestWithParam<CatalogueCase> {};

TEST_P(QtCatalogue, GivesWhatTheTablesLeave) {
    const CatalogueCase& c = GetParam();
    const auto texts = speaking(c.language);
    const QString catalogue = QtCaptions::qtCatalogue(*texts->language());
    if (!catalogue.isEmpty() &&
        !QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + u'/' + catalogue +
                           ".qm"))
        GTEST_SKIP() << "Qt's catalogues are not installed (qt6-translations-l10n)";
    EXPECT_EQ(qt("QPrintSettingsOutput", "Color"), QString::fromUtf8(c.colour));
    EXPECT_EQ(qt("QPlatformTheme", "Cancel"), QString::fromUtf8(c.cancel));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, QtCatalogue,
    ::testing::Values(CatalogueCase{"German", "Deutsch", "Farbe", "Abbrechen"},
                      CatalogueCase{"NorwegianAfterGerman", "Norsk", "Color", "Avbryt"},
                      CatalogueCase{"English", "English", "Color", "Cancel"},
                      CatalogueCase{"GermanAgain", "Deutsch", "Farbe", "Abbrechen"}),
    [](const auto& info) { return std::string(info.param.name); });

// The edit menus of the text boxes speak the language too.
TEST(QtCaptions, EditMenusOfTextBoxes) {
    const auto texts = speaking("Svenska");
    QLineEdit line;
    std::unique_ptr<QMenu> menu(line.createStandardContextMenu());
    QStringList items;
    for (const QAction* a : menu->actions())
        if (!a->isSeparator()) items << a->text().section(u'\t', 0, 0);
    EXPECT_EQ(items, QStringList({"Ångra", "Gör om", "Klipp ut", "Kopiera", "Klistra in", "Ta bort",
                                  "Markera allt"}));
    QTextEdit viewer;
    viewer.setReadOnly(true);
    std::unique_ptr<QMenu> viewerMenu(viewer.createStandardContextMenu());
    items.clear();
    for (const QAction* a : viewerMenu->actions())
        if (!a->isSeparator()) items << a->text().section(u'\t', 0, 0);
    EXPECT_EQ(items, QStringList({"Kopiera", "Markera allt"}));
}

// A texts object without a language leaves Qt's captions as they are.
TEST(QtCaptions, NothingBeforeALanguageIsLoaded) {
    const auto swedish = speaking("Svenska");
    clsanvis none(sourceData());
    none.SetCaption(QCoreApplication::instance());
    EXPECT_EQ(QtCaptions::installed(), Language::Swedish);
    EXPECT_EQ(qt("QPlatformTheme", "Cancel"), "Avbryt");
}

} // namespace
} // namespace talvix::texts

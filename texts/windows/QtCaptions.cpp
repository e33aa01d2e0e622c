#include "texts/windows/QtCaptions.h"

#include "core/ITexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>

namespace talvix::texts {

namespace {

QByteArray keyOf(const char* context, const char* source) {
    return QByteArray(context) + '\n' + QByteArray(source);
}

// What install() put on the application.
struct Installed {
    std::optional<Language> language;
    QPointer<QtCaptions> captions;
    QPointer<QTranslator> catalogue;
};

Installed& installedNow() {
    static Installed now;
    return now;
}

void removeInstalled() {
    Installed& now = installedNow();
    delete now.captions;
    delete now.catalogue;
    now.language.reset();
}

} // namespace

const std::vector<QtCaptions::Caption>& QtCaptions::captions() {
    static const std::vector<Caption> all = {
        // The standard buttons of message boxes, input boxes and dialogs.
        {"QPlatformTheme", "OK", 102, "%1"},
        {"QPlatformTheme", "Cancel", 105, "%1"},
        {"QPlatformTheme", "&Yes", 107, "%1"},
        {"QPlatformTheme", "&No", 108, "%1"},
        {"QPlatformTheme", "Abort", 4558, "%1"},
        {"QPlatformTheme", "Retry", 4559, "%1"},
        {"QPlatformTheme", "Ignore", 4560, "%1"},
        {"QPlatformTheme", "Open", 4561, "%1"},
        {"QPlatformTheme", "Save", 4562, "%1"},
        {"QPlatformTheme", "Close", 2600, "%1"},
        {"QPlatformTheme", "Help", 1404, "%1"},
        // The file and folder dialogs.
        {"QFileDialog", "Open", 4561, "%1"}, // the window titles a caller leaves to Qt
        {"QFileDialog", "Save As", 4562, "%1"},
        {"QFileDialog", "Find Directory", 4568, "%1"},
        {"QFileDialog", "Look in:", 4563, "%1:"},
        {"QFileDialog", "Back", 4540, "%1"},
        {"QFileDialog", "Forward", 4564, "%1"},
        {"QFileDialog", "Parent Directory", 4565, "%1"},
        {"QFileDialog", "Create New Folder", 1003, "%1"},
        {"QFileDialog", "List View", 160, "%1"},
        {"QFileDialog", "Detail View", 161, "%1"},
        {"QFileDialog", "File &name:", 4566, "%1:"},
        {"QFileDialog", "Files of type:", 173, "%1:"},
        {"QFileDialog", "Directory:", 4568, "%1:"},
        {"QFileDialog", "Directories", 4541, "%1"},
        {"QFileDialog", "All Files (*)", 4575, "%1 (*)"},
        {"QFileDialog", "&Open", 4561, "%1"},
        {"QFileDialog", "&Save", 4562, "%1"},
        {"QFileDialog", "&Choose", 319, "%1"},
        {"QFileDialog", "&Rename", 372, "%1"},
        {"QFileDialog", "&Delete", 2016, "%1"},
        {"QFileDialog", "Show &hidden files", 4574, "%1"},
        {"QFileDialog", "&New Folder", 4573, "%1"},
        {"QFileDialog", "New Folder", 4573, "%1"},
        {"QFileDialog", "%1 already exists.\nDo you want to replace it?", 4576, "%1"},
        {"QFileSystemModel", "Name", 106, "%1"},
        {"QFileSystemModel", "Size", 4569, "%1"},
        {"QFileSystemModel", "Type", 173, "%1"},
        {"QFileSystemModel", "Date Modified", 4570, "%1"},
        {"QFileSystemModel", "Computer", 4571, "%1"},
        {"QAbstractFileIconProvider", "Folder", 4568, "%1"},
        {"QAbstractFileIconProvider", "File", 307, "%1"},
        {"QAbstractFileIconProvider", "%1 File", 4572, "%1"},
        // The printer dialog: the printer and the copies.
        {"QPrintDialog", "Print", 110, "%1"},
        {"QPrintDialog", "&Print", 110, "%1"},
        {"QPrintDialog", "&Options >>", 4579, "%1 >>"},
        {"QPrintDialog", "&Options <<", 4579, "%1 <<"},
        {"QPrintDialog", "Print to File (PDF)", 4580, "%1"},
        {"QPrintDialog", "Local file", 4581, "%1"},
        {"QPrintDialog", "Write PDF file", 4582, "%1"},
        {"QPrintWidget", "Printer", 306, "%1"},
        {"QPrintWidget", "&Name:", 106, "%1:"},
        {"QPrintWidget", "P&roperties", 176, "%1"},
        {"QPrintWidget", "Location:", 4577, "%1:"},
        {"QPrintWidget", "Type:", 173, "%1:"},
        {"QPrintWidget", "Output &file:", 4578, "%1:"},
        {"QPrintSettingsOutput", "Print range", 4583, "%1"},
        {"QPrintSettingsOutput", "Print all", 333, "%1"},
        {"QPrintSettingsOutput", "Pages from", 4584, "%1"},
        {"QPrintSettingsOutput", "to", 4585, "%1"},
        {"QPrintSettingsOutput", "Pages", 4586, "%1"},
        {"QPrintSettingsOutput",
         "Specify pages or ranges separated by commas. Ranges are specified by two numbers "
         "separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
         4567, "%1"},
        {"QPrintSettingsOutput", "Page Set:", 4587, "%1:"},
        {"QPrintDialog", "All Pages", 4597, "%1"},
        {"QPrintDialog", "Odd Pages", 4598, "%1"},
        {"QPrintDialog", "Even Pages", 4599, "%1"},
        {"QPrintSettingsOutput", "Output Settings", 153, "%1"},
        {"QPrintSettingsOutput", "Copies", 4588, "%1"},
        {"QPrintSettingsOutput", "Copies:", 4588, "%1:"},
        {"QPrintSettingsOutput", "Collate", 4589, "%1"},
        {"QPrintSettingsOutput", "Reverse", 4590, "%1"},
        {"QPrintSettingsOutput", "Options", 4579, "%1"},
        // The edit menus of text boxes (one line, and rich text).
        {"QLineEdit", "&Undo", 4591, "%1"},
        {"QLineEdit", "&Redo", 4592, "%1"},
        {"QLineEdit", "Cu&t", 4593, "%1"},
        {"QLineEdit", "&Copy", 4594, "%1"},
        {"QLineEdit", "&Paste", 4595, "%1"},
        {"QLineEdit", "Delete", 155, "%1"},
        {"QLineEdit", "Select All", 4596, "%1"},
        {"QWidgetTextControl", "&Undo", 4591, "%1"},
        {"QWidgetTextControl", "&Redo", 4592, "%1"},
        {"QWidgetTextControl", "Cu&t", 4593, "%1"},
        {"QWidgetTextControl", "&Copy", 4594, "%1"},
        {"QWidgetTextControl", "&Paste", 4595, "%1"},
        {"QWidgetTextControl", "Delete", 155, "%1"},
        {"QWidgetTextControl", "Select All", 4596, "%1"},
    };
    return all;
}

QString QtCaptions::qtCatalogue(Language language) {
    switch (language) {
    case Language::German:
        return QStringLiteral("qt_de");
    case Language::Swedish:
        return QStringLiteral("qt_sv");
    case Language::Norwegian:
    case Language::English:
        break;
    }
    return QString();
}

QtCaptions::QtCaptions(ITexts& texts, QObject* parent) : QTranslator(parent) {
    for (const Caption& c : captions()) {
        QString text = texts.tx(c.number);
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (QByteArray(c.source).contains("%1")) text.replace(u']', QStringLiteral("%1"));
        texts_.insert(keyOf(c.context, c.source), QString::fromLatin1(c.form).arg(text));
    }
}

QString QtCaptions::translate(const char* context, const char* sourceText, const char*, int) const {
    if (!context || !sourceText) return QString();
    return texts_.value(keyOf(context, sourceText));
}

void QtCaptions::install(ITexts& texts, Language language) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    Installed& now = installedNow();
    if (now.language == language && now.captions) return;
    removeInstalled();
    // The translator installed last is asked first: the tables before Qt's
    // catalogue.
    const QString catalogue = qtCatalogue(language);
    if (!catalogue.isEmpty()) {
        auto* qt = new QTranslator(app);
        if (qt->load(catalogue, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
            QCoreApplication::installTranslator(qt))
            now.catalogue = qt;
        else
            delete qt;
    }
    auto* ours = new QtCaptions(texts, app);
    QCoreApplication::installTranslator(ours);
    now.captions = ours;
    now.language = language;
}

std::optional<Language> QtCaptions::installed() {
    return installedNow().language;
}

} // namespace talvix::texts

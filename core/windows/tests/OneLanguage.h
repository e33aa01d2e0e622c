#pragma once
// For the tests that a window speaks the program's language and no other:
// the build's texts library in a language, the captions a person sees in a
// window, and which of them are still English.
#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/clsDLLObject.h"
#include "tests/support/TestSupport.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSet>
#include <QTabBar>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

namespace talvix::test {

// The languages other than English, as the settings name them, with the
// table each one reads.
struct OtherLanguage {
    const char* name;
    const char* table;
};
inline constexpr OtherLanguage OtherLanguages[] = {
    {"Svenska", "swedish"}, {"Norsk", "norwegian"}, {"Deutsch", "german"}};

// The build's texts library in a language, the program's texts for as long
// as it lives.
class ProgramTexts {
public:
    explicit ProgramTexts(const QString& language) {
        object_ = loader_.createUnregistered(loader_.rowOf("talvhelp700.clsanvis"));
        texts_ = qobject_cast<ITexts*>(object_.get());
        if (texts_ && texts_->LoadLanguage(language))
            the::setTexts(texts_);
        else
            texts_ = nullptr;
    }
    ~ProgramTexts() {
        if (texts_ && &the::texts() == texts_) the::setTexts(nullptr);
    }
    // False when the library or the language could not be read.
    bool loaded() const { return texts_ != nullptr; }
    ITexts& texts() const { return *texts_; }
    // A table of the library ("english", "swedish", ...), every text by number.
    QHash<int, QString> table(const QString& name) const {
        QHash<int, QString> out;
        QFile file(texts_->Path() + name + ".tsv");
        if (!file.open(QIODevice::ReadOnly)) return out;
        for (const QByteArray& line : file.readAll().split('\n')) {
            const int tab = line.indexOf('\t');
            if (tab > 0) out.insert(line.left(tab).toInt(), QString::fromUtf8(line.mid(tab + 1)));
        }
        return out;
    }

private:
    clsDLLObject loader_;
    std::unique_ptr<QObject> object_;
    ITexts* texts_ = nullptr;
};

// A caption as the comparison sees it: without "&" shortcut marks, a menu's
// shortcut keys, a final ":" or Qt's ">>" and "<<", in lower case.
inline QString plainCaption(QString caption) {
    caption = caption.section(u'\t', 0, 0);
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(u'&').replace(u'\x01', u'&');
    caption = caption.trimmed();
    for (const QString& end : {QStringLiteral(">>"), QStringLiteral("<<"), QStringLiteral(":")})
        if (caption.endsWith(end)) caption = caption.chopped(end.size()).trimmed();
    return caption.toLower();
}

// Every caption a person sees in a window: its title, the texts and tool
// tips of its shown buttons and labels, the titles of its groups, its tabs,
// the items of its choice boxes and lists and the headers of its tables.
inline QStringList shownCaptions(QWidget* window) {
    QStringList out{window->windowTitle()};
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (!w->isVisible()) continue;
        out << w->toolTip();
        if (auto* b = qobject_cast<QAbstractButton*>(w)) out << b->text();
        if (auto* l = qobject_cast<QLabel*>(w)) out << l->text();
        if (auto* g = qobject_cast<QGroupBox*>(w)) out << g->title();
        if (auto* e = qobject_cast<QLineEdit*>(w)) out << e->placeholderText();
        if (auto* t = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < t->count(); ++i)
                out << t->tabText(i);
        if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i)
                out << c->itemText(i);
        auto* view = qobject_cast<QAbstractItemView*>(w);
        if (!view || !view->model() || qobject_cast<QHeaderView*>(w)) continue;
        const QAbstractItemModel* model = view->model();
        const QModelIndex root = view->rootIndex();
        for (const QHeaderView* header : view->findChildren<QHeaderView*>())
            if (header->orientation() == Qt::Horizontal && header->isVisible())
                for (int column = 0; column < model->columnCount(root); ++column)
                    if (!header->isSectionHidden(column))
                        out << model->headerData(column, Qt::Horizontal).toString();
        for (int row = 0; row < model->rowCount(root); ++row)
            out << model->index(row, 0, root).data().toString();
    }
    out.removeAll(QString());
    return out;
}

// The English a window in another language must not show: every text of
// the English table and the captions that showed before the windows spoke
// the language, less those that the language writes the same way.
class EnglishCaptions {
public:
    EnglishCaptions(const ProgramTexts& texts, const QString& table, const QStringList& formerly) {
        for (const QString& text : texts.table("english"))
            english_.insert(plainCaption(text));
        for (const QString& text : formerly)
            english_.insert(plainCaption(text));
        for (const QString& text : texts.table(table))
            english_.remove(plainCaption(text));
    }
    // The captions that are English, or a text the tables lack.
    QStringList among(const QStringList& captions) const {
        QStringList out;
        for (const QString& caption : captions)
            if (english_.contains(plainCaption(caption)) ||
                caption.startsWith(QStringLiteral("Text Error")))
                out << caption;
        return out;
    }

private:
    QSet<QString> english_;
};

// What Qt showed in English before its captions were translated: the
// standard buttons, the file, folder and printer dialogs.
inline const QStringList QtEnglish = {
    "OK",
    "Cancel",
    "&Yes",
    "&No",
    "Abort",
    "Retry",
    "Ignore",
    "Open",
    "Save",
    "Save As",
    "Find Directory",
    "Close",
    "Help",
    "Look in:",
    "Back",
    "Forward",
    "Parent Directory",
    "Create New Folder",
    "List View",
    "Detail View",
    "File &name:",
    "Files of type:",
    "Directory:",
    "Directories",
    "All Files (*)",
    "&Open",
    "&Save",
    "&Choose",
    "Name",
    "Size",
    "Type",
    "Date Modified",
    "Computer",
    "Folder",
    "Print",
    "&Print",
    "&Options >>",
    "&Options <<",
    "Print to File (PDF)",
    "Local file",
    "Write PDF file",
    "Printer",
    "&Name:",
    "P&roperties",
    "Location:",
    "Type:",
    "Output &file:",
    "Print range",
    "Print all",
    "Pages from",
    "to",
    "Pages",
    "Page Set:",
    "All Pages",
    "Odd Pages",
    "Even Pages",
    "Output Settings",
    "Copies",
    "Copies:",
    "Collate",
    "Reverse",
    "Options",
    "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated "
    "by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9."};

// Runs open (which shows a modal window and waits for it), looks at the
// window once it is up (after act, when given) and closes it: a message box
// with its first button, any other window by rejecting it. The captions of
// the window, empty when none came up.
inline QStringList captionsOfModal(const std::function<void()>& open,
                                   const std::function<void(QWidget*)>& act = {}) {
    QStringList seen;
    QTimer::singleShot(0, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) return;
        if (act) act(w);
        seen = shownCaptions(w);
        if (auto* box = qobject_cast<QMessageBox*>(w))
            box->buttons().value(0)->click();
        else if (auto* dialog = qobject_cast<QDialog*>(w))
            dialog->reject();
    });
    open();
    return seen;
}

} // namespace talvix::test

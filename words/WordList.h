#pragma once
// WordList: the entries of a word-list file (a word of the taught language
// and its translation each) with their search keys, the type-ahead search
// and the edits of a pupil's own list; the word-list window (WList) shows
// it.
//
// The file, in the ANSI code page, lines ending in CR LF (a CR alone ends
// one too on reading):
//   header   count,info lines,layout,language[,options]   numbers as their
//            text begins; layout 0: word Tab translation; c > 0: the word in
//            the first c - 1 characters, the translation from character c;
//            options separated by ";", one holding "disregards" and "=" gives
//            the leading words a search skips ("\" between them)
//   the information lines, then the entries in the order of their keys.
// The keys follow the language's rules: 1 drops der/die/das/sich and folds
// Ä Ö Ü; 1 and 2 start a search for a "w" word at the first W entry; 3
// drops l' s' le la un se une les des. Comparisons are the collator's
// (case ignored).
//
// Entries count from 1 (Keys(k)); list positions, as the list box shows
// them, from 0 (line k - 1 is entry k).

#include <QCollator>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <utility>

namespace talvix {

// The word-list window as leaving an exercise and a Shift-press on a word
// see it.
class IWordListWindow {
public:
    virtual ~IWordListWindow() = default;
    virtual bool isOpen() const = 0;
    // Top-most (clsGeneral.OnTop) or released; Toppad: it is top-most now.
    virtual void OnTop(bool on) = 0;
    virtual bool Toppad() const = 0;
    virtual void Hide() = 0;
    // Shown without blocking the exercise window.
    virtual void Show() = 0;
    // The list file loaded (wfil); "" makes Init load the book's list.
    virtual QString listFile() const = 0;
    virtual void setListFile(const QString& path) = 0;
    // Loads the list file; with compact the window becomes the translation
    // bar.
    virtual void Init(bool compact) = 0;
    // Shows the exercise window's word label index: its translation beside
    // it in the bar, its word in the search box of the full list.
    virtual void SetLabelNr(int index) = 0;
};

class WordList {
public:
    static constexpr int WordColumn = 30;

    // Comparisons in the collator's order with letter case ignored.
    explicit WordList(const QCollator& collator = QCollator());

    enum class Read { Ok, CannotOpen, BadHeader };
    // Loads path, replacing what was loaded. A file that cannot be opened
    // leaves the list as it was; a header that is missing, not numbers or
    // beyond 16 bits leaves it empty (the caller names the file); a list cut
    // short keeps the entries read.
    Read read(const QString& path);
    // Writes the list to path through a temporary file beside it renamed
    // over it: the header (with the options read), the information lines,
    // every list line. False when it could not be written (path unchanged).
    bool SaveFile(const QString& path) const;

    // The folded search form of s: one trailing punctuation mark dropped,
    // and for language 1 the fold table applied.
    QString FoldKey(const QString& s) const;
    // Type-ahead search: index the list position of the first entry at or
    // after word (EntryCount() when none), result its translation when the
    // entry's first word is word, else "". word loses trailing punctuation
    // and a disregarded leading word.
    void FindOrd(QString& word, int& index, QString& result) const;
    QString GetTranslation(QString word) const;

    // Removes the entry at list position p; false outside the list.
    bool remove(int p);
    // The word and translation of the entry at list position p, as the
    // editing boxes take them.
    std::pair<QString, QString> entry(int p) const;
    // Saves a word: the entry at editIndex (1-based, 0 for a new word) is
    // replaced; the word goes in at its place by the search. Returns its
    // list position.
    int saveWord(int editIndex, const QString& word, const QString& translation);

    int EntryCount() const { return static_cast<int>(lines_.size()); }
    int InfoLineCount() const { return static_cast<int>(info_.size()); }
    int ListLanguage() const { return language_; }
    int FirstW() const { return firstW_; }
    // Keys(k), k from 1; "" outside.
    QString Keys(int k) const;
    const QStringList& lines() const { return lines_; }
    QString infoText() const { return info_.join(u'\r'); }
    const QStringList& Disregards() const { return disregards_; }

    // The list line of an entry: the word padded or cut to 30 characters, a
    // Tab, the translation.
    static QString listLine(const QString& word, const QString& translation);

private:
    void clear();
    void applyRules();
    int compare(const QString& a, const QString& b) const;

    QCollator collator_;
    QStringList lines_;
    QStringList keys_; // keys_[k - 1] is Keys(k)
    QStringList info_;
    QString options_;
    QStringList disregards_;
    int language_ = 0;
    int firstW_ = 0;
    QString loadedFrom_; // the file read, "" when the last read failed
};

} // namespace talvix

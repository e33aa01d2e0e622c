#pragma once
// The state of one register tree window instance that the tree build
// fills and the rest of the program queries: the nodes, their count, the
// hidden exercises or pupils left out of the tree and, for book contents,
// the StatID index. The window only renders the nodes; the book, the
// exercise model and the statistics ask the lookups here.
//
// StatIDs are date serials (days since 30 December 1899). The index keys
// an exercise under "X" & Format(StatID, "000000.000000") (six decimals,
// always a decimal point), so two stamps that agree to six decimals are
// one key; the value is the exercise's node key ("10203X").

#include "registertree/RegisterNodes.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

namespace talvix {

// A dictionary of StatID keys to node keys that keeps the order entries
// were added in.
//
// Keys of the form keyOf gives the usual stamps ("X", an optional "-", the
// whole part padded with zeros to six digits, ".", six decimals) are kept
// as the number their digits spell, and their text is made again where it
// is asked for; any other key is kept as its text.
class StatIdIndex {
public:
    // The key of a stamp: "X" & Format(statId, "000000.000000").
    static QString keyOf(double statId);

    // False (and nothing changed) when the key is taken.
    bool add(const QString& key, const QString& nodeKey);
    // add(keyOf(statId), nodeKey), without making the key's text.
    bool add(double statId, const QString& nodeKey);
    bool contains(const QString& key) const { return find(key) > 0; }
    // The node key under key; "" when there is none.
    QString value(const QString& key) const;
    // The key of the first entry (in the order added) whose value is
    // nodeKey; "" when none.
    QString keyFor(const QString& nodeKey) const;
    int count() const { return static_cast<int>(entries_.size()); }
    void clear();
    // Room for n entries, so that filling the index does not grow it step
    // by step.
    void reserve(int n);
    // The entries as (key, node key), in the order added.
    std::vector<std::pair<QString, QString>> entries() const;

private:
    struct Entry {
        quint64 code; // the key as a number, when text is empty
        QString text; // a key of another form
        QString nodeKey;
    };
    QString keyText(const Entry& entry) const;
    // The position (from 1) of key's entry, 0 when none.
    int find(const QString& key) const;
    bool add(int& at, quint64 code, const QString& text, const QString& nodeKey);
    // The position (from 1) of the first entry with that value; 0 (made)
    // when there is none.
    int& firstWith(const QString& nodeKey);
    std::vector<Entry> entries_;
    // Positions in entries_ (from 1) by a key's number. Stamps are mostly
    // listed in the order they were made, so the numbers that come in
    // rising are kept in that order, which is appended to and searched
    // without hashing; a number that comes lower than the highest so far
    // goes into the table beside it.
    struct Rising {
        quint64 code;
        int position;
    };
    // The position held for code; 0 (a place made for it) when none.
    int& codeSlot(quint64 code);
    int codePosition(quint64 code) const;
    std::vector<Rising> rising_;
    QHash<quint64, int> otherCodes_;
    // Positions in entries_ from 1 (0: none yet) of the other keys, by
    // their text. The values are node keys: kept by their number where
    // they have the node-key form.
    QHash<QString, int> byText_;
    RegisterNumberSlots firstByNumber_;
    QHash<QString, int> firstByOtherValue_;
};

// The window's pictures, by index in its image list.
namespace treeimage {
constexpr int Exercise = 1; // "Normal": an exercise whose folder exists
constexpr int Theme = 2;    // "Tema": theme or group
constexpr int Chapter = 3;  // "Kapitel": chapter or class
constexpr int Root = 4;     // "Bok"
constexpr int Hidden = 5;   // "Invisible": hidden items shown, and every exercise or pupil
} // namespace treeimage

struct RegisterTreeModel {
    RegisterNodes nodes;          // the tree, node 1 the root
    int NodeCount = 0;            // nodes added by the last build, root included
    QString LoadedSection;        // the book whose contents were built; "" for pupils
    bool ShowRegNos = false;      // node texts carry their numbers in front
    int CurrentNode = 0;          // the node last added or looked up
    bool CloseOnActivate = false; // the register could not be shown
    // Numbers of the exercise- or pupil-level items left out as hidden.
    std::vector<int32_t> HiddenItems;
    StatIdIndex statIds; // book contents only

    // True when regNr was left out of the tree as a hidden exercise or
    // pupil; always false for hidden chapters, themes, classes and groups.
    bool FindInvisible(int32_t regNr) const;
    // The node key of the exercise with that stamp; "" when none.
    QString GetIDNr(double statId) const;
    // The stamp (rounded to six decimals) of the exercise regNr; 0 when
    // the index has none.
    double GetIDDate(int32_t regNr) const;
};

} // namespace talvix
